// The console variable and the console commands. Static objects of one file are constructed
// in the order they are written, and each links itself at the head of the SDK's list, so the
// host receives them in the reverse order: "grab_teleport" first, quorvel_version last.
#include "core/quorvel_plugin.h"
#include "core/version.h"
#include "grab/grab_commands.h"
#include "spawn/entity_commands.h"
#include "spawn/spawn_commands.h"

namespace
{
const int kCommandFlags = 1 << 2;
const int kVersionFlags = (1 << 6) | (1 << 8) | (1 << 13);
} // namespace

static ConVar quorvel_version("quorvel_version", QUORVEL_VERSION, kVersionFlags, "Quorvel Plugin Version");

static ConCommand p_grab("+grab", Cmd_PGrab, nullptr, kCommandFlags);
static ConCommand m_grab("-grab", Cmd_MGrab, nullptr, kCommandFlags);
static ConCommand grab_toggle("grab_toggle", Cmd_GrabToggle, nullptr, kCommandFlags);
static ConCommand grab_forward("grab_forward", Cmd_GrabForward, nullptr, kCommandFlags);
static ConCommand grab_reverse("grab_reverse", Cmd_GrabReverse, nullptr, kCommandFlags);
static ConCommand grab_shoot("grab_shoot", Cmd_GrabShoot, nullptr, kCommandFlags);
static ConCommand grab_help("grab_help", Cmd_GrabHelp, nullptr, kCommandFlags);
static ConCommand grab_freeze("grab_freeze", Cmd_GrabFreeze, nullptr, kCommandFlags);
static ConCommand grab_unfreeze("grab_unfreeze", Cmd_GrabUnFreeze, nullptr, kCommandFlags);
static ConCommand p_physcannon("+physcannon", Cmd_PPhysCannon, nullptr, kCommandFlags);
static ConCommand m_physcannon("-physcannon", Cmd_MPhysCannon, nullptr, kCommandFlags);
static ConCommand grab_spawnbarrel("grab_spawn", Cmd_GrabSpawn, nullptr, kCommandFlags);
static ConCommand grab_spawnlist("grab_spawnlist", Cmd_GrabSpawnList, nullptr, kCommandFlags);
static ConCommand grab_delete("grab_delete", Cmd_GrabDelete, nullptr, kCommandFlags);
static ConCommand grab_deleteall("grab_deleteall", Cmd_GrabDeleteAll, nullptr, kCommandFlags);
static ConCommand grab_testspawn("grab_testspawn", Cmd_GrabTestSpawn, nullptr, kCommandFlags);
static ConCommand grab_teleport("grab_teleport", Cmd_GrabTeleport, nullptr, kCommandFlags);

// The SDK offers each object once, when Load installs the plug-in as the accessor.
bool QuorvelPlugin::RegisterConCommandBase(ConCommandBase *command)
{
    return g_SMAPI->RegisterConCmdBase(g_PLAPI, command);
}
