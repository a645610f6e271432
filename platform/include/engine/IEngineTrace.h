// Ray traces through the world and its entities.
#pragma once

#define INTERFACEVERSION_ENGINETRACE_SERVER "EngineTraceServer003"

class IEngineTrace
{
protected:
    ~IEngineTrace() {}
};
