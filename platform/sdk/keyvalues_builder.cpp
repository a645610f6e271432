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

// Whether the text may read as a number, by any of the three readings: after white space, a
// sign, a point or a digit must come first.
bool MayBeNumber(const char *text)
{
    const char *p = SkipSpace(text);
    return IsDigit(*p) || *p == '+' || *p == '-' || *p == '.';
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

// `length` characters of `text`, terminated, in `storage`; null when memory runs out.
char *Copy(KeyStorage &storage, const char *text, size_t length)
{
    char *copy = static_cast<char *>(storage.Allocate(length + 1));
    if (copy)
    {
        memcpy(copy, text, length);
        copy[length] = '\0';
    }
    return copy;
}

// The token's text, terminated: in the file's text where it ends there, else a copy.
char *Terminated(KeyStorage &storage, const Token &token)
{
    return token.terminated ? token.text : Copy(storage, token.text, static_cast<size_t>(token.length));
}
} // namespace

KeyValues *KeyValuesBuilder::NewKey(KeyStorage &storage, const Token &name, const Token *value)
{
    char *nameText = Terminated(storage, name);
    char *text = value ? Terminated(storage, *value) : nullptr;
    void *block = storage.Allocate(sizeof(KeyValues));
    if (!nameText || (value && !text) || !block)
        return nullptr;
    KeyValues *key = ::new (block) KeyValues;
    key->name_ = nameText;
    key->line_ = name.line;
    if (!text)
        return key;

    // A value's type (integer, float or text) decides how it reads back: both readings are
    // made here, once. Text that cannot begin a number reads back as itself, as the integer 0.
    key->string_ = text;
    if (!MayBeNumber(text))
        return key;
    char number[64];
    float floatValue;
    if (ReadsAsInt(text, key->int_))
    {
        // Never longer than the integer as written: it takes the written one's place.
        strcpy(text, DecimalForm(key->int_, number));
    }
    else if (ReadsAsFloat(text, floatValue))
    {
        V_snprintf(number, sizeof(number), "%f", static_cast<double>(floatValue));
        key->string_ = Copy(storage, number, strlen(number));
        key->int_ = TruncateToInt(floatValue);
        if (!key->string_)
            return nullptr;
    }
    else
    {
        // The leading integer as the C library's atoi reads it (white space and a sign
        // first, saturating), which is what the engine's reader gives for such text.
        key->int_ = static_cast<int>(strtol(text, nullptr, 10));
    }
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
