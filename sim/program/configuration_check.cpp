#include "program/configuration_check.h"

#include <string.h>

#include <string>
#include <vector>

#include "common/text.h"
#include "config/access_letters.h"
#include "config/configuration_layout.h"
#include "config/model_list.h"
#include "config/network_id.h"
#include "config/user_table.h"
#include "core/command_table.h"
#include "program/plugin_configuration.h"
#include "tier1/KeyValues.h"

namespace sim
{
namespace
{
// What the entry's letters let it grab, beside its commands.
std::string Grabs(int flags)
{
    if (flags & ACCESS_ALL)
        return "grabs anything, owners aside";
    if ((flags & ACCESS_GRAB_PLAYERS) && (flags & ACCESS_GRAB_PROPS))
        return "grabs players, props and other entities";
    if (flags & ACCESS_GRAB_PLAYERS)
        return "grabs players";
    if (flags & ACCESS_GRAB_PROPS)
        return "grabs props and other entities";
    return "grabs nothing";
}

std::string Commands(int flags)
{
    std::string commands;
    int count = 0;
    for (int i = 0; i < kCommandCount; ++i)
        if (kCommands[i].access == ANY_ENTRY || (kCommands[i].access & flags))
        {
            commands += (commands.empty() ? "" : " ") + std::string(kCommands[i].name);
            ++count;
        }
    return count == kCommandCount ? "every command" : commands;
}

class Checker
{
public:
    Checker(const std::string &path, const char *gameDescription, std::ostream &out)
        : path_(path), description_(gameDescription), out_(out)
    {
    }

    void Fault(int line, const std::string &text)
    {
        out_ << path_ << ", line " << line << ": " << text << "\n";
        ++faults_;
    }
    void Note(int line, const std::string &text) { out_ << path_ << ", line " << line << ": note: " << text << "\n"; }

    void CheckModels(KeyValues *file);
    void CheckUsers(KeyValues *file);
    void CheckOptions(KeyValues *file);
    void PrintTable(KeyValues *file);

    int Faults() const { return faults_; }

private:
    std::string path_;
    const char *description_;
    std::ostream &out_;
    int faults_ = 0;
};

void Checker::CheckModels(KeyValues *file)
{
    KeyValues *list = FindModelList(file, description_);
    if (!list)
    {
        // A model list under another name than the game's is never read.
        for (KeyValues *block = file->GetFirstSubKey(); block; block = block->GetNextKey())
            if (block->FindKey(kModelListName))
                Fault(block->GetLine(), Format("the models under \"%s\" are not read: this game describes itself as "
                                               "\"%s\", and only the block of that name counts",
                                               block->GetName(), description_));
        return;
    }
    int count = 0;
    for (KeyValues *model = list->GetFirstSubKey(); model; model = model->GetNextKey(), ++count)
    {
        if (count == MAX_MODELS)
            Fault(model->GetLine(), Format("models after the %dth are ignored, from \"%s\" on", MAX_MODELS,
                                           model->GetName()));
        if (count >= MAX_MODELS)
            continue;
        if (strlen(model->GetName()) > MAX_MODEL_PATH)
            Fault(model->GetLine(), Format("the model path is cut to its first %d characters: \"%s\"", MAX_MODEL_PATH,
                                           models[count].path));
        if (strlen(model->GetString()) > MAX_MODEL_NAME)
            Fault(model->GetLine(), Format("the model's name is cut to its first %d characters: \"%s\"",
                                           MAX_MODEL_NAME, models[count].name));
    }
}

void Checker::CheckUsers(KeyValues *file)
{
    KeyValues *list = FindUserList(file);
    if (!list)
    {
        KeyValues *where = FindConfiguration(file) ? FindConfiguration(file) : file;
        Note(where->GetLine(), "no \"Users\" block under \"Configuration\": every player is refused");
        return;
    }
    int count = 0;
    int firstAsterisk = 0;
    for (KeyValues *user = list->GetFirstSubKey(); user; user = user->GetNextKey(), ++count)
    {
        const int line = user->GetLine();
        if (count == MAX_USERS)
            Fault(line, Format("users after the %dth are ignored, from \"%s\" on", MAX_USERS, user->GetName()));
        if (count >= MAX_USERS)
            continue;
        const UserEntry &entry = users[count];
        if (strlen(user->GetName()) >= sizeof(entry.networkId))
            Fault(line, Format("the key is cut to its first %d characters: \"%s\"",
                               static_cast<int>(sizeof(entry.networkId) - 1), entry.networkId));
        AccountId account;
        size_t length;
        const bool asterisk = strchr(entry.networkId, '*') != nullptr;
        if (!asterisk && !FindAccountId(entry.networkId, entry.networkId, account, length))
            Fault(line, Format("\"%s\" can match no network ID: it holds no whole account ID (STEAM_0:1:1234, "
                               "STEAM_1:1:1234 or [U:1:2469]) and no asterisk",
                               entry.networkId));
        if (asterisk && !firstAsterisk)
        {
            firstAsterisk = line;
            Note(line, Format("\"%s\" holds an asterisk: it serves every player without an entry of his own, "
                              "anyone who joins, with the letters %s",
                              entry.networkId, LetterText(entry.accessFlags).c_str()));
        }
        else if (asterisk)
            Note(line, Format("\"%s\" never applies: the asterisk entry on line %d serves everyone first",
                              entry.networkId, firstAsterisk));
        const int untested = entry.accessFlags & ~kTestedLetters;
        if (untested)
            Note(line, Format("letters no command tests: %s", LetterText(untested).c_str()));
    }
}

void Checker::CheckOptions(KeyValues *file)
{
    KeyValues *options = FindOptionList(file);
    if (!options || !options->FindKey(kMaxEntityCount))
    {
        KeyValues *where = options ? options : (FindConfiguration(file) ? FindConfiguration(file) : file);
        Note(where->GetLine(), Format("no \"%s\": every spawn is refused", kMaxEntityCount));
    }
}

void Checker::PrintTable(KeyValues *file)
{
    out_ << Format("%d model%s for \"%s\", %d user entr%s:\n", modelcount, modelcount == 1 ? "" : "s", description_,
                   usercount, usercount == 1 ? "y" : "ies");
    KeyValues *user = FindUserList(file) ? FindUserList(file)->GetFirstSubKey() : nullptr;
    for (int i = 0; i < usercount && user; ++i, user = user->GetNextKey())
        out_ << Format("  line %d \"%s\" letters %s, %s: %s\n", user->GetLine(), users[i].networkId,
                       LetterText(users[i].accessFlags).c_str(), Grabs(users[i].accessFlags).c_str(),
                       Commands(users[i].accessFlags).c_str());
}
} // namespace

int CheckConfiguration(const std::string &path, const char *gameDescription, std::ostream &out)
{
    std::vector<std::string> reports;
    KeyValues *file = ReadPluginConfiguration(path, gameDescription, reports);
    if (!file)
    {
        out << "quorvel-sim: cannot read " << path << "\n";
        return 1;
    }
    for (const std::string &report : reports)
        out << report << "\n";
    Checker checker(path, gameDescription, out);
    checker.CheckModels(file);
    checker.CheckUsers(file);
    checker.CheckOptions(file);
    checker.PrintTable(file);
    file->deleteThis();
    const int faults = checker.Faults() + static_cast<int>(reports.size());
    out << Format("%d fault%s\n", faults, faults == 1 ? "" : "s");
    return faults ? 1 : 0;
}
} // namespace sim
