// Interface look-up rules of the host: which names its factories refuse, and the search for a
// compatible version of a versioned interface name ("Name006": base "Name", version 6).
#pragma once

#include <string>
#include <vector>

#include "interface.h"

namespace sim
{
// The highest version the search tries.
const int kMaxInterfaceVersion = 999;

// True when `name` is refused: an entry equals it, or an entry without digits at its end
// equals its base name (every version of that interface).
bool IsWithheld(const std::vector<std::string> &withheld, const char *name);

// Asks `factory` for `iface` or a compatible version. `min` -1: the named version, then each
// higher one; 0: version 1 upward, so an earlier version than the named one may come back;
// above 0: from that version upward. Versions are written with the name's own digit count
// ("Name006": three). A name without a version is asked for as it stands. Null when none answers.
void *MatchInterface(CreateInterfaceFn factory, const char *iface, int min);
} // namespace sim
