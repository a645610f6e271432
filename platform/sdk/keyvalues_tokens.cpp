#include "keyvalues_tokens.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "tier0/dbg.h"

namespace
{
const int kMaxText = 1023;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool EndsBareText(char c)
{
    return IsSpace(c) || c == '"' || c == '{' || c == '}';
}

// The stored part of `length` bytes: up to the first terminator, at most 1023 characters.
int StoredLength(const char *text, int length, bool quoted)
{
    const int limit = length < kMaxText ? length : kMaxText;
    int stored = 0;
    while (stored < limit && text[stored] != '\0' && !(quoted && text[stored] == '\x7f'))
        ++stored;
    return stored;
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

void KeyValuesTokenizer::SkipSpaceAndComments()
{
    while (at_ < end_)
    {
        if (IsSpace(*at_))
        {
            line_ += *at_++ == '\n';
        }
        else if (*at_ == '/' && at_ + 1 < end_ && at_[1] == '/')
        {
            const char *lineEnd = static_cast<const char *>(memchr(at_, '\n', static_cast<size_t>(end_ - at_)));
            at_ = lineEnd ? lineEnd : end_;
        }
        else
        {
            return;
        }
    }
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
    const char *text = ++at_;
    while (at_ < end_ && *at_ != '"')
        line_ += *at_++ == '\n';
    const int length = static_cast<int>(at_ - text);
    if (at_ == end_)
        KeyValuesFault(fileName_, startLine, "quoted text has no closing quote; the rest of the file is its text");
    else
        ++at_;
    return Token{TOKEN_TEXT, text, StoredLength(text, length, true), startLine};
}

Token KeyValuesTokenizer::ScanBare()
{
    const char *text = at_;
    while (at_ < end_ && !EndsBareText(*at_))
        ++at_;
    const int length = static_cast<int>(at_ - text);
    if (length > kMaxText)
        KeyValuesFault(fileName_, line_, "bare text of %d characters cut to its first %d", length, kMaxText);
    return Token{TOKEN_TEXT, text, StoredLength(text, length, false), line_};
}
