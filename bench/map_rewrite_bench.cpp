// Map rewrite: the three substitutions over an entity string of 512,000 characters (its
// terminator included) made of real-looking entity blocks, against three memcpy of the same
// bytes. The rewrite's result is checked byte for byte against the substitutions done the
// plain way: the SDK's character-by-character V_StrSubst, row by row, each row's output
// copied back for the next.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/map_entities.h"
#include "paired_figures.h"
#include "tier1/strtools.h"

namespace
{
// The first two paths are ones the rewrite replaces; the fifth differs from the first only in
// letter case, and the third begins like it but has "_explosive" before ".mdl".
const char *const kModels[] = {
    "models/props_c17/oildrum001.mdl",      "models/props_junk/CinderBlock01a.mdl",
    "models/props_c17/oildrum001_explosive.mdl", "models/props_junk/wood_crate001a.mdl",
    "models/PROPS_C17/OilDrum001.mdl",      "models/props_interiors/Furniture_chair01a.mdl",
};
const char *const kClasses[] = {"prop_physics_multiplayer", "prop_physics", "PROP_PHYSICS_MULTIPLAYER",
                                "info_player_deathmatch", "light", "prop_physics_override"};

// Entity blocks, as a map's entity lump holds them, up to 511,999 characters.
std::string EntityString()
{
    std::string text = "{\n\"world_maxs\" \"4096 4096 1024\"\n\"classname\" \"worldspawn\"\n}\n";
    uint32_t state = 7;
    // A linear congruential generator with a fixed seed, so repeated runs of one binary measure
    // the same text. The shift drops the low bits, which repeat soonest. From state 7 the first
    // step gives 3429651764, shifted 13397077, and modulo 6 that is 1: the first block is a
    // "prop_physics".
    auto next = [&state](uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    };
    for (;;)
    {
        char block[512];
        const int classIndex = static_cast<int>(next(6));
        int length = snprintf(block, sizeof block, "{\n\"origin\" \"%d %d %d\"\n\"angles\" \"0 %d 0\"\n", int(next(4000)) - 2000,
                              int(next(4000)) - 2000, int(next(300)), int(next(360)));
        // Indices 3 and 4, the player start and the light, get no model line.
        if (classIndex == 3 || classIndex == 4)
            length += snprintf(block + length, sizeof block - length, "\"classname\" \"%s\"\n}\n", kClasses[classIndex]);
        else
            length += snprintf(block + length, sizeof block - length,
                               "\"model\" \"%s\"\n\"spawnflags\" \"%u\"\n\"targetname\" \"prop%u\"\n"
                               "\"classname\" \"%s\"\n}\n",
                               kModels[next(6)], next(512), next(10000), kClasses[classIndex]);
        // A block that would pass 511,999 characters is left out whole, so no entity is cut in
        // half.
        if (text.size() + static_cast<size_t>(length) > MAX_MAP_ENTITIES - 1)
            break;
        text.append(block, static_cast<size_t>(length));
    }
    // Spaces bring the text to exactly 511,999 characters; ThreeMemcpy relies on this when it
    // reads MAX_MAP_ENTITIES bytes, terminator included.
    text.append(MAX_MAP_ENTITIES - 1 - text.size(), ' ');
    return text;
}

const std::string &TheEntityString()
{
    static const std::string text = EntityString();
    return text;
}

std::vector<char> PlainRewrite(const char *mapEntities)
{
    static const char *const rows[3][2] = {
        {"prop_physics_multiplayer", "prop_physics"},
        {"models/props_c17/oildrum001.mdl", "models/props_c17/oildrum001_explosive.mdl"},
        {"models/props_junk/CinderBlock01a.mdl", "models/props_c17/oildrum001_explosive.mdl"},
    };
    // One zeroed byte more than the capacity, since MapRewrite compares sizeof ents bytes of this
    // buffer.
    std::vector<char> out(MAX_MAP_ENTITIES + 1, 0);
    std::vector<char> work(MAX_MAP_ENTITIES, 0);
    V_strncpy(work.data(), mapEntities, MAX_MAP_ENTITIES);
    for (int row = 0; row < 3; ++row)
    {
        V_StrSubst(work.data(), rows[row][0], rows[row][1], out.data(), MAX_MAP_ENTITIES);
        // The last row's result stays in out, which is what the caller gets.
        if (row < 2)
            V_strncpy(work.data(), out.data(), MAX_MAP_ENTITIES);
    }
    return out;
}

void MapRewrite(benchmark::State &state)
{
    const std::string &text = TheEntityString();
    CopyMapEntities(text.c_str(), true);
    // The comparison covers the whole array, so bytes behind the terminator must agree too.
    if (memcmp(ents, PlainRewrite(text.c_str()).data(), sizeof ents) != 0)
    {
        state.SkipWithError("the rewrite differs from the plain substitutions");
        return;
    }
    for (auto _ : state)
    {
        CopyMapEntities(text.c_str(), true);
        // Makes the compiler treat ents as read, so that no iteration's writes can be dropped.
        benchmark::ClobberMemory();
    }
}

void ThreeMemcpy(benchmark::State &state)
{
    const std::string &text = TheEntityString();
    static char copy[MAX_MAP_ENTITIES];
    memcpy(copy, text.c_str(), MAX_MAP_ENTITIES);
    if (memcmp(copy, text.c_str(), MAX_MAP_ENTITIES) != 0)
    {
        state.SkipWithError("memcpy miscopies");
        return;
    }
    for (auto _ : state)
    {
        // One iteration is three copies, one per substitution. The clobber stands inside the loop
        // so that identical copies are not merged into one.
        for (int i = 0; i < 3; ++i)
        {
            memcpy(copy, text.c_str(), MAX_MAP_ENTITIES);
            benchmark::ClobberMemory();
        }
    }
}

BENCHMARK(MapRewrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeMemcpy)->Unit(benchmark::kMicrosecond);
// The names must match the registered functions. A ratio of 3.0 against three copies allows the
// rewrite the time of nine. kRow exists so that the row is added during static initialisation.
const int kRow = AddPairedFigure({"Map rewrite, 3 substitutions over 512,000 characters", "MapRewrite", "ThreeMemcpy",
                                  Goal::TimeAtMost, 3.0});
} // namespace
