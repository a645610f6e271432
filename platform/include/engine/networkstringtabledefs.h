// Networked string tables: named lists of strings the engine sends to every client, such as
// "downloadables", the files clients may fetch from the server. The engine locks the tables
// once a level has loaded; a string added while they are locked is refused.
// Threading: everything runs on the server's main thread.
#pragma once

#include "table_destructor.h"

#define STRING_TABLE_INTERFACE_VERSION "VEngineServerStringTable001"

typedef int TABLEID;

#define INVALID_STRING_TABLE (-1)
// What AddString answers for a string it refused, and FindStringIndex for one not there: the
// engine counts strings in 16 bits.
const unsigned short INVALID_STRING_INDEX = static_cast<unsigned short>(-1);

class INetworkStringTable;

typedef void (*pfnStringChanged)(void *object, INetworkStringTable *stringTable, int stringNumber,
                                 const char *newString, const void *newData);

class INetworkStringTable
{
public:
    TABLE_DESTRUCTOR(INetworkStringTable) {}
    virtual const char *GetTableName() const = 0;
    virtual TABLEID GetTableId() const = 0;
    virtual int GetNumStrings() const = 0;
    virtual int GetMaxStrings() const = 0;
    virtual int GetEntryBits() const = 0;
    virtual void SetTick(int tick) = 0;
    virtual bool ChangedSinceTick(int tick) const = 0;
    // Adds `value` with optional user data (`length` bytes; -1 leaves an existing string's
    // data as it is). Returns the string's index, the existing one for a string already there,
    // or INVALID_STRING_INDEX when it was refused.
    virtual int AddString(const char *value, int length = -1, const void *userData = 0) = 0;
    virtual const char *GetString(int stringNumber) = 0;
    virtual void SetStringUserData(int stringNumber, int length, const void *userData) = 0;
    virtual const void *GetStringUserData(int stringNumber, int *length) = 0;
    virtual int FindStringIndex(const char *string) = 0;
    virtual void SetStringChangedCallback(void *object, pfnStringChanged changeFunc) = 0;
};

class INetworkStringTableContainer
{
public:
    TABLE_DESTRUCTOR(INetworkStringTableContainer) {}
    virtual INetworkStringTable *CreateStringTable(const char *tableName, int maxEntries, int userDataFixedSize = 0,
                                                   int userDataNetworkBits = 0) = 0;
    virtual void RemoveAllTables() = 0;
    // The table of that name, or null.
    virtual INetworkStringTable *FindTable(const char *tableName) const = 0;
    virtual INetworkStringTable *GetTable(TABLEID stringTable) const = 0;
    virtual int GetNumTables() const = 0;
    virtual INetworkStringTable *CreateStringTableEx(const char *tableName, int maxEntries, int userDataFixedSize = 0,
                                                     int userDataNetworkBits = 0, bool isFilenames = false) = 0;
};
