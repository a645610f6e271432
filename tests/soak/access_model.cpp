/*
 * Works out which letters a player holds under a soak configuration and which letters go with a
 * command, and writes that configuration as text. ConfigurationText and LettersFor read the same
 * SoakConfig, so the text and the expected rights come from one list of users. Letter sets are
 * bits in an int throughout.
 */
#include "access_model.h"

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace
{
struct CommandLetters
{
    const char *command;
    int letters;
};

// Zero marks a command with no letters, which CommandNeeds still reports as found, unlike a name
// that is not in the table.
const CommandLetters kCommands[] = {
    {"+grab", 0},
    {"-grab", 0},
    {"grab_toggle", 0},
    {"grab_forward", 0},
    {"grab_reverse", 0},
    {"grab_help", 0},
    {"grab_shoot", kLetterA | kLetterD},
    {"+physcannon", kLetterA | kLetterD},
    {"-physcannon", kLetterA | kLetterD},
    {"grab_freeze", kLetterA | kLetterE},
    {"grab_unfreeze", kLetterA | kLetterE},
    {"grab_spawn", kLetterA | kLetterF},
    {"grab_spawnlist", kLetterA | kLetterF},
    {"grab_testspawn", kLetterA},
    {"grab_delete", kLetterA | kLetterG},
    {"grab_deleteall", kLetterA | kLetterG},
    {"grab_teleport", kLetterA | kLetterH},
};

// Bit 0 is a and bit 25 is z, in either case. Other characters are skipped and repeats change
// nothing: "Ad" gives 1 + 8 = 9.
int ParseLetters(const std::string &text)
{
    int bits = 0;
    for (char c : text)
    {
        const int lower = tolower(static_cast<unsigned char>(c));
        if (lower >= 'a' && lower <= 'z')
            bits |= 1 << (lower - 'a');
    }
    return bits;
}

// The account an ID names, as the README lists the forms: STEAM_X:Y:Z is account 2Z + Y
// whatever X, and [U:1:N] is account N. False for anything else ("BOT").
bool AccountOf(const std::string &id, unsigned long &account)
{
    unsigned x = 0, y = 0;
    unsigned long z = 0;
    char tail = 0;
    // The final %c catches leftovers: STEAM_0:1:5x converts four fields and is refused, while
    // STEAM_0:1:5 converts three and gives 2 * 5 + 1 = 11.
    if (sscanf(id.c_str(), "STEAM_%u:%u:%lu%c", &x, &y, &z, &tail) == 3 && x <= 1 && y <= 1)
    {
        account = 2 * z + y;
        return true;
    }
    // sscanf counts the number before it reaches the bracket, so "[U:1:11" also returns 1; the
    // look at the last character turns it down.
    if (sscanf(id.c_str(), "[U:1:%lu]%c", &z, &tail) == 1 && id.back() == ']')
    {
        account = z;
        return true;
    }
    return false;
}

// The soak writes keys as IDs separated by blanks or commas.
bool KeyNamesAccount(const std::string &key, unsigned long account)
{
    size_t start = 0;
    while (start < key.size())
    {
        size_t end = key.find_first_of(" ,", start);
        if (end == std::string::npos)
            end = key.size();
        unsigned long listed = 0;
        // Two separators in a row leave an empty piece, which the length test skips.
        if (end > start && AccountOf(key.substr(start, end - start), listed) && listed == account)
            return true;
        start = end + 1;
    }
    return false;
}
} // namespace

// Strings go in unescaped, so paths, names, keys and letters must hold no double quote.
std::string ConfigurationText(const SoakConfig &config)
{
    std::string text = "\"Quorvel\"\n{\n    \"Deathmatch\"\n    {\n        \"models\"\n        {\n";
    for (const SoakModel &model : config.models)
        text += "            \"" + model.path + "\" \"" + model.name + "\"\n";
    text += "        }\n    }\n    \"Configuration\"\n    {\n        \"Users\"\n        {\n";
    for (const SoakUser &user : config.users)
        text += "            \"" + user.key + "\" \"" + user.letters + "\"\n";
    text += "        }\n        \"Options\"\n        {\n";
    text += std::string("            \"SameTeamAccessOnly\" \"") + (config.sameTeamAccessOnly ? "1" : "0") + "\"\n";
    text += std::string("            \"ReplacePhysics\" \"") + (config.replacePhysics ? "1" : "0") + "\"\n";
    if (config.writeMaxEntityCount)
        text += "            \"MaxEntityCount\" \"" + std::to_string(config.maxEntityCount) + "\"\n";
    text += "            \"MaxSpawnsPerPlayer\" \"" + std::to_string(config.maxSpawnsPerPlayer) + "\"\n";
    text += std::string("            \"RemoveSpawnsOnLeave\" \"") + (config.removeSpawnsOnLeave ? "1" : "0") + "\"\n";
    text += "        }\n    }\n}\n";
    return text;
}

// An entry naming the account wins over a '*' entry even if it stands later; within each pass the
// first match counts. Entries from kSoakMaxUsers on are ignored. The result -1 means no entry
// applies, while 0 means an entry without letters.
int LettersFor(const SoakConfig &config, const std::string &networkId)
{
    const size_t count = config.users.size() < kSoakMaxUsers ? config.users.size() : kSoakMaxUsers;
    unsigned long account = 0;
    // An ID with no account, such as "BOT", can match only a '*' entry.
    if (AccountOf(networkId, account))
        for (size_t i = 0; i < count; ++i)
            if (KeyNamesAccount(config.users[i].key, account))
                return ParseLetters(config.users[i].letters);
    for (size_t i = 0; i < count; ++i)
        if (config.users[i].key.find('*') != std::string::npos)
            return ParseLetters(config.users[i].letters);
    return -1;
}

// Names must match exactly, case included, and letters is left untouched when the result is false.
bool CommandNeeds(const std::string &command, int &letters)
{
    for (const CommandLetters &entry : kCommands)
    {
        if (command == entry.command)
        {
            letters = entry.letters;
            return true;
        }
    }
    return false;
}
