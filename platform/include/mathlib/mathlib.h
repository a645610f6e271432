// Vector math of the SDK that the plug-in compiles in.
#pragma once

#include "mathlib/vector.h"

// Unit forward, right and up vectors of a set of angles; any output may be null.
void AngleVectors(const QAngle &angles, Vector *forward, Vector *right = 0, Vector *up = 0);

// Scales `v` to unit length and returns its former length; a zero vector stays zero.
float VectorNormalize(Vector &v);
