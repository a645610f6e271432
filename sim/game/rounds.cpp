/*
 * Fires "round_start" once per scheduled level: ScheduleRoundStart sets a flag, and the next
 * StartRoundIfDue uses it up.
 */
#include "rounds.h"

#include "engine_interfaces.h"

namespace
{
bool g_roundStartAtFirstFrame = true;
bool g_roundStartDue = false;
} // namespace

void FireGameEvent(const char *name)
{
    if (!g_gameEvents || !name)
        return;
    if (IGameEvent *event = g_gameEvents->CreateEvent(name, true))
        g_gameEvents->FireEvent(event);
}

void ScheduleRoundStart()
{
    g_roundStartDue = g_roundStartAtFirstFrame;
}

void StartRoundIfDue()
{
    if (!g_roundStartDue)
        return;
    // Cleared before firing, so a call made while the event is handled cannot start the round
    // twice.
    g_roundStartDue = false;
    FireGameEvent("round_start");
}

void SetRoundStartAtFirstFrame(bool enabled)
{
    g_roundStartAtFirstFrame = enabled;
    if (!enabled)
        g_roundStartDue = false;
}
