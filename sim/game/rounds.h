// The game's rounds. A deathmatch round begins with the first frame of every map, when the
// game fires "round_start", unless the server has turned that off (ISimGame).
#pragma once

// Creates the named event and fires it through the engine's event manager, if there is one.
void FireGameEvent(const char *name);

// At every level start: the level's first frame starts its round.
void ScheduleRoundStart();
// At every frame.
void StartRoundIfDue();
void SetRoundStartAtFirstFrame(bool enabled);
