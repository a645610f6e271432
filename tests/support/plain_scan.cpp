/*
 * Reference byte search that returns the first match or null; a '?' in the mask accepts any byte.
 */
#include "plain_scan.h"

#include <string.h>

const unsigned char *PlainScan(const unsigned char *image, size_t size, const char *pattern, const char *mask)
{
    const size_t length = strlen(mask);
    // With size 10 and length 4 the last candidate starts at offset 6; a size below the length
    // would put that end before the image.
    if (size == 0 || size < length)
        return nullptr;
    for (const unsigned char *candidate = image; candidate <= image + size - length; ++candidate)
    {
        size_t i = 0;
        while (i < length && (mask[i] == '?' || candidate[i] == static_cast<unsigned char>(pattern[i])))
            ++i;
        if (i == length)
            return candidate;
    }
    return nullptr;
}
