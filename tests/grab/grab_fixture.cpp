/*
 * Prepares the game directory, starts a server on the small map and puts players where a test
 * needs them. SetUp writes the map and the configuration before it calls the base SetUp, and looks
 * up the entities only afterwards, when they exist. Tests then call Join for a roster member,
 * place it with a `pos` command built from kFacingTheDrum or through FaceBob, and read the results
 * through the stored entity indices.
 */
#include "grab_fixture.h"

#include "configuration_text.h"
#include "mathlib/mathlib.h"

namespace
{
const char *const kMap = R"({
"classname" "worldspawn"
}
{
"classname" "info_player_deathmatch"
"origin" "-600 0 0"
}
{
"classname" "prop_physics"
"model" "models/props_c17/oildrum001.mdl"
"origin" "0 0 40"
}
{
"classname" "prop_physics_multiplayer"
"model" "models/props_c17/oildrum001.mdl"
"origin" "0 -300 0"
}
{
"classname" "weapon_crowbar"
"origin" "0 300 0"
}
)";
} // namespace

// The leading space lets it be appended straight to a player's name.
const char *const kFacingTheDrum = " -380.7 0 0 0 0";

const GrabTest::Member GrabTest::kRoster[] = {
    {"alice", "STEAM_0:1:1", "c"},    // props
    {"bob", "STEAM_0:1:2", "c"},      // props, the same letters as alice
    {"carol", "STEAM_0:1:3", "b"},    // players
    {"dave", "STEAM_0:1:4", "a"},     // everything
    {"erin", "STEAM_0:1:5", "bcd"},   // players, props, throwing
    {"frank", "STEAM_0:1:6", ""},     // an entry without letters
    {"gina", "STEAM_0:1:7", "bce"},   // players, props, freezing
    {"guest", "STEAM_0:1:9", nullptr}, // no entry
};

sim::Options GrabTest::MakeOptions()
{
    sim::Options options = GameDirServerTest::MakeOptions();
    options.startMap = "grab_test";
    return options;
}

void GrabTest::WriteConfig(const std::string &usersBlock, const std::string &optionsBlock)
{
    game_.Write("addons/quorvel/quorvel_config.txt", ConfigurationFile("", usersBlock, optionsBlock));
}

void GrabTest::SetUp()
{
    game_.Write("maps/grab_test.ent", kMap);
    std::string users;
    // Members with null letters are skipped, which leaves guest without an entry and keeps a null
    // pointer out of the string concatenation. Empty letters still produce a line.
    for (const Member &member : kRoster)
        if (member.letters)
            users += std::string("\"") + member.networkId + "\" \"" + member.letters + "\"\n";
    WriteConfig(users, OptionsBlock());
    GameDirServerTest::SetUp();
    drum = EntityIndex("prop_physics");
    standingDrum = EntityIndex("prop_physics_multiplayer");
    crowbar = EntityIndex("weapon_crowbar");
    // The lookups must give real entities, as index 0 is the world. A fatal failure in SetUp keeps
    // the test body from running.
    ASSERT_GT(drum, 0);
    ASSERT_GT(standingDrum, 0);
    ASSERT_GT(crowbar, 0);
}

int GrabTest::Join(const std::string &name)
{
    for (const Member &member : kRoster)
        if (name == member.name)
            Exec("connect " + name + " " + member.networkId);
    const int index = server().engine().ClientIndex(name);
    EXPECT_GT(index, 0) << name;
    return index;
}

int GrabTest::FaceBob(const std::string &holder)
{
    const int bob = Join("bob");
    Exec("pos bob 0 200 0");
    Exec("pos " + holder + " -380.7 200 0 0 0");
    return bob;
}

Vector HoldPoint(const Vector &eyes, const QAngle &view, float distance)
{
    Vector forward;
    AngleVectors(view, &forward);
    return eyes + forward * distance;
}
