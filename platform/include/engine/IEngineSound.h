// The engine's sound emitter for the server.
#pragma once

#define IENGINESOUND_SERVER_INTERFACE_VERSION "IEngineSoundServer003"

class IEngineSound
{
protected:
    ~IEngineSound() {}
};
