// The engine's networked string tables. They are made afresh for every level and locked once
// the level has loaded; a string added while they are locked is refused with a line on the
// console, as the engine does. Only "downloadables" exists: nothing else uses a table yet.
#pragma once

#include <string>
#include <vector>

#include "common/console_output.h"
#include "engine/networkstringtabledefs.h"

namespace sim
{
class StringTable final : public INetworkStringTable
{
public:
    static const int kMaxStrings = 4096;

    StringTable(const char *name, const bool &locked, ConsoleOutput &output)
        : name_(name), locked_(locked), output_(output)
    {
    }

    TABLE_DESTRUCTOR_OVERRIDE(StringTable) {}

    const char *GetTableName() const override;
    TABLEID GetTableId() const override;
    int GetNumStrings() const override;
    int GetMaxStrings() const override;
    int GetEntryBits() const override;
    void SetTick(int tick) override;
    bool ChangedSinceTick(int tick) const override;
    int AddString(const char *value, int length, const void *userData) override;
    const char *GetString(int stringNumber) override;
    void SetStringUserData(int stringNumber, int length, const void *userData) override;
    const void *GetStringUserData(int stringNumber, int *length) override;
    int FindStringIndex(const char *string) override;
    void SetStringChangedCallback(void *object, pfnStringChanged changeFunc) override;

    const char *Name() const { return name_; }
    // In the order added, each once.
    const std::vector<std::string> &Strings() const { return strings_; }
    void Clear() { strings_.clear(); }

private:
    const char *name_;
    const bool &locked_;
    ConsoleOutput &output_;
    std::vector<std::string> strings_;
};

class StringTables final : public INetworkStringTableContainer
{
public:
    explicit StringTables(ConsoleOutput &output) : downloadables_("downloadables", locked_, output) {}

    TABLE_DESTRUCTOR_OVERRIDE(StringTables) {}

    INetworkStringTable *CreateStringTable(const char *tableName, int maxEntries, int userDataFixedSize,
                                           int userDataNetworkBits) override;
    void RemoveAllTables() override;
    INetworkStringTable *FindTable(const char *tableName) const override;
    INetworkStringTable *GetTable(TABLEID stringTable) const override;
    int GetNumTables() const override;
    INetworkStringTable *CreateStringTableEx(const char *tableName, int maxEntries, int userDataFixedSize,
                                             int userDataNetworkBits, bool isFilenames) override;

    // A new level's tables: empty and unlocked.
    void Reset();
    // Returns the previous state.
    bool Lock(bool lock);
    bool Locked() const { return locked_; }
    const StringTable &Downloadables() const { return downloadables_; }

private:
    bool locked_ = true;
    StringTable downloadables_;
};
} // namespace sim
