// Access letters as bits of UserEntry::accessFlags: letter 'a' + n is bit n. A command passes
// when the issuer's letters share a bit with the letters it asks for.
#pragma once

enum AccessLetter
{
    ACCESS_ALL = 1 << 0,          // a: every command; the grab engine also lifts its ownership and team rules
    ACCESS_GRAB_PLAYERS = 1 << 1, // b
    ACCESS_GRAB_PROPS = 1 << 2,   // c
    ACCESS_THROW = 1 << 3,        // d: grab_shoot and the +physcannon / -physcannon pair
    ACCESS_FREEZE = 1 << 4,       // e
    ACCESS_SPAWN = 1 << 5,        // f: spawning and the model list
    ACCESS_DELETE = 1 << 6,       // g
    ACCESS_TELEPORT = 1 << 7,     // h
};

// Every letter a command or the grab engine tests; the others (i to z) are kept and grant
// nothing.
const int kTestedLetters = ACCESS_ALL | ACCESS_GRAB_PLAYERS | ACCESS_GRAB_PROPS | ACCESS_THROW | ACCESS_FREEZE |
                           ACCESS_SPAWN | ACCESS_DELETE | ACCESS_TELEPORT;

// The bits of a text of letters: a to z in either case; every other character is ignored.
// Null reads as the empty text.
int ParseAccessLetters(const char *letters);
