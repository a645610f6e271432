#include "game_interfaces.h"

#include "common/unoffered_game_interfaces.h"
#include "engine_interfaces.h"
#include "entities/base_entity.h"
#include "entities/entity_factory.h"
#include "entities/entity_list.h"
#include "entities/field_watch.h"
#include "map_loader.h"
#include "physics_step.h"
#include "rounds.h"
#include "tier1/strtools.h"
#include "user_message_names.h"

namespace
{
// The game's own table; what it does not offer stops the server (UnofferedServerGameDLL).
class CServerGameDLL final : public sim::UnofferedServerGameDLL
{
public:
    // Everything the game needs comes from the engine's factory; it has no physics library.
    bool DLLInit(CreateInterfaceFn engineFactory, CreateInterfaceFn physicsFactory, CreateInterfaceFn fileSystemFactory,
                 CGlobalVars *globals) override
    {
        return ConnectEngineInterfaces(engineFactory, globals);
    }

    void DLLShutdown() override
    {
        if (g_engine)
            RemoveAllEntities();
        ForgetWatchedClasses();
        DisconnectEngineInterfaces();
        // The library may stay loaded from one server to the next: each starts with every
        // message, but for those withdrawn before its DLLInit.
        RegisterAllUserMessages();
    }

    bool LevelInit(const char *mapName, const char *mapEntities, const char *oldLevel, const char *landmarkName,
                   bool loadGame, bool background) override
    {
        if (!g_engine)
            return false;
        // A level started over a running one replaces it. Its faults were reported when it
        // was first built from the map as the engine read it; a plug-in's copy of that text
        // brings no news.
        const GameWork work;
        RemoveAllEntities();
        const bool rebuild = m_levelRunning;
        m_levelRunning = true;
        char source[96];
        V_snprintf(source, sizeof(source), "maps/%s.ent", mapName ? mapName : "");
        SpawnMapEntities(mapEntities, rebuild ? nullptr : source);
        ScheduleRoundStart();
        return true;
    }

    void ServerActivate(edict_t *edictList, int edictCount, int clientMax) override
    {
        const GameWork work;
        for (int i = 0; i < MAX_EDICTS; ++i)
            if (CBaseEntity *entity = EntityAt(i))
                entity->Activate();
    }

    void GameFrame(bool simulating) override
    {
        // Before the frame's own work: whoever hears of the round may act on the entities.
        StartRoundIfDue();
        const GameWork work;
        if (simulating && g_globals)
            RunPhysicsStep(g_globals->interval_per_tick);
        FreeRemovedEntities();
    }

    // Player entities go too; their clients keep their edicts (entity_factory.h).
    void LevelShutdown() override
    {
        m_levelRunning = false;
        if (g_engine)
            RemoveAllEntities();
    }

    const char *GetGameDescription() override
    {
        return "Deathmatch";
    }

    bool GetUserMessageInfo(int msgType, char *name, int maxNameLength, int &size) override
    {
        return GetUserMessageName(msgType, name, maxNameLength, size);
    }

private:
    bool m_levelRunning = false;
};

CServerGameDLL g_serverGameDll;
} // namespace

IServerGameDLL *ServerGameDll()
{
    return &g_serverGameDll;
}
