#include "sim_engine/string_tables.h"

#include <string.h>

#include <algorithm>

#include "common/text.h"

namespace sim
{
int StringTable::AddString(const char *value, int length, const void *userData)
{
    if (!value)
        return INVALID_STRING_INDEX;
    if (locked_)
    {
        output_.Print(Format("AddString: table %s is locked, \"%s\" refused", name_, value).c_str());
        return INVALID_STRING_INDEX;
    }
    const auto found = std::find(strings_.begin(), strings_.end(), value);
    if (found != strings_.end())
        return static_cast<int>(found - strings_.begin());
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
    if (tableName && strcmp(tableName, downloadables_.Name()) == 0)
        return const_cast<StringTable *>(&downloadables_);
    return nullptr;
}

void StringTables::Reset()
{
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
