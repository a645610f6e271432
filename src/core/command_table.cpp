// The console variable and the console commands. Static objects of one file are constructed
// in the order they are written, and each links itself at the head of the SDK's list, so the
// host receives them in the reverse order: "quorvel_reload" first, quorvel_version last.
#include "core/command_table.h"

#include "config/access_letters.h"
#include "core/configuration_reload.h"
#include "core/quorvel_plugin.h"
#include "core/version.h"
#include "grab/grab_commands.h"
#include "services/command_arguments.h"
#include "spawn/entity_commands.h"
#include "spawn/spawn_commands.h"
#include "tier1/convar.h"

const CommandRow kCommands[] = {
    {"+grab", Cmd_PGrab, ANY_ENTRY, "+grab / -grab - Used when bound to a single key to grab when held down."},
    {"-grab", Cmd_MGrab, ANY_ENTRY, nullptr},
    {"grab_toggle", Cmd_GrabToggle, ANY_ENTRY, "grab_toggle - Toggles grabbing."},
    {"grab_forward", Cmd_GrabForward, ANY_ENTRY, "grab_forward / grab_reverse - Moves grab target forward / reverse."},
    {"grab_reverse", Cmd_GrabReverse, ANY_ENTRY, nullptr},
    {"grab_shoot", Cmd_GrabShoot, ACCESS_ALL | ACCESS_THROW, "grab_shoot - Accelerates the grabbed object like a projectile."},
    {"grab_help", Cmd_GrabHelp, ANY_ENTRY, nullptr},
    {"grab_freeze", Cmd_GrabFreeze, ACCESS_ALL | ACCESS_FREEZE, "grab_freeze - Freezes an object (disables all movement)."},
    {"grab_unfreeze", Cmd_GrabUnFreeze, ACCESS_ALL | ACCESS_FREEZE, "grab_unfreeze - UnFreezes an object (enables movement)."},
    {"+physcannon", Cmd_PPhysCannon, ACCESS_ALL | ACCESS_THROW, nullptr},
    {"-physcannon", Cmd_MPhysCannon, ACCESS_ALL | ACCESS_THROW, nullptr},
    {"grab_spawn", Cmd_GrabSpawn, ACCESS_ALL | ACCESS_SPAWN, nullptr},
    {"grab_spawnlist", Cmd_GrabSpawnList, ACCESS_ALL | ACCESS_SPAWN, nullptr},
    {"grab_delete", Cmd_GrabDelete, ACCESS_ALL | ACCESS_DELETE, nullptr},
    {"grab_deleteall", Cmd_GrabDeleteAll, ACCESS_ALL | ACCESS_DELETE, nullptr},
    {"grab_testspawn", Cmd_GrabTestSpawn, ACCESS_ALL, nullptr}, // any class, no entity limit
    {"grab_teleport", Cmd_GrabTeleport, ACCESS_ALL | ACCESS_TELEPORT, nullptr},
    {"quorvel_reload", Cmd_QuorvelReload, SERVER_CONSOLE, nullptr},
};
const int kCommandCount = sizeof kCommands / sizeof kCommands[0];

namespace
{
const int kCommandFlags = FCVAR_GAMEDLL;
const int kVersionFlags = FCVAR_SPONLY | FCVAR_NOTIFY | FCVAR_REPLICATED;

// The one opening of every command: a paused plug-in or no valid issuer ends it silently; a refused one after
// the refusal, printed once by the test.
void RunCommand(const CommandRow &row)
{
    if (pluginPaused)
        return;
    if (row.access == SERVER_CONSOLE)
    {
        // The engine announces the server console as client -1; a client's line goes unanswered.
        if (g_QuorvelPlugin.commandClient == -1)
            row.handler(nullptr, CommandArguments(g_QuorvelPlugin.engine));
        return;
    }
    edict_t *issuer = ConCmdHelper();
    if (!issuer)
        return;
    // The configuration may have changed under a grab since it began.
    g_QuorvelPlugin.ReleaseGrabBeyondAccess(issuer);
    const bool allowed = row.access == ANY_ENTRY ? g_QuorvelPlugin.IsQuorvelUser(issuer)
                                                 : g_QuorvelPlugin.CheckAccess(issuer, row.access);
    if (allowed)
        row.handler(issuer, CommandArguments(g_QuorvelPlugin.engine));
}

// The console object's callback for row `Row`.
template <int Row>
void Run()
{
    RunCommand(kCommands[Row]);
}
} // namespace

static ConVar quorvel_version("quorvel_version", QUORVEL_VERSION, kVersionFlags, "Quorvel Plugin Version");

// One object per row, written in row order.
static ConCommand p_grab(kCommands[0].name, Run<0>, nullptr, kCommandFlags);
static ConCommand m_grab(kCommands[1].name, Run<1>, nullptr, kCommandFlags);
static ConCommand grab_toggle(kCommands[2].name, Run<2>, nullptr, kCommandFlags);
static ConCommand grab_forward(kCommands[3].name, Run<3>, nullptr, kCommandFlags);
static ConCommand grab_reverse(kCommands[4].name, Run<4>, nullptr, kCommandFlags);
static ConCommand grab_shoot(kCommands[5].name, Run<5>, nullptr, kCommandFlags);
static ConCommand grab_help(kCommands[6].name, Run<6>, nullptr, kCommandFlags);
static ConCommand grab_freeze(kCommands[7].name, Run<7>, nullptr, kCommandFlags);
static ConCommand grab_unfreeze(kCommands[8].name, Run<8>, nullptr, kCommandFlags);
static ConCommand p_physcannon(kCommands[9].name, Run<9>, nullptr, kCommandFlags);
static ConCommand m_physcannon(kCommands[10].name, Run<10>, nullptr, kCommandFlags);
// "grab_spawn", under the object name the plug-in has always given it.
static ConCommand grab_spawnbarrel(kCommands[11].name, Run<11>, nullptr, kCommandFlags);
static ConCommand grab_spawnlist(kCommands[12].name, Run<12>, nullptr, kCommandFlags);
static ConCommand grab_delete(kCommands[13].name, Run<13>, nullptr, kCommandFlags);
static ConCommand grab_deleteall(kCommands[14].name, Run<14>, nullptr, kCommandFlags);
static ConCommand grab_testspawn(kCommands[15].name, Run<15>, nullptr, kCommandFlags);
static ConCommand grab_teleport(kCommands[16].name, Run<16>, nullptr, kCommandFlags);
static ConCommand quorvel_reload(kCommands[17].name, Run<17>, nullptr, kCommandFlags);

// The SDK offers each object once, when Load installs the plug-in as the accessor.
bool QuorvelConsoleAccessor::RegisterConCommandBase(ConCommandBase *command)
{
    return g_SMAPI->RegisterConCmdBase(g_PLAPI, command);
}
