// Access letters, the entry that applies to a player, and the test every command applies.
// The plug-in is linked in, so the tests fill its user table. Every test that needs the
// server belongs to the one suite AccessTest: the linked plug-in offers its commands to the
// first server of the program only, and a suite starts a server of its own.
#include "core/quorvel_plugin.h"
#include "config/user_table.h"
#include "support/linked_plugin_fixture.h"
#include "tier1/strtools.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

namespace
{
// One entry of the user table as a test states it: the key to match and the access letters, which
// SetUsers turns into bits.
struct UserRow
{
    const char *key;
    const char *letters;
};

// The tests share one server, so its players stay connected from test to test, while the user
// table is emptied before and after each.
class AccessTest : public LinkedPluginTest
{
protected:
    static constexpr const char *kAliceId = "STEAM_0:1:1234";
    static constexpr const char *kBobId = "STEAM_0:1:123"; // a leading piece of alice's ID

    void SetUp() override
    {
        LinkedPluginTest::SetUp();
        // Index 0 means that no such client is connected, so only the first test to run connects
        // the two players.
        if (server().engine().ClientIndex("alice") == 0)
        {
            Exec(std::string("connect alice ") + kAliceId);
            Exec(std::string("connect bob ") + kBobId);
        }
        ClearUsers();
    }

    void TearDown() override { ClearUsers(); }

    static void ClearUsers()
    {
        // Goes over the whole array and not just the first usercount entries, because
        // LooksAtTheFilledEntriesOnly also writes the record at MAX_USERS.
        for (UserEntry &entry : users)
            entry = UserEntry();
        usercount = 0;
    }

    // Replaces the table with the given rows in their order, which matters since the first match
    // wins. There is no bounds check here: the caller must keep to the table's size. The letters
    // go through the plug-in's own parser, which ParseAccessFlagsTest checks by itself.
    static void SetUsers(const std::vector<UserRow> &rows)
    {
        ClearUsers();
        for (const UserRow &row : rows)
        {
            UserEntry &entry = users[usercount++];
            V_strncpy(entry.networkId, row.key, sizeof(entry.networkId));
            entry.accessFlags = g_QuorvelPlugin.ParseAccessFlags(row.letters);
        }
    }

