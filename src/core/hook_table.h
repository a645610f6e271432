// The nine hooks the plug-in places on engine and game methods, all bound to
// g_QuorvelPlugin under g_PLID.
#pragma once

// In placement order, once the interfaces are obtained.
void PlaceHooks();
// Each taken off with the same interface, method, pre/post flag and handler it was placed with.
void RemoveHooks();
