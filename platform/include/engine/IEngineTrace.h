// Ray traces through the world and its entities.
#pragma once

#define ENGINE_TRACE_INTERFACE_VERSION "EngineTraceServer003"

class IEngineTrace
{
protected:
    ~IEngineTrace() {}
};
