// The tables the plug-in shows the host and the engine, read at the slot numbers that a
// server built by the platform's own compiler uses: Microsoft's on Windows, whose virtual
// destructor takes one entry, and GCC's on Linux, whose destructor takes two. The numbers are
// written here, apart from every header, as are the offsets of the fields the engine reads;
// the calls go through the simulator's table calls.
#include "plugin_lookup.h"
#include "support/sim_fixture.h"

#include "common/table_call.h"
#include "tier1/convar.h"

#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <functional>
#include <string>

using sim::TableCall;

namespace
{
struct PluginTable
{
    int getApiVersion, queryRunning, pause, unpause, getAuthor, getName, getDescription, getURL, getLicense, getVersion,
        getDate, getLogTag;
};

// A console object's entries: the base's, a command's Dispatch, a variable's three SetValue
// overloads (reversed by Microsoft's compiler).
struct ConsoleTable
{
    int isCommand, getName, getHelpText, dispatch, setText, setFloat, setInt;
};

#if defined(_WIN32)
const PluginTable kPlugin = {0, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
const ConsoleTable kConsole = {1, 4, 5, 11, 11, 10, 9};
#else
const PluginTable kPlugin = {0, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
const ConsoleTable kConsole = {2, 5, 6, 12, 10, 11, 12};
#endif

// Where the engine reads a console object's fields, and a variable's.
struct VariableFields
{
    void *next;
    bool registered;
    const char *name;
    const char *help;
    int flags;
    void *parent;
    const char *defaultValue;
    const char *text;
    int textLength;
    float number;
    int whole;
};

template <typename T> T FieldAt(const void *object, int offset)
{
    T value;
    memcpy(&value, static_cast<const char *>(object) + offset, sizeof(value));
    return value;
}

VariableFields ReadVariable(const void *object)
{
    return {FieldAt<void *>(object, 4),         FieldAt<bool>(object, 8),         FieldAt<const char *>(object, 12),
            FieldAt<const char *>(object, 16),  FieldAt<int>(object, 20),         FieldAt<void *>(object, 24),
            FieldAt<const char *>(object, 28),  FieldAt<const char *>(object, 32), FieldAt<int>(object, 36),
            FieldAt<float>(object, 40),         FieldAt<int>(object, 44)};
}

// The engine's record of the last change any variable made.
const void *g_changed = nullptr;
std::string g_previous;
void RecordChange(ConVar *var, const char *pOldString)
{
    g_changed = var;
    g_previous = pOldString ? pOldString : "(null)";
}
// The accessor part follows the primary table's pointer: the plug-in interface holds no data.
const int kAccessorPartOffset = 4;

int g_dispatched = 0;
void CountDispatch()
{
    ++g_dispatched;
}

// Outlive every server of the test program: the engine keeps what it was handed.
ConCommand g_viaAccessor("abi_via_accessor", CountDispatch, nullptr, FCVAR_UNREGISTERED);

class ObjectTablesTest : public SimServerTest
{
protected:
    void SetUp() override
    {
        SimServerTest::SetUp();
        const int id = QuorvelPluginId(server().host());
        ASSERT_NE(-1, id);
        plugin = server().host().Plugin(id);
    }

    std::string Text(int slot) { return TableCall<const char *()>::Call(plugin, slot); }
    ConCommandBase *Console(const char *name) { return server().engine().Cvar()->Find(name); }

    void *plugin = nullptr;
};

TEST_F(ObjectTablesTest, PrimaryTableAnswersAtEachSlot)
{
    EXPECT_EQ(9, TableCall<int()>::Call(plugin, kPlugin.getApiVersion));
    EXPECT_EQ("Quorvel Plugin", Text(kPlugin.getName));
    EXPECT_EQ("Quorvel Plugin", Text(kPlugin.getDescription));
    EXPECT_EQ("1.2.0", Text(kPlugin.getVersion));
    EXPECT_EQ("QUORVEL", Text(kPlugin.getLogTag));
    EXPECT_EQ("The Quorvel developers", Text(kPlugin.getAuthor));
    EXPECT_EQ("https://quorvel.example.org", Text(kPlugin.getURL));
    EXPECT_EQ("zlib", Text(kPlugin.getLicense));
    EXPECT_EQ(11u, Text(kPlugin.getDate).size()) << "Mmm dd yyyy";

    char error[16] = "untouched";
    for (int slot : {kPlugin.queryRunning, kPlugin.pause, kPlugin.unpause})
    {
        EXPECT_TRUE((TableCall<bool(char *, size_t)>::Call(plugin, slot, error, sizeof(error)))) << slot;
        EXPECT_STREQ("untouched", error) << slot;
    }
}

// The accessor part's table is the only one that takes a console object: the primary table,
// as Microsoft's compiler lays it out, has no entry for the second base's method.
TEST_F(ObjectTablesTest, TheAccessorTableHandsAConsoleObjectToTheEngine)
{
    void *accessor = static_cast<char *>(plugin) + kAccessorPartOffset;
    TableCall<bool(ConCommandBase *)>::Call(accessor, 0, &g_viaAccessor);
    EXPECT_EQ(&g_viaAccessor, Console("abi_via_accessor"));

    g_dispatched = 0;
    Exec("abi_via_accessor");
    EXPECT_EQ(1, g_dispatched);
}

TEST_F(ObjectTablesTest, ConsoleObjectsAnswerAtTheirSlots)
{
    ConCommandBase *version = Console("quorvel_version");
    ConCommandBase *grab = Console("+grab");
    ASSERT_NE(nullptr, version);
    ASSERT_NE(nullptr, grab);
    EXPECT_FALSE(TableCall<bool()>::Call(version, kConsole.isCommand));
    EXPECT_TRUE(TableCall<bool()>::Call(grab, kConsole.isCommand));
    EXPECT_STREQ("quorvel_version", (TableCall<const char *()>::Call(version, kConsole.getName)));
    EXPECT_STREQ("+grab", (TableCall<const char *()>::Call(grab, kConsole.getName)));
    EXPECT_STREQ("Quorvel Plugin Version", (TableCall<const char *()>::Call(version, kConsole.getHelpText)));
    EXPECT_STREQ("", (TableCall<const char *()>::Call(grab, kConsole.getHelpText))) << "no help text reads empty";
}

TEST_F(ObjectTablesTest, TheVersionVariableLiesWhereTheEngineReadsIt)
{
    ConCommandBase *version = Console("quorvel_version");
    ASSERT_NE(nullptr, version);
    const VariableFields fields = ReadVariable(version);
    EXPECT_TRUE(fields.registered);
    EXPECT_STREQ("quorvel_version", fields.name);
    EXPECT_STREQ("Quorvel Plugin Version", fields.help);
    EXPECT_EQ(8512, fields.flags);
    EXPECT_EQ(version, fields.parent) << "a variable alone of its name is its own parent";
    EXPECT_STREQ("1.2.0", fields.defaultValue);
    EXPECT_STREQ("1.2.0", fields.text);
    EXPECT_EQ(6, fields.textLength);
    EXPECT_FLOAT_EQ(1.2f, fields.number);
    EXPECT_EQ(1, fields.whole);
}

TEST_F(ObjectTablesTest, EachSetValueSlotSetsTextAndNumbersAndTellsTheEngine)
{
    ConCommandBase *version = Console("quorvel_version");
    ASSERT_NE(nullptr, version);
    server().engine().Cvar()->InstallGlobalChangeCallback(RecordChange);
    float fraction = 2.5f;
    uint32_t fractionBits; // a float argument travels as its four bytes on the stack
    memcpy(&fractionBits, &fraction, sizeof(fractionBits));
    struct Case
    {
        const char *what;
        std::function<void()> set;
        const char *text;
        float number;
        int whole;
        const char *previous;
    } cases[] = {
        {"text", [&] { TableCall<void(const char *)>::Call(version, kConsole.setText, "7.75"); }, "7.75", 7.75f, 7,
         "1.2.0"},
        {"int", [&] { TableCall<void(int)>::Call(version, kConsole.setInt, -3); }, "-3", -3.0f, -3, "7.75"},
        {"float", [&] { TableCall<void(uint32_t)>::Call(version, kConsole.setFloat, fractionBits); }, "2.500000", 2.5f,
         2, "-3"},
    };
    for (const Case &c : cases)
    {
        g_changed = nullptr;
        c.set();
        const VariableFields fields = ReadVariable(version);
        EXPECT_STREQ(c.text, fields.text) << c.what;
        EXPECT_FLOAT_EQ(c.number, fields.number) << c.what;
        EXPECT_EQ(c.whole, fields.whole) << c.what;
        EXPECT_EQ(version, g_changed) << c.what;
        EXPECT_EQ(c.previous, g_previous) << c.what;
    }
    Exec("quorvel_version 1.2.0");
    EXPECT_EQ("2.500000", g_previous) << "a value typed at the console is told too";
    server().engine().Cvar()->InstallGlobalChangeCallback(nullptr);
}

TEST_F(ObjectTablesTest, TheServerConsoleSetsTheVersionVariable)
{
    Exec("quorvel_version 2.0");
    EXPECT_EQ(std::vector<std::string>{"\"quorvel_version\" = \"2.0\""}, Exec("quorvel_version"));
    Exec("quorvel_version 1.2.0");
}
} // namespace
