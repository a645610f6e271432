// Configuration files for tests: a first block holding one of the blocks the plug-in reads,
// one entry per line as `entries` gives them ("\"STEAM_0:1:1234\" \"a\"\n").
#pragma once

#include <string>

// The users' entries start on line 7.
inline std::string UsersFile(const std::string &entries)
{
    return "\"Quorvel\"\n{\n\t\"Configuration\"\n\t{\n\t\t\"Users\"\n\t\t{\n" + entries + "\t\t}\n\t}\n}\n";
}

// The models under the block named `game`, the game's description.
inline std::string ModelsFile(const std::string &entries, const std::string &game = "Deathmatch")
{
    return "\"Quorvel\"\n{\n\t\"" + game + "\"\n\t{\n\t\t\"models\"\n\t\t{\n" + entries + "\t\t}\n\t}\n}\n";
}

inline std::string OptionsFile(const std::string &entries)
{
    return "\"Quorvel\"\n{\n\t\"Configuration\"\n\t{\n\t\t\"Options\"\n\t\t{\n" + entries + "\t\t}\n\t}\n}\n";
}

// A whole file: the models under "Deathmatch", the users and the options.
inline std::string ConfigurationFile(const std::string &models, const std::string &users, const std::string &options)
{
    return "\"Quorvel\"\n{\n"
           "\t\"Deathmatch\"\n\t{\n\t\t\"models\"\n\t\t{\n" +
           models +
           "\t\t}\n\t}\n"
           "\t\"Configuration\"\n\t{\n"
           "\t\t\"Users\"\n\t\t{\n" +
           users +
           "\t\t}\n"
           "\t\t\"Options\"\n\t\t{\n" +
           options + "\t\t}\n\t}\n}\n";
}
