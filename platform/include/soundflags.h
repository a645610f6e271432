// How far a sound carries, in decibels: the engine's sound calls take it. Valid levels are 0
// to 255; the engine reserves 256 to 511 for the older attenuation model.
#pragma once

enum soundlevel_t
{
    SNDLVL_NONE = 0,
    SNDLVL_IDLE = 60,
    SNDLVL_STATIC = 66,
    SNDLVL_NORM = 75,
    SNDLVL_TALKING = 80,
    SNDLVL_GUNFIRE = 140,
};

// A sound played at its own pitch.
#define PITCH_NORM 100
