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
    // Where in `text` the one-pass scan looks first: two letters that few other places of an
    // entity string hold.
    size_t anchor;
};

// Applied in this order. Multiplayer props become plain ones that a player can carry; the
// drum and the cinder block become explosive drums.
constexpr Substitution kRewrite[] = {
    {"prop_physics_multiplayer", "prop_physics", 13},                                  // "mu"
    {"models/props_c17/oildrum001.mdl", "models/props_c17/oildrum001_explosive.mdl", 17}, // "oi"
    {"models/props_junk/CinderBlock01a.mdl", "models/props_c17/oildrum001_explosive.mdl", 18}, // "Ci"
};
const int kRewriteRows = sizeof(kRewrite) / sizeof(kRewrite[0]);

// A row as the one-pass rewrite uses it, worked out when the plug-in is built: the text with
// its letters in lower case and bit 5 where it holds a letter, for comparing sixteen
// characters at a time (the last sixteen ending where the text ends), and the replacement
// with room for storing it sixteen characters at a time.
const size_t kLongestText = 64;
const size_t kPaddedReplacement = 48;
struct ScanRow
{
    size_t length;
    size_t anchor;
    size_t replacementLength;
    char folded[kLongestText];
    char foldBits[kLongestText];
    char replacement[kPaddedReplacement];
};

constexpr ScanRow MakeScanRow(const Substitution &substitution)
{
    ScanRow row{};
    row.length = std::char_traits<char>::length(substitution.text);
    row.anchor = substitution.anchor;
    for (size_t i = 0; i < row.length; ++i)
    {
        const char c = substitution.text[i];
        const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
        row.folded[i] = letter ? static_cast<char>(c | 0x20) : c;
        row.foldBits[i] = letter ? 0x20 : 0;
    }
    row.replacementLength = std::char_traits<char>::length(substitution.replacement);
    for (size_t i = 0; i < row.replacementLength; ++i)
        row.replacement[i] = substitution.replacement[i];
    return row;
}

constexpr bool Scannable()
{
    for (const Substitution &substitution : kRewrite)
    {
        const size_t length = std::char_traits<char>::length(substitution.text);
        if (length < 16 || length > kLongestText || substitution.anchor + 2 > length ||
            std::char_traits<char>::length(substitution.replacement) > kPaddedReplacement)
            return false;
    }
    return true;
}
static_assert(Scannable(), "a row that the one-pass rewrite cannot take");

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

// The rewrite in one pass, writing ents from the map's first `length` characters and zeros
// behind its result; false when the result does not fit. No row's text overlaps another
// row's text or replacement, in either letter case, so each row finds in the output of the
// rows before it exactly the places it finds in the map's string, and while nothing is cut,
// one pass gives what the rows give one after another (the rewrite test and the benchmark
// compare the two).
//
// The scan tests sixteen places at a time for each row's two anchor letters, in either case
// (bit 5 set on both sides), and stores the same sixteen characters where they go in ents
// before it knows whether a match takes them back: the text between matches costs no copy
// of its own. Only where anchor letters stand is the whole text compared. While there is
// room in ents, stores run past what they mean to write; what lies beyond the result so far
// is written again or zeroed at the end.
class OnePassRewrite
{
public:
    OnePassRewrite(const char *in, size_t length) : in_(in), length_(length) {}

    bool Run()
    {
        // The scan's state in locals, held in registers.
        const char *from = in_;
        char *to = ents;
        for (const char *stop = from + 16 * Steps(0, 0); from != stop;)
        {
            const __m128i sixteen = Load(from);
            const int anchors = _mm_movemask_epi8(AnchorPlaces(sixteen, Load(from + 1)));
            Store(to, sixteen);
            from += 16;
            to += 16;
            if (anchors)
            {
                copied_ = static_cast<size_t>(from - in_);
                written_ = static_cast<size_t>(to - ents);
                ReplaceFirstMatch(copied_ - 16);
                from = in_ + copied_;
                to = ents + written_;
                stop = from + 16 * Steps(copied_, written_);
            }
        }
        size_t at = static_cast<size_t>(from - in_);
        const char *const in = in_;
        const size_t length = length_;
        copied_ = at;
        written_ = static_cast<size_t>(to - ents);
        // The rest place by place, with copies that check the room left.
        for (; at + 1 < length; ++at)
            for (const ScanRow &row : kScan.row)
                if ((in[at] | 0x20) == row.folded[row.anchor] && (in[at + 1] | 0x20) == row.folded[row.anchor + 1])
                    Replace(row, at);
        if (Append(in + copied_, length - copied_))
            memset(ents + written_, 0, sizeof(ents) - written_);
        return fits_;
    }

private:
    // How many steps of sixteen characters may follow from `at`: each reads 17 characters
    // inside the text and leaves room in ents for its sixteen and a replacement's stores.
    size_t Steps(size_t at, size_t written) const
    {
        const size_t text = length_ - at;
        const size_t room = MAX_MAP_ENTITIES - 1 - written;
        if (text < 17 || room < 16 + kPaddedReplacement)
            return 0;
        return 1 + std::min((text - 17) / 16, (room - 16 - kPaddedReplacement) / 16);
    }

