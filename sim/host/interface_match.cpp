/*
 * Tells whether an interface name is refused, and searches a factory for a version it answers.
 * Both first split the name into a base and the digits at its end; the search then counts upward
 * and returns the first hit.
 */
#include "host/interface_match.h"

#include <string.h>

#include "common/text.h"

namespace sim
{
namespace
{
// Splits "Name006" into "Name" and the digit count; 0 digits when there is no version.
void SplitVersion(const std::string &name, std::string &base, size_t &digits, int &version)
{
    size_t end = name.size();
    while (end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9')
        --end;
    base = name.substr(0, end);
    digits = name.size() - end;
    // Stays 0 for a name without usable digits; the count, not this number, tells callers whether
    // there is a version.
    version = 0;
    // More digits than a version holds would overflow; such a name is asked for as it stands.
    if (digits > 3)
        digits = 0;
    for (size_t i = end; digits && i < name.size(); ++i)
        version = version * 10 + (name[i] - '0');
}
} // namespace

bool IsWithheld(const std::vector<std::string> &withheld, const char *name)
{
    if (!name)
        return false;
    std::string base;
    size_t digits;
    int version;
    SplitVersion(name, base, digits, version);
    for (const std::string &entry : withheld)
    {
        if (entry == name)
            return true;
        const bool entryHasVersion = !entry.empty() && entry.back() >= '0' && entry.back() <= '9';
        // "Name" refuses "Name006", while an entry "Name006" refuses only itself. "Name1234"
        // counts as having no version, so only an equal entry refuses it.
        if (!entryHasVersion && digits > 0 && entry == base)
            return true;
    }
    return false;
}

void *MatchInterface(CreateInterfaceFn factory, const char *iface, int min)
{
    if (!factory || !iface || !*iface)
        return nullptr;
    std::string base;
    size_t digits;
    int named;
    SplitVersion(iface, base, digits, named);
    int returnCode = 0;
    if (digits == 0)
        return factory(iface, &returnCode);

    const int first = min < 0 ? named : (min == 0 ? 1 : min);
    const int width = static_cast<int>(digits);
    // The limit follows the digit count, so a candidate never grows wider than the name: "Name06"
    // stops at "Name99". A `min` above the limit tries nothing and gives null.
    const int last = digits == 1 ? 9 : (digits == 2 ? 99 : kMaxInterfaceVersion);
    for (int version = first; version <= last; ++version)
    {
        const std::string candidate = base + Format("%0*d", width, version);
        if (void *found = factory(candidate.c_str(), &returnCode))
            return found;
    }
    return nullptr;
}
} // namespace sim
