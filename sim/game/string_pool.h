// The game's pooled texts: class names, target names and model names that entities point
// to. A pooled text stays valid, unchanged, until the game library is unloaded, so anyone
// holding the pointer (an entity field read by a plug-in) may keep it.
#pragma once

// The pooled copy of `text` (the same pointer for equal texts); null stays null.
const char *PoolString(const char *text);
