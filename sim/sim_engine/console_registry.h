// The engine's console (ICvar): the chain of console commands and variables that lines typed
// at the server console or a client's console reach. The chain runs through the objects' own
// `m_pNext` fields, newest first, as the real engine keeps it; the host takes an object out by
// rewriting the chain, so every line is looked up through it afresh. Names match without
// regard to case. The objects belong to the modules that registered them.
#pragma once

#include <string>
#include <vector>

#include "engine/icvar.h"

namespace sim
{
class ConsolePrinter;

class ConsoleRegistry final : public ICvar
{
public:
    // Misuse of the registry is reported on `output`.
    explicit ConsoleRegistry(ConsolePrinter &output) : output_(output) {}

    // IAppSystem: the server sets its console up itself.
    bool Connect(CreateInterfaceFn factory) override;
    void Disconnect() override;
    void *QueryInterface(const char *interfaceName) override;
    InitReturnVal_t Init() override;
    void Shutdown() override;

    // Links the object at the head. An object already in the chain, or one whose name a
    // registered object holds, is left out; a nameless one goes in, never to be found by name.
    void RegisterConCommandBase(ConCommandBase *variable) override;
    // The word after "+NAME" on the server's command line (NAME matched without regard to
    // case), or null.
    const char *GetCommandLineValue(const char *pVariableName) override;
    ConVar *FindVar(const char *var_name) override;
    const ConVar *FindVar(const char *var_name) const override;
    ConCommandBase *GetCommands(void) override;
    void UnlinkVariables(int flag) override;
    void InstallGlobalChangeCallback(FnChangeCallback callback) override;
    void CallGlobalChangeCallback(ConVar *var, const char *pOldString) override;

    // The object holding `name` in the chain, or null: what every console line is run by.
    ConCommandBase *Find(const char *name) const;
    // The server's command line, word by word.
    void SetCommandLine(const std::vector<std::string> &words) { commandLine_ = words; }
    // Gives each console variable that a "+NAME VALUE" pair of the command line names that
    // value, as a dedicated server runs its command line once the game has initialised. A
    // name no variable holds is left to GetCommandLineValue.
    void SetVariablesFromCommandLine();

private:
    ConsolePrinter &output_;
    std::vector<std::string> commandLine_;
    ConCommandBase *head_ = nullptr;
    FnChangeCallback globalChange_ = nullptr;
};
} // namespace sim
