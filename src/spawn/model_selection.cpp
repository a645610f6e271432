/*
 * Turns a command argument into a model index by number or by name, leaving the range test to a
 * separate call.
 */
#include "spawn/model_selection.h"

#include <string.h>

#include "config/model_list.h"
#include "tier1/strtools.h"

int SelectModel(const char *selector)
{
    if (!selector || !*selector)
        return -1;
    // Digits win over names: "2x4" selects entry 2 even if a name contains that text, while "-1"
    // is searched for as a name.
    if (*selector >= '0' && *selector <= '9')
        return V_atoi(selector);
    for (int i = 0; i < modelcount; ++i)
        if (strstr(models[i].name, selector))
            return i;
    return -1;
}

bool IsValidModel(int index)
{
    return index >= 0 && index < modelcount;
}
