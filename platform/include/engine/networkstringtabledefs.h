// Networked string tables ("downloadables", model precache, ...).
#pragma once

#define STRING_TABLE_INTERFACE_VERSION "VEngineServerStringTable001"

class INetworkStringTableContainer
{
protected:
    ~INetworkStringTableContainer() {}
};
