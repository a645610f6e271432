// Bounded string functions. Every size is counted in characters including the terminator;
// a size of 0 or less writes nothing, and a null input text reads as the empty text.
#include "tier1/strtools.h"

#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

namespace
{
const char *OrEmpty(const char *text)
{
    return text ? text : "";
}

// ASCII only: the engine's texts are not locale-dependent.
int LowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
}

// The value of a hexadecimal digit, or -1.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

void V_strncpy(char *dest, const char *src, int maxLen)
{
    if (!dest || maxLen <= 0)
        return;
    src = OrEmpty(src);
    const size_t length = strnlen(src, static_cast<size_t>(maxLen - 1));
    memcpy(dest, src, length);
    dest[length] = '\0';
}

int V_snprintf(char *dest, int maxLen, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const bool writable = dest && maxLen > 0;
    int wanted = vsnprintf(writable ? dest : nullptr, writable ? static_cast<size_t>(maxLen) : 0, OrEmpty(format), args);
    va_end(args);
    if (!writable)
        return wanted < 0 ? 0 : wanted;
    // Some C runtimes leave a cut text unterminated, or report a cut as -1; the SDK then
    // answers the size.
    dest[maxLen - 1] = '\0';
    return wanted < 0 ? maxLen : wanted;
}

int V_atoi(const char *str)
{
    const char *p = OrEmpty(str);
    const bool negative = *p == '-';
    if (negative)
        ++p;
    // Unsigned, so that a number too big for an int wraps as the SDK's does on the machines
    // it runs on, without the overflow C leaves undefined.
    unsigned int value = 0;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
    {
        for (p += 2; HexDigit(*p) >= 0; ++p)
            value = (value << 4) + static_cast<unsigned int>(HexDigit(*p));
    }
    else if (p[0] == '\'')
    {
        // The code of the character after the quote, as a signed char gives it.
        value = static_cast<unsigned int>(static_cast<int>(static_cast<signed char>(p[1])));
    }
    else
    {
        for (; *p >= '0' && *p <= '9'; ++p)
            value = value * 10u + static_cast<unsigned int>(*p - '0');
    }
    return static_cast<int>(negative ? 0u - value : value);
}

int V_stricmp(const char *a, const char *b)
{
    return V_strnicmp(a, b, INT_MAX);
}

int V_strnicmp(const char *a, const char *b, int n)
{
    const unsigned char *pa = reinterpret_cast<const unsigned char *>(OrEmpty(a));
    const unsigned char *pb = reinterpret_cast<const unsigned char *>(OrEmpty(b));
    for (; n > 0; --n, ++pa, ++pb)
    {
        // Equal bytes, the common case, need no case folding.
        if (*pa != *pb)
        {
            const int diff = LowerAscii(*pa) - LowerAscii(*pb);
            if (diff != 0)
                return diff;
        }
        else if (*pa == '\0')
        {
            return 0;
        }
    }
    return 0;
}

bool V_StrSubst(const char *in, const char *match, const char *replacement, char *out, int outLen,
                bool caseSensitive)
{
    if (!out || outLen <= 0)
        return false;
    in = OrEmpty(in);
    match = OrEmpty(match);
    replacement = OrEmpty(replacement);
    const int matchLen = static_cast<int>(strlen(match));
    const int replacementLen = static_cast<int>(strlen(replacement));

    int written = 0;
    bool fits = true;
    auto put = [&](const char *text, int len) {
        int room = outLen - 1 - written;
        if (len > room)
        {
            len = room;
            fits = false;
        }
        memcpy(out + written, text, static_cast<size_t>(len));
        written += len;
    };

    while (*in && fits)
    {
        // An empty pattern matches nowhere: replacing it would never advance.
        bool found = matchLen > 0 && (caseSensitive ? strncmp(in, match, static_cast<size_t>(matchLen)) == 0
                                                    : V_strnicmp(in, match, matchLen) == 0);
        if (found)
        {
            put(replacement, replacementLen);
            in += matchLen;
        }
        else
        {
            put(in, 1);
            ++in;
        }
    }
    out[written] = '\0';
    return fits;
}
