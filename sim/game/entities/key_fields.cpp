/*
 * Turns key text into entity members. A key is looked up through a chain of tables, its value is
 * read as numbers unless the kind is text, and the result is written as raw bytes at the member's
 * offset. KeyFieldFault runs the same lookup and number check without writing, so the two agree on
 * which values are refused.
 */
#include "entities/key_fields.h"

#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "string_pool.h"
#include "tier1/strtools.h"

namespace
{
// Searches the class's own table before its bases, so a key listed in both resolves to the derived
// class's member.
const KeyField *FindKey(const KeyTable *table, const char *key)
{
    for (; table; table = table->base)
        for (int i = 0; i < table->count; ++i)
            if (V_stricmp(table->fields[i].key, key) == 0)
                return &table->fields[i];
    return nullptr;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The numbers of a value: 1 to `most`, separated by white space, each finite as a float. The
// missing ones are 0. False when the text holds anything else.
bool ReadNumbers(const char *value, int most, double out[3])
{
    out[0] = out[1] = out[2] = 0.0;
    const char *at = value;
    int count = 0;
    for (;;)
    {
        while (IsSpace(*at))
            ++at;
        if (!*at)
            break;
        char *end = nullptr;
        const double number = strtod(at, &end);
        // Refuses text that is no number, one number too many, "inf", "nan", values beyond float
        // range, and a number with something stuck to it. "12abc" stops at "a" and fails; "1 2"
        // fails for a single-number kind but reads as 1, 2, 0 for a vector.
        if (end == at || count == most || !isfinite(number) || fabs(number) > FLT_MAX ||
            (*end && !IsSpace(*end)))
            return false;
        out[count++] = number;
        at = end;
    }
    // Empty or blank text holds no number and fails, rather than reading as 0.
    return count > 0;
}

int NumbersOf(KeyKind kind)
{
    switch (kind)
    {
    case KEY_STRING:
        return 0;
    case KEY_VECTOR:
    case KEY_COLOR:
        return 3;
    default:
        return 1;
    }
}

unsigned char ClampByte(double value)
{
    // Written as a negation so that a NaN would give 0 as well.
    if (!(value > 0.0))
        return 0;
    return static_cast<unsigned char>(value < 255.0 ? value : 255.0);
}

int ClampInt(double value)
{
    // The limits are tested before the cast, because converting an out-of-range double to int is
    // undefined. 1e10 gives INT_MAX, and -3.9 gives -3.
    if (value <= INT_MIN)
        return INT_MIN;
    if (value >= INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}
} // namespace

const char *KeyFieldFault(const KeyTable *table, const char *key, const char *value)
{
    const KeyField *field = key && value ? FindKey(table, key) : nullptr;
    const int most = field ? NumbersOf(field->kind) : 0;
    double numbers[3];
    // Text kinds and unknown keys both have a count of 0 and end here without a fault.
    if (most == 0 || ReadNumbers(value, most, numbers))
        return nullptr;
    return most == 1 ? "is not a finite number" : "is not one to three finite numbers";
}

bool ApplyKeyField(void *entity, const KeyTable *table, const char *key, const char *value)
{
    if (!entity || !key || !value)
        return false;
    const KeyField *field = FindKey(table, key);
    if (!field)
        return false;
    double numbers[3];
    // Checked before anything is written, so a refused value leaves the member as it was.
    if (field->kind != KEY_STRING && !ReadNumbers(value, NumbersOf(field->kind), numbers))
        return false;

    unsigned char *at = static_cast<unsigned char *>(entity) + field->offset;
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
        const int number = ClampInt(numbers[0]);
        memcpy(at, &number, sizeof(number));
        break;
    }
    case KEY_BYTE:
        *at = ClampByte(numbers[0]);
        break;
    case KEY_BOOL:
        *at = numbers[0] != 0.0 ? 1 : 0;
        break;
    case KEY_FLOAT:
    case KEY_VECTOR:
        for (int i = 0; i < NumbersOf(field->kind); ++i)
        {
            const float number = static_cast<float>(numbers[i]);
            memcpy(at + i * sizeof(float), &number, sizeof(number));
        }
        break;
    case KEY_COLOR:
        for (int i = 0; i < 3; ++i)
            at[i] = ClampByte(numbers[i]);
        break;
    }
    return true;
}
