// Finds functions in a loaded image by the bytes their entry code begins with.
#pragma once

#include <stddef.h>

// A pattern to look for and, once scanned, where it was found. The mask gives the pattern's
// length, one character per byte: "?" matches any byte, any other character needs the byte
// to equal the pattern's, zero bytes included.
struct SoughtPattern
{
    const char *pattern;
    const char *mask;
    const unsigned char *found; // the lowest address at which the pattern lies whole inside the image, or null
};

// Sets `found` of each of the `count` patterns, all of them looked for in the same pass
// over the image.
void FindPatterns(const unsigned char *image, size_t size, SoughtPattern *patterns, size_t count);

// One pattern's `found`.
const unsigned char *FindPattern(const unsigned char *image, size_t size, const char *pattern, const char *mask);
