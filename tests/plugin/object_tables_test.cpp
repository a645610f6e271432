// The tables the plug-in shows the host and the engine, read at the slot numbers that a
// server built by the platform's own compiler uses: Microsoft's on Windows, whose virtual
// destructor takes one entry, and GCC's on Linux, whose destructor takes two. The numbers are
// written here, apart from every header, and the calls go through the simulator's table calls.
#include "plugin_lookup.h"
#include "support/sim_fixture.h"

#include "common/table_call.h"
#include "tier1/convar.h"

#include <gtest/gtest.h>

#include <string>

using sim::TableCall;

namespace
{
struct PluginTable
{
    int getApiVersion, queryRunning, pause, unpause, getAuthor, getName, getDescription, getURL, getVersion, getDate,
        getLogTag, registerConCommandBase;
};

#if defined(_WIN32)
const PluginTable kPlugin = {0, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
const int kIsCommand = 1, kGetString = 2;
#else
const PluginTable kPlugin = {0, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
const int kIsCommand = 2, kGetString = 3;
#endif
// The accessor part follows the primary table's pointer: the plug-in interface holds no data.
const int kAccessorPartOffset = 4;

int g_dispatched = 0;
void CountDispatch()
{
    ++g_dispatched;
}

// Outlive every server of the test program: the engine keeps what it was handed.
ConCommand g_viaPrimary("abi_via_primary", CountDispatch, nullptr, FCVAR_UNLISTED);
ConCommand g_viaAccessor("abi_via_accessor", CountDispatch, nullptr, FCVAR_UNLISTED);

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
    ConCommandBase *Console(const char *name) { return server().engine().Cvar()->FindCommandBase(name); }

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
    EXPECT_EQ(11u, Text(kPlugin.getDate).size()) << "Mmm dd yyyy";

    char error[16] = "untouched";
    for (int slot : {kPlugin.queryRunning, kPlugin.pause, kPlugin.unpause})
    {
        EXPECT_TRUE((TableCall<bool(char *, size_t)>::Call(plugin, slot, error, sizeof(error)))) << slot;
        EXPECT_STREQ("untouched", error) << slot;
    }
}

TEST_F(ObjectTablesTest, BothTablesHandAConsoleObjectToTheEngine)
{
    void *accessor = static_cast<char *>(plugin) + kAccessorPartOffset;
    TableCall<bool(ConCommandBase *)>::Call(plugin, kPlugin.registerConCommandBase, &g_viaPrimary);
    TableCall<bool(ConCommandBase *)>::Call(accessor, 0, &g_viaAccessor);
    EXPECT_EQ(&g_viaPrimary, Console("abi_via_primary"));
    EXPECT_EQ(&g_viaAccessor, Console("abi_via_accessor"));

    g_dispatched = 0;
    Exec("abi_via_primary");
    Exec("abi_via_accessor");
    EXPECT_EQ(2, g_dispatched);
}

TEST_F(ObjectTablesTest, ConsoleObjectsAnswerAtTheirSlots)
{
    ConCommandBase *version = Console("quorvel_version");
    ConCommandBase *grab = Console("+grab");
    ASSERT_NE(nullptr, version);
    ASSERT_NE(nullptr, grab);
    EXPECT_FALSE(TableCall<bool()>::Call(version, kIsCommand));
    EXPECT_TRUE(TableCall<bool()>::Call(grab, kIsCommand));
    EXPECT_STREQ("1.2.0", (TableCall<const char *()>::Call(version, kGetString)));
}

TEST_F(ObjectTablesTest, TheServerConsoleSetsTheVersionVariable)
{
    Exec("quorvel_version 2.0");
    EXPECT_EQ(std::vector<std::string>{"\"quorvel_version\" = \"2.0\""}, Exec("quorvel_version"));
    Exec("quorvel_version 1.2.0");
}
} // namespace
