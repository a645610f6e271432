// The scan runs once per load over a multi-megabyte image. memchr skips through the image for
// the pattern's rarest byte; only where that byte sits is the whole pattern compared. The
// anchor is a fixed distance into the pattern, so the candidates still come in ascending
// order and the first match found is the lowest.
#include "gameaccess/pattern_scan.h"

#include <string.h>

namespace
{
// How often each byte value occurs in 32-bit x86 images, in parts per ten thousand, as
// counted over compiled 32-bit Windows and Linux libraries. Only the order matters.
const unsigned short kByteFrequency[256] = {
    2113,  356,  278,  185,  216,  180,  105,   51,  100,   41,   37,   42,   56,   31,   45,   46, // 00-0F
      53,   30,   26,   33,   38,   24,   22,   22,   32,   26,   18,   18,   28,   14,   17,   18, // 10-1F
      41,   58,   34,   15,   63,   16,   22,   17,   21,   14,   11,   11,   18,   13,   19,   11, // 20-2F
      28,   26,   22,   34,   23,   12,   15,   12,   20,   18,   14,   16,   24,   14,   13,   12, // 30-3F
      22,   66,   32,   53,   88,   92,   33,   33,   35,   78,   14,   23,   45,   43,   46,   40, // 40-4F
      58,   14,   61,   65,   78,   35,   40,   24,   24,   20,   10,   12,   15,   13,   12,  155, // 50-5F
      13,   87,   29,   73,   60,  178,   45,   53,   29,   83,   12,   18,  124,   47,   85,   84, // 60-6F
      65,   23,   97,   70,  172,   58,   33,   23,   29,   23,   12,   10,   14,   12,   11,   22, // 70-7F
      22,   12,   12,   36,   18,   26,   12,   12,   14,   50,    9,   46,   11,   30,    9,    9, // 80-8F
      24,   23,    9,   10,   13,   10,   10,    9,   11,   10,    8,    9,   13,   10,   11,   26, // 90-9F
      14,   10,    9,    9,   12,   14,   11,   10,   14,    9,   11,   10,   12,    8,    9,   10, // A0-AF
      13,    9,    9,    9,   16,   10,   12,   10,   14,    9,   11,   10,   11,   10,   10,   10, // B0-BF
      48,   12,   12,   17,   16,   12,   13,   30,   13,   11,   10,   11,   14,   11,   10,   11, // C0-CF
      16,   11,   12,   14,   13,    9,   10,   12,   16,   11,   11,   11,   13,   12,   10,   19, // D0-DF
      20,   16,   11,   13,   24,   14,   11,   10,   26,   17,   10,   13,   21,   10,   11,   11, // E0-EF
      18,   10,   10,   13,   15,   10,   13,   12,   16,   11,   11,   13,   15,   11,   16,  179, // F0-FF
};

unsigned char PatternByte(const char *pattern, size_t position)
{
    return static_cast<unsigned char>(pattern[position]);
}

bool MatchesAt(const unsigned char *candidate, const char *pattern, const char *mask, size_t length)
{
    for (size_t i = 0; i < length; ++i)
    {
        if (mask[i] != '?' && candidate[i] != PatternByte(pattern, i))
            return false;
    }
    return true;
}

// The position of the pattern's rarest fixed byte, or `length` when every position is "?".
size_t RarestFixedPosition(const char *pattern, const char *mask, size_t length)
{
    size_t rarest = length;
    for (size_t i = 0; i < length; ++i)
    {
        if (mask[i] == '?')
            continue;
        if (rarest == length || kByteFrequency[PatternByte(pattern, i)] < kByteFrequency[PatternByte(pattern, rarest)])
            rarest = i;
    }
    return rarest;
}
} // namespace

const unsigned char *FindPattern(const unsigned char *image, size_t size, const char *pattern, const char *mask)
{
    const size_t length = strlen(mask);
    // An image shorter than the pattern holds no candidate at all.
    if (!image || size == 0 || size < length)
        return nullptr;
    const size_t candidates = size - length + 1;

    const size_t anchor = RarestFixedPosition(pattern, mask, length);
    if (anchor == length)
        return image;
    const unsigned char anchorByte = PatternByte(pattern, anchor);

    // Anchor positions of the candidates, first to one past the last.
    const unsigned char *from = image + anchor;
    const unsigned char *const end = from + candidates;
    while (from < end)
    {
        const void *hit = memchr(from, anchorByte, static_cast<size_t>(end - from));
        if (!hit)
            return nullptr;
        const unsigned char *candidate = static_cast<const unsigned char *>(hit) - anchor;
        if (MatchesAt(candidate, pattern, mask, length))
            return candidate;
        from = candidate + anchor + 1;
    }
    return nullptr;
}
