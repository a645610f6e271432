// The checker's findings on the "Users" block, and the table of the entries the plug-in keeps:
// whom each one serves by the plug-in's own matching rules (config/network_id.h).
#include <string.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "config/access_letters.h"
#include "config/configuration_layout.h"
#include "config/network_id.h"
#include "config/user_table.h"
#include "core/command_table.h"
#include "program/configuration_check_report.h"
#include "program/plugin_configuration.h"
#include "tier1/KeyValues.h"

namespace sim
{
namespace
{
const int kKeptKeyLength = sizeof(UserEntry::networkId) - 1;

// What the entry's letters let it grab, beside its commands.
std::string Grabs(int flags)
{
    // Tested from the widest grant to the narrowest, since the first match returns: with the pair
    // after the single flags, an entry with both would be shown as grabbing players only.
    if (flags & ACCESS_ALL)
        return "grabs anything, owners aside";
    if ((flags & ACCESS_GRAB_PLAYERS) && (flags & ACCESS_GRAB_PROPS))
        return "grabs players, props and other entities";
    if (flags & ACCESS_GRAB_PLAYERS)
        return "grabs players";
    if (flags & ACCESS_GRAB_PROPS)
        return "grabs props and other entities";
    return "grabs nothing";
}

// Lists the commands open to an entry with these flags. One bit shared by a command's access and
// the flags is enough, and ANY_ENTRY needs none. With 10 commands, 2 of them the console's, 8 must
// match for "every command"; no match gives an empty text.
std::string Commands(int flags)
{
    std::string commands;
    int count = 0;
    int playerCommands = 0;
    for (int i = 0; i < kCommandCount; ++i)
    {
        // The server console's commands are nobody's entry's to give.
        if (kCommands[i].access == SERVER_CONSOLE)
            continue;
        ++playerCommands;
        if (kCommands[i].access == ANY_ENTRY || (kCommands[i].access & flags))
        {
            commands += (commands.empty() ? "" : " ") + std::string(kCommands[i].name);
            ++count;
        }
    }
    return count == playerCommands ? "every command" : commands;
}

struct ListedId
{
    std::string text; // as the key writes it
    AccountId account;
    size_t end; // where it ends in the key
};

// Walks the key from match to match, each search starting where the last ID ended. An account
// written twice appears twice, so callers drop repeats themselves. An ID of 14 characters found at
// offset 15 has its end at 29.
std::vector<ListedId> IdsIn(const char *key)
{
    std::vector<ListedId> ids;
    AccountId account;
    size_t length;
    for (const char *at = FindAccountId(key, key, account, length); at;
         at = FindAccountId(key, at + length, account, length))
        ids.push_back(ListedId{std::string(at, length), account, static_cast<size_t>(at - key) + length});
    return ids;
}

// Accounts are compared as parsed, so two spellings that give the same universe and number count
// as one.
bool SameAccount(const AccountId &a, const AccountId &b)
{
    return a.universe == b.universe && a.number == b.number;
}

bool Lists(const std::vector<ListedId> &ids, const AccountId &account)
{
    for (const ListedId &id : ids)
        if (SameAccount(id.account, account))
            return true;
    return false;
}

// The first entry before `entry` that lists `account`, as the plug-in tries them; -1 for none.
int EarlierEntryListing(int entry, const AccountId &account)
{
    // Stops short of the entry itself, so an ID never counts as claimed by its own entry.
    for (int i = 0; i < entry; ++i)
        if (Lists(IdsIn(users[i].networkId), account))
            return i;
    return -1;
}

// The IDs of the entry the plug-in serves by it: each account once, unless an earlier entry
// lists it.
std::vector<std::string> ServedIds(int entry)
{
    std::vector<ListedId> served;
    for (const ListedId &id : IdsIn(users[entry].networkId))
        if (!Lists(served, id.account) && EarlierEntryListing(entry, id.account) < 0)
            served.push_back(id);
    std::vector<std::string> texts;
    for (const ListedId &id : served)
        texts.push_back(id.text);
    return texts;
}

// Looks at the keys as kept, so an asterisk lost to the cut doesn't make an entry the one for
// everyone else.
int FirstAsteriskEntry()
{
    for (int i = 0; i < usercount; ++i)
        if (strchr(users[i].networkId, '*'))
            return i;
    return -1;
}

std::string Joined(const std::vector<std::string> &texts)
{
    std::string joined;
    for (const std::string &text : texts)
        joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

// Checks entries one at a time against the filled users table. Check must be called with rising
// entry numbers from 0, none left out: messages name the lines of earlier entries, which come from
// lines_, and each call fills in its own. The constructor looks up the first asterisk entry, so
// users and usercount must be final by then.
class UserCheck
{
public:
    UserCheck(CheckReport &report) : report_(report), asterisk_(FirstAsteriskEntry()) {}

    void Check(int entry, KeyValues *user);

private:
    void CheckKey(int entry, const char *key);
    void CheckLetters(const char *letters);
    void CheckAccounts(int entry);
    void CheckAsterisk(int entry);

    CheckReport &report_;
    const int asterisk_;
    int line_ = 0;
    int lines_[MAX_USERS] = {};
};

void UserCheck::Check(int entry, KeyValues *user)
{
    line_ = user->GetLine();
    lines_[entry] = line_;
    CheckKey(entry, user->GetName());
    CheckLetters(user->GetString());
    CheckAccounts(entry);
    CheckAsterisk(entry);
    // Bits left once kTestedLetters is masked out: flags 0110 with 0010 tested leave 0100, and 0
    // needs no note.
    const int untested = users[entry].accessFlags & ~kTestedLetters;
    if (untested)
        report_.Note(line_, Format("letters no command tests: %s", LetterText(untested).c_str()));
}

// The plug-in keeps 31 characters of a key, and no ID that the cut shortened.
void UserCheck::CheckKey(int entry, const char *key)
{
    const char *kept = users[entry].networkId;
    // A kept key shorter than the limit, though the written one was longer, shows that a shortened
    // ID was dropped as well; a key kept at full length was only cut.
    if (strlen(key) > static_cast<size_t>(kKeptKeyLength))
    {
        if (strlen(kept) < static_cast<size_t>(kKeptKeyLength))
            report_.Fault(line_, Format("the key is cut to its first %d characters, and the ID the cut shortened is "
                                        "dropped: \"%s\"",
                                        kKeptKeyLength, kept));
        else
            report_.Fault(line_, Format("the key is cut to its first %d characters: \"%s\"", kKeptKeyLength, kept));
        // IDs are looked for in the key as written and their ends compared with the kept length:
        // with ends at 14, 29 and 44 and 31 characters kept, only the third is lost.
        for (const ListedId &id : IdsIn(key))
            if (id.end > strlen(kept))
                report_.Fault(line_, Format("%s is lost to the cut: this entry does not serve it", id.text.c_str()));
        if (strchr(key, '*') && !strchr(kept, '*'))
            report_.Fault(line_, "the asterisk is lost to the cut: this entry does not serve everyone else");
    }
    if (!strchr(kept, '*') && IdsIn(kept).empty())
        report_.Fault(line_, Format("\"%s\" can match no network ID: it holds no whole account ID (STEAM_0:1:1234, "
                                    "STEAM_1:1:1234 or [U:1:2469]) and no asterisk",
                                    kept));
}

void UserCheck::CheckLetters(const char *letters)
{
    for (const char *c = letters; *c; ++c)
        if (!((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')))
        {
            report_.Fault(line_, Format("the letters \"%s\" hold characters other than letters, which grant nothing",
                                        letters));
            return;
        }
}

// The plug-in serves an account by the first entry that lists it.
void UserCheck::CheckAccounts(int entry)
{
    // Keeps an account written twice in one key from being reported twice.
    std::vector<ListedId> seen;
    for (const ListedId &id : IdsIn(users[entry].networkId))
    {
        if (Lists(seen, id.account))
            continue;
        seen.push_back(id);
        // An earlier entry has been through Check already, so its line is in lines_.
        const int earlier = EarlierEntryListing(entry, id.account);
        if (earlier >= 0)
            report_.Fault(line_, Format("%s: the entry on line %d serves this account first, so the letters of this "
                                        "one never reach it",
                                        id.text.c_str(), lines_[earlier]));
    }
}

void UserCheck::CheckAsterisk(int entry)
{
    const UserEntry &user = users[entry];
    if (entry == asterisk_)
    {
        report_.Note(line_, Format("\"%s\" holds an asterisk: it serves every player without an entry of his own, "
                                   "anyone who joins, with the letters %s",
                                   user.networkId, LetterText(user.accessFlags).c_str()));
        return;
    }
    if (!strchr(user.networkId, '*'))
        return;
    const std::vector<std::string> served = ServedIds(entry);
    // asterisk_ can't be -1 here: this entry holds an asterisk and isn't the first to do so, so
    // the first lies before it and its line is recorded.
    const int first = lines_[asterisk_];
    if (served.empty())
    {
        report_.Note(line_, Format("\"%s\" never applies: the asterisk entry on line %d serves everyone first",
                                   user.networkId, first));
        return;
    }
    // Its IDs still serve their accounts, before any asterisk entry is tried.
    const int others = users[asterisk_].accessFlags;
    // The letters it adds are those the first asterisk entry lacks: 0111 against 0011 leaves 0100.
    report_.Note(line_, Format("\"%s\" applies to %s, the IDs it names, with the letters %s (its asterisk adds "
                               "nobody: the asterisk entry on line %d serves everyone else first, with the letters "
                               "%s); the letters it adds: %s",
                               user.networkId, Joined(served).c_str(), LetterText(user.accessFlags).c_str(), first,
                               LetterText(others).c_str(), LetterText(user.accessFlags & ~others).c_str()));
}
} // namespace

void CheckUsers(CheckReport &report, KeyValues *file)
{
    KeyValues *list = FindUserList(file);
    if (!list)
    {
        // The note needs a line to stand at: that of the enclosing block if there is one,
        // otherwise that of the file's first block.
        KeyValues *where = FindConfiguration(file) ? FindConfiguration(file) : file;
        report.Note(where->GetLine(), "no \"Users\" block under \"Configuration\": every player is refused");
        return;
    }
    UserCheck check(report);
    int count = 0;
    for (KeyValues *user = list->GetFirstSubKey(); user; user = user->GetNextKey(), ++count)
    {
        // Said once, at the first user too many; the loop goes on but checks no more, as lines_
        // ends at MAX_USERS.
        if (count == MAX_USERS)
            report.Fault(user->GetLine(),
                         Format("users after the %dth are ignored, from \"%s\" on", MAX_USERS, user->GetName()));
        if (count < MAX_USERS)
            check.Check(count, user);
    }
}

void PrintUsers(CheckReport &report, KeyValues *file)
{
    const int asterisk = FirstAsteriskEntry();
    // The tree gives the line, the table the kept key and flags, so both advance together;
    // usercount ends the walk before users that were ignored.
    KeyValues *user = FindUserList(file) ? FindUserList(file)->GetFirstSubKey() : nullptr;
    for (int i = 0; i < usercount && user; ++i, user = user->GetNextKey())
    {
        const int flags = users[i].accessFlags;
        report.Print(Format("  line %d \"%s\" letters %s, %s: %s", user->GetLine(), users[i].networkId,
                            LetterText(flags).c_str(), Grabs(flags).c_str(), Commands(flags).c_str()));
        std::string served = Joined(ServedIds(i));
        // An asterisk in a later entry adds nobody, so only the first one gets these words; an
        // entry without them and with no IDs left to it serves nobody.
        if (i == asterisk)
            served += (served.empty() ? "" : " and ") + std::string("everyone without an entry of his own");
        report.Print("    serves " + (served.empty() ? std::string("nobody") : served));
    }
}
} // namespace sim
