// The host's own console command, `meta`, in the host library's list of console objects:
// handed to the engine's console through the host's accessor when the game initialises. It
// carries no FCVAR_GAMEDLL, so a client's "meta" is no command of the engine's to run: it
// reaches the game's ClientCommand, where the host's hook answers it.
#pragma once

class ConCommandBase;
class ICvar;

namespace sim
{
class Host;

void RegisterHostCommands(Host &host, ICvar &console);
// The object the engine's console holds for `meta`, to take back when the game shuts down.
ConCommandBase *HostMetaCommand();
} // namespace sim
