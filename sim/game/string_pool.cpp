#include "string_pool.h"

#include <string>
#include <unordered_set>

namespace
{
// Node-based: an element's characters never move once it is in.
std::unordered_set<std::string> &Pool()
{
    static std::unordered_set<std::string> pool;
    return pool;
}
} // namespace

const char *PoolString(const char *text)
{
    if (!text)
        return nullptr;
    return Pool().insert(text).first->c_str();
}
