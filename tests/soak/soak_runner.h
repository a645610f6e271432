// Runs the scenario against the simulated server with the real plug-in and checks, after
// every line, what a player, the server console and the game show against the soak's own
// model: refusals against the access letters, grabs against the letters they need and against
// what the game shows held, spawns against the entity limit, and every act on an entity (a
// call, a switch of its physics object, a field written), as the game records it, against the
// grabs of the running level (a record that outlived its entity, or its level, acts on the
// wrong one).
#pragma once

#include <stddef.h>
#include <stdio.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "access_model.h"
#include "resident_memory.h"
#include "scenario.h"
#include "simulator.h"

// One kind of check: how often it was made and how often it failed.
struct SoakCount
{
    long checked = 0;
    long failed = 0;
};

class SoakRunner final : public sim::RunObserver
{
public:
    // `first` is the configuration the server started with (already on disk).
    SoakRunner(sim::Server &server, const std::string &configPath, const SoakConfig &first);

    void Run(const SoakStep &step);
    // Prints the summary; true when every check held.
    bool Summary(unsigned long long seed, long requestedFrames, const MemorySample &atEnd) const;

    long Frames() const { return frames_; }
    const std::vector<SoakTarget> &Targets() const { return targets_; }
    void SetClients(const std::vector<SoakClient> *clients) { clients_ = clients; }
    // Every line run and every line of output it gave go to `log` (null: nowhere).
    void SetLog(FILE *log) { log_ = log; }

    void OnHint(int clientIndex, const char *text, const sim::GrabHint &grab) override;
    void AfterFrame() override { ++frames_; }
    void AfterLine() override {}

private:
    struct Seen
    {
        unsigned long handle = 0;
        unsigned calls = 0;
    };

    void RunLine(const std::string &line);
    // `countBefore`: the engine's entity count before the line; `newProps`: how many more
    // props there are after it.
    void CheckCommand(const SoakClient &issuer, const std::string &command, const std::vector<std::string> &output,
                      int countBefore, long newProps);
    void MapStarted();
    void CheckHintedGrabs();
    // Walks the entities: acts on ones no grab of this level names, calls after a removal.
    void ScanEntities(int teleportedClient);
    // Counts a failure; prints it unless told not to (or too many have been printed).
    void Fail(SoakCount &count, const std::string &what, bool print = true);
    const SoakClient *ClientNamed(const std::string &name) const;
    const SoakClient *ClientAt(int clientIndex) const;

    sim::Server &server_;
    std::string configPath_;
    const std::vector<SoakClient> *clients_ = nullptr;
    FILE *log_ = nullptr;

    SoakConfig active_;       // what the plug-in read at the last map start
    SoakConfig written_;      // what the file holds now
    bool fileRemoved_ = false;
    long entityLimit_ = 0;    // the plug-in's MaxEntityCount plus the map's count, as this model has it

    bool held_[Scenario::kSlots + 1] = {}; // what each client index was told it holds
    // The grabs the line's hints told of, client index and entity, until the game is asked.
    struct HintedGrab
    {
        int holder;
        int entity;
    };
    std::vector<HintedGrab> hinted_;
    std::map<unsigned long, int> grabbedThisLevel_; // entity handle -> times grabbed
    std::vector<Seen> seen_;
    std::set<unsigned long> reportedActs_; // entity handles whose wrong acts were printed
    std::vector<SoakTarget> targets_;
    long props_ = 0; // props of every class, at the last walk
    int callsAfterRemoval_ = 0;

    std::string currentLine_;
    long lines_ = 0;
    long frames_ = 0;
    long maps_ = 0;
    long mapsMidGrab_ = 0;
    long configWrites_ = 0;
    long printedFailures_ = 0;
    MemorySample afterFirstMap_{};

    SoakCount access_, grabLetters_, grabSeen_, staleActs_, removedCalls_, spawnLimit_, waiting_, configReads_, lineErrors_;
    long spawnsCreated_ = 0;
};
