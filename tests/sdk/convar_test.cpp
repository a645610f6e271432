// The SDK's console object list, as a module's static objects build it and the accessor
// receives it.
#include "tier1/convar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
int g_dispatched;
void CountDispatch()
{
    ++g_dispatched;
}

struct RecordingAccessor : IConCommandBaseAccessor
{
    std::vector<std::string> received;
    bool answer = true;
    bool RegisterConCommandBase(ConCommandBase *object) override
    {
        received.push_back(object->GetName());
        return answer;
    }
};

std::vector<std::string> ListedNames()
{
    std::vector<std::string> names;
    for (const ConCommandBase *object = ConCommandBase::s_pConCommandBases; object; object = object->GetNext())
        names.push_back(object->GetName());
    return names;
}

TEST(ConCommandListTest, NewestObjectHeadsTheListAndLeavesItWhenDestroyed)
{
    ConVar first("first", "1");
    ConCommand second("second", CountDispatch);
    {
        ConCommand third("third", CountDispatch);
        EXPECT_EQ((std::vector<std::string>{"third", "second", "first"}), ListedNames());
    }
    EXPECT_EQ((std::vector<std::string>{"second", "first"}), ListedNames());
    {
        std::optional<ConCommand> middle;
        middle.emplace("middle", CountDispatch);
        ConCommand top("top", CountDispatch);
        middle.reset(); // leaves from inside the list, not from its head
        EXPECT_EQ((std::vector<std::string>{"top", "second", "first"}), ListedNames());
    }
    EXPECT_EQ((std::vector<std::string>{"second", "first"}), ListedNames());
}

TEST(ConCommandListTest, UnlistedFlagKeepsAnObjectOffTheList)
{
    ConCommand hidden("hidden", CountDispatch, nullptr, FCVAR_UNLISTED);
    EXPECT_TRUE(ListedNames().empty());
}

TEST(ConCommandBaseMgrTest, OffersEachObjectOnceInListOrderWhateverTheAnswer)
{
    ConVar version("version", "1.0", 0, "help");
    ConCommand a("a", CountDispatch);
    ConCommand b("b", CountDispatch);
    RecordingAccessor refusing;
    refusing.answer = false;
    ConCommandBaseMgr::OneTimeInit(&refusing);
    EXPECT_EQ((std::vector<std::string>{"b", "a", "version"}), refusing.received);
    EXPECT_EQ(&refusing, ConCommandBase::s_pAccessor);
    EXPECT_TRUE(version.IsRegistered() && a.IsRegistered() && b.IsRegistered());

    ConCommand late("late", CountDispatch);
    RecordingAccessor second;
    ConCommandBaseMgr::OneTimeInit(&second);
    EXPECT_EQ(std::vector<std::string>{"late"}, second.received);
    ConCommandBase::s_pAccessor = nullptr;
}

TEST(ConCommandTest, DispatchRunsTheHandler)
{
    ConCommand command("cmd", CountDispatch, nullptr, 4);
    ConCommand empty("empty", nullptr);
    g_dispatched = 0;
    command.Dispatch();
    empty.Dispatch();
    EXPECT_EQ(1, g_dispatched);
    EXPECT_TRUE(command.IsCommand());
    EXPECT_EQ(4, command.GetFlags());
}

TEST(ConVarTest, HoldsItsDefault)
{
    ConVar var("quorvel_test", "1.2.0", 8512, "Test Variable");
    EXPECT_FALSE(var.IsCommand());
    EXPECT_STREQ("1.2.0", var.GetString());
    EXPECT_STREQ("1.2.0", var.GetDefault());
    EXPECT_STREQ("Test Variable", var.GetHelpText());
    EXPECT_EQ(8512, var.GetFlags());
}
} // namespace
