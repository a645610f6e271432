// The resolver's pattern scan against the plain scan it stands for: every candidate position
// in ascending order, every position of the pattern compared. Random images, one to six
// patterns looked for in one pass, masks with "?"; any difference is a failure. The image is
// a heap block of exactly its size, so a read past its end is AddressSanitizer's to report.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_files.h"
#include "gameaccess/pattern_scan.h"
#include "plain_scan.h"

struct Sought
{
    std::string mask;
    std::vector<char> pattern;
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    std::vector<Sought> sought(input.ConsumeIntegralInRange<size_t>(1, 6));
    for (Sought &s : sought)
    {
        const size_t length = input.ConsumeIntegralInRange<size_t>(0, 24);
        s.pattern.assign(length + 1, '\0');
        for (size_t i = 0; i < length; ++i)
        {
            // Mostly "x" and "?", now and then another character: any but "?" asks for the byte.
            const uint8_t kind = input.ConsumeIntegral<uint8_t>();
            s.mask += kind < 100 ? '?' : (kind < 250 ? 'x' : static_cast<char>('A' + kind % 26));
            s.pattern[i] = static_cast<char>(input.ConsumeIntegral<uint8_t>());
        }
    }
    // Some images hold some of the patterns, so that matches are found and not only misses:
    // pattern k where the image's first byte has bit k clear, at the image's byte k + 1.
    std::vector<unsigned char> bytes = input.ConsumeRemainingBytes<unsigned char>();
    for (size_t k = 0; k < sought.size() && !bytes.empty(); ++k)
    {
        if (bytes[0] >> k & 1)
            continue;
        const size_t at = bytes.size() > k + 1 ? bytes[k + 1] % bytes.size() : 0;
        for (size_t i = 0; i < sought[k].mask.size() && at + i < bytes.size(); ++i)
            if (sought[k].mask[i] != '?')
                bytes[at + i] = static_cast<unsigned char>(sought[k].pattern[i]);
    }
    std::unique_ptr<unsigned char[]> image(bytes.empty() ? nullptr : new unsigned char[bytes.size()]);
    if (!bytes.empty())
        memcpy(image.get(), bytes.data(), bytes.size());

    std::vector<SoughtPattern> patterns;
    for (const Sought &s : sought)
        patterns.push_back({s.pattern.data(), s.mask.c_str(), nullptr});
    FindPatterns(image.get(), bytes.size(), patterns.data(), patterns.size());
    for (size_t k = 0; k < sought.size(); ++k)
        if (patterns[k].found != PlainScan(image.get(), bytes.size(), sought[k].pattern.data(), sought[k].mask.c_str()))
            FuzzFail("the pattern scan and the plain scan disagree");
    const Sought &first = sought[0];
    if (FindPattern(image.get(), bytes.size(), first.pattern.data(), first.mask.c_str()) != patterns[0].found)
        FuzzFail("one pattern alone and the same among others found apart");
    return 0;
}
