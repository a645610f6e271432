/*
 * Names the method, then exits without running exit handlers or static destructors.
 */
#include "common/not_offered.h"

#include <stdio.h>
#include <stdlib.h>

namespace sim
{
void NotOffered(const char *method)
{
    fprintf(stderr, "quorvel-sim: the simulated server does not offer %s\n", method);
    fflush(stderr);
    _Exit(3);
}
} // namespace sim
