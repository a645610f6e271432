// The SDK's console objects as a module builds them: the module's list and its handing over
// to an accessor that relinks every object, a command's handler and completions, and a
// variable's values, bounds and change callbacks.
#include "tier1/convar.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "common/table_call.h"
#include "engine/icvar.h"
#include "tier0/module_warning.h"

namespace
{
// The blocks whose release a test watches for.
const void *g_watched[2] = {nullptr, nullptr};
// Set by Release and never cleared there; a test resets both entries before it starts to watch.
bool g_watchedFreed[2] = {false, false};

// All the replaced delete operators end here. The address is compared before the block is freed,
// and a null block or an unset watch never matches.
void Release(void *block)
{
    for (int i = 0; i < 2; ++i)
        if (block && block == g_watched[i])
            g_watchedFreed[i] = true;
    free(block);
}
} // namespace

// Replaces the allocator for the whole test program, so that every block comes from malloc and
// Release may hand it to free. A request for 0 bytes asks for 1, since malloc(0) may return null,
// which would be taken for exhausted memory.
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
// The compiler may pick the sized or the unsized form, so both must reach Release or a watched
// block could go unseen.
void operator delete(void *block, size_t) noexcept
{
    Release(block);
}
void *operator new[](size_t size)
{
    return operator new(size);
}
void operator delete[](void *block) noexcept
{
    Release(block);
}
void operator delete[](void *block, size_t) noexcept
{
    Release(block);
}

namespace
{
// Shared by all commands that use CountDispatch; a test sets it to 0 before counting.
int g_dispatched;
void CountDispatch()
{
    ++g_dispatched;
}

// The module's list and accessor, which only the SDK code itself touches otherwise.
struct ModuleList : ConCommandBase
{
    // Returned by reference so that the fixture can assign the SDK's static pointer as well as
    // read it.
    static ConCommandBase *&Head() { return s_pConCommandBases; }
    static IConCommandBaseAccessor *&Accessor() { return s_pAccessor; }
};

// Every test starts with an empty list and no accessor: objects of a test are not unlinked
// when they go, as in the SDK.
class ConsoleObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ModuleList::Head() = nullptr;
        ModuleList::Accessor() = nullptr;
    }
    // Runs when the test's local objects are already destroyed. The list, the accessor and the
    // console pointer may still refer to them, so all three are cleared before anything else can
    // follow them.
    void TearDown() override
    {
        ModuleList::Head() = nullptr;
        ModuleList::Accessor() = nullptr;
        SetCVarIF(nullptr);
    }

    // Follows the links from the given object to the null at the end, so the names come out head
    // first. It serves the module's list and an accessor's chain alike, as both use the same link
    // field.
    static std::vector<std::string> Names(const ConCommandBase *object)
    {
        std::vector<std::string> names;
        for (; object; object = object->GetNext())
            names.push_back(object->GetName());
        return names;
    }
};

// Takes each object as the host and the engine do: the link cleared, then the object put at
// the head of a chain of its own through the same field.
struct RelinkingAccessor : IConCommandBaseAccessor
{
    std::vector<std::string> received;
    ConCommandBase *chain = nullptr;
    // What each registration returns; false plays an accessor that refuses every object.
    bool answer = true;
    bool RegisterConCommandBase(ConCommandBase *object) override
    {
        received.push_back(object->GetName());
        // Overwrites the link by which the module's list was joined. A walk that read the next
        // object only after this call would stop early: the first object offered gets a null link,
        // as the chain is still empty.
        object->SetNext(chain);
        chain = object;
        return answer;
    }
};

TEST_F(ConsoleObjectTest, NewestObjectHeadsTheListAndTheUnregisteredStayOff)
{
    ConVar first("first", "1");
    ConCommand second("second", CountDispatch);
    ConCommand hidden("hidden", CountDispatch, nullptr, FCVAR_UNREGISTERED);
    ConCommand third("third", CountDispatch);
    EXPECT_EQ((std::vector<std::string>{"third", "second", "first"}), Names(ConCommandBase::GetCommands()));
    // Had it been linked like the others, its next object would be "second", the head of the list
    // when it was built.
    EXPECT_EQ(nullptr, hidden.GetNext());
}

