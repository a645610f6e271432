#include "program/plugin_configuration.h"

#include "common/paths.h"
#include "config/configuration_layout.h"
#include "config/user_table.h"
#include "sim_engine/game_file_system.h"
#include "tier0/module_warning.h"
#include "tier1/KeyValues.h"

namespace sim
{
namespace
{
std::vector<std::string> *reportsTo = nullptr;

void KeepReport(const char *text)
{
    std::string report = text;
    while (!report.empty() && report.back() == '\n')
        report.pop_back();
    const std::string prefix = "KeyValues: ";
    if (report.compare(0, prefix.size(), prefix) == 0)
        report.erase(0, prefix.size());
    reportsTo->push_back(report);
}
} // namespace

KeyValues *ReadPluginConfiguration(const std::string &path, const char *gameDescription,
                                   std::vector<std::string> &reports)
{
    // A file the system cannot name fully (a FIFO, under Wine) still goes to the reader, which
    // refuses a FIFO or a device with a report, and a missing file without one.
    std::string full = FullPath(path);
    if (full.empty())
        full = path;
    GameFileSystem fileSystem;
    KeyValues *file = new KeyValues("quorvel_config.txt");
    if (!file)
        return nullptr;
    reportsTo = &reports;
    SetConsoleOutput(KeepReport);
    const bool read = file->LoadFromFile(&fileSystem, full.c_str(), nullptr);
    SetConsoleOutput(nullptr);
    reportsTo = nullptr;
    // The reader names the file by the full path it was given; the operator knows it by his.
    for (std::string &report : reports)
        if (report.compare(0, full.size(), full) == 0)
            report = path + report.substr(full.size());
    if (!read)
    {
        file->deleteThis();
        return nullptr;
    }
    FillConfiguration(file, gameDescription, 0);
    return file;
}

std::string LetterText(int flags)
{
    std::string letters;
    for (int bit = 0; bit < 26; ++bit)
        if (flags & (1 << bit))
            letters += static_cast<char>('a' + bit);
    return letters.empty() ? "none" : letters;
}

std::string ConfiguredLetters(const std::string &gameDir, const char *gameDescription, const char *networkId)
{
    std::vector<std::string> reports;
    KeyValues *file = ReadPluginConfiguration(JoinPath(gameDir, "addons/quorvel/quorvel_config.txt"),
                                              gameDescription, reports);
    if (!file)
        return "-";
    file->deleteThis();
    const UserEntry *entry = FindUserEntry(networkId);
    return entry ? LetterText(entry->accessFlags) : "-";
}
} // namespace sim
