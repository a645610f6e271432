// A stand-in game library for the engine's start-up failures: its DLLInit always fails, and
// it counts the DLLInit and DLLShutdown calls it gets, for a test that holds the library
// open to read them. Built with FAKE_GAME_WITHOUT_ENTS it also lacks an interface the
// engine needs, so that DLLInit never runs.
#include <string.h>

#include "common/sim_game.h"
#include "common/unoffered_game_interfaces.h"
#include "engine/eiface.h"
#include "engine/iplayerinfo.h"
#include "interface.h"

namespace
{
int g_inits = 0;
int g_shutdowns = 0;

class FakeGame final : public sim::UnofferedServerGameDLL,
                       public sim::UnofferedServerGameClients,
                       public sim::UnofferedServerGameEnts,
                       public IPlayerInfoManager,
                       public ISimGame
{
public:
    TABLE_DESTRUCTOR_OVERRIDE(FakeGame) {}

    // The engine's start goes no further than these.
    bool DLLInit(CreateInterfaceFn, CreateInterfaceFn, CreateInterfaceFn, CGlobalVars *) override
    {
        ++g_inits;
        return false;
    }
    void DLLShutdown() override { ++g_shutdowns; }

    IPlayerInfo *GetPlayerInfo(edict_t *) override { return nullptr; }
    CGlobalVars *GetGlobalVars() override { return nullptr; }

    bool PlacePlayer(edict_t *, const Vector &, const QAngle &) override { return false; }
    bool SetTeam(edict_t *, int) override { return false; }
    void FireGameEvent(const char *) override {}
    void SetRoundStartAtFirstFrame(bool) override {}
    void WithdrawUserMessage(const char *) override {}
    const char *LevelEntities() override { return ""; }
    bool DescribeEntity(edict_t *, SimEntityInfo *) override { return false; }
    bool DescribeEntityAt(const void *, SimEntityInfo *) override { return false; }
    int CallsAfterRemoval(char *, int) override { return 0; }
};

FakeGame g_game;
} // namespace

PLATFORM_EXPORT void *CreateInterface(const char *name, int *returnCode)
{
    void *found = nullptr;
    if (!name)
        found = nullptr;
    else if (strcmp(name, SERVER_GAME_DLL_INTERFACE_VERSION) == 0)
        found = static_cast<IServerGameDLL *>(&g_game);
    else if (strcmp(name, SERVER_GAME_CLIENTS_INTERFACE_VERSION) == 0)
        found = static_cast<IServerGameClients *>(&g_game);
    else if (strcmp(name, PLAYER_INFO_MANAGER_INTERFACE_VERSION) == 0)
        found = static_cast<IPlayerInfoManager *>(&g_game);
#if !defined(FAKE_GAME_WITHOUT_ENTS)
    else if (strcmp(name, SERVER_GAME_ENTS_INTERFACE_VERSION) == 0)
        found = static_cast<IServerGameEnts *>(&g_game);
#endif
    else if (strcmp(name, SIM_GAME_INTERFACE_VERSION) == 0)
        found = static_cast<ISimGame *>(&g_game);
    if (returnCode)
        *returnCode = found ? IFACE_OK : IFACE_FAILED;
    return found;
}

PLATFORM_EXPORT int FakeGameInits()
{
    return g_inits;
}

PLATFORM_EXPORT int FakeGameShutdowns()
{
    return g_shutdowns;
}