TEST_F(ConsoleObjectTest, OneTimeInitOffersEveryObjectThoughTheAccessorRelinksEach)
{
    ConVar version("version", "1.0", 0, "help");
    ConCommand a("a", CountDispatch);
    ConCommand b("b", CountDispatch);
    RelinkingAccessor accessor;
    accessor.answer = false;
    ConCommandBaseMgr::OneTimeInit(&accessor);
    EXPECT_EQ((std::vector<std::string>{"b", "a", "version"}), accessor.received);
    // Putting each object at the head reverses the order of arrival: b, a, version becomes
    // version, a, b.
    EXPECT_EQ((std::vector<std::string>{"version", "a", "b"}), Names(accessor.chain));
    EXPECT_TRUE(version.IsRegistered() && a.IsRegistered() && b.IsRegistered()) << "refused, and still registered";

    // Built once the accessor is in place: offered at once. Offered objects are not offered
    // again.
    ConCommand late("late", CountDispatch);
    EXPECT_EQ((std::vector<std::string>{"b", "a", "version", "late"}), accessor.received);
    ConCommandBaseMgr::OneTimeInit(&accessor);
    // Still the four names from before, so the second call offered nothing.
    EXPECT_EQ(4u, accessor.received.size());
}

// Suggests the first character of what was typed, as a string of its own in row 0. The return
// value is the number of rows filled.
int CompleteWithOne(const char *partial, char commands[COMMAND_COMPLETION_MAXITEMS][COMMAND_COMPLETION_ITEM_LENGTH])
{
    commands[0][0] = partial[0];
    commands[0][1] = '\0';
    return 1;
}

TEST_F(ConsoleObjectTest, CommandRunsItsHandlerAndCompletesOnlyWithACallback)
{
    ConCommand command("cmd", CountDispatch, nullptr, FCVAR_GAMEDLL);
    ConCommand empty("empty", nullptr, "does nothing", 0, CompleteWithOne);
    g_dispatched = 0;
    command.Dispatch();
    // Has no handler, so dispatching it must do nothing; the count stays at the 1 that the first
    // command made.
    empty.Dispatch();
    EXPECT_EQ(1, g_dispatched);
    EXPECT_TRUE(command.IsCommand());
    EXPECT_TRUE(command.IsBitSet(FCVAR_GAMEDLL));
    EXPECT_FALSE(command.IsBitSet(FCVAR_PLUGIN));
    command.AddFlags(FCVAR_PLUGIN);
    EXPECT_TRUE(command.IsBitSet(FCVAR_PLUGIN));
    EXPECT_STREQ("", command.GetHelpText());
    EXPECT_STREQ("does nothing", empty.GetHelpText());

    char completions[COMMAND_COMPLETION_MAXITEMS][COMMAND_COMPLETION_ITEM_LENGTH] = {};
    EXPECT_FALSE(command.CanAutoComplete());
    // Without a completion callback the answer is 0 rows, not a failure.
    EXPECT_EQ(0, command.AutoCompleteSuggest("c", completions));
    EXPECT_TRUE(empty.CanAutoComplete());
    EXPECT_EQ(1, empty.AutoCompleteSuggest("e", completions));
    EXPECT_STREQ("e", completions[0]);
}

TEST_F(ConsoleObjectTest, VariableStartsAtItsDefaultAndIsItsOwnParent)
{
    ConVar var("quorvel_test", "1.2.0", FCVAR_SPONLY | FCVAR_NOTIFY | FCVAR_REPLICATED, "Test Variable");
    // A null default is taken as empty text, which reads as the number 0.
    ConVar bare("bare", nullptr);
    EXPECT_FALSE(var.IsCommand());
    EXPECT_STREQ("1.2.0", var.GetString());
    EXPECT_STREQ("1.2.0", var.GetDefault());
    // Reading the number stops at the second dot, so "1.2.0" gives 1.2, and the integer drops the
    // fraction to give 1.
    EXPECT_FLOAT_EQ(1.2f, var.GetFloat());
    EXPECT_EQ(1, var.GetInt());
    EXPECT_TRUE(var.GetBool());
    EXPECT_STREQ("Test Variable", var.GetHelpText());
    EXPECT_TRUE(var.IsBitSet(FCVAR_NOTIFY));
    EXPECT_STREQ("", bare.GetString());
    EXPECT_STREQ("", bare.GetDefault());
    EXPECT_EQ(0, bare.GetInt());
    // Starts at a value that is not a stored bound. The variable has no bounds, so both calls
    // answer false, yet the 0 checked below shows that the argument is written all the same.
    float bound = -1;
    EXPECT_FALSE(var.GetMin(bound));
    EXPECT_FALSE(var.GetMax(bound));
    EXPECT_FLOAT_EQ(0, bound);
}

