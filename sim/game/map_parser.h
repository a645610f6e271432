// Reads a map's entity string: blocks of key/value pairs, { "key" "value" ... }, one block per
// entity. Keys and values are quoted texts (no escapes) or bare words; a text longer than its
// buffer is cut. A fault ends the reading: a block left open, a key without a value, an
// unterminated quote, a "{" inside a block, or anything but a block at the top level. The
// blocks before the fault stand; the faulty block and everything after it are not read.
#pragma once

class MapEntityReader
{
public:
    static const int kMaxKeyLength = 128;    // buffer sizes, terminator included
    static const int kMaxValueLength = 1024;

    explicit MapEntityReader(const char *text); // null reads as empty

    // Moves to the next complete block. False at the end of the text or at a fault.
    bool NextEntity();
    bool Faulted() const { return m_faulted; }
    // The current block's "classname" (the first one given), or "" when it has none.
    const char *ClassName() const { return m_className; }
    // The current block's pairs in order, "classname" included. False after the last.
    bool NextPair(const char **key, const char **value);

private:
    enum Token
    {
        TOKEN_END,
        TOKEN_OPEN,
        TOKEN_CLOSE,
        TOKEN_TEXT,
        TOKEN_BAD, // an unterminated quote
    };
    static Token ReadToken(const char *&cursor, char *out, int outSize);

    const char *m_cursor;
    const char *m_pairCursor; // inside the current block, which is known to be complete
    bool m_faulted;
    char m_className[kMaxValueLength];
    char m_key[kMaxKeyLength];
    char m_value[kMaxValueLength];
};
