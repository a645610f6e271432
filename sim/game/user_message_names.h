// The game's user messages, registered by id as the client expects them.
#pragma once

// Writes the name of message `id` into `name` (cut to `maxNameLength`, always terminated when
// that is above 0) and its payload size (-1: variable) into `size`. For an id the game does
// not have: an empty name, `size` untouched, false.
bool GetUserMessageName(int id, char *name, int maxNameLength, int &size);
// The game no longer has the message `name` (compared exactly), at any of its ids.
void WithdrawUserMessage(const char *name);
// Every message withdrawn is registered again.
void RegisterAllUserMessages();
