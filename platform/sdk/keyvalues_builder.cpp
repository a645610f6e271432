#include "keyvalues_builder.h"

#include <ctype.h>
#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "tier1/strtools.h"

namespace
{
const int kMaxText = 1023;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char *SkipSpace(const char *p)
{
    while (isspace(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

const char *SkipSign(const char *p)
{
    return (*p == '+' || *p == '-') ? p + 1 : p;
}

// The whole text is a decimal integer that fits the type.
bool ReadsAsInt(const char *text, int &value)
{
    const char *p = SkipSpace(text);
    const bool negative = *p == '-';
    p = SkipSign(p);
    if (!IsDigit(*p))
        return false;
    long long magnitude = 0;
    for (; IsDigit(*p); ++p)
    {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > -static_cast<long long>(INT_MIN))
            return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (*p != '\0' || signedValue > INT_MAX)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

// The whole text is a decimal floating-point number that a float can hold. The syntax is
// checked here, so strtod's other forms (hex, inf, nan) stay text.
bool ReadsAsFloat(const char *text, float &value)
{
    const char *p = SkipSign(SkipSpace(text));
    int digits = 0;
    for (; IsDigit(*p); ++p)
        ++digits;
    // Without a point or an exponent it is an integer, or text when too big for one.
    bool integer = true;
    if (*p == '.')
    {
        integer = false;
        for (++p; IsDigit(*p); ++p)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (*p == 'e' || *p == 'E')
    {
        integer = false;
        p = SkipSign(p + 1);
        if (!IsDigit(*p))
            return false;
        while (IsDigit(*p))
            ++p;
    }
    if (*p != '\0' || integer)
        return false;
    const double number = strtod(text, nullptr);
    if (!(fabs(number) <= FLT_MAX))
        return false;
    value = static_cast<float>(number);
    return true;
}

int TruncateToInt(float value)
{
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

// Whether `length` characters (no zero among them) may read as a number, by any of the three
// readings: after white space, a sign, a point or a digit must come first.
bool MayBeNumber(const char *text, int length)
{
    int i = 0;
    while (i < length && isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i < length && (IsDigit(text[i]) || text[i] == '+' || text[i] == '-' || text[i] == '.');
}

// `value` in decimal, as "%d" writes it, at the end of `out` (12 characters at least).
const char *DecimalForm(int value, char *out)
{
    char *at = out + 11;
    *at = '\0';
    unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    do
    {
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--at = '-';
    return at;
}

int Clamp(int length)
{
    return length < 0 ? 0 : (length > kMaxText ? kMaxText : length);
}
} // namespace

KeyValues *KeyValuesBuilder::NewKey(KeyStorage &storage, const char *name, int nameLength, const char *value,
                                    int valueLength, int line)
{
    nameLength = Clamp(nameLength);
    valueLength = Clamp(valueLength);

    // A value's type (integer, float or text) decides how it reads back: both readings are
    // made here, once. Text that cannot begin a number reads back as itself, as the integer 0.
    const char *readBack = value ? value : "";
    size_t readBackLength = value ? static_cast<size_t>(valueLength) : 0;
    int intValue = 0;
    char stored[kMaxText + 1];
    char number[64];
    if (value && MayBeNumber(value, valueLength))
    {
        memcpy(stored, value, static_cast<size_t>(valueLength));
        stored[valueLength] = '\0';
        float floatValue;
        readBack = stored;
        if (ReadsAsInt(stored, intValue))
        {
            readBack = DecimalForm(intValue, number);
        }
        else if (ReadsAsFloat(stored, floatValue))
        {
            V_snprintf(number, sizeof(number), "%f", static_cast<double>(floatValue));
            readBack = number;
            intValue = TruncateToInt(floatValue);
        }
        else
        {
            intValue = V_atoi(stored);
        }
        readBackLength = strlen(readBack);
    }

    void *block = storage.Allocate(sizeof(KeyValues) + static_cast<size_t>(nameLength) + readBackLength + 2);
    if (!block)
        return nullptr;
    KeyValues *key = ::new (block) KeyValues;
    char *text = reinterpret_cast<char *>(key + 1);
    memcpy(text, name, static_cast<size_t>(nameLength));
    text[nameLength] = '\0';
    memcpy(text + nameLength + 1, readBack, readBackLength);
    text[nameLength + 1 + readBackLength] = '\0';
    key->name_ = text;
    key->string_ = text + nameLength + 1;
    key->int_ = intValue;
    key->line_ = line;
    return key;
}

void KeyValuesBuilder::Append(KeyChain &chain, KeyValues *key)
{
    if (chain.last)
        chain.last->next_ = key;
    else
        chain.first = key;
    chain.last = key;
}

void KeyValuesBuilder::Append(KeyChain &chain, const KeyChain &more)
{
    if (!more.first)
        return;
    Append(chain, more.first);
    chain.last = more.last;
}

void KeyValuesBuilder::SetSubKeys(KeyValues *block, const KeyChain &keys)
{
    block->sub_ = keys.first;
}

void KeyValuesBuilder::Adopt(KeyValues &root, const KeyChain &chain, KeyStorage &storage)
{
    root.ReleaseContents();
    KeyValues *first = chain.first;
    if (!first)
        return;
    // The first key's own place in the storage stays unused; the root stands in for it.
    free(root.text_);
    root.text_ = nullptr;
    root.name_ = first->name_;
    root.string_ = first->string_;
    root.int_ = first->int_;
    root.line_ = first->line_;
    root.sub_ = first->sub_;
    root.next_ = first->next_;
    storage.HandTo(root);
}