// Picks the SetValue overload a case goes through, since each overload forms the stored text in
// its own way.
enum SetBy
{
    BY_TEXT,
    BY_FLOAT,
    BY_INT
};

TEST_F(ConsoleObjectTest, ValuesAsTheSdkSetsThem)
{
    // A value out of bounds is clamped and its text written anew: "-40" becomes -10 and reads
    // "-10.000000", while the int overload gives "-10" without decimals. Text within bounds is
    // kept as typed, "12.5abc" included. Setting the float 3 on a variable that holds 3 leaves
    // "3"; had it been stored again, it would read "3.000000". With FCVAR_NEVER_AS_STRING the
    // numbers change, but the text read back is the flag's name.
    struct Case
    {
        const char *what;
        int flags;
        SetBy by;
        const char *text;
        float number;
        const char *expectedText;
        float expectedFloat;
        int expectedInt;
    } cases[] = {
        {"text kept as typed", 0, BY_TEXT, "12.5abc", 0, "12.5abc", 12.5f, 12},
        {"text that is no number", 0, BY_TEXT, "on", 0, "on", 0, 0},
        {"negative text truncates toward zero", 0, BY_TEXT, "-2.75", 0, "-2.75", -2.75f, -2},
        {"text below the minimum", 0, BY_TEXT, "-40", 0, "-10.000000", -10, -10},
        {"text above the maximum", 0, BY_TEXT, "1e9", 0, "100.000000", 100, 100},
        {"float", 0, BY_FLOAT, nullptr, 0.5f, "0.500000", 0.5f, 0},
        {"float above the maximum", 0, BY_FLOAT, nullptr, 250, "100.000000", 100, 100},
        {"float equal to the value changes nothing", 0, BY_FLOAT, nullptr, 3, "3", 3, 3},
        {"int", 0, BY_INT, nullptr, 42, "42", 42, 42},
        {"int below the minimum", 0, BY_INT, nullptr, -11, "-10", -10, -10},
        {"int equal to the value changes nothing", 0, BY_INT, nullptr, 3, "3", 3, 3},
        {"a number only", FCVAR_NEVER_AS_STRING, BY_TEXT, "9", 0, "FCVAR_NEVER_AS_STRING", 9, 9},
    };
    for (const Case &c : cases)
    {
        // Built anew for each case, so every one starts from the text "3" with the same bounds.
        ConVar var("bounded", "3", c.flags, "within -10 and 100", true, -10, true, 100);
        switch (c.by)
        {
        case BY_TEXT:
            var.SetValue(c.text);
            break;
        case BY_FLOAT:
            var.SetValue(c.number);
            break;
        case BY_INT:
            // The cast selects the int overload; the plain float would go through the one tested
            // above.
            var.SetValue(static_cast<int>(c.number));
            break;
        }
        EXPECT_STREQ(c.expectedText, var.GetString()) << c.what;
        EXPECT_FLOAT_EQ(c.expectedFloat, var.GetFloat()) << c.what;
        EXPECT_EQ(c.expectedInt, var.GetInt()) << c.what;
        float bound = 0;
        EXPECT_TRUE(var.GetMin(bound) && bound == -10) << c.what;
        EXPECT_TRUE(var.GetMax(bound) && bound == 100) << c.what;
    }
}

// SetConsoleOutput takes a plain function, which can carry no state, so the reports are collected
// in a global.
std::vector<std::string> g_reports;
void KeepReport(const char *text)
{
    g_reports.push_back(text);
}

TEST_F(ConsoleObjectTest, NoTextLeavesTheValueAndSaysSo)
{
    ConVar var("quorvel_test", "1.2.0");
    // Moves the value away from its default first, so that keeping "2.0" can be told from falling
    // back to "1.2.0".
    var.SetValue("2.0");
    g_reports.clear();
    SetConsoleOutput(KeepReport);
    var.SetValue(static_cast<const char *>(nullptr));
    // Taken out again at once, so only the report of the one call above is collected.
    SetConsoleOutput(nullptr);
    EXPECT_STREQ("2.0", var.GetString());
    EXPECT_EQ(std::vector<std::string>{"ConVar quorvel_test: no value given; it keeps \"2.0\"\n"}, g_reports);
    var.Revert();
    EXPECT_STREQ("1.2.0", var.GetString());
}

