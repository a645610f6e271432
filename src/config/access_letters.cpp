/*
 * Folds letters into a bit mask: "Cb" gives 4 | 2 = 6, and repeated letters change nothing.
 */
#include "config/access_letters.h"

int ParseAccessLetters(const char *letters)
{
    int flags = 0;
    for (const char *c = letters ? letters : ""; *c; ++c)
    {
        char lower = (*c >= 'A' && *c <= 'Z') ? static_cast<char>(*c - 'A' + 'a') : *c;
        if (lower >= 'a' && lower <= 'z')
            flags |= 1 << (lower - 'a');
    }
    return flags;
}
