// The resolver's pattern scan against the plain scan it stands for: every candidate position
// in ascending order, every position of the pattern compared. Random images, patterns and
// masks with "?"; any difference is a failure. The image is a heap block of exactly its size,
// so a read past its end is AddressSanitizer's to report.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_files.h"
#include "gameaccess/pattern_scan.h"

namespace
{
const unsigned char *PlainScan(const unsigned char *image, size_t size, const char *pattern, const char *mask)
{
    const size_t length = strlen(mask);
    if (!image || size == 0 || size < length)
        return nullptr;
    for (size_t at = 0; at + length <= size; ++at)
    {
        size_t i = 0;
        while (i < length && (mask[i] == '?' || image[at + i] == static_cast<unsigned char>(pattern[i])))
            ++i;
        if (i == length)
            return image + at;
    }
    return nullptr;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const size_t length = input.ConsumeIntegralInRange<size_t>(0, 24);
    std::string mask;
    std::vector<char> pattern(length + 1, '\0');
    for (size_t i = 0; i < length; ++i)
    {
        // Mostly "x" and "?", now and then another character: any but "?" asks for the byte.
        const uint8_t kind = input.ConsumeIntegral<uint8_t>();
        mask += kind < 100 ? '?' : (kind < 250 ? 'x' : static_cast<char>('A' + kind % 26));
        pattern[i] = static_cast<char>(input.ConsumeIntegral<uint8_t>());
    }
    // Some images hold the pattern, so that matches are found and not only misses.
    std::vector<unsigned char> bytes = input.ConsumeRemainingBytes<unsigned char>();
    if (!bytes.empty() && length > 0 && bytes[0] % 2 == 0)
    {
        const size_t at = bytes.size() > 1 ? bytes[1] % bytes.size() : 0;
        for (size_t i = 0; i < length && at + i < bytes.size(); ++i)
            if (mask[i] != '?')
                bytes[at + i] = static_cast<unsigned char>(pattern[i]);
    }
    std::unique_ptr<unsigned char[]> image(bytes.empty() ? nullptr : new unsigned char[bytes.size()]);
    if (!bytes.empty())
        memcpy(image.get(), bytes.data(), bytes.size());

    const unsigned char *fast = FindPattern(image.get(), bytes.size(), pattern.data(), mask.c_str());
    const unsigned char *plain = PlainScan(image.get(), bytes.size(), pattern.data(), mask.c_str());
    if (fast != plain)
        FuzzFail("the pattern scan and the plain scan disagree");
    return 0;
}
