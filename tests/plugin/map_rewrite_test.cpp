// The entity string's copy and rewrite on their own: which texts are replaced, in which
// order, and how the result is cut to the capacity.
#include "core/map_entities.h"
#include "hooks/allocation_counter.h"

#include <gtest/gtest.h>

#include <ctype.h>
#include <string.h>

#include <string>
#include <utility>

namespace
{
const std::string kDrum = "models/props_c17/oildrum001.mdl";
const std::string kExplosive = "models/props_c17/oildrum001_explosive.mdl";
const std::string kBlock = "models/props_junk/CinderBlock01a.mdl";

TEST(MapRewrite, ReplacesEachTextWhateverItsCaseWithTheTablesSpelling)
{
    struct Case
    {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"\"classname\" \"prop_physics_multiplayer\"", "\"classname\" \"prop_physics\""},
        {"\"classname\" \"PROP_PHYSICS_MULTIPLAYER\"", "\"classname\" \"prop_physics\""},
        {"\"model\" \"" + kDrum + "\"", "\"model\" \"" + kExplosive + "\""},
        {"\"model\" \"MODELS/PROPS_C17/OILDRUM001.MDL\"", "\"model\" \"" + kExplosive + "\""},
        {"\"model\" \"" + kBlock + "\"", "\"model\" \"" + kExplosive + "\""},
        {"\"model\" \"models/props_junk/cinderblock01a.mdl\"", "\"model\" \"" + kExplosive + "\""},
        {"\"model\" \"" + kExplosive + "\"", "\"model\" \"" + kExplosive + "\""},
        {kDrum + kBlock + kDrum, kExplosive + kExplosive + kExplosive},
        {"prop_physics_multiplayer_respawnable", "prop_physics_respawnable"},
        {"prop_physics prop_physics_override", "prop_physics prop_physics_override"},
        {"", ""},
    };
    for (const Case &c : cases)
    {
        CopyMapEntities(c.in.c_str(), true);
        EXPECT_EQ(c.out, ents) << c.in;
        CopyMapEntities(c.in.c_str(), false);
        EXPECT_EQ(c.in, ents) << "a plain copy when the rewrite is off";
    }
    CopyMapEntities(nullptr, true);
    EXPECT_STREQ("", ents);
}

// The scan goes sixteen characters at a time: each text is found wherever it stands, next
// to another or at the very end, and a near miss is left alone.
TEST(MapRewrite, FindsEachTextAtEveryPlace)
{
    const std::string kMultiplayer = "prop_physics_multiplayer";
    const std::pair<std::string, std::string> rows[] = {
        {kMultiplayer, "prop_physics"}, {kDrum, kExplosive}, {kBlock, kExplosive}};
    for (const auto &row : rows)
    {
        std::string upper = row.first;
        for (char &c : upper)
            c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        const std::string nearMiss = row.first.substr(0, row.first.size() - 1) + "#";
        for (size_t lead = 0; lead < 40; ++lead)
        {
            const std::string pad(lead, 'l');
            CopyMapEntities((pad + row.first + upper + nearMiss + row.first).c_str(), true);
            EXPECT_EQ(pad + row.second + row.second + nearMiss + row.second, ents) << row.first << " after " << lead;
        }
    }
}

TEST(MapRewrite, CutToTheCapacityWithTheLastCharacterZero)
{
    const size_t kept = MAX_MAP_ENTITIES - 1;
    const std::string longer(MAX_MAP_ENTITIES + 100, 'x');
    for (bool rewrite : {false, true})
    {
        CopyMapEntities(longer.c_str(), rewrite);
        EXPECT_EQ(kept, strlen(ents)) << rewrite;
        EXPECT_EQ('\0', ents[MAX_MAP_ENTITIES]);
    }

    // A replacement that grows past the end is cut inside the replaced text.
    const std::string edge = std::string(kept - kDrum.size(), 'x') + kDrum;
    CopyMapEntities(edge.c_str(), true);
    EXPECT_EQ(kept, strlen(ents));
    const std::string expected = (std::string(kept - kDrum.size(), 'x') + kExplosive).substr(0, kept);
    EXPECT_EQ(expected, ents);

    // A shorter string leaves nothing of the longer one behind it.
    CopyMapEntities("{}", true);
    EXPECT_EQ(std::string(sizeof(ents) - 2, '\0'), std::string(ents + 2, sizeof(ents) - 2));
}

TEST(MapRewrite, AllocatesNothing)
{
    std::string map;
    while (map.size() < MAX_MAP_ENTITIES)
        map += "{ \"classname\" \"prop_physics_multiplayer\" \"model\" \"" + kBlock + "\" }\n";
    StartCountingAllocations();
    CopyMapEntities(map.c_str(), true);
    CopyMapEntities(map.c_str(), false);
    EXPECT_EQ(0, StopCountingAllocations());
}
} // namespace
