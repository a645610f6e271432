// The plug-in beside a second module that hooks the same methods, as the host itself and
// other plug-ins do on a real server. Loaded before or after ours, each module's handlers run
// once per call, in the order placed, and either module unloads with the other's hooks still
// at work: the table entries the unloaded module's hook functions served move to the other's.
#include "support/configuration_text.h"
#include "support/test_game_dir.h"

#include "common/binary_names.h"
#include "common/paths.h"
#include "plugin_lookup.h"
#include "simulator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
const std::string kRefusal = "[console -> alice] You do not have access to that command.";

// The test plug-in that tells, at every level start, how many multiplayer props the entity
// string it was given names.
std::string SecondModulePath()
{
    return sim::JoinPath(sim::ProgramDirectory(), "sim_test_plugin_props") + sim::kBinarySuffix;
}

std::vector<std::string> LevelInits(const std::vector<std::string> &lines)
{
    std::vector<std::string> found;
    for (const std::string &line : lines)
        if (line.rfind("[TEST] LevelInit", 0) == 0)
            found.push_back(line);
    return found;
}

struct Case
{
    const char *name;
    bool oursFirst;
    bool unloadOurs;
};

class CoexistenceTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        const Case &c = GetParam();
        dir_.reset(new TestGameDir(std::string("coexistence_") + c.name));
        dir_->Copy(sim::JoinPath(sim::JoinPath(sim::DefaultGameDir(), "maps"), "dm_props.ent"), "maps/dm_props.ent");
        dir_->Write("addons/quorvel/quorvel_config.txt", OptionsFile("\"ReplacePhysics\" \"1\""));
        // Both loaded as `meta load` loads them, in the case's order: a module the host's list
        // named would come back at the next level's end once unloaded.
        sim::Options options;
        options.gameDir = dir_->Path();
        options.loadPlugins = false;
        server_.reset(new sim::Server(options));
        ASSERT_TRUE(server_->Start()) << ::testing::PrintToString(server_->TakeOutput());
        for (const std::string &module : c.oursFirst ? std::vector<std::string>{sim::DefaultPluginPath(), SecondModulePath()}
                                                     : std::vector<std::string>{SecondModulePath(), sim::DefaultPluginPath()})
        {
            char error[256] = "";
            ASSERT_GT(server_->host().LoadPlugin(module, error, sizeof error), 0) << error;
        }
        ours_ = QuorvelPluginId(server_->host());
        ASSERT_NE(-1, ours_);
        for (int id : server_->host().PluginIds())
            if (id != ours_)
                second_ = id;
        ASSERT_TRUE(server_->Execute("connect alice STEAM_0:1:1111"));
        // The configuration is read at a map's start: from the next one on, maps are rewritten.
        ASSERT_TRUE(server_->Execute("map dm_props"));
        server_->TakeOutput();
    }

    std::vector<std::string> Exec(const std::string &line)
    {
        server_->Exec(line);
        return server_->TakeOutput();
    }
    // After a map change the clients come back one per frame.
    void LetAliceBackIn()
    {
        server_->Exec("run 0.1");
        server_->TakeOutput();
    }
    bool LevelRewritten() const
    {
        const std::string built = server_->engine().Game()->LevelEntities();
        return built.find("prop_physics_multiplayer") == std::string::npos;
    }

    std::unique_ptr<TestGameDir> dir_;
    std::unique_ptr<sim::Server> server_;
    int ours_ = -1;
    int second_ = -1;
};

const Case kCases[] = {
    {"ours_first_ours_unloaded", true, true},
    {"ours_first_second_unloaded", true, false},
    {"second_first_ours_unloaded", false, true},
    {"second_first_second_unloaded", false, false},
};

TEST_P(CoexistenceTest, EachHandlerRunsOnceAndEitherModuleGoesAlone)
{
    const Case &c = GetParam();
    // Placed after ours, the second module's pre handler runs once, in the call ours carried
    // on with the rewritten string; placed before, it sees the map's own string.
    EXPECT_THAT(LevelInits(Exec("map dm_props")),
                ElementsAre(std::string("[TEST] LevelInit dm_props multiplayer=") + (c.oursFirst ? "0" : "3")));
    EXPECT_TRUE(LevelRewritten()) << "the game builds from the plug-in's copy";
    LetAliceBackIn();
    // Both modules learn who issues a command.
    EXPECT_THAT(Exec("as alice sim_test_echo"), ElementsAre("[TEST] echo client=0 argc=1 |sim_test_echo|"));
    EXPECT_THAT(Exec("as alice grab_help"), ElementsAre(kRefusal));

    ASSERT_TRUE(server_->host().UnloadPlugin(c.unloadOurs ? ours_ : second_));
    const std::vector<std::string> levelStart = Exec("map dm_props");
    LetAliceBackIn();
    if (c.unloadOurs)
    {
        EXPECT_THAT(LevelInits(levelStart), ElementsAre("[TEST] LevelInit dm_props multiplayer=3"));
        EXPECT_FALSE(LevelRewritten());
        EXPECT_THAT(Exec("as alice sim_test_echo"), ElementsAre("[TEST] echo client=0 argc=1 |sim_test_echo|"));
        // The second module's client-command hook reports the line no console object took.
        EXPECT_THAT(Exec("as alice grab_help"), ElementsAre("[TEST] ClientCommand 1 client=0 argc=1 |grab_help|",
                                                            "[console -> alice] Unknown command \"grab_help\""));
    }
    else
    {
        EXPECT_THAT(LevelInits(levelStart), IsEmpty());
        EXPECT_TRUE(LevelRewritten());
        EXPECT_THAT(Exec("as alice grab_help"), ElementsAre(kRefusal));
        EXPECT_THAT(Exec("as alice sim_test_echo"),
                    ElementsAre("[console -> alice] Unknown command \"sim_test_echo\""));
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, CoexistenceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });
} // namespace
