/*
 * Tests for overflow before adding, because signed overflow is undefined: a distance of INT_MAX -
 * 5 with a change of 10 returns INT_MAX.
 */
#include "grab/hold_distance.h"

#include <limits.h>

int MoveDistance(int distance, int change)
{
    if (change > 0 && distance > INT_MAX - change)
        return INT_MAX;
    if (change < 0 && distance < INT_MIN - change)
        return INT_MIN;
    return distance + change;
}
