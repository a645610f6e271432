// Windows pattern scan: both of the resolver's patterns over a real 32-bit x86 image (a system
// DLL of the machine's Wine installation, read into memory), in one pass as the resolver does
// it, against one memchr through the same bytes for a byte value the image does not hold. The
// scan's answers are checked against the plain candidate-by-candidate scan, on the image as it
// is and with each pattern planted in a copy of it.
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

// The image as both sides read it: a real image holds every byte value, so its rarest value is
// overwritten with the next one wherever it stands, and memchr for it has nothing to find.
struct Image
{
    std::string path;
    std::vector<unsigned char> bytes;
    unsigned char absent;
    size_t overwritten; // how often the absent value stood in the file
};

// The least frequent byte value of the image.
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

const Image &TheImage()
{
    static const Image image = [] {
        Image read{};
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
        read.absent = RarestByte(read.bytes);
        for (unsigned char &c : read.bytes)
            if (c == read.absent)
            {
                c = static_cast<unsigned char>(read.absent + 1);
                ++read.overwritten;
            }
        return read;
    }();
    return image;
}

// Both sides start their timed runs from the image as one read through it leaves the caches.
void ReadThrough(const Image &image)
{
    benchmark::DoNotOptimize(memchr(image.bytes.data(), image.absent, image.bytes.size()));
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
    ReadThrough(*image);
    for (auto _ : state)
    {
        ScanForBoth(image->bytes, sought);
        benchmark::DoNotOptimize(sought);
    }
    state.SetLabel(image->path);
}

void MemchrOverImage(benchmark::State &state)
{
    const Image *image = ImageOrSkip(state);
    if (!image)
        return;
    if (memchr(image->bytes.data(), image->absent, image->bytes.size()))
    {
        state.SkipWithError("memchr finds a byte value the image does not hold");
        return;
    }
    ReadThrough(*image);
    for (auto _ : state)
        benchmark::DoNotOptimize(memchr(image->bytes.data(), image->absent, image->bytes.size()));
    char label[64];
    snprintf(label, sizeof label, "byte %02X, absent (%zu overwritten)", image->absent, image->overwritten);
    state.SetLabel(label);
}

BENCHMARK(PatternScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(MemchrOverImage)->Unit(benchmark::kMicrosecond);
const int kRow = AddPairedFigure({"Windows pattern scan, both patterns, a Wine system DLL", "PatternScan",
                                  "MemchrOverImage", Goal::TimeAtMost, 2.0});
} // namespace
