// The keys an entity class accepts from the map and from KeyValue: each one names a member
// and how its text is read. A class's table chains to its base class's table.
#pragma once

enum KeyKind
{
    KEY_STRING, // pooled text pointer
    KEY_INT,    // 32-bit integer
    KEY_BYTE,   // 8-bit integer, clamped to 0..255
    KEY_BOOL,   // "0" false, any other number true
    KEY_FLOAT,
    KEY_VECTOR, // "x y z": up to three floats, missing ones 0 (also angles)
    KEY_COLOR,  // "r g b": up to three numbers, each clamped to 0..255, missing ones 0
};

struct KeyField
{
    const char *key; // compared without regard to case
    KeyKind kind;
    int offset; // from the start of the entity
};

struct KeyTable
{
    const KeyField *fields;
    int count;
    const KeyTable *base; // the base class's table, or null
};

// A number is a decimal or floating-point text, finite as a float; numeric kinds take only
// numbers and white space. Integer kinds drop a fraction and clamp to their range.

// Stores `value` into the member that `key` names in `table` or its bases. False when no
// table of the chain has the key or the value does not read as its kind.
bool ApplyKeyField(void *entity, const KeyTable *table, const char *key, const char *value);
// Why `value` cannot be stored under `key` ("is not a finite number"), or null when it can or
// no table of the chain has the key.
const char *KeyFieldFault(const KeyTable *table, const char *key, const char *value);
