#include "keyvalues_tokens.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <emmintrin.h>

#include "tier0/dbg.h"

namespace
{
const int kMaxText = 1023;

// The scans look at 16 bytes at a time (SSE2): the reader visits every byte of the file, and
// one vector test per 16 bytes is cheaper than a test per byte. Each mask has bit i set when
// byte i of the 16 ends the scan; the text is followed by 16 zeros, so a load never passes
// the buffer's end.
typedef __m128i Bytes;

Bytes Load(const char *at)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
}

Bytes Equal(Bytes bytes, char c)
{
    return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
}

unsigned Mask(Bytes set)
{
    return static_cast<unsigned>(_mm_movemask_epi8(set));
}

// White space: tab, line feed, vertical tab, form feed and carriage return (9 to 13), space.
bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

Bytes Spaces(Bytes bytes)
{
    const Bytes offset = _mm_sub_epi8(bytes, _mm_set1_epi8('\t'));
    const Bytes control = _mm_cmpeq_epi8(_mm_min_epu8(offset, _mm_set1_epi8('\r' - '\t')), offset);
    return _mm_or_si128(control, Equal(bytes, ' '));
}

// Bare text ends at white space, a double quote or a brace; its stored part at a zero.
unsigned StopsBare(const char *at)
{
    const Bytes bytes = Load(at);
    const Bytes ends = _mm_or_si128(_mm_or_si128(Equal(bytes, '"'), Equal(bytes, '{')),
                                    _mm_or_si128(Equal(bytes, '}'), Equal(bytes, '\0')));
    return Mask(_mm_or_si128(Spaces(bytes), ends));
}

// Quoted text ends at a double quote; its stored part at a zero or a 127; lines are counted.
unsigned StopsQuoted(const char *at)
{
    const Bytes bytes = Load(at);
    return Mask(_mm_or_si128(_mm_or_si128(Equal(bytes, '"'), Equal(bytes, '\0')),
                             _mm_or_si128(Equal(bytes, '\x7f'), Equal(bytes, '\n'))));
}

// The first byte from `at` on that `stops` marks.
char *FirstStop(char *at, unsigned (*stops)(const char *))
{
    for (;; at += 16)
        if (const unsigned mask = stops(at))
            return at + __builtin_ctz(mask);
}

// The stored length of text from `text` to `end` whose first terminator is at `terminator`
// (null: none): up to that terminator, at most 1023 characters.
int StoredLength(const char *text, const char *end, const char *terminator)
{
    const long length = (terminator ? terminator : end) - text;
    return static_cast<int>(length < kMaxText ? length : kMaxText);
}
} // namespace

KeyValuesTokenizer::KeyValuesTokenizer(char *text, int length, const char *fileName)
    : at_(text), end_(text + (length > 0 ? length : 0)), fileName_(fileName)
{
}

void KeyValuesTokenizer::Fault(int line, const char *format, ...)
{
    if (faults_++ >= kShownFaults)
        return;
    char message[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    message[sizeof(message) - 1] = '\0';
    Warning("KeyValues: %s, line %d: %s\n", fileName_, line, message);
}

void KeyValuesTokenizer::ReportUnshownFaults()
{
    if (faults_ > kShownFaults)
        Warning("KeyValues: %s: %d more faults found, not shown\n", fileName_, faults_ - kShownFaults);
}

Token KeyValuesTokenizer::Next()
{
    if (!peeked_)
        return Scan();
    peeked_ = false;
    return lookahead_;
}

Token KeyValuesTokenizer::Peek()
{
    if (!peeked_)
    {
        lookahead_ = Scan();
        peeked_ = true;
    }
    return lookahead_;
}

void KeyValuesTokenizer::SkipSpaceAndComments()
{
    char *at = at_;
    int line = line_;
    for (;;)
    {
        // A run of white space, 16 bytes at a time, counting its line breaks.
        int run;
        do
        {
            const Bytes bytes = Load(at);
            run = __builtin_ctz(~Mask(Spaces(bytes))); // 16 when all are white space
            for (unsigned breaks = Mask(Equal(bytes, '\n')) & ((1u << run) - 1); breaks; breaks &= breaks - 1)
                ++line;
            at += run;
        } while (run == 16);
        if (at[0] != '/' || at[1] != '/' || at == end_)
            break;
        char *lineEnd = static_cast<char *>(memchr(at, '\n', static_cast<size_t>(end_ - at)));
        at = lineEnd ? lineEnd : end_;
    }
    at_ = at;
    line_ = line;
}

Token KeyValuesTokenizer::Scan()
{
    SkipSpaceAndComments();
    if (at_ == end_)
        return Token{TOKEN_END, at_, 0, line_, false};
    switch (*at_)
    {
    case '{':
        return Token{TOKEN_OPEN, at_++, 1, line_, false};
    case '}':
        return Token{TOKEN_CLOSE, at_++, 1, line_, false};
    case '"':
        return ScanQuoted();
    default:
        return ScanBare();
    }
}

Token KeyValuesTokenizer::ScanQuoted()
{
    const int startLine = line_;
    char *text = at_ + 1;
    char *at = text;
    const char *terminator = nullptr;
    for (;;)
    {
        at = FirstStop(at, StopsQuoted);
        if (at == end_ || *at == '"')
            break;
        if (*at == '\n')
            ++line_;
        else if (!terminator)
            terminator = at;
        ++at;
    }
    at_ = at == end_ ? at : at + 1;
    if (at == end_)
        Fault(startLine, "quoted text has no closing quote; the rest of the file is its text");
    // The zero goes inside the text or over its closing quote, both read already.
    const int length = StoredLength(text, at, terminator);
    text[length] = '\0';
    return Token{TOKEN_TEXT, text, length, startLine, true};
}

Token KeyValuesTokenizer::ScanBare()
{
    const int startLine = line_;
    char *text = at_;
    char *at = text;
    const char *terminator = nullptr;
    for (;;)
    {
        at = FirstStop(at, StopsBare);
        if (at == end_ || *at != '\0')
            break;
        if (!terminator)
            terminator = at;
        ++at;
    }
    at_ = at;
    if (at - text > kMaxText)
        Fault(line_, "bare text of %d characters cut to its first %d", static_cast<int>(at - text), kMaxText);
    const int length = StoredLength(text, at, terminator);
    bool terminated = true;
    if (text + length < at || *at == '\0')
        text[length] = '\0';
    else if (IsSpace(*at))
    {
        // The white space after the text is taken with it, and gives way to the zero.
        line_ += *at == '\n';
        *at_++ = '\0';
    }
    else
        terminated = false; // a quote or a brace, the next token
    return Token{TOKEN_TEXT, text, length, startLine, terminated};
}
