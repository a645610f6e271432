/*
 * Reads the text in two passes over each block. NextEntity has ReadBlock run through the block to
 * its closing brace, which proves it complete and finds its class name; only then does NextPair
 * read the same stretch again with a cursor of its own. Both passes go through ReadToken and share
 * the m_key and m_value buffers.
 */
#include "map_parser.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "tier1/strtools.h"

namespace
{
const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool EndsBareWord(char c)
{
    return c == '\0' || IsSpace(c) || c == '{' || c == '}' || c == '"';
}
} // namespace

MapEntityReader::MapEntityReader(const char *text, FaultFn onFault, void *context)
    : m_cursor(text ? text : ""), m_line(1), m_pairCursor(nullptr), m_pairCursorLine(0), m_pairLine(0),
      m_onFault(onFault), m_context(context), m_faults(0), m_className(), m_key(), m_value()
{
    // The comparison stops at a terminator, so a text shorter than three bytes is not read past
    // its end.
    if (strncmp(m_cursor, kByteOrderMark, 3) == 0)
        m_cursor += 3;
}

// `out` is terminated only for TOKEN_TEXT. The end of the text is never stepped over, so reading
// there again gives TOKEN_END again.
MapEntityReader::Token MapEntityReader::ReadToken(const char *&cursor, int &line, int &start, char *out,
                                                  int outSize)
{
    while (IsSpace(*cursor))
        line += *cursor++ == '\n' ? 1 : 0;
    // Taken before the token is read: a quoted text that spans lines is reported at its opening
    // quote.
    start = line;
    int length = 0;
    // Overlong text is cut but still consumed: of a 200-character key, 127 characters are kept and
    // the cursor passes all 200.
    auto keep = [&](char c) {
        if (length < outSize - 1)
            out[length++] = c;
    };

    const char first = *cursor;
    if (first == '\0')
        return TOKEN_END;
    ++cursor;
    if (first == '{')
        return TOKEN_OPEN;
    if (first == '}')
        return TOKEN_CLOSE;
    if (first == '"')
    {
        while (*cursor != '"')
        {
            if (*cursor == '\0')
                return TOKEN_BAD;
            line += *cursor == '\n' ? 1 : 0;
            keep(*cursor++);
        }
        ++cursor;
    }
    else
    {
        keep(first);
        // The character that ends a bare word is left for the next read, so abc{ gives the text
        // abc and then an open brace.
        while (!EndsBareWord(*cursor))
            keep(*cursor++);
    }
    out[length] = '\0';
    return TOKEN_TEXT;
}

void MapEntityReader::Fault(int line, const char *format, ...)
{
    ++m_faults;
    if (!m_onFault)
        return;
    char text[256];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    m_onFault(m_context, line, text);
}

bool MapEntityReader::NextEntity()
{
    m_pairCursor = nullptr;
    m_className[0] = '\0';
    for (;;)
    {
        int line = 0;
        const Token token = ReadToken(m_cursor, m_line, line, m_value, kMaxValueLength);
        switch (token)
        {
        case TOKEN_END:
            return false;
        case TOKEN_BAD:
            Fault(line, "a quote is never closed; the rest of the map is skipped");
            m_cursor += strlen(m_cursor);
            return false;
        case TOKEN_CLOSE:
            Fault(line, "a stray \"}\" between blocks; skipped");
            break;
        case TOKEN_TEXT:
            Fault(line, "a stray \"%s\" between blocks; skipped", m_value);
            break;
        case TOKEN_OPEN:
            // After a faulty block the loop looks for the next one, unless the text is used up.
            if (ReadBlock(line))
                return true;
            if (!*m_cursor)
                return false;
            break;
        }
    }
}

bool MapEntityReader::ReadBlock(int openLine)
{
    // NextPair starts here, just after the opening brace, once the block has proved complete.
    const char *blockStart = m_cursor;
    const int blockLine = m_line;
    bool haveClassName = false;
    for (;;)
    {
        int keyLine = 0;
        int valueLine = 0;
        const Token key = ReadToken(m_cursor, m_line, keyLine, m_key, kMaxKeyLength);
        if (key == TOKEN_CLOSE)
            break;
        // A key that is not text stands in for the value too, so the switch below handles faults
        // in either place.
        const Token value = key == TOKEN_TEXT ? ReadToken(m_cursor, m_line, valueLine, m_value, kMaxValueLength) : key;
        if (value == TOKEN_TEXT)
        {
            // Later "classname" pairs do not replace the first, though NextPair still gives them.
            if (!haveClassName && V_stricmp(m_key, "classname") == 0)
            {
                V_strncpy(m_className, m_value, kMaxValueLength);
                haveClassName = true;
            }
            continue;
        }
        m_className[0] = '\0';
        switch (value)
        {
        case TOKEN_END:
            Fault(openLine, "the block opened here is never closed; skipped");
            break;
        case TOKEN_BAD:
            Fault(key == TOKEN_BAD ? keyLine : valueLine, "a quote is never closed; the rest of the map is skipped");
            m_cursor += strlen(m_cursor);
            break;
        // The brace just read closed the block, so there is nothing left to skip.
        case TOKEN_CLOSE:
            Fault(keyLine, "the key \"%s\" has no value; its block is skipped", m_key);
            break;
        default: // TOKEN_OPEN
            Fault(key == TOKEN_OPEN ? keyLine : valueLine, "a \"{\" inside a block; the block is skipped");
            // Two braces are open: the block's own and the one just met. In { "a" { "b" "c" } }
            // the first closing brace brings the depth to 1, the second to 0.
            SkipBlock(2);
            break;
        }
        return false;
    }
    m_pairCursor = blockStart;
    m_pairCursorLine = blockLine;
    return true;
}

void MapEntityReader::SkipBlock(int depth)
{
    while (depth > 0)
    {
        int line = 0;
        switch (ReadToken(m_cursor, m_line, line, m_value, kMaxValueLength))
        {
        case TOKEN_OPEN:
            ++depth;
            break;
        case TOKEN_CLOSE:
            --depth;
            break;
        case TOKEN_TEXT:
            break;
        // The block's fault has been reported already, so this ends quietly.
        case TOKEN_BAD:
            m_cursor += strlen(m_cursor);
            return;
        case TOKEN_END:
            return;
        }
    }
}

// The pointers lead into the reader's buffers and hold only until the next NextPair or NextEntity.
bool MapEntityReader::NextPair(const char **key, const char **value)
{
    int valueLine = 0;
    if (!m_pairCursor ||
        ReadToken(m_pairCursor, m_pairCursorLine, m_pairLine, m_key, kMaxKeyLength) != TOKEN_TEXT)
    {
        m_pairCursor = nullptr;
        return false;
    }
    // The result needs no check, as ReadBlock saw a text value after every key.
    ReadToken(m_pairCursor, m_pairCursorLine, valueLine, m_value, kMaxValueLength);
    *key = m_key;
    *value = m_value;
    return true;
}
