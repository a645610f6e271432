#include "user_message_names.h"

#include "tier1/strtools.h"

#include <string.h>

namespace
{
// Indexed by id. Some names are registered oddly, and clients rely on it: "VoiceMask" only at
// id 0, "CreditsMsg" and "LogoTimeMsg" only above 26, "ItemPickup" at two ids.
const char *const kMessages[] = {
    "VoiceMask",        // 0
    "HudText",          // 1
    "SayText",          // 2
    "ResetHUD",         // 3
    "Damage",           // 4
    "Battery",          // 5
    "ItemPickup",       // 6
    "TextMsg",          // 7
    "Shake",            // 8
    "Fade",             // 9
    "ShowMenu",         // 10
    "VGUIMenu",         // 11
    "HudMsg",           // 12
    "HintText",         // 13
    "KeyHintText",      // 14
    "AmmoDenied",       // 15
    "ScoreInfo",        // 16
    "DeathNotice",      // 17
    "TeamInfo",         // 18
    "Rumble",           // 19
    "CloseCaption",     // 20
    "ItemPickup",       // 21
    "Geiger",           // 22
    "Train",            // 23
    "GameTitle",        // 24
    "RoundTime",        // 25
    "SquadMemberDied",  // 26
    "CreditsMsg",       // 27
    "LogoTimeMsg",      // 28
};

const int kMessageCount = static_cast<int>(sizeof(kMessages) / sizeof(kMessages[0]));

bool withdrawn[kMessageCount];
} // namespace

void WithdrawUserMessage(const char *name)
{
    for (int id = 0; id < kMessageCount; ++id)
        if (name && strcmp(kMessages[id], name) == 0)
            withdrawn[id] = true;
}

void RegisterAllUserMessages()
{
    for (bool &gone : withdrawn)
        gone = false;
}

bool GetUserMessageName(int id, char *name, int maxNameLength, int &size)
{
    const char *message = id >= 0 && id < kMessageCount && !withdrawn[id] ? kMessages[id] : nullptr;
    if (name && maxNameLength > 0)
        V_strncpy(name, message ? message : "", maxNameLength);
    if (!message)
        return false;
    size = -1; // nothing reads a fixed size, so every payload counts as variable
    return true;
}
