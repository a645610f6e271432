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
    KEY_VECTOR, // "x y z": three floats (also angles)
    KEY_COLOR,  // "r g b": three numbers, each clamped to 0..255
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

// Stores `value` into the member that `key` names in `table` or its bases. False when no
// table of the chain has the key.
bool ApplyKeyField(void *entity, const KeyTable *table, const char *key, const char *value);
