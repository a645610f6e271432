// The collision boxes of the prop models the game knows, as their hulls have them: corners
// relative to the model's origin, which sits at the bottom of the model.
#pragma once

#include "mathlib/vector.h"

// The box of `model` (compared without regard to case); a drum-sized box for any other.
void ModelBounds(const char *model, Vector &mins, Vector &maxs);
