// Bounded string functions. Every size is counted in characters including the terminator;
// a size of 0 or less writes nothing, and a null input text reads as the empty text.
#include "tier1/strtools.h"

#include <ctype.h>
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
    if (!dest || maxLen <= 0)
        return 0;
    va_list args;
    va_start(args, format);
    int wanted = vsnprintf(dest, static_cast<size_t>(maxLen), OrEmpty(format), args);
    va_end(args);
    // Some C runtimes leave a cut text unterminated or report a cut as -1.
    dest[maxLen - 1] = '\0';
    if (wanted < 0)
        return static_cast<int>(strlen(dest));
    return wanted < maxLen ? wanted : maxLen - 1;
}

int V_atoi(const char *str)
{
    const char *p = OrEmpty(str);
    while (isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = (*p++ == '-');
    // Saturates instead of overflowing, as strtol does.
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; *p >= '0' && *p <= '9'; ++p)
    {
        value = value * 10 + (*p - '0');
        if (value > limit)
        {
            value = limit;
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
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
