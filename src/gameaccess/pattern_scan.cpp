// The scan runs once per load over a multi-megabyte image, for all its patterns in the same
// pass. Sixteen candidate positions at a time are tested for two of each pattern's fixed
// bytes, the rarest ones in x86 code; only where both stand is the whole pattern compared.
// Candidates come in ascending order, so each pattern's first match is its lowest.
#include "gameaccess/pattern_scan.h"

#include <string.h>

#include <emmintrin.h>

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

// The position of the pattern's rarest fixed byte other than `other`, or `length` when there
// is none.
size_t RarestFixedPosition(const char *pattern, const char *mask, size_t length, size_t other)
{
    size_t rarest = length;
    for (size_t i = 0; i < length; ++i)
    {
        if (mask[i] == '?' || i == other)
            continue;
        if (rarest == length || kByteFrequency[PatternByte(pattern, i)] < kByteFrequency[PatternByte(pattern, rarest)])
            rarest = i;
    }
    return rarest;
}

// How many patterns share a pass; more take more passes.
const size_t kPatternsPerPass = 4;

class Pass
{
public:
    // Patterns that need no scan (no fixed byte, or longer than the image) are answered here.
    Pass(const unsigned char *image, size_t size, SoughtPattern *patterns, size_t count) : image_(image), size_(size)
    {
        for (size_t p = 0; p < count; ++p)
        {
            SoughtPattern &sought = patterns[p];
            const size_t length = strlen(sought.mask);
            sought.found = nullptr;
            if (!image || size == 0 || size < length)
                continue;
            const size_t first = RarestFixedPosition(sought.pattern, sought.mask, length, length);
            if (first == length)
            {
                sought.found = image;
                continue;
            }
            size_t second = RarestFixedPosition(sought.pattern, sought.mask, length, first);
            if (second == length)
                second = first;
            Row &row = rows_[active_++];
            row.sought = &sought;
            row.length = length;
            row.first = image + first;
            row.second = image + second;
            row.firstByte = _mm_set1_epi8(static_cast<char>(PatternByte(sought.pattern, first)));
            row.secondByte = _mm_set1_epi8(static_cast<char>(PatternByte(sought.pattern, second)));
            if (length > longest_)
                longest_ = length;
        }
    }

    void Run()
    {
        // A step tests the sixteen candidates from `at` on; it reads no further than the last
        // byte of the longest pattern at the last of them, so steps begin below `steps`.
        const size_t steps = size_ >= 15 + longest_ ? size_ - 15 - longest_ + 1 : 0;
        size_t at = 0;
        while (at < steps && active_ > 0)
        {
            switch (active_)
            {
            case 1: at = Steps<1>(at, steps); break;
            case 2: at = Steps<2>(at, steps); break;
            case 3: at = Steps<3>(at, steps); break;
            default: at = Steps<4>(at, steps); break;
            }
        }
        // The last candidates one by one, each pattern's up to its own last.
        for (size_t r = 0; r < active_; ++r)
            for (size_t candidate = at; candidate + rows_[r].length <= size_; ++candidate)
                if (Candidate(rows_[r], candidate))
                    break;
    }

private:
    struct Row
    {
        SoughtPattern *sought;
        size_t length;
        // The two bytes tested before the whole pattern is compared: where they lie for the
        // candidate at the image's first byte, and their value in every lane.
        const unsigned char *first, *second;
        __m128i firstByte, secondByte;

        // The candidates among the sixteen from `at` that hold both tested bytes.
        __m128i Hits(size_t at) const
        {
            return _mm_and_si128(_mm_cmpeq_epi8(Load(first + at), firstByte), _mm_cmpeq_epi8(Load(second + at), secondByte));
        }
    };

    static_assert(kPatternsPerPass == 4, "Run has a case for each count of rows");

    static __m128i Load(const unsigned char *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); }

    // Steps with the first `rows` rows, copied so that the compiler keeps their tests in
    // registers, until one of them is found or the steps end; where the next step begins.
    // Four steps at once where none has a hit, one at a time where one has.
    template <size_t rows> size_t Steps(size_t at, size_t steps)
    {
        Row tested[rows];
        for (size_t r = 0; r < rows; ++r)
            tested[r] = rows_[r];
        const auto hits = [&tested](size_t from) {
            __m128i any = tested[0].Hits(from);
#pragma GCC unroll 4
            for (size_t r = 1; r < rows; ++r)
                any = _mm_or_si128(any, tested[r].Hits(from));
            return any;
        };
        while (at < steps)
        {
            if (at + 48 < steps &&
                _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(hits(at), hits(at + 16)),
                                               _mm_or_si128(hits(at + 32), hits(at + 48)))) == 0)
            {
                at += 64;
                continue;
            }
            const bool hit = _mm_movemask_epi8(hits(at)) != 0;
            at += 16;
            if (hit && FoundAny(at - 16))
                break;
        }
        return at;
    }

    // Compares the whole pattern at each of the step's candidates that hold a row's tested
    // bytes, lowest first; the rows found leave rows_.
    bool FoundAny(size_t at)
    {
        const size_t before = active_;
        for (size_t r = 0; r < active_;)
        {
            bool found = false;
            for (unsigned int places = static_cast<unsigned int>(_mm_movemask_epi8(rows_[r].Hits(at)));
                 places && !found; places &= places - 1)
                found = Candidate(rows_[r], at + static_cast<unsigned int>(__builtin_ctz(places)));
            if (found)
                rows_[r] = rows_[--active_];
            else
                ++r;
        }
        return active_ != before;
    }

    bool Candidate(const Row &row, size_t candidate) const
    {
        if (!MatchesAt(image_ + candidate, row.sought->pattern, row.sought->mask, row.length))
            return false;
        row.sought->found = image_ + candidate;
        return true;
    }

    const unsigned char *image_;
    size_t size_;
    Row rows_[kPatternsPerPass];
    size_t active_ = 0; // rows still looked for, the first ones of rows_
    size_t longest_ = 0;
};
} // namespace

void FindPatterns(const unsigned char *image, size_t size, SoughtPattern *patterns, size_t count)
{
    for (size_t first = 0; first < count; first += kPatternsPerPass)
        Pass(image, size, patterns + first, count - first < kPatternsPerPass ? count - first : kPatternsPerPass).Run();
}

const unsigned char *FindPattern(const unsigned char *image, size_t size, const char *pattern, const char *mask)
{
    SoughtPattern sought = {pattern, mask, nullptr};
    FindPatterns(image, size, &sought, 1);
    return sought.found;
}
