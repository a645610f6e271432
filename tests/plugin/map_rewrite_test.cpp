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

std::string Times(const std::string &text, int count)
{
    std::string times;
    for (int i = 0; i < count; ++i)
        times += text;
    return times;
}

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
        {"\"classname\" \"pRoP_PhYsIcS_MuLtIpLaYeR\"", "\"classname\" \"prop_physics\""},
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

// The scan goes 32 characters at a time and compares 48 from where a text would begin: each
// text is found wherever it stands, straddling the steps, next to another, at the very
// start or end, with more text after it or none; a near miss, and a text cut by the end of
// the string, are left alone.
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
        const std::string cut = row.first.substr(0, row.first.size() - 1);
        for (size_t lead = 0; lead < 100; ++lead)
            for (const std::string &after : {std::string(), std::string(lead % 7, ' '), std::string(100, 'l')})
            {
                const std::string pad(lead, 'l');
                CopyMapEntities((pad + row.first + upper + nearMiss + row.first + after).c_str(), true);
                EXPECT_EQ(pad + row.second + row.second + nearMiss + row.second + after, ents)
                    << row.first << " after " << lead << ", " << after.size() << " characters behind";
                CopyMapEntities((pad + row.first + after + cut).c_str(), true);
                EXPECT_EQ(pad + row.second + after + cut, ents) << row.first << " cut, after " << lead;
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

    // A result that just fits, and one that is a character too long.
    for (size_t over : {0, 1})
    {
        const std::string before(kept + over - kExplosive.size() - 10, 'x');
        const std::string after(10, 'y');
        CopyMapEntities((before + kDrum + after).c_str(), true);
        EXPECT_EQ((before + kExplosive + after).substr(0, kept), ents) << over;
    }

    // Drums grow the result past the room for wide stores before the end of the text; the
    // multiplayer props at its very end shrink it back under the capacity.
    for (size_t shift = 0; shift < 50; ++shift)
    {
        const std::string drums = Times(kDrum, 5) + std::string(shift, 'd');
        const std::string props = Times("PROP_PHYSICS_MULTIPLAYER", 5);
        const std::string between(kept - drums.size() - props.size(), 'z');
        CopyMapEntities((drums + between + props).c_str(), true);
        EXPECT_EQ(Times(kExplosive, 5) + std::string(shift, 'd') + between + Times("prop_physics", 5), ents) << shift;
    }

    // Drums grow the result past the capacity while the text goes on for more steps, and a
    // drum's replacement is stored in the last steps before it, at each of the 32 places of a
    // step. What does not fit is cut; no store reaches past ents (the sanitizer build checks).
    const std::string grown = Times(kDrum, 10);
    for (size_t early = 16; early < 16 + 32; ++early)
    {
        const std::string filler(kept - 10 * kExplosive.size() - early, 'x');
        const std::string after(100, 'y');
        CopyMapEntities((grown + filler + kDrum + after).c_str(), true);
        EXPECT_EQ((Times(kExplosive, 10) + filler + kExplosive + after).substr(0, kept), ents) << early;
    }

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