    // The places among sixteen characters (`here`, and `next` from one place on) where the
    // row's anchor letters stand.
    static __m128i Hits(const ScanRow &row, __m128i here, __m128i next)
    {
        const __m128i fold = _mm_set1_epi8(0x20);
        return _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(here, fold), _mm_set1_epi8(row.folded[row.anchor])),
                             _mm_cmpeq_epi8(_mm_or_si128(next, fold), _mm_set1_epi8(row.folded[row.anchor + 1])));
    }

    // The places where any row's anchor letters stand.
    static __m128i AnchorPlaces(__m128i here, __m128i next)
    {
        __m128i places = _mm_setzero_si128();
#pragma GCC unroll 4
        for (const ScanRow &row : kScan.row)
            places = _mm_or_si128(places, Hits(row, here, next));
        return places;
    }

    // The first match among the anchor places of the sixteen from `at`, in the order of the
    // places so that matches come in the order they stand. Out of line: inlined, its constants
    // take the registers that the scan's loop needs.
    __attribute__((noinline)) void ReplaceFirstMatch(size_t at)
    {
        unsigned int rowPlaces[kRewriteRows];
        unsigned int places = 0;
#pragma GCC unroll 4
        for (int r = 0; r < kRewriteRows; ++r)
            places |= rowPlaces[r] = static_cast<unsigned int>(_mm_movemask_epi8(Hits(kScan.row[r], Load(in_ + at), Load(in_ + at + 1))));
        for (; places; places &= places - 1)
        {
            const unsigned int place = static_cast<unsigned int>(__builtin_ctz(places));
#pragma GCC unroll 4
            for (int r = 0; r < kRewriteRows; ++r)
                if (rowPlaces[r] >> place & 1 && Replace(kScan.row[r], at + place))
                    return;
        }
    }

    // Whether the row's text stands at `start`, whole inside the text: sixteen characters at a
    // time, letters with bit 5 set and other characters as they are.
    bool Matches(const ScanRow &row, size_t start) const
    {
        if (row.length > length_ - start)
            return false;
#pragma GCC unroll 4
        for (size_t offset = 0; offset < row.length; offset += 16)
        {
            const size_t from = offset + 16 <= row.length ? offset : row.length - 16;
            const __m128i text = _mm_or_si128(Load(in_ + start + from), Load(row.foldBits + from));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(text, Load(row.folded + from))) != 0xFFFF)
                return false;
        }
        return true;
    }

    // The row's anchor letters at `place`: when the whole text is there and begins after the
    // text replaced last, its replacement goes where the text would have gone, over whatever
    // of the text was stored already, and the map's text is taken up again after it.
    bool Replace(const ScanRow &row, size_t place)
    {
        if (place < row.anchor)
            return false;
        const size_t start = place - row.anchor;
        if (start < replaced_ || !Matches(row, start))
            return false;
        if (start < copied_)
            written_ -= copied_ - start;
        else
            Append(in_ + copied_, start - copied_);
        if (written_ + kPaddedReplacement <= MAX_MAP_ENTITIES - 1)
        {
#pragma GCC unroll 4
            for (size_t i = 0; i < row.replacementLength; i += 16)
                Store(ents + written_ + i, Load(row.replacement + i));
            written_ += row.replacementLength;
        }
        else
        {
            Append(row.replacement, row.replacementLength);
        }
        copied_ = replaced_ = start + row.length;
        return true;
    }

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
    size_t copied_ = 0;   // the map's text is in ents up to here
    size_t replaced_ = 0; // where the text replaced last ends
    size_t written_ = 0;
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
