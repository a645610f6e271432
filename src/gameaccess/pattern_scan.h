// Finds a function in a loaded image by the bytes its entry code begins with.
#pragma once

#include <stddef.h>

// The lowest address in the image at which the pattern lies whole inside it, or null. The
// mask gives the pattern's length, one character per byte: "?" matches any byte, any other
// character needs the byte to equal the pattern's, zero bytes included.
const unsigned char *FindPattern(const unsigned char *image, size_t size, const char *pattern, const char *mask);
