#include "map_parser.h"

#include "tier1/strtools.h"

namespace
{
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool EndsBareWord(char c)
{
    return c == '\0' || IsSpace(c) || c == '{' || c == '}' || c == '"';
}
} // namespace

MapEntityReader::MapEntityReader(const char *text)
    : m_cursor(text ? text : ""), m_pairCursor(nullptr), m_faulted(false), m_className(), m_key(), m_value()
{
}

MapEntityReader::Token MapEntityReader::ReadToken(const char *&cursor, char *out, int outSize)
{
    while (IsSpace(*cursor))
        ++cursor;
    int length = 0;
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
            keep(*cursor++);
        }
        ++cursor;
    }
    else
    {
        keep(first);
        while (!EndsBareWord(*cursor))
            keep(*cursor++);
    }
    out[length] = '\0';
    return TOKEN_TEXT;
}

bool MapEntityReader::NextEntity()
{
    if (m_faulted)
        return false;
    m_pairCursor = nullptr;
    m_className[0] = '\0';

    const Token opening = ReadToken(m_cursor, m_value, kMaxValueLength);
    if (opening == TOKEN_END)
        return false;
    if (opening != TOKEN_OPEN)
    {
        m_faulted = true;
        return false;
    }

    const char *blockStart = m_cursor;
    bool haveClassName = false;
    for (;;)
    {
        const Token key = ReadToken(m_cursor, m_key, kMaxKeyLength);
        if (key == TOKEN_CLOSE)
            break;
        const Token value = key == TOKEN_TEXT ? ReadToken(m_cursor, m_value, kMaxValueLength) : TOKEN_BAD;
        if (value != TOKEN_TEXT)
        {
            m_faulted = true;
            m_className[0] = '\0';
            return false;
        }
        if (!haveClassName && V_stricmp(m_key, "classname") == 0)
        {
            V_strncpy(m_className, m_value, kMaxValueLength);
            haveClassName = true;
        }
    }
    m_pairCursor = blockStart;
    return true;
}

bool MapEntityReader::NextPair(const char **key, const char **value)
{
    if (!m_pairCursor || ReadToken(m_pairCursor, m_key, kMaxKeyLength) != TOKEN_TEXT)
    {
        m_pairCursor = nullptr;
        return false;
    }
    ReadToken(m_pairCursor, m_value, kMaxValueLength);
    *key = m_key;
    *value = m_value;
    return true;
}
