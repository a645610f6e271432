/*
 * Compares, parses and formats text; the parsers set their output argument only on success, and
 * formatting measures the result before writing it.
 */
#include "common/text.h"

#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

namespace sim
{
namespace
{
char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool EqualsNoCase(const char *a, const char *b)
{
    if (!a || !b)
        return a == b;
    for (; *a && *b; ++a, ++b)
        if (Lower(*a) != Lower(*b))
            return false;
    // True only if both texts ended together: "ab" and "abc" stop at a terminator and a 'c'.
    return *a == *b;
}

bool ParseInt(const char *text, int &value)
{
    if (!text || !*text)
        return false;
    char *end = nullptr;
    // strtol sets errno only on failure, so an older error must be cleared first.
    errno = 0;
    const long parsed = strtol(text, &end, 10);
    // The end check refuses "12x"; the limits matter where long is wider than int.
    if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseFloat(const char *text, float &value)
{
    if (!text || !*text)
        return false;
    char *end = nullptr;
    errno = 0;
    const double parsed = strtod(text, &end);
    // 3.0e38 is below the largest float, so the cast cannot overflow.
    if (errno != 0 || *end != '\0' || !isfinite(parsed) || fabs(parsed) > 3.0e38)
        return false;
    value = static_cast<float>(parsed);
    return true;
}

std::string Format(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy.
    va_list copy;
    va_copy(copy, args);
    const int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0)
    {
        // One extra character for the terminator, dropped again below.
        text.resize(static_cast<size_t>(length) + 1);
        vsnprintf(&text[0], text.size(), format, args);
        text.resize(static_cast<size_t>(length));
    }
    va_end(args);
    return text;
}
} // namespace sim
