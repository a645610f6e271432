// Networked string tables: named lists of strings the engine sends to every client, such as
// "downloadables", the files clients may fetch from the server. The engine locks the tables
// once a level has loaded; a string added while they are locked is refused.
#pragma once

#define STRING_TABLE_INTERFACE_VERSION "VEngineServerStringTable001"

#define INVALID_STRING_INDEX (-1)

class INetworkStringTable
{
public:
    // Adds `value` (`length` bytes, its terminator counted) with optional user data. Returns
    // the string's index, the existing one for a string already there, or
    // INVALID_STRING_INDEX when it was refused.
    virtual int AddString(const char *value, int length, const void *userData = 0) = 0;

protected:
    ~INetworkStringTable() {}
};

class INetworkStringTableContainer
{
public:
    // The table of that name, or null.
    virtual INetworkStringTable *FindTable(const char *tableName) const = 0;

protected:
    ~INetworkStringTableContainer() {}
};
