// The game library's interfaces to the engine, one object each, handed out by the library's
// factory (server_factory.cpp).
#pragma once

#include "common/sim_game.h"
#include "engine/eiface.h"
#include "engine/iplayerinfo.h"

IServerGameDLL *ServerGameDll();
IServerGameClients *ServerGameClients();
IPlayerInfoManager *PlayerInfoManager();
IServerGameEnts *ServerGameEnts();
ISimGame *SimGameControls();
