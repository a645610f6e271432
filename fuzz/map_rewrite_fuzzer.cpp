// The plug-in's copy of a map's entity string, plain and rewritten, for strings up to and
// beyond the buffer's capacity, against a plain rewrite of the same text: the copy is always
// terminated inside the buffer and is exactly what the rewrite gives, cut as the plug-in
// cuts it.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "core/map_entities.h"
#include "fuzz_files.h"
#include "plain_rewrite.h"

namespace
{
const struct
{
    const char *text;
    const char *replacement;
} kRewrite[] = {
    {"prop_physics_multiplayer", "prop_physics"},
    {"models/props_c17/oildrum001.mdl", "models/props_c17/oildrum001_explosive.mdl"},
    {"models/props_junk/CinderBlock01a.mdl", "models/props_c17/oildrum001_explosive.mdl"},
};

std::string Cut(std::string text)
{
    if (text.size() > MAX_MAP_ENTITIES - 1)
        text.resize(MAX_MAP_ENTITIES - 1);
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte says whether the configuration asks for the rewrite, and how often the
    // rest is repeated: now and then (a costly run) until the string overflows the buffer.
    const bool rewrite = data[0] & 1;
    const size_t repeat = data[0] >= 0xFE ? MAX_MAP_ENTITIES : 1 + (data[0] >> 1) % 8;
    std::string text;
    for (size_t i = 0; i < repeat && text.size() <= MAX_MAP_ENTITIES + 1024; ++i)
        text.append(reinterpret_cast<const char *>(data + 1), size - 1);
    text = std::string(text.c_str());

    CopyMapEntities(text.c_str(), rewrite);

    if (ents[MAX_MAP_ENTITIES] != '\0' || memchr(ents, '\0', MAX_MAP_ENTITIES) == nullptr)
        FuzzFail("the copy is not terminated inside the buffer");
    std::string expected = Cut(text);
    if (rewrite)
        for (const auto &row : kRewrite)
            expected = Cut(PlainRewrite(expected, row.text, row.replacement, false));
    if (expected != ents)
        FuzzFail("the copy is not the map's string, rewritten and cut as the plug-in does");
    return 0;
}
