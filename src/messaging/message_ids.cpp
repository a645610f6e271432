// Looking up the game's user-message ids by name.
#include "messaging/message_ids.h"

#include <string.h>

#include "engine/eiface.h"
#include "services/plugin_services.h"

int g_TextMsg = 0;
int g_HintMsg = 0;

namespace
{
// Where the targeted game build registers the messages the plug-in sends; id 0 and the ids
// above are never looked at.
const int kFirstMessageId = 1;
const int kLastMessageId = 26;
} // namespace

int FindUserMessageId(const char *messageName)
{
    char name[128] = "";
    int size = 0;
    for (int id = kFirstMessageId; id <= kLastMessageId; ++id)
    {
        // The answer's flag is not needed: an id without a message leaves no matching name.
        // The terminator keeps the comparison inside the buffer whatever the game wrote.
        g_Services.serverGameDll->GetUserMessageInfo(id, name, sizeof name, size);
        name[sizeof name - 1] = '\0';
        if (strcmp(messageName, name) == 0)
            return id;
    }
    return -1;
}
