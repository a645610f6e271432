// The oracle of the rewriting fuzzers: every occurrence of `match` in `text` replaced, left to
// right, going on after each replacement, written the plainest way. An empty `match` is
// nowhere. Without `caseSensitive` ASCII letters match either case.
#pragma once

#include <string>

std::string PlainRewrite(const std::string &text, const std::string &match, const std::string &replacement,
                         bool caseSensitive);
