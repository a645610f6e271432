/*
 * Answers which name and payload size belong to a user message id, from a constant table in which
 * the id is the index. No state is kept, so an id gives the same answer at each call.
 */
#include "user_messages.h"

#include "tier1/strtools.h"

namespace
{
struct UserMessage
{
    const char *name;
    int size; // payload bytes, -1: variable
};

// Indexed by id. Some names are registered oddly, and clients rely on it: "VoiceMask" only at
// id 0, "CreditsMsg" and "LogoTimeMsg" only above 26, "ItemPickup" at two ids.
const UserMessage kMessages[] = {
    {"VoiceMask", 17},       // 0
    {"HudText", -1},         // 1
    {"SayText", -1},         // 2
    {"ResetHUD", 1},         // 3
    {"Damage", 18},          // 4
    {"Battery", 2},          // 5
    {"ItemPickup", -1},      // 6
    {"TextMsg", -1},         // 7
    {"Shake", 13},           // 8
    {"Fade", 10},            // 9
    {"ShowMenu", -1},        // 10
    {"VGUIMenu", -1},        // 11
    {"HudMsg", -1},          // 12
    {"HintText", -1},        // 13
    {"KeyHintText", -1},     // 14
    {"AmmoDenied", 2},       // 15
    {"ScoreInfo", -1},       // 16
    {"DeathNotice", -1},     // 17
    {"TeamInfo", -1},        // 18
    {"Rumble", 3},           // 19
    {"CloseCaption", -1},    // 20
    {"ItemPickup", -1},      // 21
    {"Geiger", 1},           // 22
    {"Train", 1},            // 23
    {"GameTitle", 0},        // 24
    {"RoundTime", 4},        // 25
    {"SquadMemberDied", 0},  // 26
    {"CreditsMsg", 1},       // 27
    {"LogoTimeMsg", 4},      // 28
};

// Derived from the table, so a new entry widens the accepted range by itself; 29 entries make ids
// 0 to 28 valid.
const int kMessageCount = static_cast<int>(sizeof(kMessages) / sizeof(kMessages[0]));
} // namespace

bool GetUserMessageName(int id, char *name, int maxNameLength, int &size)
{
    // The range is tested before the table is indexed, so -1 or 29 gives null.
    const UserMessage *message = id >= 0 && id < kMessageCount ? &kMessages[id] : nullptr;
    // Written for an unknown id too, so the caller's buffer holds an empty text, not an old one.
    if (name && maxNameLength > 0)
        V_strncpy(name, message ? message->name : "", maxNameLength);
    if (!message)
        return false;
    // Id 4 gives 18 and id 1 gives -1; 0 is a real size, as for id 24.
    size = message->size;
    return true;
}
