#include "core/map_entities.h"

#include "tier1/strtools.h"

#include <stddef.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <emmintrin.h>

// Both buffers are static: half a megabyte each is too much for the stack of the server's
// main thread, wherever in its call chain a level starts.
char ents[MAX_MAP_ENTITIES + 1];

namespace
{
char rewriteBuffer[MAX_MAP_ENTITIES];

struct Substitution
{
    const char *text;
    const char *replacement;
    // Where in `text` the one-pass scan looks first: two characters that few other places of
    // an entity string hold.
    size_t anchor;
};

// Applied in this order. Multiplayer props become plain ones that a player can carry; the
// drum and the cinder block become explosive drums.
constexpr Substitution kRewrite[] = {
    {"prop_physics_multiplayer", "prop_physics", 13}, // "mu"
    // "1.": the explosive drum's name shares everything before it.
    {"models/props_c17/oildrum001.mdl", "models/props_c17/oildrum001_explosive.mdl", 26},
    {"models/props_junk/CinderBlock01a.mdl", "models/props_c17/oildrum001_explosive.mdl", 18}, // "Ci"
};
const int kRewriteRows = sizeof(kRewrite) / sizeof(kRewrite[0]);

// A row as the one-pass rewrite uses it, worked out when the plug-in is built. The scan
// compares and stores 48 characters whatever the row: the text's letters in lower case, with
// bit 5 where it holds a letter, then all bits set (which anything ORed with all bits set
// equals); the replacement followed by whatever the stores carry past it.
const size_t kPadded = 48;
struct ScanRow
{
    size_t length;
    size_t anchor;
    unsigned int anchorCharacters; // the two with bit 5 set, the first in the low byte
    size_t replacementLength;
    char folded[kPadded];
    char foldBits[kPadded];
    char replacement[kPadded];
};

constexpr unsigned int AnchorCharacters(const Substitution &substitution)
{
    return (static_cast<unsigned char>(substitution.text[substitution.anchor]) |
            static_cast<unsigned char>(substitution.text[substitution.anchor + 1]) << 8) |
           0x2020;
}

constexpr bool IsLetter(char c)
{
    return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
}

// Texts and replacements that fit the padded tables; anchor characters that are letters or
// have bit 5 set anyway, since the scan sets it on every character it tests; and no two rows
// with the same anchor characters, so that one row's stand at each place the scan finds.
constexpr bool Scannable()
{
    for (const Substitution &substitution : kRewrite)
    {
        const size_t length = std::char_traits<char>::length(substitution.text);
        if (length > kPadded || substitution.anchor + 2 > length ||
            std::char_traits<char>::length(substitution.replacement) > kPadded)
            return false;
        for (size_t i = substitution.anchor; i < substitution.anchor + 2; ++i)
            if (!IsLetter(substitution.text[i]) && !(substitution.text[i] & 0x20))
                return false;
        for (const Substitution &other : kRewrite)
            if (&other != &substitution && AnchorCharacters(other) == AnchorCharacters(substitution))
                return false;
    }
    return true;
}
static_assert(Scannable(), "a row that the one-pass rewrite cannot take");

constexpr ScanRow MakeScanRow(const Substitution &substitution)
{
    ScanRow row{};
    row.length = std::char_traits<char>::length(substitution.text);
    row.anchor = substitution.anchor;
    row.anchorCharacters = AnchorCharacters(substitution);
    for (size_t i = 0; i < kPadded; ++i)
    {
        const char c = i < row.length ? substitution.text[i] : '\xff';
        const bool letter = IsLetter(c);
        row.folded[i] = letter ? static_cast<char>(c | 0x20) : c;
        row.foldBits[i] = letter ? 0x20 : i < row.length ? 0 : '\xff';
    }
    row.replacementLength = std::char_traits<char>::length(substitution.replacement);
    for (size_t i = 0; i < row.replacementLength; ++i)
        row.replacement[i] = substitution.replacement[i];
    return row;
}

struct ScanRows
{
    ScanRow row[kRewriteRows];
};

constexpr ScanRows MakeScanRows()
{
    ScanRows rows{};
    for (int r = 0; r < kRewriteRows; ++r)
        rows.row[r] = MakeScanRow(kRewrite[r]);
    return rows;
}
constexpr ScanRows kScan = MakeScanRows();

__m128i Load(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

void Store(char *at, __m128i value)
{
    _mm_storeu_si128(reinterpret_cast<__m128i *>(at), value);
}

// The places among sixteen characters (`here`, and `next` from one place on) where the row's
// anchor characters stand, letters in either case: bit 5 set on both sides.
__m128i AnchorHits(const ScanRow &row, __m128i here, __m128i next)
{
    const __m128i fold = _mm_set1_epi8(0x20);
    return _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(here, fold), _mm_set1_epi8(row.folded[row.anchor])),
                         _mm_cmpeq_epi8(_mm_or_si128(next, fold), _mm_set1_epi8(row.folded[row.anchor + 1])));
}

