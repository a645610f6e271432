// Looking up the game's user-message ids by name.
#include "messaging/user_messages.h"

#include <string.h>

#include "core/quorvel_plugin.h"
#include "engine/eiface.h"

int g_TextMsg = 0;
int g_HintMsg = 0;

namespace
{
// Where the targeted game build registers the messages the plug-in sends; id 0 and the ids
// above are never looked at.
const int kFirstMessageId = 1;
const int kLastMessageId = 26;
} // namespace

int QuorvelPlugin::UserMessageIndex(const char *messageName)
{
    char name[128] = "";
    int size = 0;
    for (int id = kFirstMessageId; id <= kLastMessageId; ++id)
    {
        // The answer's flag is not needed: an id without a message leaves no matching name.
        // The terminator keeps the comparison inside the buffer whatever the game wrote.
        serverGameDll->GetUserMessageInfo(id, name, sizeof name, size);
        name[sizeof name - 1] = '\0';
        if (strcmp(messageName, name) == 0)
            return id;
    }
    return -1;
}
