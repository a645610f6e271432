// The hold distance, which commands and throws move without bound: it stops at the limits of
// an int rather than wrapping around.
#pragma once

int MoveDistance(int distance, int change);
