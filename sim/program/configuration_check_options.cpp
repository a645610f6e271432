// The checker's findings on the "Options" block, and the options in the final table: what the
// plug-in will set each one to, read by its own rules (an integer's leading number, a switch on
// above 0, a player's limit none at 0 or below), and what a value the operator probably meant
// otherwise reads as.
#include <ctype.h>

#include <string>

#include "common/text.h"
#include "config/configuration_layout.h"
#include "program/configuration_check_report.h"
#include "tier1/KeyValues.h"

namespace sim
{
namespace
{
enum OptionKind
{
    SWITCH,           // on above 0
    ENTITY_ALLOWANCE, // entities spawning may add to the map's own
    PLAYER_LIMIT,     // a player's own spawns in the map at once; none at 0 or below
};

struct Option
{
    const char *name;
    OptionKind kind;
};

const Option kOptions[] = {
    {kSameTeamAccessOnly, SWITCH},       {kReplacePhysics, SWITCH},       {kMaxEntityCount, ENTITY_ALLOWANCE},
    {kMaxSpawnsPerPlayer, PLAYER_LIMIT}, {kRemoveSpawnsOnLeave, SWITCH},
};

const Option *OptionNamed(const char *name)
{
    for (const Option &option : kOptions)
        if (EqualsNoCase(option.name, name))
            return &option;
    return nullptr;
}

// Digits, with a sign before them, but too many for 32 bits: the reader keeps such a value as
// text and reads its number saturated.
bool IsBeyond32Bits(const char *text)
{
    const char *p = text;
    while (isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    if (!isdigit(static_cast<unsigned char>(*p)))
        return false;
    while (isdigit(static_cast<unsigned char>(*p)))
        ++p;
    return *p == '\0';
}

std::string Reading(const Option &option, int value)
{
    switch (option.kind)
    {
    case SWITCH:
        return value > 0 ? "on" : "off";
    case PLAYER_LIMIT:
        return value > 0 ? Format("%d", value) : "no limit";
    case ENTITY_ALLOWANCE:
        break;
    }
    return Format("%d", value);
}

// What the option, read as `value`, makes the plug-in do.
std::string Meaning(const Option &option, int value)
{
    switch (option.kind)
    {
    case SWITCH:
        return Reading(option, value);
    case PLAYER_LIMIT:
        return value > 0 ? Format("a player may have %d props of his own spawning in the map at once", value)
                         : "no limit for one player";
    case ENTITY_ALLOWANCE:
        break;
    }
    return Format("spawning may add %d entities to those the map has", value);
}

// The value at library load, which an option the file leaves out keeps until one sets it.
const char *Initial(const Option &option)
{
    switch (option.kind)
    {
    case SWITCH:
        return "off";
    case PLAYER_LIMIT:
        return "no limit";
    case ENTITY_ALLOWANCE:
        break;
    }
    return "0";
}

std::string OptionNames()
{
    std::string names;
    const size_t count = sizeof kOptions / sizeof kOptions[0];
    for (size_t i = 0; i < count; ++i)
        names += std::string(i == 0 ? "" : (i + 1 == count ? " and " : ", ")) + kOptions[i].name;
    return names;
}

void CheckValue(CheckReport &report, const Option &option, KeyValues *key)
{
    const char *text = key->GetString();
    const std::string reads = Format("the plug-in reads it as %s", Reading(option, key->GetInt()).c_str());
    int whole;
    if (!ParseInt(text, whole))
    {
        const char *what = IsBeyond32Bits(text) ? "is beyond 32 bits" : "is not a whole number";
        report.Fault(key->GetLine(), Format("\"%s\" \"%s\" %s: %s", key->GetName(), text, what, reads.c_str()));
    }
    else if (whole < 0)
    {
        const std::string effect = option.kind == ENTITY_ALLOWANCE ? "it lowers the limit below the map's own "
                                                                     "entities, and every spawn is refused"
                                                                   : reads;
        report.Fault(key->GetLine(), Format("\"%s\" \"%s\" is negative: %s", key->GetName(), text, effect.c_str()));
    }
}
} // namespace

void CheckOptions(CheckReport &report, KeyValues *file)
{
    KeyValues *options = FindOptionList(file);
    if (!options || !options->FindKey(kMaxEntityCount))
    {
        KeyValues *where = options ? options : (FindConfiguration(file) ? FindConfiguration(file) : file);
        report.Note(where->GetLine(), Format("no \"%s\": every spawn is refused", kMaxEntityCount));
    }
    for (KeyValues *key = options ? options->GetFirstSubKey() : nullptr; key; key = key->GetNextKey())
    {
        const Option *option = OptionNamed(key->GetName());
        if (!option)
            report.Fault(key->GetLine(),
                         Format("unknown option \"%s\", which is ignored: the options are %s", key->GetName(),
                                OptionNames().c_str()));
        else if (options->FindKey(option->name) != key)
            report.Fault(key->GetLine(), Format("\"%s\" is set again, which is ignored: the one on line %d counts",
                                                key->GetName(), options->FindKey(option->name)->GetLine()));
        else
            CheckValue(report, *option, key);
    }
}

void PrintOptions(CheckReport &report, KeyValues *file)
{
    KeyValues *options = FindOptionList(file);
    report.Print("options:");
    for (const Option &option : kOptions)
    {
        KeyValues *key = options ? options->FindKey(option.name) : nullptr;
        if (!key)
        {
            report.Print(Format("  %s not set: keeps the value it has (%s when the plug-in has just loaded)",
                                option.name, Initial(option)));
            continue;
        }
        report.Print(Format("  line %d %s %s: %s", key->GetLine(), option.name, key->GetString(),
                            Meaning(option, key->GetInt()).c_str()));
    }
}
} // namespace sim
