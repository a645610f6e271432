// The engine's sound emitter for the server.
#pragma once

#define ENGINE_SOUND_INTERFACE_VERSION "IEngineSoundServer003"

class IEngineSound
{
protected:
    ~IEngineSound() {}
};
