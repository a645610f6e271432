// The host's own hooks on the game, placed as soon as the game is known and before any
// plug-in loads, as the 1.3 host places them: DLLInit pre (the plug-ins load there, before the
// game's own DLLInit) and post (AllPluginsLoaded), DLLShutdown pre (the plug-ins go first),
// LevelInit post, LevelShutdown post (the list read again) and IServerGameClients::
// ClientCommand pre (a client's "meta").
#pragma once

class IServerGameClients;
class IServerGameDLL;

namespace sim
{
class Host;

// False when a hook could not be placed; the host then runs without it.
bool PlaceHostHooks(Host &host, IServerGameDLL *game, IServerGameClients *clients);
} // namespace sim
