// The game's ids of the user messages the plug-in sends. 0 until AllPluginsLoaded has looked
// them up (QuorvelPlugin::UserMessageIndex), then the id, or -1 when the game has none.
#pragma once

extern int g_TextMsg; // "TextMsg": chat lines
extern int g_HintMsg; // "HintText": the hint box

// The id under which the game registered `messageName` (exact case), or -1.
int FindUserMessageId(const char *messageName);
