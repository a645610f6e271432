// The configuration checker's pieces (configuration_check*.cpp): where their findings go, and
// the parts of the file each one checks. Every piece reads the file's tree and the tables
// that the plug-in's own rules filled from it (program/plugin_configuration.h).
#pragma once

#include <ostream>
#include <string>

class KeyValues;

namespace sim
{
// Each finding names the file and the line. A fault is something the plug-in will do other
// than the file seems to say, and makes the exit status 1; a note is worth knowing and
// changes nothing.
class CheckReport
{
public:
    CheckReport(const std::string &path, std::ostream &out) : path_(path), out_(out) {}

    void Fault(int line, const std::string &text);
    void Note(int line, const std::string &text);
    // A line of the final table, as it stands.
    void Print(const std::string &text) { out_ << text << "\n"; }

    int Faults() const { return faults_; }

private:
    std::string path_;
    std::ostream &out_;
    int faults_ = 0;
};

// `file`: the file's first top-level block, the only one the plug-in reads.
void CheckModels(CheckReport &report, KeyValues *file, const char *gameDescription);
void CheckUsers(CheckReport &report, KeyValues *file);
void CheckOptions(CheckReport &report, KeyValues *file);
// The blocks after the first, which the plug-in never reads: what they hold for it is lost.
void CheckLaterBlocks(CheckReport &report, KeyValues *file, const char *gameDescription);

// The final table: every user entry the plug-in keeps, whom it serves and what it may do; the
// options the plug-in will set.
void PrintUsers(CheckReport &report, KeyValues *file);
void PrintOptions(CheckReport &report, KeyValues *file);
} // namespace sim
