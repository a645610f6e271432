// Configuration read: the SDK reader over a generated key-value file of several megabytes,
// deep and wide, with quoted and bare text and comments, against a plain loop that visits
// every byte once. The reader's tree is checked entry by entry against what was generated.
#include <stdint.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "paired_figures.h"
#include "reading_file_system.h"
#include "tier0/module_warning.h"
#include "tier1/KeyValues.h"

namespace
{
// Times a full load and release of a KeyValues tree against a bare byte count over the same text.
// The generator writes the text and an Entry tree side by side, once, and both benchmarks share
// that result. Each benchmark checks its own answer before its timed loop and skips itself with an
// error if it is wrong, so a wrong reader yields no time. The last line pairs the two by name for
// the table of results.
const char kPath[] = "addons/quorvel/quorvel_config.txt";
// A lower bound of 4,194,304 bytes: size is tested only between top-level blocks, so the text ends
// somewhat above it.
const size_t kFileBytes = 4 << 20;

// One entry as generated: a value, or a block of entries.
struct Entry
{
    std::string key;
    std::string value;
    bool block = false;
    std::vector<Entry> entries;
};

// Text and tree must grow in the same order, since the check walks both by position. The fixed
// seed makes each run produce the same file, and adding, removing or reordering a draw changes
// everything after it.
class Generator
{
public:
    std::string text;
    Entry root;

    Generator()
    {
        root.key = "QuorvelConfiguration";
        root.block = true;
        text = "// generated configuration\n\"QuorvelConfiguration\"\n{\n";
        while (text.size() < kFileBytes)
            root.entries.push_back(Block(1, 1));
        text += "}\n";
    }

private:
    uint32_t state_ = 12345;

    uint32_t Next(uint32_t bound)
    {
        // Unsigned arithmetic wraps modulo 2^32 by design. The low bits of such a generator repeat
        // quickly, so the shift drops eight of them before the remainder is taken. The bound must
        // not be zero.
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 8) % bound;
    }

    std::string Word(const char *alphabet, int shortest, int longest)
    {
        const size_t size = strlen(alphabet);
        std::string word(1, static_cast<char>('a' + Next(26))); // never a digit or a slash first
        // Both ends are included: 3 and 40 give 3 + Next(38), so 3 to 40. The first letter is
        // already in place, so a drawn length of 0 still yields one character.
        const int length = shortest + static_cast<int>(Next(static_cast<uint32_t>(longest - shortest + 1)));
        while (static_cast<int>(word.size()) < length)
            word += alphabet[Next(static_cast<uint32_t>(size))];
        return word;
    }

    std::string Bare() { return Word("abcdefghijklmnopqrstuvwxyzABCDEFGHIJ0123456789_./-", 3, 40); }
    // Holds spaces, braces, slashes and backslashes, which the reader must keep as plain text
    // inside quotes. A text may end in a backslash just before its closing quote.
    std::string Quoted() { return Word("abcdefghijklmnopqrstuvwxyz 0123456789{}//\\:._-", 0, 90); }

    void Indent(int depth) { text.append(static_cast<size_t>(depth), '\t'); }

    // Writes `word` as a token, quoted or bare; quoted text may hold anything but a quote.
    void Token(const std::string &word, bool quoted)
    {
        if (quoted)
            text += '"' + word + '"';
        else
            text += word;
    }

    Entry Value(int depth)
    {
        Entry entry;
        const bool quotedKey = Next(2) == 0;
        entry.key = quotedKey ? Quoted() : Bare();
        if (entry.key.empty())
            entry.key = "k";
        switch (Next(4))
        {
        case 0:
            // Gives -100000 to 99999 in plain decimal, so a reader that stores the value as a
            // number can still print back the same text.
            entry.value = std::to_string(static_cast<int>(Next(200000)) - 100000);
            break;
        case 1:
            entry.value = Bare();
            break;
        default:
            entry.value = Quoted();
            break;
        }
        // A text with a space, brace, backslash or colon stays quoted. The coin is tossed last, so
        // it uses up a draw only for texts that may go bare.
        const bool bareValue = entry.value.find_first_of(" {}\\:") == std::string::npos && !entry.value.empty() &&
                               Next(2) == 0;
        Indent(depth);
        Token(entry.key, quotedKey);
        text += Next(2) ? "\t" : "   ";
        Token(entry.value, !bareValue);
        // The trailing comment can hold braces and is not recorded in the entry: a reader that
        // took any of it as data would fail the comparison.
        if (Next(5) == 0)
            text += "\t// " + Quoted();
        text += '\n';
        return entry;
    }

    Entry Block(int depth, int parentWidth)
    {
        Entry block;
        block.block = true;
        block.key = Bare();
        if (Next(6) == 0)
        {
            Indent(depth);
            text += "// " + Quoted() + '\n';
        }
        Indent(depth);
        Token(block.key, Next(2) == 0);
        text += '\n';
        Indent(depth);
        text += "{\n";
        // Gives 2 to 41 entries at depths 1 and 2, and 2 to 9 below, which keeps the recursion
        // from growing out of hand.
        const int width = 2 + static_cast<int>(Next(depth < 3 ? 40 : 8));
        for (int i = 0; i < width; ++i)
        {
            // Blocks stop at depth 8, so the deepest values stand at depth 9. Each call writes its
            // own text before returning, which keeps the entries in file order.
            if (depth < 8 && Next(5) == 0)
                block.entries.push_back(Block(depth + 1, width));
            else
                block.entries.push_back(Value(depth + 1));
        }
        Indent(depth);
        text += "}\n";
        return block;
    }
};

