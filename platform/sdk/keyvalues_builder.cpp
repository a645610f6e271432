#include "keyvalues_builder.h"

#include <ctype.h>
#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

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

int Clamp(int length)
{
    return length < 0 ? 0 : (length > kMaxText ? kMaxText : length);
}
} // namespace

KeyValues *KeyValuesBuilder::NewKey(const char *name, int nameLength, const char *value, int valueLength, int line)
{
    nameLength = Clamp(nameLength);
    valueLength = Clamp(valueLength);

    // A value's type (integer, float or text) decides how it reads back: both readings are
    // made here, once.
    char stored[kMaxText + 1];
    char number[64];
    const char *readBack = "";
    int intValue = 0;
    if (value)
    {
        memcpy(stored, value, static_cast<size_t>(valueLength));
        stored[valueLength] = '\0';
        float floatValue;
        readBack = stored;
        if (ReadsAsInt(stored, intValue))
        {
            V_snprintf(number, sizeof(number), "%d", intValue);
            readBack = number;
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
    }

    const size_t readBackLength = strlen(readBack);
    char *text = static_cast<char *>(malloc(static_cast<size_t>(nameLength) + readBackLength + 2));
    KeyValues *key = text ? new KeyValues : nullptr;
    if (!key)
    {
        free(text);
        return nullptr;
    }
    memcpy(text, name, static_cast<size_t>(nameLength));
    text[nameLength] = '\0';
    memcpy(text + nameLength + 1, readBack, readBackLength + 1);
    key->text_ = text;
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

void KeyValuesBuilder::Adopt(KeyValues &root, const KeyChain &chain)
{
    root.ReleaseContents();
    KeyValues *first = chain.first;
    if (!first)
        return;
    free(root.text_);
    root.text_ = first->text_;
    root.name_ = first->name_;
    root.string_ = first->string_;
    root.int_ = first->int_;
    root.line_ = first->line_;
    root.sub_ = first->sub_;
    root.next_ = first->next_;
    first->text_ = nullptr;
    first->sub_ = nullptr;
    first->next_ = nullptr;
    first->deleteThis();
}
