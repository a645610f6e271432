// The soak's own account of who may do what: the configuration it writes, read its own way,
// and the letters each command needs, as the README states them. It shares nothing with the
// plug-in's code on purpose: the soak compares what the plug-in does with what this says.
#pragma once

#include <string>
#include <vector>

struct SoakUser
{
    std::string key;     // one or more network IDs, or "*"
    std::string letters; // as written in the file, any case, stray characters and all
};

struct SoakModel
{
    std::string path; // "models/props_c17/oildrum001.mdl"
    std::string name; // "drum"
};

struct SoakConfig
{
    std::vector<SoakUser> users; // may hold more than the plug-in takes
    std::vector<SoakModel> models;
    bool writeMaxEntityCount = true; // false: the option is left out and keeps its value
    int maxEntityCount = 0;
    bool sameTeamAccessOnly = false;
    bool replacePhysics = false;
    int maxSpawnsPerPlayer = 0; // written always, 0 too, so that no earlier file's value lingers
    bool removeSpawnsOnLeave = false;
};

// The file's text.
std::string ConfigurationText(const SoakConfig &config);

// Letter bits: a is 1, b 2, ... h 128.
enum SoakLetter
{
    kLetterA = 1,
    kLetterB = 2,
    kLetterC = 4,
    kLetterD = 8,
    kLetterE = 16,
    kLetterF = 32,
    kLetterG = 64,
    kLetterH = 128,
};

// The most users a file gives; entries past them are not there.
const int kSoakMaxUsers = 32;

// The letters the configuration gives the player with that network ID; -1 when no entry
// serves him (he is refused everything).
int LettersFor(const SoakConfig &config, const std::string &networkId);

// What a plug-in command needs: false for a line that is no plug-in command. `letters` 0
// means any entry; otherwise the issuer needs one of those letters.
bool CommandNeeds(const std::string &command, int &letters);

// Whether a player with `held` (as LettersFor gives them) passes a command needing `needed`.
inline bool Passes(int held, int needed)
{
    return held >= 0 && (needed == 0 || (held & needed) != 0);
}