const Generator &File()
{
    // Built on the first call, which both benchmarks make before their timed loops.
    static const Generator generated;
    return generated;
}

// The file system of the engine, holding the one file.
class OneFileSystem final : public ReadingFileSystem
{
public:
    explicit OneFileSystem(const std::string &bytes) : bytes_(bytes) {}

    FileHandle_t Open(const char *fileName, const char *options, const char *pathID) override
    {
        // Rewinds, so that each load starts at the first byte. There is one position for all
        // handles, so only one reader at a time can use this object.
        at_ = 0;
        return strcmp(fileName, kPath) == 0 ? reinterpret_cast<FileHandle_t>(1) : FILESYSTEM_INVALID_HANDLE;
    }
    void Close(FileHandle_t file) override {}
    int Read(void *output, int size, FileHandle_t file) override
    {
        // Cut to what remains, so a read at the end returns 0.
        const size_t count = std::min(bytes_.size() - at_, static_cast<size_t>(size));
        memcpy(output, bytes_.data() + at_, count);
        at_ += count;
        return static_cast<int>(count);
    }
    unsigned int Size(FileHandle_t file) override { return static_cast<unsigned int>(bytes_.size()); }
    using ReadingFileSystem::Size;

private:
    // Not a copy: the text must outlive this object.
    const std::string &bytes_;
    size_t at_ = 0;
};

int g_reports = 0;
void CountReport(const char *)
{
    ++g_reports;
}

// The first difference between the tree and what was generated, or the empty text.
std::string Compare(KeyValues *key, const Entry &entry, const std::string &where)
{
    if (!key)
        return where + ": missing key \"" + entry.key + "\"";
    if (entry.key != key->GetName())
        return where + ": key \"" + key->GetName() + "\", generated \"" + entry.key + "\"";
    if (!entry.block)
        return entry.value == key->GetString() ? std::string()
                                               : where + ": value \"" + key->GetString() + "\", generated \"" +
                                                     entry.value + "\"";
    // Walks by position rather than looking keys up by name, so repeated keys are told apart and a
    // changed order is caught.
    KeyValues *sub = key->GetFirstSubKey();
    for (size_t i = 0; i < entry.entries.size(); ++i, sub = sub ? sub->GetNextKey() : nullptr)
    {
        std::string fault = Compare(sub, entry.entries[i], where + "/" + entry.key);
        if (!fault.empty())
            return fault;
    }
    // A key left over here was never generated.
    return sub ? where + "/" + entry.key + ": more keys than generated" : std::string();
}

std::string CheckReader(IBaseFileSystem &files)
{
    g_reports = 0;
    SetConsoleOutput(CountReport);
    KeyValues *tree = new KeyValues("quorvel_config.txt");
    std::string fault = tree->LoadFromFile(&files, kPath) ? Compare(tree, File().root, "") : "not loaded";
    // A neighbour of the root would mean that the reader ended the root block too early.
    if (fault.empty() && tree->GetNextKey())
        fault = "a second top-level block";
    tree->deleteThis();
    SetConsoleOutput(nullptr);
    // A difference in the tree takes precedence over the count of reports.
    if (fault.empty() && g_reports)
        fault = "the reader reported faults in a well-formed file";
    return fault;
}

void ConfigurationRead(benchmark::State &state)
{
    OneFileSystem files(File().text);
    const std::string fault = CheckReader(files);
    if (!fault.empty())
    {
        state.SkipWithError(fault.c_str());
        return;
    }
    // One iteration covers building, loading and freeing the tree; the check above is outside the
    // timing.
    for (auto _ : state)
    {
        KeyValues *tree = new KeyValues("quorvel_config.txt");
        tree->LoadFromFile(&files, kPath);
        benchmark::DoNotOptimize(tree->GetFirstSubKey());
        tree->deleteThis();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(File().text.size()));
}

struct ByteCounts
{
    size_t quotes = 0;
    size_t braces = 0;
    size_t lineBreaks = 0;
};

// Kept out of line so the loop is compiled as a function of its own. Comparisons are added as 0 or
// 1, with no early exit.
__attribute__((noinline)) ByteCounts CountBytes(const char *text, size_t length)
{
    ByteCounts counts;
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        counts.quotes += c == '"';
        counts.braces += c == '{' || c == '}';
        counts.lineBreaks += c == '\n';
    }
    return counts;
}

void VisitEveryByte(benchmark::State &state)
{
    const std::string &text = File().text;
    const ByteCounts counts = CountBytes(text.data(), text.size());
    if (counts.quotes != static_cast<size_t>(std::count(text.begin(), text.end(), '"')) ||
        counts.lineBreaks != static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) ||
        counts.braces != static_cast<size_t>(std::count(text.begin(), text.end(), '{') +
                                             std::count(text.begin(), text.end(), '}')))
    {
        state.SkipWithError("the byte loop miscounts");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(CountBytes(text.data(), text.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(ConfigurationRead)->Unit(benchmark::kMillisecond);
BENCHMARK(VisitEveryByte)->Unit(benchmark::kMillisecond);
// Initialising this constant adds the row before main runs. Both names must match the benchmark
// functions, or the row reads "not run". At 0.5, a loop at 2000 MB/s asks at least 1000 MB/s of
// the reader.
const int kRow = AddPairedFigure({"Configuration read, 4 MB generated file", "ConfigurationRead", "VisitEveryByte",
                                  Goal::ThroughputAtLeast, 0.5});
} // namespace