// Whether the row's text stands in the 48 characters from `at`, whatever their letter case.
bool TextAt(const ScanRow &row, const char *at)
{
    __m128i same = _mm_set1_epi8(-1);
#pragma GCC unroll 3
    for (size_t offset = 0; offset < kPadded; offset += 16)
        same = _mm_and_si128(same, _mm_cmpeq_epi8(_mm_or_si128(Load(at + offset), Load(row.foldBits + offset)),
                                                  Load(row.folded + offset)));
    return _mm_movemask_epi8(same) == 0xFFFF;
}

// The rewrite in one pass, writing ents from the map's first `length` characters and zeros
// behind its result; false when the result does not fit. No row's text overlaps another
// row's text or replacement, in either letter case, so each row finds in the output of the
// rows before it exactly the places it finds in the map's string, and while nothing is cut,
// one pass gives what the rows give one after another (the rewrite test and the benchmark
// compare the two).
//
// The scan tests 32 places at a time for each row's two anchor characters and stores the
// same 32 characters where they go in ents before it knows whether a match takes them back:
// the text between matches costs no copy of its own. Only where anchor characters stand is
// the whole text compared. While there is room, stores run past what they mean to write;
// what lies beyond the result so far is written again or zeroed at the end. The last
// characters, and the rest once ents has no room for such stores, go place by place with
// copies that check the room left.
class OnePassRewrite
{
public:
    OnePassRewrite(const char *in, size_t length) : in_(in), length_(length) {}

    bool Run()
    {
        // The scan's state in locals, held in registers.
        const char *from = in_;
        char *to = ents;
        for (const char *stop = in_ + StepsEnd(0, 0); from != stop;)
        {
            const __m128i first = Load(from);
            const __m128i second = Load(from + 16);
            const unsigned int places = Places(AnchorPlaces(first, Load(from + 1))) |
                                        Places(AnchorPlaces(second, Load(from + 17))) << 16;
            Store(to, first);
            Store(to + 16, second);
            if (places && ReplaceFirstMatch(static_cast<size_t>(from - in_), static_cast<size_t>(to - ents), places))
            {
                from = in_ + copied_;
                to = ents + written_;
                stop = in_ + StepsEnd(copied_, written_);
                continue;
            }
            from += kStep;
            to += kStep;
        }
        copied_ = static_cast<size_t>(from - in_);
        written_ = static_cast<size_t>(to - ents);
        return RunTheRest();
    }

private:
    static const size_t kStep = 32;

    // Where the steps of 32 places from `at` end: each reads the 48 characters from its last
    // place's text on, all inside the text, and leaves room in ents for its 32 and a
    // replacement's stores.
    size_t StepsEnd(size_t at, size_t written) const
    {
        const size_t text = length_ - at;
        const size_t room = MAX_MAP_ENTITIES - 1 - written;
        if (text < kStep + kPadded || room < kStep + kPadded)
            return at;
        return at + kStep * (1 + std::min(text - kStep - kPadded, room - kStep - kPadded) / kStep);
    }

    // The places among sixteen characters (`here`, and `next` from one place on) where any
    // row's anchor characters stand.
    static __m128i AnchorPlaces(__m128i here, __m128i next)
    {
        __m128i places = _mm_setzero_si128();
#pragma GCC unroll 4
        for (const ScanRow &row : kScan.row)
            places = _mm_or_si128(places, AnchorHits(row, here, next));
        return places;
    }

    static unsigned int Places(__m128i sixteen) { return static_cast<unsigned int>(_mm_movemask_epi8(sixteen)); }

