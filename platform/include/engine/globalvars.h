// The server's global variables: one object the engine owns and updates every frame, shared
// with the game (DLLInit) and the plug-ins (ISmmAPI::pGlobals), who read it in place.
// Threading: the engine writes it on the server's main thread, between the game's calls.
#pragma once

#include "string_t.h"

class CSaveRestoreData;

// How the running map was started.
enum MapLoadType_t
{
    MapLoad_NewGame = 0,
    MapLoad_LoadGame,
    MapLoad_Transition,
    MapLoad_Background,
};

// The part the client and the server share.
class CGlobalVarsBase
{
public:
    float realtime = 0;          // seconds since the engine started, paused or not
    int framecount = 0;          // frames run since the engine started
    float absoluteframetime = 0; // the last frame's length, paused or not
    float curtime = 0;           // the game's clock in seconds: the tick count times the tick interval
    float frametime = 0;         // the length of the frame being simulated
    int maxClients = 0;          // client slots; clients are edicts 1 to maxClients
    int tickcount = 0;           // ticks simulated
    float interval_per_tick = 0; // seconds a tick simulates
    float interpolation_amount = 0; // the client's only
    CSaveRestoreData *pSaveData = nullptr;
    bool m_bClient = false; // which side's object this is; false on a server
};

class CGlobalVars : public CGlobalVarsBase
{
public:
    string_t mapname = {};
    int mapversion = 0;
    string_t startspot = {};
    MapLoadType_t eLoadType = MapLoad_NewGame;
    bool deathmatch = false;
    bool coop = false;
    bool teamplay = false;
    int maxEntities = 0; // edict slots
};
