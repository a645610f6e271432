#include "keyvalues_tokens.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "tier0/dbg.h"

namespace
{
const int kMaxText = 1023;

// What a byte is to the tokenizer, looked up once per byte: the reader visits every byte of
// the file, and one table test per byte is cheaper than a chain of comparisons or a library
// search per token.
enum CharClass : unsigned char
{
    CHAR_SPACE = 1,        // white space between tokens
    CHAR_STOPS_BARE = 2,   // ends bare text (white space, a double quote, a brace) or its stored part (zero)
    CHAR_STOPS_QUOTED = 4  // ends quoted text (a double quote), its stored part (zero, 127) or a line
};

struct CharClasses
{
    unsigned char of[256] = {};

    constexpr CharClasses()
    {
        const char spaces[] = {' ', '\t', '\n', '\r', '\v', '\f'};
        for (char c : spaces)
            of[static_cast<unsigned char>(c)] = CHAR_SPACE | CHAR_STOPS_BARE;
        const char endsBare[] = {'"', '{', '}', '\0'};
        for (char c : endsBare)
            of[static_cast<unsigned char>(c)] |= CHAR_STOPS_BARE;
        const char stopsQuoted[] = {'"', '\0', '\x7f', '\n'};
        for (char c : stopsQuoted)
            of[static_cast<unsigned char>(c)] |= CHAR_STOPS_QUOTED;
    }
};
constexpr CharClasses kClasses;

bool Is(char c, CharClass charClass)
{
    return (kClasses.of[static_cast<unsigned char>(c)] & charClass) != 0;
}

// The stored length of text from `text` to `end` whose first terminator is at `terminator`
// (null: none): up to that terminator, at most 1023 characters.
int StoredLength(const char *text, const char *end, const char *terminator)
{
    const long length = (terminator ? terminator : end) - text;
    return static_cast<int>(length < kMaxText ? length : kMaxText);
}
} // namespace

void KeyValuesFault(const char *fileName, int line, const char *format, ...)
{
    char message[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    message[sizeof(message) - 1] = '\0';
    Warning("KeyValues: %s, line %d: %s\n", fileName, line, message);
}

KeyValuesTokenizer::KeyValuesTokenizer(const char *text, int length, const char *fileName)
    : at_(text), end_(text + (length > 0 ? length : 0)), fileName_(fileName)
{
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

// The scans below stop at the zero after the text without testing for its end at every byte.
void KeyValuesTokenizer::SkipSpaceAndComments()
{
    const char *at = at_;
    int line = line_;
    for (;;)
    {
        while (Is(*at, CHAR_SPACE))
            line += *at++ == '\n';
        if (at[0] != '/' || at[1] != '/' || at == end_)
            break;
        const char *lineEnd = static_cast<const char *>(memchr(at, '\n', static_cast<size_t>(end_ - at)));
        at = lineEnd ? lineEnd : end_;
    }
    at_ = at;
    line_ = line;
}

Token KeyValuesTokenizer::Scan()
{
    SkipSpaceAndComments();
    if (at_ == end_)
        return Token{TOKEN_END, at_, 0, line_};
    switch (*at_)
    {
    case '{':
        return Token{TOKEN_OPEN, at_++, 1, line_};
    case '}':
        return Token{TOKEN_CLOSE, at_++, 1, line_};
    case '"':
        return ScanQuoted();
    default:
        return ScanBare();
    }
}

Token KeyValuesTokenizer::ScanQuoted()
{
    const int startLine = line_;
    const char *text = at_ + 1;
    const char *at = text;
    const char *terminator = nullptr;
    for (;;)
    {
        while (!Is(*at, CHAR_STOPS_QUOTED))
            ++at;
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
        KeyValuesFault(fileName_, startLine, "quoted text has no closing quote; the rest of the file is its text");
    return Token{TOKEN_TEXT, text, StoredLength(text, at, terminator), startLine};
}

Token KeyValuesTokenizer::ScanBare()
{
    const char *text = at_;
    const char *at = text;
    const char *terminator = nullptr;
    for (;;)
    {
        while (!Is(*at, CHAR_STOPS_BARE))
            ++at;
        if (at == end_ || *at != '\0')
            break;
        if (!terminator)
            terminator = at;
        ++at;
    }
    at_ = at;
    const int length = static_cast<int>(at - text);
    if (length > kMaxText)
        KeyValuesFault(fileName_, line_, "bare text of %d characters cut to its first %d", length, kMaxText);
    return Token{TOKEN_TEXT, text, StoredLength(text, at, terminator), line_};
}
