/*
 * Connects the plug-in object's handlers to engine and game calls through SourceHook. The
 * declarations describe each hooked function's signature, and a table then pairs the code that
 * places a hook with the code that removes it. PlaceHooks walks that table from top to bottom,
 * while RemoveHooks follows a separate order list that indexes the same rows. Both act on the
 * interface pointers kept in g_QuorvelPlugin, so those must be set before placement and unchanged
 * until removal.
 */
#include "core/hook_table.h"

#include "core/quorvel_plugin.h"
#include "engine/eiface.h"
#include "engine/igameevents.h"
#include "sourcehook/sourcehook.h"

// The digit in each macro name counts the parameters, and "_void" marks a function without a
// result. Types and order must match the interface's own declaration, since the hook is called in
// that function's place.
SH_DECL_HOOK1_void(IServerGameDLL, GameFrame, SH_NOATTRIB, 0, bool);
SH_DECL_HOOK6(IServerGameDLL, LevelInit, SH_NOATTRIB, 0, bool, const char *, const char *, const char *, const char *,
              bool, bool);
SH_DECL_HOOK0_void(IServerGameDLL, LevelShutdown, SH_NOATTRIB, 0);
SH_DECL_HOOK2(IGameEventManager2, FireEvent, SH_NOATTRIB, 0, bool, IGameEvent *, bool);
SH_DECL_HOOK1_void(IServerGameClients, SetCommandClient, SH_NOATTRIB, 0, int);
SH_DECL_HOOK2_void(IServerGameClients, ClientPutInServer, SH_NOATTRIB, 0, edict_t *, const char *);
SH_DECL_HOOK3_void(IServerGameDLL, ServerActivate, SH_NOATTRIB, 0, edict_t *, int, int);
SH_DECL_HOOK0(IVEngineServer, GetMapEntitiesString, SH_NOATTRIB, 0, const char *);
SH_DECL_HOOK1_void(IServerGameClients, ClientDisconnect, SH_NOATTRIB, 0, edict_t *);

namespace
{
enum HookId
{
    HOOK_GAME_FRAME,
    HOOK_LEVEL_INIT,
    HOOK_LEVEL_SHUTDOWN,
    HOOK_FIRE_EVENT,
    HOOK_SET_COMMAND_CLIENT,
    HOOK_CLIENT_PUT_IN_SERVER,
    HOOK_SERVER_ACTIVATE,
    HOOK_GET_MAP_ENTITIES_STRING,
    HOOK_CLIENT_DISCONNECT,
    // Stays last, so that its value, 9, sizes both arrays. An id added above it without a table
    // row would leave a row of null pointers for PlaceHooks to call through.
    HOOK_COUNT
};

// Plain function pointers are enough because the lambdas capture nothing: they read the interface
// pointers when called, not when the table is built.
struct HookRow
{
    bool (*place)();
    bool (*remove)();
};

// One row per hook: the same values serve placement and removal.
#define QUORVEL_HOOK(Iface, Method, member, Handler, post)                                                   \
    HookRow                                                                                                  \
    {                                                                                                        \
        [] {                                                                                                 \
            return SH_ADD_HOOK_MEMFUNC(Iface, Method, g_QuorvelPlugin.member, &g_QuorvelPlugin, Handler, post); \
        },                                                                                                   \
            [] {                                                                                             \
                return SH_REMOVE_HOOK_MEMFUNC(Iface, Method, g_QuorvelPlugin.member, &g_QuorvelPlugin, Handler, \
                                              post);                                                         \
            }                                                                                                \
    }

// SourceHook's last argument: false runs the handler before the hooked function, true after it.
const bool PRE = false;
const bool POST = true;

// Indexed by HookId (same order as the enum), which is also the placement order.
const HookRow kHooks[HOOK_COUNT] = {
    QUORVEL_HOOK(IServerGameDLL, GameFrame, serverGameDll, &QuorvelPlugin::GameFrame, POST),
    // Pre: the game builds the level from this call's argument, so the rewrite must reach it.
    QUORVEL_HOOK(IServerGameDLL, LevelInit, serverGameDll, &QuorvelPlugin::LevelInit, PRE),
    QUORVEL_HOOK(IServerGameDLL, LevelShutdown, serverGameDll, &QuorvelPlugin::LevelShutdown, PRE),
    QUORVEL_HOOK(IGameEventManager2, FireEvent, gameEventManager, &QuorvelPlugin::FireEvent_Handler, PRE),
    QUORVEL_HOOK(IServerGameClients, SetCommandClient, serverGameClients, &QuorvelPlugin::SetCommandClient, POST),
    QUORVEL_HOOK(IServerGameClients, ClientPutInServer, serverGameClients, &QuorvelPlugin::ClientPutInServer, POST),
    QUORVEL_HOOK(IServerGameDLL, ServerActivate, serverGameDll, &QuorvelPlugin::ServerActivate, POST),
    QUORVEL_HOOK(IVEngineServer, GetMapEntitiesString, engine, &QuorvelPlugin::GetMapEntitiesString, POST),
    // Pre: the game removes the leaver's entity in this call.
    QUORVEL_HOOK(IServerGameClients, ClientDisconnect, serverGameClients, &QuorvelPlugin::ClientDisconnect, PRE),
};

// Each id must stand here exactly once. A list one short would be filled up with 0, which is
// HOOK_GAME_FRAME: that hook would be removed twice and the omitted one left in place.
const HookId kRemovalOrder[HOOK_COUNT] = {
    HOOK_FIRE_EVENT,         HOOK_GAME_FRAME,           HOOK_LEVEL_INIT,      HOOK_LEVEL_SHUTDOWN,
    HOOK_SET_COMMAND_CLIENT, HOOK_CLIENT_PUT_IN_SERVER, HOOK_SERVER_ACTIVATE, HOOK_GET_MAP_ENTITIES_STRING,
    HOOK_CLIENT_DISCONNECT,
};
} // namespace

// A failed placement leaves that one feature without its hook; the plug-in stays loaded.
void PlaceHooks()
{
    for (const HookRow &hook : kHooks)
        hook.place();
}

void RemoveHooks()
{
    // The result is ignored, so a hook that was never placed does not keep the rest from being
    // removed.
    for (HookId id : kRemovalOrder)
        kHooks[id].remove();
}
