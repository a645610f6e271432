/*
 * Turns hint-box texts into grab events and remembers, per client index, the entity last reported
 * as grabbed. ReadGrabHint only classifies a text; OnHint applies the outcome to held_, which Held
 * reads and Forget clears.
 */
#include "server/grab_reports.h"

#include <string.h>

#include <utility>

#include "common/text.h"
#include "sim_engine/engine.h"

namespace sim
{
namespace
{
const char kGrabbedProp[] = "You grabbed onto prop id ";
const char kGrabbedPlayer[] = "You grabbed onto player ";
const char kReleased[] = "You have released your grabbed item";

bool StartsWith(const char *text, const char *prefix)
{
    return strncmp(text, prefix, strlen(prefix)) == 0;
}

bool ValidIndex(int clientIndex)
{
    return clientIndex > 0 && clientIndex <= ClientList::kClientCapacity;
}
} // namespace

GrabHint ReadGrabHint(const char *text, const Engine &engine)
{
    GrabHint hint;
    if (!text)
        return hint;
    if (StartsWith(text, kGrabbedProp))
    {
        hint.kind = GrabHint::kGrabbed;
        // "You grabbed onto prop id 57" leaves "57" to parse and gives entity 57; an unreadable or
        // negative number still counts as a grab, with entity 0.
        if (!ParseInt(text + strlen(kGrabbedProp), hint.entity) || hint.entity < 0)
            hint.entity = 0;
    }
    else if (StartsWith(text, kGrabbedPlayer))
    {
        hint.kind = GrabHint::kGrabbed;
        hint.entity = engine.ClientIndex(text + strlen(kGrabbedPlayer));
    }
    else if (strcmp(text, kReleased) == 0)
        hint.kind = GrabHint::kReleased;
    return hint;
}

GrabHint GrabReports::OnHint(int clientIndex, const char *text, const Engine &engine)
{
    GrabHint hint = ReadGrabHint(text, engine);
    if (!ValidIndex(clientIndex) || hint.kind == GrabHint::kOther)
        return hint;
    // A release text names no entity, so the swap takes it from held_ and leaves 0 there: with 57
    // held, the caller gets 57 and Held then gives 0.
    if (hint.kind == GrabHint::kReleased)
        std::swap(hint.entity, held_[clientIndex]);
    else
        held_[clientIndex] = hint.entity;
    return hint;
}

int GrabReports::Held(int clientIndex) const
{
    return ValidIndex(clientIndex) ? held_[clientIndex] : 0;
}

void GrabReports::Forget(int clientIndex)
{
    if (ValidIndex(clientIndex))
        held_[clientIndex] = 0;
}
} // namespace sim
