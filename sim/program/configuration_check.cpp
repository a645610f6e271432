/*
 * Turns one configuration file into a list of findings, a table of what takes effect and an exit
 * status. CheckConfiguration has the plug-in's own reader load the file, which yields the key
 * tree, the reader's messages and the filled tables; the checks then compare the tree, as written,
 * with those tables, as kept. CheckReport writes the findings and counts their faults, while
 * FaultsIn works out from the reader's messages how many faults those stand for. The tables must
 * be filled before the checks run, and the tree must live until the last print.
 */
#include "program/configuration_check.h"

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "config/configuration_layout.h"
#include "config/model_list.h"
#include "config/user_table.h"
#include "program/configuration_check_report.h"
#include "program/plugin_configuration.h"
#include "tier1/KeyValues.h"

namespace sim
{
namespace
{
// The reader shows the first faults of a file, then one line for those it only counted.
int FaultsIn(const std::string &readerReport)
{
    // The size test comes first so that the subtraction can't wrap; a message no longer than this
    // ending holds no number and counts as one fault.
    static const std::string kUnshown = " more faults found, not shown";
    if (readerReport.size() <= kUnshown.size() ||
        readerReport.compare(readerReport.size() - kUnshown.size(), kUnshown.size(), kUnshown) != 0)
        return 1;
    // The search runs backwards from the ending, so colons in the path don't matter: "x.cfg: 12
    // more faults found, not shown" finds the ": " before 12, and atoi stops at the space and
    // gives 12.
    const size_t number = readerReport.rfind(": ", readerReport.size() - kUnshown.size());
    return number == std::string::npos ? 1 : atoi(readerReport.c_str() + number + 2);
}
} // namespace

void CheckReport::Fault(int line, const std::string &text)
{
    out_ << path_ << ", line " << line << ": " << text << "\n";
    // Only faults are counted, not notes; CheckConfiguration adds this count to the reader's.
    ++faults_;
}

void CheckReport::Note(int line, const std::string &text)
{
    out_ << path_ << ", line " << line << ": note: " << text << "\n";
}

void CheckModels(CheckReport &report, KeyValues *file, const char *gameDescription)
{
    KeyValues *list = FindModelList(file, gameDescription);
    if (!list)
    {
        // A model list under another name than the game's is never read.
        for (KeyValues *block = file->GetFirstSubKey(); block; block = block->GetNextKey())
            if (block->FindKey(kModelListName))
                report.Fault(block->GetLine(),
                             Format("the models under \"%s\" are not read: this game describes itself as \"%s\", "
                                    "and only the block of that name counts",
                                    block->GetName(), gameDescription));
        return;
    }
    // count runs in step with models[], whose entry at the same index holds the path and name as
    // cut.
    int count = 0;
    for (KeyValues *model = list->GetFirstSubKey(); model; model = model->GetNextKey(), ++count)
    {
        // Equality makes this one fault for the whole surplus; the test below then keeps later
        // models from indexing past the table.
        if (count == MAX_MODELS)
            report.Fault(model->GetLine(), Format("models after the %dth are ignored, from \"%s\" on", MAX_MODELS,
                                                  model->GetName()));
        if (count >= MAX_MODELS)
            continue;
        if (strlen(model->GetName()) > MAX_MODEL_PATH)
            report.Fault(model->GetLine(), Format("the model path is cut to its first %d characters: \"%s\"",
                                                  MAX_MODEL_PATH, models[count].path));
        if (strlen(model->GetString()) > MAX_MODEL_NAME)
            report.Fault(model->GetLine(), Format("the model's name is cut to its first %d characters: \"%s\"",
                                                  MAX_MODEL_NAME, models[count].name));
    }
}

void CheckLaterBlocks(CheckReport &report, KeyValues *file, const char *gameDescription)
{
    // A later block may come from an included file, whose lines are its own: the finding
    // stands at the first block and names the later one.
    for (KeyValues *block = file->GetNextKey(); block; block = block->GetNextKey())
    {
        const std::string where = Format("the later top-level block \"%s\" (line %d of its file)", block->GetName(),
                                         block->GetLine());
        if (KeyValues *users = FindUserList(block))
        {
            int count = 0;
            for (KeyValues *user = users->GetFirstSubKey(); user; user = user->GetNextKey())
                ++count;
            report.Fault(file->GetLine(), Format("the %d user%s under %s %s ignored: only the file's first block, "
                                                 "\"%s\", is read",
                                                 count, count == 1 ? "" : "s", where.c_str(),
                                                 count == 1 ? "is" : "are", file->GetName()));
        }
        if (FindOptionList(block))
            report.Fault(file->GetLine(), Format("the options under %s are ignored: only the file's first block, "
                                                 "\"%s\", is read",
                                                 where.c_str(), file->GetName()));
        if (FindModelList(block, gameDescription))
            report.Fault(file->GetLine(), Format("the models under %s are ignored: only the file's first block, "
                                                 "\"%s\", is read",
                                                 where.c_str(), file->GetName()));
    }
}

int CheckConfiguration(const std::string &path, const char *gameDescription, std::ostream &out)
{
    std::vector<std::string> readerReports;
    KeyValues *file = ReadPluginConfiguration(path, gameDescription, readerReports);
    int faults = 0;
    for (const std::string &text : readerReports)
    {
        out << text << "\n";
        faults += FaultsIn(text);
    }
    // Status 2 is returned before the checks, since they walk the tree; the reader's messages are
    // already printed.
    if (!file)
    {
        out << "quorvel-sim: cannot read " << path << "\n";
        return 2;
    }
    CheckReport report(path, out);
    CheckModels(report, file, gameDescription);
    CheckUsers(report, file);
    CheckOptions(report, file);
    CheckLaterBlocks(report, file, gameDescription);
    report.Print(Format("%d model%s for \"%s\", %d user entr%s:", modelcount, modelcount == 1 ? "" : "s",
                        gameDescription, usercount, usercount == 1 ? "y" : "ies"));
    PrintUsers(report, file);
    PrintOptions(report, file);
    // The tree goes only after the last print, which still reads lines and values from it.
    file->deleteThis();
    faults += report.Faults();
    out << Format("%d fault%s\n", faults, faults == 1 ? "" : "s");
    // The count itself isn't returned: two faults would give 2, the status of a file that can't be
    // read.
    return faults ? 1 : 0;
}
} // namespace sim
