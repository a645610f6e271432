// The SDK's console object list, as a module's static objects build it and the accessor
// receives it.
#include "tier1/convar.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <new>
#include <optional>
#include <string>
#include <vector>

#include "common/table_call.h"

namespace
{
// The block whose release a test watches for.
const void *g_watched = nullptr;
bool g_watchedFreed = false;

void Release(void *block)
{
    if (block && block == g_watched)
        g_watchedFreed = true;
    free(block);
}
} // namespace

void *operator new(size_t size)
{
    if (void *block = malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
void operator delete(void *block) noexcept
{
    Release(block);
}
void operator delete(void *block, size_t) noexcept
{
    Release(block);
}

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

TEST(ConVarTest, SetValueReplacesTheValueUntilReset)
{
    ConVar var("quorvel_test", "1.2.0");
    var.SetValue("2.0");
    EXPECT_STREQ("2.0", var.GetString());
    EXPECT_STREQ("1.2.0", var.GetDefault());
    var.SetValue("");
    EXPECT_STREQ("", var.GetString()) << "an empty value is a value";
    const std::string longValue(ConVar::kMaxValueLength + 40, 'v');
    var.SetValue(longValue.c_str());
    EXPECT_EQ(longValue.substr(0, ConVar::kMaxValueLength), var.GetString());
    var.SetValue(nullptr);
    EXPECT_STREQ("1.2.0", var.GetString());
}
// The destructor's entries as a module built by the platform's own compiler calls them:
// Microsoft's one entry takes flags, bit 0 asking to free; GCC's two destroy, and destroy and
// free.
void *DestroyAtItsEntry(ConCommandBase *object, bool free)
{
#if defined(_WIN32)
    return sim::TableCall<void *(unsigned int)>::Call(object, 0, free ? 1u : 0u);
#else
    sim::TableCall<void()>::Call(object, free ? 1 : 0);
    return object;
#endif
}

TEST(ConsoleObjectTableTest, DestructorEntryDestroysAndFreesOnlyWhenAsked)
{
    for (bool free : {false, true})
    {
        SCOPED_TRACE(free ? "destroy and free" : "destroy");
        alignas(ConCommand) unsigned char storage[sizeof(ConCommand)];
        ConCommand *command = free ? new ConCommand("doomed", CountDispatch)
                                   : new (storage) ConCommand("doomed", CountDispatch);
        ASSERT_EQ(std::vector<std::string>{"doomed"}, ListedNames());
        g_watched = command;
        g_watchedFreed = false;
        EXPECT_EQ(command, DestroyAtItsEntry(command, free));
        g_watched = nullptr;
        EXPECT_TRUE(ListedNames().empty()) << "destroyed";
        EXPECT_EQ(free, g_watchedFreed);
    }
}
} // namespace
