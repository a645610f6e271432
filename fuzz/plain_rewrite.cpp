/*
 * Scans the text once, copying characters that start no match and substituting where one does.
 */
#include "plain_rewrite.h"

namespace
{
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool MatchesAt(const std::string &text, size_t at, const std::string &match, bool caseSensitive)
{
    // Without the empty test, PlainRewrite would advance by zero forever; `at` may not exceed the
    // text's size, or the subtraction wraps.
    if (match.empty() || text.size() - at < match.size())
        return false;
    for (size_t i = 0; i < match.size(); ++i)
        if (caseSensitive ? text[at + i] != match[i] : Lower(text[at + i]) != Lower(match[i]))
            return false;
    return true;
}
} // namespace

std::string PlainRewrite(const std::string &text, const std::string &match, const std::string &replacement,
                         bool caseSensitive)
{
    std::string result;
    for (size_t at = 0; at < text.size();)
    {
        if (MatchesAt(text, at, match, caseSensitive))
        {
            result += replacement;
            // Rewriting aa to b in aaa gives ba: the scan resumes at 2.
            at += match.size();
        }
        else
            result += text[at++];
    }
    return result;
}
