/*
 * Keeps one table of distinct strings, found by name through StringTables and filled by AddString,
 * which returns each string's position as its index. The table holds a reference to its
 * container's lock flag, so Lock and Reset take effect on it at once. The flag starts out true:
 * strings are refused until Reset or Lock(false).
 */
#include "sim_engine/string_tables.h"

#include <string.h>

#include <algorithm>

#include "common/not_offered.h"
#include "common/text.h"

namespace sim
{
const char *StringTable::GetTableName() const { SIM_NOT_OFFERED(); }
TABLEID StringTable::GetTableId() const { SIM_NOT_OFFERED(); }
int StringTable::GetNumStrings() const { SIM_NOT_OFFERED(); }
int StringTable::GetMaxStrings() const { SIM_NOT_OFFERED(); }
int StringTable::GetEntryBits() const { SIM_NOT_OFFERED(); }
void StringTable::SetTick(int) { SIM_NOT_OFFERED(); }
bool StringTable::ChangedSinceTick(int) const { SIM_NOT_OFFERED(); }
const char *StringTable::GetString(int) { SIM_NOT_OFFERED(); }
void StringTable::SetStringUserData(int, int, const void *) { SIM_NOT_OFFERED(); }
const void *StringTable::GetStringUserData(int, int *) { SIM_NOT_OFFERED(); }
int StringTable::FindStringIndex(const char *) { SIM_NOT_OFFERED(); }
void StringTable::SetStringChangedCallback(void *, pfnStringChanged) { SIM_NOT_OFFERED(); }

INetworkStringTable *StringTables::CreateStringTable(const char *, int, int, int) { SIM_NOT_OFFERED(); }
void StringTables::RemoveAllTables() { SIM_NOT_OFFERED(); }
INetworkStringTable *StringTables::GetTable(TABLEID) const { SIM_NOT_OFFERED(); }
int StringTables::GetNumTables() const { SIM_NOT_OFFERED(); }
INetworkStringTable *StringTables::CreateStringTableEx(const char *, int, int, int, bool) { SIM_NOT_OFFERED(); }

int StringTable::AddString(const char *value, int length, const void *userData)
{
    if (!value)
        return INVALID_STRING_INDEX;
    // Tested before the search, so while locked even a string already present gets
    // INVALID_STRING_INDEX.
    if (locked_)
    {
        output_.Print(Format("AddString: table %s is locked, \"%s\" refused", name_, value).c_str());
        return INVALID_STRING_INDEX;
    }
    // The match is exact, case included. length and userData play no part.
    const auto found = std::find(strings_.begin(), strings_.end(), value);
    if (found != strings_.end())
        return static_cast<int>(found - strings_.begin());
    // Comes after the search, so a full table still gives the index of a string it holds; the last
    // index is 4095.
    if (static_cast<int>(strings_.size()) >= kMaxStrings)
    {
        output_.Print(Format("AddString: table %s is full, \"%s\" refused", name_, value).c_str());
        return INVALID_STRING_INDEX;
    }
    strings_.push_back(value);
    return static_cast<int>(strings_.size()) - 1;
}

INetworkStringTable *StringTables::FindTable(const char *tableName) const
{
    // The cast is needed because this method is const while callers receive a table they can add
    // to.
    if (tableName && strcmp(tableName, downloadables_.Name()) == 0)
        return const_cast<StringTable *>(&downloadables_);
    return nullptr;
}

void StringTables::Reset()
{
    // Indices given out earlier no longer hold, as numbering restarts at 0.
    downloadables_.Clear();
    locked_ = false;
}

bool StringTables::Lock(bool lock)
{
    const bool previous = locked_;
    locked_ = lock;
    return previous;
}
} // namespace sim
