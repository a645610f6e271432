#include "entities/key_fields.h"

#include <stdlib.h>
#include <string.h>

#include "string_pool.h"
#include "tier1/strtools.h"

namespace
{
const KeyField *FindKey(const KeyTable *table, const char *key)
{
    for (; table; table = table->base)
        for (int i = 0; i < table->count; ++i)
            if (V_stricmp(table->fields[i].key, key) == 0)
                return &table->fields[i];
    return nullptr;
}

unsigned char ClampByte(long value)
{
    return static_cast<unsigned char>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

// Clamped while still a float: converting an infinite, NaN or out-of-range float to an
// integer is undefined. NaN fails both comparisons and becomes 0.
unsigned char ClampByte(float value)
{
    if (!(value > 0.0f))
        return 0;
    return static_cast<unsigned char>(value < 255.0f ? value : 255.0f);
}

// Up to three numbers separated by white space; missing ones are 0.
void ReadThree(const char *value, float out[3])
{
    out[0] = out[1] = out[2] = 0.0f;
    const char *at = value;
    for (int i = 0; i < 3; ++i)
    {
        char *end = nullptr;
        const float number = strtof(at, &end);
        if (end == at)
            break;
        out[i] = number;
        at = end;
    }
}
} // namespace

bool ApplyKeyField(void *entity, const KeyTable *table, const char *key, const char *value)
{
    if (!entity || !key || !value)
        return false;
    const KeyField *field = FindKey(table, key);
    if (!field)
        return false;

    unsigned char *at = static_cast<unsigned char *>(entity) + field->offset;
    float three[3];
    switch (field->kind)
    {
    case KEY_STRING:
    {
        const char *pooled = PoolString(value);
        memcpy(at, &pooled, sizeof(pooled));
        break;
    }
    case KEY_INT:
    {
        const int number = V_atoi(value);
        memcpy(at, &number, sizeof(number));
        break;
    }
    case KEY_BYTE:
        *at = ClampByte(strtol(value, nullptr, 10));
        break;
    case KEY_BOOL:
        *at = V_atoi(value) != 0 ? 1 : 0;
        break;
    case KEY_FLOAT:
    {
        const float number = strtof(value, nullptr);
        memcpy(at, &number, sizeof(number));
        break;
    }
    case KEY_VECTOR:
        ReadThree(value, three);
        memcpy(at, three, sizeof(three));
        break;
    case KEY_COLOR:
        ReadThree(value, three);
        for (int i = 0; i < 3; ++i)
            at[i] = ClampByte(three[i]);
        break;
    }
    return true;
}