    // The row whose anchor characters stand at `place`, where some row's do; without a branch,
    // which the row would be hard to foretell.
    const ScanRow &RowAt(size_t place) const
    {
        const unsigned int characters =
            (static_cast<unsigned char>(in_[place]) | static_cast<unsigned char>(in_[place + 1]) << 8) | 0x2020;
        int r = 0;
#pragma GCC unroll 4
        for (int other = 1; other < kRewriteRows; ++other)
            r += other * (characters == kScan.row[other].anchorCharacters);
        return kScan.row[r];
    }

    // The first of the rows' texts whose anchor characters stand at one of `places` (bits for
    // the 32 places from `at`, stored in ents from `written`), whole and after the text
    // replaced last, replaced; false when there is none. In the order of the places, so that
    // matches come in the order they stand.
    bool ReplaceFirstMatch(size_t at, size_t written, unsigned int places)
    {
        for (; places; places &= places - 1)
        {
            const unsigned int place = static_cast<unsigned int>(__builtin_ctz(places));
            const ScanRow &row = RowAt(at + place);
            const size_t start = at + place - row.anchor;
            if (at + place < row.anchor || start < replaced_ || !TextAt(row, in_ + start))
                continue;
            // Where the text begins in ents, before or after `written`, the replacement goes.
            written += start - at;
#pragma GCC unroll 3
            for (size_t offset = 0; offset < kPadded; offset += 16)
                Store(ents + written + offset, Load(row.replacement + offset));
            written_ = written + row.replacementLength;
            copied_ = replaced_ = start + row.length;
            return true;
        }
        return false;
    }

    // From `at` on place by place, each text compared character by character and each copy
    // checked against the room left; then the text's end and the zeros.
    bool RunTheRest()
    {
        for (size_t at = copied_; at + 1 < length_; ++at)
            for (const ScanRow &row : kScan.row)
                if ((in_[at] | 0x20) == row.folded[row.anchor] && (in_[at + 1] | 0x20) == row.folded[row.anchor + 1] &&
                    at >= row.anchor && at - row.anchor >= replaced_ && WholeTextAt(row, at - row.anchor))
                {
                    const size_t start = at - row.anchor;
                    if (start < copied_)
                        written_ -= copied_ - start;
                    else
                        Append(in_ + copied_, start - copied_);
                    Append(row.replacement, row.replacementLength);
                    copied_ = replaced_ = start + row.length;
                }
        if (!Append(in_ + copied_, length_ - copied_))
            return false;
        memset(ents + written_, 0, sizeof(ents) - written_);
        return true;
    }

    bool WholeTextAt(const ScanRow &row, size_t start) const
    {
        if (row.length > length_ - start)
            return false;
        for (size_t i = 0; i < row.length; ++i)
            if ((in_[start + i] | row.foldBits[i]) != row.folded[i])
                return false;
        return true;
    }

    // Copies `count` characters to the end of what ents holds; false, now and from then on,
    // when they do not fit.
    bool Append(const char *text, size_t count)
    {
        if (!fits_ || count > MAX_MAP_ENTITIES - 1 - written_)
            return fits_ = false;
        memcpy(ents + written_, text, count);
        written_ += count;
        return true;
    }

    const char *in_;
    size_t length_;
    size_t copied_ = 0; // the map's text is in ents up to here
    size_t written_ = 0;
    size_t replaced_ = 0; // where the text replaced last ends
    bool fits_ = true;
};

// The rows one after another, each cut to fit on its own: what a result too long for ents
// needs.
void RewriteRowByRow(const char *mapEntities)
{
    V_strncpy(rewriteBuffer, mapEntities, sizeof(rewriteBuffer));
    for (int row = 0; row < kRewriteRows; ++row)
    {
        // A result cut to fit is what the game gets; nothing more is done about it.
        V_StrSubst(rewriteBuffer, kRewrite[row].text, kRewrite[row].replacement, ents, MAX_MAP_ENTITIES);
        if (row + 1 < kRewriteRows)
            V_strncpy(rewriteBuffer, ents, sizeof(rewriteBuffer));
    }
}
} // namespace

void CopyMapEntities(const char *mapEntities, bool rewrite)
{
    if (rewrite)
    {
        const char *text = mapEntities ? mapEntities : "";
        if (OnePassRewrite(text, strnlen(text, MAX_MAP_ENTITIES - 1)).Run())
            return;
    }
    memset(ents, 0, sizeof(ents));
    if (rewrite)
        RewriteRowByRow(mapEntities);
    else
        V_strncpy(ents, mapEntities, MAX_MAP_ENTITIES);
}
