// Windows pattern scan: both of the resolver's patterns over a real 32-bit x86 image (a system
// DLL of the machine's Wine installation, read into memory), in one pass as the resolver does
// it, against memchr over the same bytes. The scan's answers are checked against the plain
// candidate-by-candidate scan, on the image as it is and with each pattern planted in a copy
// of it.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "gameaccess/pattern_scan.h"
#include "paired_figures.h"
#include "plain_scan.h"

namespace
{
// The resolver's two patterns, as its table holds them.
const char *const kPatterns[] = {
    "\x56\x8B\x74\x24\x0C\x83\xFE\xFF\x57\x8B\x7C\x24\x0C\x74\x25\x8B",
    "\x8B\x44\x24\x04\x85\xC0\x74\x0E\x05\x48\x01\x00\x00\x89\x44\x24",
};
const size_t kPatternCount = sizeof kPatterns / sizeof kPatterns[0];
const char kMask[] = "xxxxxxxxxxxxxxxx";

// Both patterns looked for in one pass, as the resolver does.
void ScanForBoth(const std::vector<unsigned char> &image, SoughtPattern (&sought)[kPatternCount])
{
    for (size_t i = 0; i < kPatternCount; ++i)
        sought[i] = {kPatterns[i], kMask, nullptr};
    FindPatterns(image.data(), image.size(), sought, kPatternCount);
}

// The image: QUORVEL_BENCH_IMAGE names it, or the first of these that exists.
const char *const kImages[] = {
    "/usr/lib/i386-linux-gnu/wine/i386-windows/shell32.dll",
    "/usr/lib/i386-linux-gnu/wine/i386-windows/user32.dll",
    "/usr/lib/i386-linux-gnu/wine/i386-windows/kernelbase.dll",
};

struct Image
{
    std::string path;
    std::vector<unsigned char> bytes;
};

const Image &TheImage()
{
    static const Image image = [] {
        Image read;
        std::vector<std::string> paths;
        if (const char *given = getenv("QUORVEL_BENCH_IMAGE"))
            paths.push_back(given);
        paths.insert(paths.end(), std::begin(kImages), std::end(kImages));
        for (const std::string &path : paths)
        {
            FILE *file = fopen(path.c_str(), "rb");
            if (!file)
                continue;
            unsigned char chunk[65536];
            size_t got;
            while ((got = fread(chunk, 1, sizeof chunk, file)) > 0)
                read.bytes.insert(read.bytes.end(), chunk, chunk + got);
            fclose(file);
            read.path = path;
            break;
        }
        return read;
    }();
    return image;
}

// The first disagreement with the plain scan, or the empty text.
std::string CheckScan(const std::vector<unsigned char> &image)
{
    SoughtPattern sought[kPatternCount];
    ScanForBoth(image, sought);
    for (size_t i = 0; i < kPatternCount; ++i)
        if (sought[i].found != PlainScan(image.data(), image.size(), kPatterns[i], kMask))
            return "the scan found another address than the plain scan";
    return std::string();
}

std::string CheckAgainstPlainScan(const std::vector<unsigned char> &image)
{
    std::string fault = CheckScan(image);
    // Planted three quarters in, so that both scans have something to find.
    std::vector<unsigned char> planted = image;
    for (size_t i = 0; i < kPatternCount; ++i)
        memcpy(planted.data() + planted.size() / 4 * 3 + i * 64, kPatterns[i], 16);
    if (fault.empty())
        fault = CheckScan(planted);
    return fault;
}

const Image *ImageOrSkip(benchmark::State &state)
{
    const Image &image = TheImage();
    if (image.bytes.empty())
    {
        state.SkipWithError("no Wine system DLL found (set QUORVEL_BENCH_IMAGE)");
        return nullptr;
    }
    return &image;
}

void PatternScan(benchmark::State &state)
{
    const Image *image = ImageOrSkip(state);
    if (!image)
        return;
    const std::string fault = CheckAgainstPlainScan(image->bytes);
    if (!fault.empty())
    {
        state.SkipWithError(fault.c_str());
        return;
    }
    SoughtPattern sought[kPatternCount];
    for (auto _ : state)
    {
        ScanForBoth(image->bytes, sought);
        benchmark::DoNotOptimize(sought);
    }
    state.SetLabel(image->path);
}

// The least frequent byte value of the image; memchr for it visits the image from end to end
// (a value that occurs nowhere, when there is one).
unsigned char RarestByte(const std::vector<unsigned char> &image)
{
    size_t counts[256] = {};
    for (unsigned char c : image)
        ++counts[c];
    unsigned char rarest = 0;
    for (int value = 1; value < 256; ++value)
        if (counts[value] < counts[rarest])
            rarest = static_cast<unsigned char>(value);
    return rarest;
}

// memchr through the whole image, taking up again after each occurrence.
size_t CountWithMemchr(const unsigned char *image, size_t size, unsigned char value)
{
    size_t count = 0;
    const unsigned char *at = image;
    const unsigned char *end = image + size;
    while (const void *hit = memchr(at, value, static_cast<size_t>(end - at)))
    {
        ++count;
        at = static_cast<const unsigned char *>(hit) + 1;
    }
    return count;
}

void MemchrOverImage(benchmark::State &state)
{
    const Image *image = ImageOrSkip(state);
    if (!image)
        return;
    const unsigned char value = RarestByte(image->bytes);
    size_t expected = 0;
    for (unsigned char c : image->bytes)
        expected += c == value;
    if (CountWithMemchr(image->bytes.data(), image->bytes.size(), value) != expected)
    {
        state.SkipWithError("memchr miscounts");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CountWithMemchr(image->bytes.data(), image->bytes.size(), value));
    char label[64];
    snprintf(label, sizeof label, "byte %02X, %zu times", value, expected);
    state.SetLabel(label);
}

BENCHMARK(PatternScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemchrOverImage)->Unit(benchmark::kMicrosecond);
const int kRow = AddPairedFigure({"Windows pattern scan, both patterns, a Wine system DLL", "PatternScan",
                                  "MemchrOverImage", Goal::TimeAtMost, 2.0});
} // namespace
