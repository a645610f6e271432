#include "core/map_entities.h"

#include "tier1/strtools.h"

#include <string.h>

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
const Substitution kRewrite[] = {
    {"prop_physics_multiplayer", "prop_physics", 13},                                  // "mu"
    {"models/props_c17/oildrum001.mdl", "models/props_c17/oildrum001_explosive.mdl", 17}, // "oi"
    {"models/props_junk/CinderBlock01a.mdl", "models/props_c17/oildrum001_explosive.mdl", 18}, // "Ci"
};
const int kRewriteRows = sizeof(kRewrite) / sizeof(kRewrite[0]);

// The rewrite in one pass, writing ents from the map's first `length` characters; false when
// its result does not fit. No row's text overlaps another row's text or replacement, in
// either letter case, so each row finds in the output of the rows before it exactly the
// places it finds in the map's string, and while nothing is cut, one pass gives what the
// rows give one after another (the rewrite test and the benchmark compare the two).
//
// The scan tests sixteen places at a time for each row's two anchor letters, in either case
// (bit 5 set on both sides); only where they stand is the whole text compared, sixteen
// characters at a time, letters with bit 5 set and other characters as they are.
class OnePassRewrite
{
public:
    OnePassRewrite(const char *in, size_t length) : in_(in), length_(length)
    {
        for (int r = 0; r < kRewriteRows; ++r)
        {
            Row &row = rows_[r];
            row.text = kRewrite[r].text;
            row.length = strlen(row.text);
            row.replacement = kRewrite[r].replacement;
            row.replacementLength = strlen(row.replacement);
            row.anchor = kRewrite[r].anchor;
            for (size_t i = 0; i < row.length; ++i)
            {
                const char c = row.text[i];
                const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
                row.folded[i] = letter ? static_cast<char>(c | 0x20) : c;
                row.foldBits[i] = letter ? 0x20 : 0;
            }
            row.first = _mm_set1_epi8(row.folded[row.anchor]);
            row.second = _mm_set1_epi8(row.folded[row.anchor + 1]);
        }
    }

    bool Run()
    {
        const __m128i fold = _mm_set1_epi8(0x20);
        size_t at = 0;
        // Each step reads the 17 characters from `at`, all inside the text.
        for (; at + 17 <= length_; at += 16)
        {
            const __m128i here = _mm_or_si128(Load(in_ + at), fold);
            const __m128i next = _mm_or_si128(Load(in_ + at + 1), fold);
            __m128i any = _mm_setzero_si128();
#pragma GCC unroll 4
            for (const Row &row : rows_)
                any = _mm_or_si128(any, Hits(row, here, next));
            unsigned int places = static_cast<unsigned int>(_mm_movemask_epi8(any));
            // In the order of the places, so that matches come in the order they stand.
            for (; places; places &= places - 1)
            {
                const unsigned int place = static_cast<unsigned int>(__builtin_ctz(places));
                for (const Row &row : rows_)
                    if (static_cast<unsigned int>(_mm_movemask_epi8(Hits(row, here, next))) >> place & 1)
                        Candidate(row, at + place);
            }
        }
        for (; at + 1 < length_; ++at)
            for (const Row &row : rows_)
                if ((in_[at] | 0x20) == row.folded[row.anchor] && (in_[at + 1] | 0x20) == row.folded[row.anchor + 1])
                    Candidate(row, at);
        return Append(in_ + copied_, length_ - copied_);
    }

private:
    struct Row
    {
        const char *text;
        size_t length;
        const char *replacement;
        size_t replacementLength;
        size_t anchor;
        char folded[64];   // the text with its letters in lower case
        char foldBits[64]; // bit 5 where the text holds a letter
        __m128i first, second;
    };

    static __m128i Load(const char *at) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at)); }

    // The places among sixteen where the row's anchor letters stand.
    static __m128i Hits(const Row &row, __m128i here, __m128i next)
    {
        return _mm_and_si128(_mm_cmpeq_epi8(here, row.first), _mm_cmpeq_epi8(next, row.second));
    }

    // Whether the row's text stands at `start`, whole inside the text: sixteen characters at a
    // time, the last sixteen ending where the text ends.
    bool Matches(const Row &row, size_t start) const
    {
        if (row.length > length_ - start)
            return false;
        for (size_t offset = 0;; offset += 16)
        {
            if (offset + 16 > row.length)
                offset = row.length - 16;
            const __m128i text = _mm_or_si128(Load(in_ + start + offset), Load(row.foldBits + offset));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(text, Load(row.folded + offset))) != 0xFFFF)
                return false;
            if (offset + 16 == row.length)
                return true;
        }
    }

    // The row's anchor letters at `place`: a match when the whole text is there and begins
    // after the text replaced last.
    void Candidate(const Row &row, size_t place)
    {
        if (place < row.anchor)
            return;
        const size_t start = place - row.anchor;
        if (start < copied_ || !Matches(row, start))
            return;
        Append(in_ + copied_, start - copied_) && Append(row.replacement, row.replacementLength);
        copied_ = start + row.length;
    }

    bool Append(const char *text, size_t count)
    {
        if (!fits_ || count > MAX_MAP_ENTITIES - 1 - written_)
            return fits_ = false;
        memcpy(ents + written_, text, count);
        written_ += count;
        return true;
    }

    Row rows_[kRewriteRows];
    const char *in_;
    size_t length_;
    size_t copied_ = 0; // the map's text is in ents up to here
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
    memset(ents, 0, sizeof(ents));
    if (!rewrite)
    {
        V_strncpy(ents, mapEntities, MAX_MAP_ENTITIES);
        return;
    }
    const char *text = mapEntities ? mapEntities : "";
    if (OnePassRewrite(text, strnlen(text, MAX_MAP_ENTITIES - 1)).Run())
        return;
    memset(ents, 0, sizeof(ents));
    RewriteRowByRow(mapEntities);
}
