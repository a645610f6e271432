// The checker's findings on the "Options" block, and the options in the final table: what the
// plug-in will set each one to, read by its own rules (an integer's leading number, a switch on
// above 0), and what a value the operator probably meant otherwise reads as.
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
struct Option
{
    const char *name;
    bool isSwitch; // on above 0; otherwise a number of entities
};

const Option kOptions[] = {
    {kSameTeamAccessOnly, true},
    {kReplacePhysics, true},
    {kMaxEntityCount, false},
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
    if (option.isSwitch)
        return value > 0 ? "on" : "off";
    return Format("%d", value);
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
        const std::string effect = option.isSwitch ? reads : "it lowers the limit below the map's own entities, "
                                                             "and every spawn is refused";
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
                         Format("unknown option \"%s\", which is ignored: the options are %s, %s and %s",
                                key->GetName(), kSameTeamAccessOnly, kReplacePhysics, kMaxEntityCount));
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
                                option.name, option.isSwitch ? "off" : "0"));
            continue;
        }
        const int value = key->GetInt();
        const std::string meaning = option.isSwitch
                                        ? Reading(option, value)
                                        : Format("spawning may add %d entities to those the map has", value);
        report.Print(Format("  line %d %s %s: %s", key->GetLine(), option.name, key->GetString(), meaning.c_str()));
    }
}
} // namespace sim
