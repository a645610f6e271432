// V_StrSubst against a plain rewrite of the same text: the result, its cut and what it says
// about the cut must agree, and nothing is written outside the output buffer.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_files.h"
#include "plain_rewrite.h"
#include "tier1/strtools.h"

namespace
{
// As a C string sees it: up to the first zero.
std::string AsCString(const std::string &text)
{
    return std::string(text.c_str());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool caseSensitive = input.ConsumeBool();
    const int outLen = input.ConsumeIntegralInRange<int>(0, 1024);
    const std::string match = AsCString(input.ConsumeRandomLengthString(64));
    const std::string replacement = AsCString(input.ConsumeRandomLengthString(256));
    const std::string text = AsCString(input.ConsumeRemainingBytesAsString());

    // Exactly outLen bytes, so that AddressSanitizer sees a write past the end.
    std::unique_ptr<char[]> out(new char[outLen > 0 ? outLen : 1]);
    memset(out.get(), '#', outLen > 0 ? outLen : 1);
    const bool fits = V_StrSubst(text.c_str(), match.c_str(), replacement.c_str(), outLen > 0 ? out.get() : nullptr,
                                 outLen, caseSensitive);
    if (outLen <= 0)
    {
        if (fits)
            FuzzFail("no buffer, yet the result fits");
        return 0;
    }
    const std::string expected = PlainRewrite(text, match, replacement, caseSensitive);
    const size_t kept = expected.size() < static_cast<size_t>(outLen) ? expected.size() : static_cast<size_t>(outLen - 1);
    if (fits != (expected.size() == kept))
        FuzzFail("the result says it fits when it was cut, or the reverse");
    if (memcmp(out.get(), expected.data(), kept) != 0 || out[kept] != '\0')
        FuzzFail("the result is not the rewrite, cut to the buffer");
    return 0;
}