// The engine's console as far as a change reaches it.
class ListeningConsole final : public ICvar
{
public:
    bool Connect(CreateInterfaceFn) override { return true; }
    void Disconnect() override {}
    void *QueryInterface(const char *) override { return nullptr; }
    InitReturnVal_t Init() override { return INIT_OK; }
    void Shutdown() override {}
    void RegisterConCommandBase(ConCommandBase *) override {}
    const char *GetCommandLineValue(const char *) override { return nullptr; }
    ConVar *FindVar(const char *) override { return nullptr; }
    const ConVar *FindVar(const char *) const override { return nullptr; }
    ConCommandBase *GetCommands(void) override { return nullptr; }
    void UnlinkVariables(int) override {}
    void InstallGlobalChangeCallback(FnChangeCallback) override {}
    // Called when the variable already holds its new value: the old text comes as the argument and
    // the new one is read from the variable. The other members are stubs that a change does not
    // depend on.
    void CallGlobalChangeCallback(ConVar *var, const char *pOldString) override
    {
        told.push_back(std::string(var->GetName()) + ": " + pOldString + " -> " + var->GetString());
    }

    std::vector<std::string> told;
};

std::vector<std::string> g_ownCallbacks;
// The null check is needed because building a std::string from a null pointer is undefined.
void OwnCallback(ConVar *var, const char *pOldString)
{
    g_ownCallbacks.push_back(std::string(pOldString ? pOldString : "(null)") + " -> " + var->GetString());
}

TEST_F(ConsoleObjectTest, EveryChangeTellsTheVariablesCallbackAndTheEngine)
{
    ConVar var("watched", "5", 0, nullptr, OwnCallback);
    g_ownCallbacks.clear();
    // No console is set yet, so this change must get by without one and still reach the variable's
    // own callback.
    var.SetValue(7);
    EXPECT_EQ(std::vector<std::string>{"5 -> 7"}, g_ownCallbacks) << "without the engine's console, only its own";

    ListeningConsole console;
    SetCVarIF(&console);
    var.SetValue("a longer value than before");
    // The float overload writes six decimals, so the text becomes "7.000000" while the number is
    // 7, which is why the int 7 on the next line counts as no change.
    var.SetValue(7.0f);
    var.SetValue(7); // the same value: no change
    var.SetValue("7.000000");
    EXPECT_EQ((std::vector<std::string>{"watched: 7 -> a longer value than before",
                                        "watched: a longer value than before -> 7.000000",
                                        "watched: 7.000000 -> 7.000000"}),
              console.told)
        << "text set again is a change";
    // One change before the console was set and three after it; the repeated int 7 adds none.
    EXPECT_EQ(4u, g_ownCallbacks.size());

    g_ownCallbacks.clear();
    // Installing a callback calls it straight away with the current text as both old and new,
    // though nothing has changed.
    var.InstallChangeCallback(OwnCallback);
    EXPECT_EQ(std::vector<std::string>{"7.000000 -> 7.000000"}, g_ownCallbacks) << "told the value at once";
}

