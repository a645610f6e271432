// The engine, game and host interfaces that the rooms below the plug-in object use, so that
// they reach them without knowing the plug-in object. The load sequence fills the record once
// every interface is obtained; until then every pointer is null.
// Threading: main thread only.
#pragma once

class CGlobalVars;
class IEngineTrace;
class IFileSystem;
class IPlayerInfoManager;
class IServerGameDLL;
class ISmmAPI;
class IVEngineServer;

struct PluginServices
{
    IVEngineServer *engine;
    CGlobalVars *globals;
    IPlayerInfoManager *playerInfoManager;
    IEngineTrace *engineTrace;
    IServerGameDLL *serverGameDll; // the user-message registry
    ISmmAPI *host;                 // the server console (ConPrint, ConPrintf)
    IFileSystem *fileSystem;       // the configuration file
};

extern PluginServices g_Services;
