// The engine's sound emitter for the server.
// Threading: everything runs on the server's main thread.
#pragma once

#include "engine/irecipientfilter.h"
#include "soundflags.h"

// The name the engine's interface factory is asked for; it stands for one exact table layout, so
// it has to agree with the class below.
#define ENGINE_SOUND_INTERFACE_VERSION "IEngineSoundServer003"

class Vector;
// Only pointers and references to these types appear below, so declarations suffice; code that
// reads a list must include the full definitions.
template <typename T> class CUtlVector;
struct SndInfo_t;

// Calls go through the table by position: counting from 0, PrecacheSound is 0, GetSoundDuration 3,
// the two EmitSound overloads 4 and 5, EmitSentenceByIndex 6. Inserting or moving an entry sends
// later calls to the wrong function.
class IEngineSound
{
public:
    virtual bool PrecacheSound(const char *sample, bool preload = false) = 0;
    virtual bool IsSoundPrecached(const char *sample) = 0;
    virtual void PrefetchSound(const char *sample) = 0;
    virtual float GetSoundDuration(const char *sample) = 0;
#if defined(_WIN32)
    // Microsoft's compiler groups the overloads at the first one's place, in reverse order.
    virtual void EmitSound(IRecipientFilter &filter, int entIndex, int channel, const char *sample, float volume,
                           soundlevel_t soundLevel, int flags = 0, int pitch = PITCH_NORM, const Vector *origin = 0,
                           const Vector *direction = 0, CUtlVector<Vector> *origins = 0, bool updatePositions = true,
                           float soundTime = 0.0f, int speakerEntity = -1) = 0;
    // Declared second here, yet placed first by that reversal, so attenuation is entry 4 and sound
    // level entry 5, as in the other branch.
    virtual void EmitSound(IRecipientFilter &filter, int entIndex, int channel, const char *sample, float volume,
                           float attenuation, int flags = 0, int pitch = PITCH_NORM, const Vector *origin = 0,
                           const Vector *direction = 0, CUtlVector<Vector> *origins = 0, bool updatePositions = true,
                           float soundTime = 0.0f, int speakerEntity = -1) = 0;
#else
    // Here overloads take their places in the order written. The sixth argument's type alone
    // chooses between them: 0.8f selects this one, a soundlevel_t value the next.
    virtual void EmitSound(IRecipientFilter &filter, int entIndex, int channel, const char *sample, float volume,
                           float attenuation, int flags = 0, int pitch = PITCH_NORM, const Vector *origin = 0,
                           const Vector *direction = 0, CUtlVector<Vector> *origins = 0, bool updatePositions = true,
                           float soundTime = 0.0f, int speakerEntity = -1) = 0;
    virtual void EmitSound(IRecipientFilter &filter, int entIndex, int channel, const char *sample, float volume,
                           soundlevel_t soundLevel, int flags = 0, int pitch = PITCH_NORM, const Vector *origin = 0,
                           const Vector *direction = 0, CUtlVector<Vector> *origins = 0, bool updatePositions = true,
                           float soundTime = 0.0f, int speakerEntity = -1) = 0;
#endif
    virtual void EmitSentenceByIndex(IRecipientFilter &filter, int entIndex, int channel, int sentenceIndex,
                                     float volume, soundlevel_t soundLevel, int flags = 0, int pitch = PITCH_NORM,
                                     const Vector *origin = 0, const Vector *direction = 0,
                                     CUtlVector<Vector> *origins = 0, bool updatePositions = true,
                                     float soundTime = 0.0f, int speakerEntity = -1) = 0;
    virtual void StopSound(int entIndex, int channel, const char *sample) = 0;
    virtual void StopAllSounds(bool clearBuffers) = 0;
    virtual void SetRoomType(IRecipientFilter &filter, int roomType) = 0;
    virtual void SetPlayerDSP(IRecipientFilter &filter, int dspType, bool fastReset) = 0;
    virtual void EmitAmbientSound(const char *sample, float volume, int pitch = PITCH_NORM, int flags = 0,
                                  float soundTime = 0.0f) = 0;
    virtual float GetDistGainFromSoundLevel(soundlevel_t soundLevel, float dist) = 0;
    // The guid is the key that the three calls below take; read it straight after emitting,
    // because a later sound replaces it.
    virtual int GetGuidForLastSoundEmitted() = 0;
    virtual bool IsSoundStillPlaying(int guid) = 0;
    virtual void StopSoundByGuid(int guid) = 0;
    virtual void SetVolumeByGuid(int guid, float volume) = 0;
    virtual void GetActiveSounds(CUtlVector<SndInfo_t> &sounds) = 0;
    virtual void PrecacheSentenceGroup(const char *groupName) = 0;

protected:
    // Protected, so outside code cannot delete the engine's object through this interface, and not
    // virtual, so it takes no entry in the table.
    ~IEngineSound() {}
};
