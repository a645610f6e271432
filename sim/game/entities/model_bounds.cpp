/*
 * Looks up a prop's collision box by model path in a small fixed table. The search starts from the
 * first row as its answer and replaces it on a match, so a null or unknown model still gets a box.
 */
#include "entities/model_bounds.h"

#include "tier1/strtools.h"

namespace
{
struct ModelBox
{
    const char *model;
    Vector mins;
    Vector maxs;
};

// The first row also serves every model not listed.
const ModelBox kModels[] = {
    {"models/props_c17/oildrum001.mdl", Vector(-16, -16, 0), Vector(16, 16, 48)},
    {"models/props_c17/oildrum001_explosive.mdl", Vector(-16, -16, 0), Vector(16, 16, 48)},
    {"models/props_junk/wood_crate001a.mdl", Vector(-20, -20, 0), Vector(20, 20, 40)},
    {"models/props_junk/CinderBlock01a.mdl", Vector(-8, -4, 0), Vector(8, 4, 8)},
    {"models/props_interiors/Furniture_chair01a.mdl", Vector(-12, -12, 0), Vector(12, 12, 40)},
};
} // namespace

void ModelBounds(const char *model, Vector &mins, Vector &maxs)
{
    // The row order matters: whichever row stands first becomes the fallback. It is 32 by 32 units
    // and 48 high.
    const ModelBox *found = &kModels[0];
    for (const ModelBox &box : kModels)
    {
        if (model && V_stricmp(model, box.model) == 0)
        {
            found = &box;
            break;
        }
    }
    mins = found->mins;
    maxs = found->maxs;
}
