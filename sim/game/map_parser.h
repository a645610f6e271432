// Reads a map's entity string: blocks of key/value pairs, { "key" "value" ... }, one block per
// entity. Keys and values are quoted texts (no escapes) or bare words; a text longer than its
// buffer is cut. A byte-order mark before the text is skipped. Faults are handed to the
// reader's fault function with their line and skipped: a stray token between blocks (that
// token); a key without a value or a "{" inside a block (the whole block, to its closing
// brace); a block left open at the end of the text or a quote never closed (the rest).
#pragma once

class MapEntityReader
{
public:
    static const int kMaxKeyLength = 128;    // buffer sizes, terminator included
    static const int kMaxValueLength = 1024;

    // `line` counts from 1; `fault` is one line of text without a line break.
    typedef void (*FaultFn)(void *context, int line, const char *fault);

    // Null `text` reads as empty; null `onFault` skips faults without a word.
    explicit MapEntityReader(const char *text, FaultFn onFault = nullptr, void *context = nullptr);

    // Moves to the next complete block. False at the end of the text.
    bool NextEntity();
    // Faults met so far.
    int Faults() const { return m_faults; }
    // The current block's "classname" (the first one given), or "" when it has none.
    const char *ClassName() const { return m_className; }
    // The current block's pairs in order, "classname" included. False after the last.
    bool NextPair(const char **key, const char **value);
    // The line of the key NextPair gave last.
    int PairLine() const { return m_pairLine; }

private:
    enum Token
    {
        TOKEN_END,
        TOKEN_OPEN,
        TOKEN_CLOSE,
        TOKEN_TEXT,
        TOKEN_BAD, // an unterminated quote
    };
    // Reads the token at `cursor`, counting line breaks into `line`; `start` gets the line
    // the token starts on.
    static Token ReadToken(const char *&cursor, int &line, int &start, char *out, int outSize);

    void Fault(int line, const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    // Reads a complete block after its "{"; false (the fault reported) when it is not one.
    bool ReadBlock(int openLine);
    // After a fault inside a block: on to the brace that closes the block, `depth` deep.
    void SkipBlock(int depth);

    const char *m_cursor;
    int m_line;
    const char *m_pairCursor; // inside the current block, which is known to be complete
    int m_pairCursorLine;
    int m_pairLine;
    FaultFn m_onFault;
    void *m_context;
    int m_faults;
    char m_className[kMaxValueLength];
    char m_key[kMaxKeyLength];
    char m_value[kMaxValueLength];
};
