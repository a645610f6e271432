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

    int AddString(const char *value, int length, const void *userData) override;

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

    INetworkStringTable *FindTable(const char *tableName) const override;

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
