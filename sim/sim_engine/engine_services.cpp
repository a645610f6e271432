/*
 * Answers each call to the engine's sound interface with SIM_NOT_OFFERED, so a caller that gets
 * this far stops instead of carrying on with an invented result. The methods ignore their
 * arguments, keep no state and do not call each other, which leaves no order to observe between
 * them. Offering a real sound means replacing a body here; the declarations in the header can
 * stay.
 */
#include "sim_engine/engine_services.h"

#include "common/not_offered.h"

namespace sim
{
// No return follows the macro in the methods that have a result, so they rely on it not coming
// back: running off the end of such a method is undefined behaviour.
bool EngineSound::PrecacheSound(const char *, bool) { SIM_NOT_OFFERED(); }
bool EngineSound::IsSoundPrecached(const char *) { SIM_NOT_OFFERED(); }
void EngineSound::PrefetchSound(const char *) { SIM_NOT_OFFERED(); }
float EngineSound::GetSoundDuration(const char *) { SIM_NOT_OFFERED(); }
void EngineSound::EmitSound(IRecipientFilter &, int, int, const char *, float, float, int, int, const Vector *,
                            const Vector *, CUtlVector<Vector> *, bool, float, int)
{
    SIM_NOT_OFFERED();
}
void EngineSound::EmitSound(IRecipientFilter &, int, int, const char *, float, soundlevel_t, int, int,
                            const Vector *, const Vector *, CUtlVector<Vector> *, bool, float, int)
{
    SIM_NOT_OFFERED();
}
void EngineSound::EmitSentenceByIndex(IRecipientFilter &, int, int, int, float, soundlevel_t, int, int,
                                      const Vector *, const Vector *, CUtlVector<Vector> *, bool, float, int)
{
    SIM_NOT_OFFERED();
}
void EngineSound::StopSound(int, int, const char *) { SIM_NOT_OFFERED(); }
void EngineSound::StopAllSounds(bool) { SIM_NOT_OFFERED(); }
void EngineSound::SetRoomType(IRecipientFilter &, int) { SIM_NOT_OFFERED(); }
void EngineSound::SetPlayerDSP(IRecipientFilter &, int, bool) { SIM_NOT_OFFERED(); }
void EngineSound::EmitAmbientSound(const char *, float, int, int, float) { SIM_NOT_OFFERED(); }
float EngineSound::GetDistGainFromSoundLevel(soundlevel_t, float) { SIM_NOT_OFFERED(); }
int EngineSound::GetGuidForLastSoundEmitted() { SIM_NOT_OFFERED(); }
bool EngineSound::IsSoundStillPlaying(int) { SIM_NOT_OFFERED(); }
void EngineSound::StopSoundByGuid(int) { SIM_NOT_OFFERED(); }
void EngineSound::SetVolumeByGuid(int, float) { SIM_NOT_OFFERED(); }
void EngineSound::GetActiveSounds(CUtlVector<SndInfo_t> &) { SIM_NOT_OFFERED(); }
void EngineSound::PrecacheSentenceGroup(const char *) { SIM_NOT_OFFERED(); }
} // namespace sim
