// Networked string tables ("downloadables", model precache, ...).
#pragma once

#define INTERFACENAME_NETWORKSTRINGTABLESERVER "VEngineServerStringTable001"

class INetworkStringTableContainer
{
protected:
    ~INetworkStringTableContainer() {}
};
