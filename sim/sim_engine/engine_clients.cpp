// Clients joining and leaving, and the console lines they and the server operator type.
#include "common/text.h"
#include "common/console_object_calls.h"
#include "sim_engine/engine.h"
#include "tier1/convar.h"

namespace sim
{
namespace
{
// A name is shown inside "[kind -> NAME]" and on one output line: no control characters, no
// brackets, nothing outside printable ASCII.
bool ValidClientName(const std::string &name)
{
    if (name.empty() || name.size() > static_cast<size_t>(ClientList::kMaxNameLength))
        return false;
    for (const unsigned char c : name)
        if (c < ' ' || c > '~' || c == '[' || c == ']')
            return false;
    return true;
}
} // namespace

int Engine::Connect(const std::string &name, const std::string &networkId, std::string &error)
{
    if (!ValidClientName(name))
    {
        error = Format("connect: a name is 1 to %d printable characters without [ or ]", ClientList::kMaxNameLength);
        return 0;
    }
    if (networkId.size() > 63)
    {
        error = "connect: a network ID is at most 63 characters";
        return 0;
    }
    if (clients_.Find(name))
    {
        error = Format("connect: %s is already connected", name.c_str());
        return 0;
    }
    const int clientIndex = clients_.FreeIndex();
    if (!clientIndex)
    {
        error = Format("connect: the server is full (%d slots)", clients_.MaxClients());
        return 0;
    }
    edict_t *edict = edicts_.Allocate(clientIndex, globals_.curtime);
    clients_.Add(clientIndex, name, networkId);

    char reject[128] = "";
    if (!gameClients_->ClientConnect(edict, name.c_str(), "127.0.0.1:27005", reject, sizeof(reject)))
    {
        reject[sizeof(reject) - 1] = '\0';
        error = Format("connect: the game rejected %s: %s", name.c_str(), reject);
        clients_.Remove(clientIndex);
        edicts_.Free(edict, globals_.curtime);
        return 0;
    }
    if (mapRunning_)
        PutInServer(clientIndex);
    return clientIndex;
}

bool Engine::Disconnect(const std::string &name)
{
    const int clientIndex = clients_.Find(name);
    if (!clientIndex)
        return false;
    edict_t *edict = edicts_.At(clientIndex);
    gameClients_->ClientDisconnect(edict);
    clients_.Remove(clientIndex);
    edicts_.Free(edict, globals_.curtime);
    return true;
}

void Engine::DisconnectAll()
{
    for (int clientIndex = 1; clientIndex <= clients_.MaxClients(); ++clientIndex)
        if (const Client *client = clients_.At(clientIndex))
            Disconnect(std::string(client->name));
}

int Engine::ClientIndex(const std::string &name) const
{
    return clients_.Find(name);
}

bool Engine::InServer(int clientIndex) const
{
    const Client *client = clients_.At(clientIndex);
    return client && client->inServer;
}

int Engine::ClientIndexOfEdict(const edict_t *edict) const
{
    const int index = edicts_.IndexOf(edict);
    return clients_.At(index) ? index : 0;
}

bool Engine::ExecuteCommand(int clientIndex, const CommandArgs &args)
{
    if (args.Argc() == 0)
        return true;
    const Client *client = clientIndex ? clients_.At(clientIndex) : nullptr;
    if (clientIndex && !client)
        return false;

    // What the typist's console shows.
    auto reply = [&](const std::string &text) {
        if (client)
            output_.ToClient("console", client->name, text.c_str());
        else
            output_.Print(text.c_str());
    };
    // The game learns whose line runs next (-1: the server console) before any of it runs.
    gameClients_->SetCommandClient(client ? clientIndex - 1 : -1);
    ConCommandBase *base = console_.Find(args.Argv(0));
    // A client runs only what the game library registered (a server plug-in's commands come
    // to the engine as the game's); the engine's own and the host's are the operator's.
    if (base && client && !IsBitSet(base, FCVAR_GAMEDLL))
        base = nullptr;
    if (!base && client)
    {
        // A client's line that no console object takes is the game's to answer, and a host's
        // to intercept (a client's "meta").
        WithArguments(args, [&] { gameClients_->ClientCommand(edicts_.At(clientIndex)); });
        return false;
    }
    if (!base)
    {
        reply(Format("Unknown command \"%s\"", args.Argv(0)));
        return false;
    }
    if (!IsCommand(base))
    {
        ConVar *variable = static_cast<ConVar *>(base);
        if (args.Argc() == 1)
        {
            reply(Format("\"%s\" = \"%s\"", NameOf(base), variable->GetString()));
            return true;
        }
        // A value after the name sets the variable, as a real console does; the server's
        // variables are the operator's, not a client's.
        if (client)
        {
            reply(Format("\"%s\" is the server's: only the server console sets it", NameOf(base)));
            return false;
        }
        SetValue(variable, args.Argc() == 2 ? args.Argv(1) : args.Rest(1).c_str());
        return true;
    }

    WithArguments(args, [&] { Dispatch(static_cast<ConCommand *>(base)); });
    return true;
}

// Whatever runs a line reads its arguments through Cmd_Argc and Cmd_Argv: the engine's own
// copy, which it may write to.
template <typename Run> void Engine::WithArguments(const CommandArgs &args, Run run)
{
    CommandArgs running = args;
    CommandArgs *outer = command_;
    command_ = &running;
    run();
    command_ = outer;
}
} // namespace sim
