// Bounded string functions of the SDK that the plug-in compiles in.
#pragma once

#include <stddef.h>

// Copies at most `maxLen` - 1 characters and always terminates the copy (when `maxLen` > 0).
void V_strncpy(char *dest, const char *src, int maxLen);
// vsnprintf into `dest`, cut to `maxLen` - 1 characters and always terminated. Returns, as
// the SDK's does, the length of the whole text, so a result of `maxLen` or more means the
// text was cut (`maxLen` itself where the C library reports a cut without the length).
int V_snprintf(char *dest, int maxLen, const char *format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
// The leading integer as the SDK reads it: an optional '-', then "0x" or "0X" and hexadecimal
// digits, or a quote (') and the code of the character after it, or decimal digits; 0 when
// there is none. No white space is skipped and no '+' read; a number too big for 32 bits
// wraps.
int V_atoi(const char *str);
// Case-insensitive (ASCII) comparisons.
int V_stricmp(const char *a, const char *b);
int V_strnicmp(const char *a, const char *b, int n);
// `in` with every occurrence of `match` replaced by `replacement`, into `out` (size
// `outLen`). Scans left to right and continues after each replacement. Returns false when
// the result had to be cut to fit.
bool V_StrSubst(const char *in, const char *match, const char *replacement, char *out, int outLen,
                bool caseSensitive = false);
