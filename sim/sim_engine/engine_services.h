// Engine interfaces that the load sequence obtains and nothing else calls yet: offered as
// objects under their version strings, every entry stopping the server by name.
#pragma once

#include "engine/IEngineSound.h"

namespace sim
{
// Gives the load sequence a sound object to obtain though no sound works behind it. The class can
// be instantiated only while each pure virtual of IEngineSound has an override here, so an entry
// added to the interface needs one too.
class EngineSound final : public IEngineSound
{
public:
    bool PrecacheSound(const char *sample, bool preload) override;
    // Not usable as a probe: the call stops the server and does not answer false.
    bool IsSoundPrecached(const char *sample) override;
    void PrefetchSound(const char *sample) override;
    float GetSoundDuration(const char *sample) override;
    // The two EmitSound overloads differ in the sixth parameter alone. A plain number picks this
    // one, as C++ does not turn a number into an enumeration: 75 passed there means attenuation
    // 75.0, not a sound level.
    void EmitSound(IRecipientFilter &filter, int entIndex, int channel, const char *sample, float volume,
                   float attenuation, int flags, int pitch, const Vector *origin, const Vector *direction,
                   CUtlVector<Vector> *origins, bool updatePositions, float soundTime, int speakerEntity) override;
    void EmitSound(IRecipientFilter &filter, int entIndex, int channel, const char *sample, float volume,
                   soundlevel_t soundLevel, int flags, int pitch, const Vector *origin, const Vector *direction,
                   CUtlVector<Vector> *origins, bool updatePositions, float soundTime, int speakerEntity) override;
    void EmitSentenceByIndex(IRecipientFilter &filter, int entIndex, int channel, int sentenceIndex, float volume,
                             soundlevel_t soundLevel, int flags, int pitch, const Vector *origin,
                             const Vector *direction, CUtlVector<Vector> *origins, bool updatePositions,
                             float soundTime, int speakerEntity) override;
    void StopSound(int entIndex, int channel, const char *sample) override;
    void StopAllSounds(bool clearBuffers) override;
    void SetRoomType(IRecipientFilter &filter, int roomType) override;
    void SetPlayerDSP(IRecipientFilter &filter, int dspType, bool fastReset) override;
    void EmitAmbientSound(const char *sample, float volume, int pitch, int flags, float soundTime) override;
    float GetDistGainFromSoundLevel(soundlevel_t soundLevel, float dist) override;
    // The guid methods below take what this one would return; as no sound is ever emitted, no guid
    // exists to pass them.
    int GetGuidForLastSoundEmitted() override;
    bool IsSoundStillPlaying(int guid) override;
    void StopSoundByGuid(int guid) override;
    void SetVolumeByGuid(int guid, float volume) override;
    void GetActiveSounds(CUtlVector<SndInfo_t> &sounds) override;
    void PrecacheSentenceGroup(const char *groupName) override;
};
} // namespace sim