TEST(ConsoleFlagsTest, BitsAreTheSdks)
{
    // The expected values are written out as numbers, so a constant that is redefined fails its
    // row. The rows between the first and the last are single bits; the last is a mask of several,
    // its low digits 0x1E being 0x2, 0x4, 0x8 and 0x10 together.
    struct Case
    {
        const char *name;
        int value;
        int expected;
    } cases[] = {
        {"FCVAR_NONE", FCVAR_NONE, 0},
        {"FCVAR_UNREGISTERED", FCVAR_UNREGISTERED, 0x1},
        {"FCVAR_LAUNCHER", FCVAR_LAUNCHER, 0x2},
        {"FCVAR_GAMEDLL", FCVAR_GAMEDLL, 0x4},
        {"FCVAR_CLIENTDLL", FCVAR_CLIENTDLL, 0x8},
        {"FCVAR_MATERIAL_SYSTEM", FCVAR_MATERIAL_SYSTEM, 0x10},
        {"FCVAR_PROTECTED", FCVAR_PROTECTED, 0x20},
        {"FCVAR_SPONLY", FCVAR_SPONLY, 0x40},
        {"FCVAR_ARCHIVE", FCVAR_ARCHIVE, 0x80},
        {"FCVAR_NOTIFY", FCVAR_NOTIFY, 0x100},
        {"FCVAR_USERINFO", FCVAR_USERINFO, 0x200},
        {"FCVAR_PRINTABLEONLY", FCVAR_PRINTABLEONLY, 0x400},
        {"FCVAR_UNLOGGED", FCVAR_UNLOGGED, 0x800},
        {"FCVAR_NEVER_AS_STRING", FCVAR_NEVER_AS_STRING, 0x1000},
        {"FCVAR_REPLICATED", FCVAR_REPLICATED, 0x2000},
        {"FCVAR_CHEAT", FCVAR_CHEAT, 0x4000},
        {"FCVAR_STUDIORENDER", FCVAR_STUDIORENDER, 0x8000},
        {"FCVAR_DEMO", FCVAR_DEMO, 0x10000},
        {"FCVAR_DONTRECORD", FCVAR_DONTRECORD, 0x20000},
        {"FCVAR_PLUGIN", FCVAR_PLUGIN, 0x40000},
        {"FCVAR_DATACACHE", FCVAR_DATACACHE, 0x80000},
        {"FCVAR_TOOLSYSTEM", FCVAR_TOOLSYSTEM, 0x100000},
        {"FCVAR_FILESYSTEM", FCVAR_FILESYSTEM, 0x200000},
        {"FCVAR_NOT_CONNECTED", FCVAR_NOT_CONNECTED, 0x400000},
        {"FCVAR_SOUNDSYSTEM", FCVAR_SOUNDSYSTEM, 0x800000},
        {"FCVAR_ARCHIVE_XBOX", FCVAR_ARCHIVE_XBOX, 0x1000000},
        {"FCVAR_INPUTSYSTEM", FCVAR_INPUTSYSTEM, 0x2000000},
        {"FCVAR_NETWORKSYSTEM", FCVAR_NETWORKSYSTEM, 0x4000000},
        {"FCVAR_VPHYSICS", FCVAR_VPHYSICS, 0x8000000},
        {"FCVAR_NON_ENGINE", FCVAR_NON_ENGINE, 0xEBC801E},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, c.value) << c.name;
}

// The destructor's entries as a module built by the platform's own compiler calls them:
// Microsoft's one entry takes flags, bit 0 asking to free; GCC's two destroy, and destroy and
// free.
void *DestroyAtItsEntry(ConCommandBase *object, bool free)
{
#if defined(_WIN32)
    return sim::TableCall<void *(unsigned int)>::Call(object, 0, free ? 1u : 0u);
#else
    // Entry 0 destroys and entry 1 destroys and frees. Neither returns anything here, so the
    // object itself is returned to give the caller the same result as on Windows.
    sim::TableCall<void()>::Call(object, free ? 1 : 0);
    return object;
#endif
}

TEST_F(ConsoleObjectTest, DestructorEntryDestroysAndFreesOnlyWhenAsked)
{
    for (bool free : {false, true})
    {
        SCOPED_TRACE(free ? "destroy and free" : "destroy");
        // Holds the variable in the pass that only destroys: its memory is not from the heap and
        // must not be freed. The alignment is needed to build a ConVar in a plain byte array.
        alignas(ConVar) unsigned char storage[sizeof(ConVar)];
        ConVar *var = free ? new ConVar("doomed", "a value") : new (storage) ConVar("doomed", "a value");
        // Must be read before the destruction. The release of this text is the sign that the
        // destructor ran, whether or not the object's own block is freed too.
        g_watched[0] = var->GetString(); // the variable's own copy of its text
        g_watched[1] = var;
        g_watchedFreed[0] = g_watchedFreed[1] = false;
        EXPECT_EQ(var, DestroyAtItsEntry(var, free));
        // The watch ends before anything else is allocated or released, as a freed address may be
        // handed out again and its later release would be counted by mistake.
        g_watched[0] = g_watched[1] = nullptr;
        EXPECT_TRUE(g_watchedFreed[0]) << "destroyed";
        EXPECT_EQ(free, g_watchedFreed[1]);
        // The constructor linked the variable into the module's list and its destruction did not
        // take it out, so the head is cleared before the next pass links another object to it.
        ModuleList::Head() = nullptr;
    }
}
} // namespace