    // The player must be connected already, as SetUp sees to for alice and bob.
    edict_t *Player(const char *name) { return server().engine().Edict(server().engine().ClientIndex(name)); }
};

const std::string kRefusal = "You do not have access to that command.";

TEST(ParseAccessFlagsTest, SetsOneBitPerLetterWhateverItsCase)
{
    struct Case
    {
        const char *letters;
        int flags;
    };
    // Bit 0 stands for a and bit 25 for z, so "abc" is 1 + 2 + 4 = 7. The characters in "@[`{" are
    // the direct neighbours of A, Z, a and z in ASCII, where a range test that is off by one would
    // show.
    const Case cases[] = {
        {"abc", 7}, {"ABC", 7}, {"a1 b!", 3}, {"z", 1 << 25}, {"", 0}, {"aa", 1}, {"Zz", 1 << 25},
        {"h", 128}, {"@[`{", 0}, {"abcdefghijklmnopqrstuvwxyz", (1 << 26) - 1}, {nullptr, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.flags, g_QuorvelPlugin.ParseAccessFlags(c.letters)) << (c.letters ? c.letters : "(null)");
}

struct LookupCase
{
    const char *description;
    std::vector<UserRow> rows;
    const char *player;
    const char *letters; // null: refused
};

TEST_F(AccessTest, FindsTheEntryThatApplies)
{
    // Several rows turn on bob's ID being the start of alice's: a lookup that accepted part of an
    // ID would serve the wrong player. An asterisk entry counts only when no entry names the
    // player, wherever it stands in the table. Empty letters differ from null: the entry is found
    // and gives flags 0, without a refusal.
    const LookupCase cases[] = {
        {"exact key", {{"STEAM_0:1:1234", "ab"}}, "alice", "ab"},
        {"one of two IDs", {{"STEAM_0:0:9 STEAM_0:1:1234", "c"}}, "alice", "c"},
        {"one of a comma list", {{"STEAM_0:1:1234,STEAM_0:0:9", "d"}}, "alice", "d"},
        {"key a leading piece of the ID", {{"STEAM_0:1:12", "a"}}, "alice", nullptr},
        {"ID a leading piece of the key", {{"STEAM_0:1:1234567", "a"}}, "bob", nullptr},
        {"ID a leading piece of a listed key", {{"STEAM_0:1:1234 STEAM_0:0:1", "a"}}, "bob", nullptr},
        {"key in other letter case", {{"steam_0:1:1234", "a"}}, "alice", nullptr},
        {"first matching entry wins", {{"STEAM_0:1:1234", "e"}, {"STEAM_0:1:1234", "a"}}, "alice", "e"},
        {"own entry after an asterisk entry", {{"*", "c"}, {"STEAM_0:1:1234", "a"}}, "alice", "a"},
        {"asterisk entry for the rest", {{"*", "c"}, {"STEAM_0:1:1234", "a"}}, "bob", "c"},
        {"asterisk anywhere in the key", {{"STEAM_0:1:1234", "a"}, {"guests*", "f"}}, "bob", "f"},
        {"entry without letters", {{"STEAM_0:1:123", ""}}, "bob", ""},
        {"empty table", {}, "alice", nullptr},
    };
    for (const LookupCase &c : cases)
    {
        SetUsers(c.rows);
        // A value that no set of letters parses to, so that a write to flags on a refusal cannot
        // go unnoticed.
        int flags = -12345;
        bool found = g_QuorvelPlugin.IsQuorvelUser(Player(c.player), flags);
        // Taken after every lookup, so that each case is judged by its own output.
        std::vector<std::string> output = server().TakeOutput();
        if (c.letters)
        {
            EXPECT_TRUE(found) << c.description;
            EXPECT_EQ(g_QuorvelPlugin.ParseAccessFlags(c.letters), flags) << c.description;
            EXPECT_TRUE(output.empty()) << c.description;
        }
        else
        {
            EXPECT_FALSE(found) << c.description;
            EXPECT_EQ(-12345, flags) << c.description << ": flags written on a refusal";
            EXPECT_EQ(std::vector<std::string>{"[console -> " + std::string(c.player) + "] " + kRefusal}, output)
                << c.description;
        }
    }
}

TEST_F(AccessTest, LooksAtTheFilledEntriesOnly)
{
    std::vector<UserRow> rows;
    std::vector<std::string> keys;
    for (int i = 0; i < 31; ++i)
        keys.push_back("STEAM_0:0:" + std::to_string(5000 + i));
    // The rows hold pointers into the strings of keys, so they are made only once keys is
    // complete: adding to it later could move the strings and leave the pointers dangling.
    for (const std::string &key : keys)
        rows.push_back({key.c_str(), "a"});
    rows.push_back({kAliceId, "g"}); // the 32nd entry
    SetUsers(rows);
    int flags = 0;
    EXPECT_TRUE(g_QuorvelPlugin.IsQuorvelUser(Player("alice"), flags));
    // g is the seventh letter, hence bit 6, which is 64.
    EXPECT_EQ(64, flags);

    // The record after the 32 usable ones is never read, even when something wrote it.
    V_strncpy(users[MAX_USERS].networkId, kBobId, sizeof(users[MAX_USERS].networkId));
    users[MAX_USERS].accessFlags = 1;
    // bob's ID stands only in the record past the end, and usercount is still 32, so the lookup
    // must stop before it.
    EXPECT_FALSE(g_QuorvelPlugin.IsQuorvelUser(Player("bob")));
    // Discards bob's refusal, which would otherwise be left for the next test on the shared
    // server.
    server().TakeOutput();
}

TEST_F(AccessTest, CheckAccessNeedsOneSharedLetterAndRefusesOnce)
{
    // The letters c and e give 4 + 16 = 20. A mask of 17 (a and e) shares e and 4 is c itself, but
    // 9 (a and d) shares nothing and is refused.
    SetUsers({{kAliceId, "ce"}});
    EXPECT_TRUE(g_QuorvelPlugin.CheckAccess(Player("alice"), 17));
    EXPECT_TRUE(g_QuorvelPlugin.CheckAccess(Player("alice"), 4));
    EXPECT_TRUE(server().TakeOutput().empty());
    EXPECT_FALSE(g_QuorvelPlugin.CheckAccess(Player("alice"), 9));
    EXPECT_EQ(std::vector<std::string>{"[console -> alice] " + kRefusal}, server().TakeOutput());
    // bob fails at the lookup already, having no entry, and must still get one refusal and not a
    // second for the missing letter.
    EXPECT_FALSE(g_QuorvelPlugin.CheckAccess(Player("bob"), 9));
    EXPECT_EQ(std::vector<std::string>{"[console -> bob] " + kRefusal}, server().TakeOutput());
}

// Letters that let each command through; null: any entry, even one without letters.
struct CommandLetters
{
    const char *command;
    // Any one of these letters is enough: "ad" passes a player who has a or d.
    const char *passing;
};

// Every command that asks for letters accepts a, and grab_testspawn accepts nothing else.
const CommandLetters kCommandLetters[] = {
    {"+grab", nullptr},           {"-grab", nullptr},        {"grab_toggle", nullptr},
    {"grab_forward", nullptr},    {"grab_reverse", nullptr}, {"grab_help", nullptr},
    {"grab_shoot", "ad"},         {"+physcannon", "ad"},     {"-physcannon", "ad"},
    {"grab_freeze", "ae"},        {"grab_unfreeze", "ae"},   {"grab_spawn", "af"},
    {"grab_spawnlist", "af"},     {"grab_delete", "ag"},     {"grab_deleteall", "ag"},
    {"grab_teleport", "ah"},      {"grab_testspawn", "a"},
};

TEST_F(AccessTest, EachCommandPassesWithItsLettersAndRefusesOnceOtherwise)
{
    // Besides the letters in the table above, this tries no letters at all and b, c, i and z,
    // which no command there asks for.
    const char *letterSets[] = {"", "a", "b", "c", "d", "e", "f", "g", "h", "i", "z"};
    for (const CommandLetters &c : kCommandLetters)
    {
        for (const char *letters : letterSets)
        {
            SetUsers({{kAliceId, letters}});
            // The test of letters[0] is needed because strchr also finds the terminating null:
            // without it, an entry without letters would be expected to pass every command.
            bool passes = !c.passing || (letters[0] && strchr(c.passing, letters[0]));
            // What a command does once let through is its own business; here only the refusal counts.
            const std::vector<std::string> lines = Exec(std::string("as alice ") + c.command);
            const long refusals = std::count(lines.begin(), lines.end(), "[console -> alice] " + kRefusal);
            EXPECT_EQ(passes ? 0 : 1, refusals) << c.command << " with letters \"" << letters << "\"";
        }
    }
}

TEST_F(AccessTest, PlayerWithoutEntryIsRefusedOnceEverywhere)
{
    // alice's entry keeps the table from being empty, and its key begins with bob's whole ID, so
    // bob must be refused by an exact comparison. The full output is compared here, as a refused
    // command may print nothing else.
    SetUsers({{kAliceId, "a"}});
    for (const CommandLetters &c : kCommandLetters)
        EXPECT_EQ(std::vector<std::string>{"[console -> bob] " + kRefusal}, Exec(std::string("as bob ") + c.command))
            << c.command;
}
} // namespace
