// Map rewrite: the three substitutions over an entity string of 512,000 characters (its
// terminator included) made of real-looking entity blocks, against three memcpy of the same
// bytes. The rewrite's result is checked byte for byte against the substitutions done the
// plain way: character by character, each row into the output, copied back for the next.
#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/map_entities.h"
#include "paired_figures.h"

namespace
{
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
        if (classIndex == 3 || classIndex == 4)
            length += snprintf(block + length, sizeof block - length, "\"classname\" \"%s\"\n}\n", kClasses[classIndex]);
        else
            length += snprintf(block + length, sizeof block - length,
                               "\"model\" \"%s\"\n\"spawnflags\" \"%u\"\n\"targetname\" \"prop%u\"\n"
                               "\"classname\" \"%s\"\n}\n",
                               kModels[next(6)], next(512), next(10000), kClasses[classIndex]);
        if (text.size() + static_cast<size_t>(length) > MAX_MAP_ENTITIES - 1)
            break;
        text.append(block, static_cast<size_t>(length));
    }
    text.append(MAX_MAP_ENTITIES - 1 - text.size(), ' ');
    return text;
}

const std::string &TheEntityString()
{
    static const std::string text = EntityString();
    return text;
}

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// One substitution as the lifecycle describes it: left to right, a character or a whole
// replacement at a time, cut when the output is full.
void PlainSubst(const char *in, const char *match, const char *replacement, char *out, int outLen)
{
    const size_t matchLen = strlen(match);
    const size_t replacementLen = strlen(replacement);
    size_t written = 0;
    bool fits = true;
    auto put = [&](const char *text, size_t length) {
        const size_t room = static_cast<size_t>(outLen - 1) - written;
        if (length > room)
        {
            length = room;
            fits = false;
        }
        memcpy(out + written, text, length);
        written += length;
    };
    while (*in && fits)
    {
        size_t i = 0;
        while (i < matchLen && Lower(in[i]) == Lower(match[i]))
            ++i;
        if (i == matchLen)
        {
            put(replacement, replacementLen);
            in += matchLen;
        }
        else
        {
            put(in, 1);
            ++in;
        }
    }
    out[written] = '\0';
}

void PlainCopy(char *dest, const char *src, int maxLen)
{
    int i = 0;
    for (; i < maxLen - 1 && src[i]; ++i)
        dest[i] = src[i];
    dest[i] = '\0';
}

std::vector<char> PlainRewrite(const char *mapEntities)
{
    static const char *const rows[3][2] = {
        {"prop_physics_multiplayer", "prop_physics"},
        {"models/props_c17/oildrum001.mdl", "models/props_c17/oildrum001_explosive.mdl"},
        {"models/props_junk/CinderBlock01a.mdl", "models/props_c17/oildrum001_explosive.mdl"},
    };
    std::vector<char> out(MAX_MAP_ENTITIES + 1, 0);
    std::vector<char> work(MAX_MAP_ENTITIES, 0);
    PlainCopy(work.data(), mapEntities, MAX_MAP_ENTITIES);
    for (int row = 0; row < 3; ++row)
    {
        PlainSubst(work.data(), rows[row][0], rows[row][1], out.data(), MAX_MAP_ENTITIES);
        if (row < 2)
            PlainCopy(work.data(), out.data(), MAX_MAP_ENTITIES);
    }
    return out;
}

void MapRewrite(benchmark::State &state)
{
    const std::string &text = TheEntityString();
    CopyMapEntities(text.c_str(), true);
    if (memcmp(ents, PlainRewrite(text.c_str()).data(), sizeof ents) != 0)
    {
        state.SkipWithError("the rewrite differs from the plain substitutions");
        return;
    }
    for (auto _ : state)
    {
        CopyMapEntities(text.c_str(), true);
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
        for (int i = 0; i < 3; ++i)
        {
            memcpy(copy, text.c_str(), MAX_MAP_ENTITIES);
            benchmark::ClobberMemory();
        }
    }
}

BENCHMARK(MapRewrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeMemcpy)->Unit(benchmark::kMicrosecond);
const int kRow = AddPairedFigure({"Map rewrite, 3 substitutions over 512,000 characters", "MapRewrite", "ThreeMemcpy",
                                  Goal::TimeAtMost, 3.0});
} // namespace
