// The tokens of the key-value text: braces, quoted text and bare text, with white space and
// "//" comments between them. Private to the SDK's key-value code.
#pragma once

enum TokenKind
{
    TOKEN_END, // end of the text
    TOKEN_OPEN,
    TOKEN_CLOSE,
    TOKEN_TEXT
};

struct Token
{
    TokenKind kind;
    // The text as it is stored (points into the buffer): at most 1023 characters, ending
    // before a zero character (or, quoted, a character 127).
    char *text;
    int length;
    int line; // where the token starts, from 1
    // text[length] is a zero, written over the byte after the text where that byte is no
    // longer needed: so the text can stay where it is. False for braces, and for bare text
    // followed directly by a quote or a brace.
    bool terminated;
};

// The zeros the tokenizer's text must be followed by: its scans read 16 bytes at a time and
// stop at a zero.
const int kTextPadding = 16;

class KeyValuesTokenizer
{
public:
    // Over `length` bytes at `text`, read as the file `fileName` (named in reports), followed
    // by kTextPadding zeros. The tokens' text ends in place (Token::terminated).
    KeyValuesTokenizer(char *text, int length, const char *fileName);

    Token Next();
    // The token Next will return, without taking it.
    Token Peek();

    const char *FileName() const { return fileName_; }

    // Reports a fault of the file at `line` on the console, naming the file and the line. A
    // file can hold a fault on every line, read again at every map start: after the first
    // kShownFaults the faults are only counted, until ReportUnshownFaults.
    void Fault(int line, const char *format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 3, 4)))
#endif
        ;
    // One line saying how many faults were counted and not shown, when there were any.
    void ReportUnshownFaults();

    static const int kShownFaults = 20;

private:
    Token Scan();
    void SkipSpaceAndComments();
    Token ScanQuoted();
    Token ScanBare();

    char *at_;
    char *end_;
    const char *fileName_;
    int line_ = 1;
    bool peeked_ = false;
    Token lookahead_ = {};
    int faults_ = 0;
};
