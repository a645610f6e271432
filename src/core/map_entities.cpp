#include "core/map_entities.h"

#include "tier1/strtools.h"

#include <string.h>

// Both buffers are static: half a megabyte each is too much for the stack of the server's
// main thread, wherever in its call chain a level starts.
char ents[MAX_MAP_ENTITIES + 1];

namespace
{
char rewriteBuffer[MAX_MAP_ENTITIES];

struct Substitution
{
    const char *text;
    const char *replacement;
};

// Applied in this order. Multiplayer props become plain ones that a player can carry; the
// drum and the cinder block become explosive drums.
const Substitution kRewrite[] = {
    {"prop_physics_multiplayer", "prop_physics"},
    {"models/props_c17/oildrum001.mdl", "models/props_c17/oildrum001_explosive.mdl"},
    {"models/props_junk/CinderBlock01a.mdl", "models/props_c17/oildrum001_explosive.mdl"},
};
const int kRewriteRows = sizeof(kRewrite) / sizeof(kRewrite[0]);
} // namespace

void CopyMapEntities(const char *mapEntities, bool rewrite)
{
    memset(ents, 0, sizeof(ents));
    if (!rewrite)
    {
        V_strncpy(ents, mapEntities, MAX_MAP_ENTITIES);
        return;
    }
    V_strncpy(rewriteBuffer, mapEntities, sizeof(rewriteBuffer));
    for (int row = 0; row < kRewriteRows; ++row)
    {
        // A result cut to fit is what the game gets; nothing more is done about it.
        V_StrSubst(rewriteBuffer, kRewrite[row].text, kRewrite[row].replacement, ents, MAX_MAP_ENTITIES);
        if (row + 1 < kRewriteRows)
            V_strncpy(rewriteBuffer, ents, sizeof(rewriteBuffer));
    }
}
