// The id look-up against the game's own registry of user messages.
#include <map>
#include <set>

#include "core/quorvel_plugin.h"
#include "messaging/message_ids.h"
#include "messaging_fixture.h"

namespace
{
class MessageIds : public MessagingTest
{
protected:
    // Every id the game names from 0 up to `last`, by name.
    std::map<std::string, std::set<int>> Registry(int last)
    {
        std::map<std::string, std::set<int>> ids;
        for (int id = 0; id <= last; ++id)
        {
            char name[128] = "";
            int size = 0;
            server().engine().GameDll()->GetUserMessageInfo(id, name, sizeof name, size);
            if (name[0])
                ids[name].insert(id);
        }
        return ids;
    }

    static int Lowest(const std::set<int> &ids) { return *ids.begin(); }
};

TEST_F(MessageIds, LoadedPluginHoldsTheGameIds)
{
    const auto registry = Registry(26);
    ASSERT_TRUE(registry.count("TextMsg") && registry.count("HintText"));
    EXPECT_EQ(Lowest(registry.at("TextMsg")), g_TextMsg);
    EXPECT_EQ(Lowest(registry.at("HintText")), g_HintMsg);
}

// The game registers a name only at id 0, one only above 26 and one at two ids within 1..26.
TEST_F(MessageIds, LooksOnlyAtIdsOneToTwentySix)
{
    int onlyAtZero = 0, onlyAbove = 0, twice = 0;
    for (const auto &[name, ids] : Registry(255))
    {
        SCOPED_TRACE(name);
        std::set<int> inRange;
        for (int id : ids)
            if (id >= 1 && id <= 26)
                inRange.insert(id);
        if (inRange.empty())
        {
            onlyAtZero += ids.count(0) && ids.size() == 1;
            onlyAbove += Lowest(ids) > 26;
            EXPECT_EQ(-1, g_QuorvelPlugin.UserMessageIndex(name.c_str()));
        }
        else
        {
            twice += inRange.size() > 1;
            EXPECT_EQ(Lowest(inRange), g_QuorvelPlugin.UserMessageIndex(name.c_str()));
        }
    }
    EXPECT_GE(onlyAtZero, 1);
    EXPECT_GE(onlyAbove, 1);
    EXPECT_GE(twice, 1);
}

TEST_F(MessageIds, NamesMatchExactly)
{
    for (const char *name : {"hinttext", "HINTTEXT", "Hint", "HintTextX"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(-1, g_QuorvelPlugin.UserMessageIndex(name));
    }
}
} // namespace
