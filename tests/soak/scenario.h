// The soak's scenario generator: from a seed, the next console line of a busy server, with
// 64 client slots (some of them bots) joining and leaving, players aiming and typing the
// plug-in's commands, rounds, configuration rewrites and map changes. It knows only what it
// has done and the targets the runner shows it; what happened is the runner's business.
#pragma once

#include <string>
#include <vector>

#include "access_model.h"
#include "soak_random.h"

// Something a player may aim at: an entity's index and where it is.
struct SoakTarget
{
    int index;
    bool player;
    float x, y, z;
};

struct SoakStep
{
    enum Kind
    {
        kLine,   // a console line
        kConfig, // the configuration file rewritten (read at the next map)
        kRemoveConfig, // the configuration file deleted
    };
    Kind kind = kLine;
    std::string line;  // kLine
    SoakConfig config; // kConfig
};

struct SoakClient
{
    std::string name;
    std::string networkId; // the form this connection uses
    bool bot = false;
    bool connected = false;
};

class Scenario
{
public:
    static const int kSlots = 64;
    // Accounts the generator gives players and writes into the file; more accounts than
    // slots, so that a file names players who are not there and misses some who are.
    static const int kAccounts = 48;

    explicit Scenario(unsigned long long seed);

    // The configuration the server starts with.
    SoakConfig FirstConfig();
    // The next step; `targets` are what may be aimed at now.
    SoakStep Next(const std::vector<SoakTarget> &targets);

    const std::vector<SoakClient> &Clients() const { return clients_; }

private:
    SoakConfig RandomConfig();
    std::string RandomId(int account);
    std::string RandomLetters();
    std::string RandomCommand(bool bot);
    std::string ModelSelector();
    std::string Aim(const SoakClient &client, const std::vector<SoakTarget> &targets);
    SoakClient *RandomConnected(bool humansOnly);

    SoakRandom random_;
    std::vector<SoakClient> clients_;
    std::string aimed_; // the player whose aim the last step set, if a human
    bool paused_ = false;
};
