/*
 * Runs each step on the server and holds the result against its own account of configuration,
 * grabs and entities. RunLine notes the state before a line, executes it, then checks output,
 * hinted grabs and the entity list in that order. OnHint checks the letters of a grab and queues
 * it; CheckHintedGrabs confirms it, and ScanEntities excuses acts only on entities so confirmed.
 * active_ is the configuration in force and written_ the latest one written; a map change copies
 * the second over the first. Summary adds the memory check and gives the verdict.
 */
#include "soak_runner.h"

#include <stdio.h>
#include <string.h>

#include <fstream>
#include <sstream>

#include "common/text.h"
#include "resident_memory.h"

namespace
{
// These are compared with the output to the letter, double spaces included. kOwnLimitError stops
// where the number follows, so it is matched as the start of a line.
const char kRefusal[] = "You do not have access to that command.";
const char kLimitError[] = "Error: Unable to spawn entity.  Map entity limit exceeded.";
const char kOwnLimitError[] = "Error: Unable to spawn entity.  You have reached your limit of ";
const char kConfigMissing[] = "[QUORVEL] Could not load quorvel_config.txt";
const long kPrintedFailures = 40;

// What acts on an entity, as the game records it: the virtual calls that change it, the
// switches of its physics object and its fields written directly (a release is nothing but
// the last two). Reading one (its data map, a player's eyes) acts on nothing, and the game's
// own UpdateOnRemove follows a removal.
bool IsAct(const char *call)
{
    static const char *const kActs[] = {"Teleport",      "SetModel",   "KeyValue",     "KeyValue(float)", "KeyValue(Vector)",
                                        "Spawn",         "Activate",   "CreateVPhysics",
                                        "EnableGravity", "EnableDrag", "EnableMotion", "SetMass",
                                        "write"};
    // Only the name before the first space is compared, and the lengths must agree: "SetModel x"
    // is an act, "SetModelIndex" is not.
    const size_t length = strcspn(call, " ");
    for (const char *act : kActs)
        if (strlen(act) == length && strncmp(call, act, length) == 0)
            return true;
    return false;
}

std::vector<std::string> Words(const std::string &line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

long CountLines(const std::vector<std::string> &output, const std::string &wanted)
{
    long count = 0;
    for (const std::string &line : output)
        count += line == wanted;
    return count;
}

bool HasLineStarting(const std::vector<std::string> &output, const std::string &start)
{
    for (const std::string &line : output)
        if (line.compare(0, start.size(), start) == 0)
            return true;
    return false;
}

// The output line for a text sent to this client's console; with the name in it, an answer to
// another player is not counted as his.
std::string ToClient(const SoakClient &client, const char *text)
{
    return "[console -> " + client.name + "] " + text;
}

bool IsPhysicsClass(const char *className)
{
    for (const char *physics : {"prop_physics", "prop_physics_override", "prop_physics_multiplayer"})
        if (sim::EqualsNoCase(className, physics))
            return true;
    return false;
}

// Whether the game's state shows the entity held by client `holder`, as a grab leaves it: a
// physics prop floating with drag and crediting its holder, anything else all but weightless.
bool HeldBy(const SimEntityInfo &info, int holder)
{
    // Here the gravity value is the only sign, compared exactly, and it does not tell who holds
    // the entity, so holder plays no part.
    if (!IsPhysicsClass(info.className))
        return info.gravity == 0.0001f;
    return info.hasPhysics && !info.physicsGravity && info.physicsDrag &&
           CBaseHandle(info.physicsAttacker).GetEntryIndex() == holder;
}

bool WriteFile(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return out.good();
}
} // namespace

// The server must have started, since its entities are read at once: MapStarted takes the limit
// from the first configuration, and the scan sets the baseline for later ones. SetClients has to
// follow before the first Run, which looks clients up.
SoakRunner::SoakRunner(sim::Server &server, const std::string &configPath, const SoakConfig &first)
    : server_(server), configPath_(configPath), active_(first), written_(first), seen_(MAX_EDICTS)
{
    MapStarted();
    ScanEntities(0);
}

const SoakClient *SoakRunner::ClientNamed(const std::string &name) const
{
    for (const SoakClient &client : *clients_)
        if (client.name == name)
            return &client;
    return nullptr;
}

// Goes by name, because the engine's client index need not be the scenario's slot. The scenario
// marks a client as gone before his disconnect line runs, so he is no longer found here while it
// does.
const SoakClient *SoakRunner::ClientAt(int clientIndex) const
{
    for (const SoakClient &client : *clients_)
        if (client.connected && server_.engine().ClientIndex(client.name) == clientIndex)
            return &client;
    return nullptr;
}

void SoakRunner::Fail(SoakCount &count, const std::string &what, bool print)
{
    ++count.failed;
    // Every failure is counted, but only the first 40 meant for printing are shown. print is
    // tested first, so that a silent failure does not use up one of the 40.
    if (print && printedFailures_++ < kPrintedFailures)
        printf("FAIL at line %ld (frame %ld, \"%s\"): %s\n", lines_, frames_, currentLine_.c_str(), what.c_str());
}

void SoakRunner::Run(const SoakStep &step)
{
    switch (step.kind)
    {
    case SoakStep::kLine:
        RunLine(step.line);
        break;
    case SoakStep::kConfig:
        if (log_)
            fprintf(log_, "// the configuration file now reads:\n%s", ConfigurationText(step.config).c_str());
        ++configWrites_;
        // active_ stays as it is: until the next map the server is judged by the configuration it
        // last read.
        written_ = step.config;
        fileRemoved_ = false;
        if (!WriteFile(configPath_, ConfigurationText(written_)))
            Fail(lineErrors_, "cannot write " + configPath_);
        break;
    case SoakStep::kRemoveConfig:
        if (log_)
            fprintf(log_, "// the configuration file is deleted\n");
        ++configWrites_;
        // written_ is kept, but MapStarted does not take it over while this flag is set.
        fileRemoved_ = true;
        remove(configPath_.c_str());
        break;
    }
}

void SoakRunner::RunLine(const std::string &line)
{
    currentLine_ = line;
    ++lines_;
    const std::vector<std::string> words = Words(line);
    if (words.empty())
        return;
    const SoakClient *issuer = nullptr;
    std::string command;
    if (words.size() >= 3 && words[0] == "as")
    {
        issuer = ClientNamed(words[1]);
        // Only the command's own word is kept: "grab_toggle 1" becomes "grab_toggle", which is
        // what CommandNeeds is asked about.
        command = words[2];
    }
    // A client still waiting to come back in after a map change has no player yet: the server
    // cannot place him, and the plug-in has nobody to answer.
    const bool aboutAPlayer = words.size() >= 2 && (words[0] == "as" || words[0] == "pos" || words[0] == "team");
    const int subject = aboutAPlayer ? server_.engine().ClientIndex(words[1]) : 0;
    const bool waiting = subject && !server_.engine().InServer(subject);
    // Both this count and the grabs must be noted before Execute, which can change them: the count
    // decides whether a spawn was at the limit, and a release during a map change would clear
    // held_ too early to tell that it came mid-grab.
    const int countBefore = server_.engine().EngineServer()->GetEntityCount();
    bool holding = false;
    for (int i = 1; i <= Scenario::kSlots; ++i)
        holding = holding || held_[i];

    const bool done = server_.Execute(line);
    ++lineErrors_.checked;
    const std::vector<std::string> output = server_.TakeOutput();
    if (log_)
    {
        fprintf(log_, "%s\n", line.c_str());
        for (const std::string &printed : output)
            fprintf(log_, "    %s\n", printed.c_str());
    }
    if (waiting)
    {
        ++waiting_.checked;
        const std::string refusal = words[0] + ": " + words[1] + " has no player in the game";
        // An "as" line must bring no output at all; "pos" and "team" must fail, with exactly one
        // line naming the absent player.
        if (words[0] == "as" ? !output.empty() : (done || CountLines(output, refusal) != 1))
            Fail(waiting_, words[1] + " is not back in yet, but the line gave " +
                               (output.empty() ? std::string("no refusal") : "\"" + output.back() + "\""));
    }
    else if (!done)
        Fail(lineErrors_, "the server refused the line: " + (output.empty() ? std::string("(no output)") : output.back()));

    if (words[0] == "map")
    {
        ++maps_;
        mapsMidGrab_ += holding;
        configReads_.checked++;
        // The message must come exactly once when the file is gone and not at all when it is
        // there.
        if (CountLines(output, kConfigMissing) != (fileRemoved_ ? 1 : 0))
            Fail(configReads_, fileRemoved_ ? "no word that the configuration is missing"
                                            : "the configuration was not read");
        // Comes before the scan below, so that acts are judged by the new level's grabs and not by
        // the old one's.
        MapStarted();
        if (maps_ == 1)
            afterFirstMap_ = TakeMemorySample();
    }
    else if (words[0] == "connect" || words[0] == "disconnect")
    {
        // Whoever had the slot took his grab with him.
        for (int i = 1; i <= Scenario::kSlots; ++i)
            if (!ClientAt(i))
                held_[i] = false;
    }
    // Must come before the scan, or the acts of a grab taken on this very line would be reported
    // as nobody's.
    CheckHintedGrabs();
    int needed = 0;
    const bool pluginCommand = issuer && !waiting && CommandNeeds(command, needed);
    // props_ still holds the last scan's count. The difference after the next scan is the net
    // change: one prop made and one removed give 0.
    const long propsBefore = props_;
    // grab_teleport acts on the player who types it, so his entity is excused for this one scan;
    // otherwise 0 is passed, which is no player's index.
    ScanEntities(pluginCommand && command == "grab_teleport" ? server_.engine().ClientIndex(issuer->name) : 0);
    if (pluginCommand)
        CheckCommand(*issuer, command, output, countBefore, props_ - propsBefore);
}

void SoakRunner::CheckCommand(const SoakClient &issuer, const std::string &command,
                              const std::vector<std::string> &output, int countBefore, long newProps)
{
    int needed = 0;
    CommandNeeds(command, needed);
    const int letters = LettersFor(active_, issuer.networkId);
    // If a command needs a or c (1 + 4 = 5), a player with c (4) must see no refusal and one with
    // d (8) exactly one. A player without an entry has -1 and fails even where any entry would do.
    const bool passes = Passes(letters, needed);
    const long refusals = CountLines(output, ToClient(issuer, kRefusal));
    ++access_.checked;
    if (refusals != (passes ? 0 : 1))
    {
        char what[256];
        snprintf(what, sizeof(what), "%s (%s, %s) typed %s: %ld refusal lines where the file gives %s", issuer.name.c_str(),
                 issuer.networkId.c_str(), letters < 0 ? "no entry" : ("letters " + std::to_string(letters)).c_str(),
                 command.c_str(), refusals, passes ? "the right" : "no right");
        Fail(access_, what);
    }
    if (command != "grab_spawn" || !passes)
        return;
    ++spawnLimit_.checked;
    const int countAfter = server_.engine().EngineServer()->GetEntityCount();
    const bool limited = CountLines(output, ToClient(issuer, kLimitError)) > 0;
    // With a limit of 150, a count of 149 before the line must not be refused and 150 must be. The
    // count afterwards would not do, as the spawn itself raises it.
    const bool atLimit = countBefore >= entityLimit_;
    char what[200];
    if (limited != atLimit)
    {
        snprintf(what, sizeof(what), "%s with %d entities and a limit of %ld", limited ? "refused" : "not refused",
                 countBefore, entityLimit_);
        Fail(spawnLimit_, what);
    }
    // Who spawned what is not modelled here: a refusal at a player's own limit is checked only
    // for coming when a limit is set, after the map's, and creating nothing.
    const bool ownLimited = HasLineStarting(output, ToClient(issuer, kOwnLimitError));
    if (ownLimited && (active_.maxSpawnsPerPlayer <= 0 || limited || newProps > 0))
    {
        snprintf(what, sizeof(what), "refused at his own limit of %d, %s", active_.maxSpawnsPerPlayer,
                 limited ? "beside the map's" : (newProps > 0 ? "yet a prop was made" : "with no limit set"));
        Fail(spawnLimit_, what);
    }
    // newProps is negative when more props went than came, and that must not lower the total.
    spawnsCreated_ += newProps > 0 ? newProps : 0;
    // Only growth is held against the limit: the count may stand above it already, since weapons
    // handed out after the file was read add to it.
    if (countAfter > countBefore)
    {
        if (countAfter > entityLimit_)
        {
            snprintf(what, sizeof(what), "the entity count went from %d to %d, over the limit of %ld", countBefore,
                     countAfter, entityLimit_);
            Fail(spawnLimit_, what);
        }
    }
}

void SoakRunner::OnHint(int clientIndex, const char *text, const sim::GrabHint &grab)
{
    // held_ is indexed by client, from 1 to 64; anything else would reach outside the slots in
    // use.
    if (clientIndex < 1 || clientIndex > Scenario::kSlots)
        return;
    if (grab.kind == sim::GrabHint::kReleased)
    {
        held_[clientIndex] = false;
        return;
    }
    if (grab.kind != sim::GrabHint::kGrabbed)
        return;
    held_[clientIndex] = true;
    const SoakClient *holder = ClientAt(clientIndex);
    // Indexes 1 to 64 are players. Grabbing one takes a or b (3), anything else a or c (5), so a
    // player with c alone (4) fails on the first, as 4 & 3 is 0.
    const bool player = grab.entity >= 1 && grab.entity <= Scenario::kSlots;
    const int letters = holder ? LettersFor(active_, holder->networkId) : -1;
    ++grabLetters_.checked;
    if (!Passes(letters, kLetterA | (player ? kLetterB : kLetterC)))
        Fail(grabLetters_, std::string(holder ? holder->name : "?") + " grabbed with letters " + std::to_string(letters) +
                               ", which do not give that: \"" + text + "\"");
    hinted_.push_back({clientIndex, grab.entity});
}

// A grab counts as taken only when the game shows it too: the entity named in the hint is held
// by its holder when the line is done. Until then whatever acts on it is no grab's act.
void SoakRunner::CheckHintedGrabs()
{
    for (const HintedGrab &grab : hinted_)
    {
        ++grabSeen_.checked;
        static SimEntityInfo info; // large; one is enough
        // An index out of range gives null, so such a hint ends as a failure and not as a lookup
        // outside the table.
        edict_t *edict = grab.entity > 0 && grab.entity < MAX_EDICTS ? server_.engine().Edict(grab.entity) : nullptr;
        if (edict && server_.engine().Game()->DescribeEntity(edict, &info) && HeldBy(info, grab.holder))
        {
            // The handle is kept and not the index, because an index is used again after a removal
            // and the next entity there must not inherit the grab.
            ++grabbedThisLevel_[info.refHandle];
            continue;
        }
        const SoakClient *holder = ClientAt(grab.holder);
        Fail(grabSeen_, std::string(holder ? holder->name : "?") + " was told he grabbed #" + std::to_string(grab.entity) +
                            ", which the game does not show held by him");
    }
    hinted_.clear();
}

void SoakRunner::MapStarted()
{
    grabbedThisLevel_.clear();
    for (bool &held : held_)
        held = false;
    if (fileRemoved_)
        return; // the last good read stays in force
    // However often the file was rewritten since the last map, only its latest text counts.
    active_ = written_;
    // Without the option the old value stays in force, so entityLimit_ is left alone, with the
    // base it was worked out from.
    if (!active_.writeMaxEntityCount)
        return;
    // The count the engine gave when the file was read, before the players came back in and
    // were handed their weapons.
    sim::Engine &engine = server_.engine();
    SimEntityInfo info;
    // Ends as one past the highest used index that is no weapon. With the map's entities at 0 to
    // 90 and weapons at 91 to 95 it is 91, and a setting of 100 gives a limit of 191. Free places
    // and weapons below the highest are counted in.
    int base = 0;
    for (int i = 0; i < engine.EngineServer()->GetEntityCount(); ++i)
    {
        edict_t *edict = engine.Edict(i);
        if (edict->IsFree())
            continue;
        if (engine.Game()->DescribeEntity(edict, &info) && strncmp(info.className, "weapon_", 7) == 0)
            continue;
        base = i + 1;
    }
    entityLimit_ = active_.maxEntityCount + base;
}

void SoakRunner::ScanEntities(int teleportedClient)
{
    sim::Engine &engine = server_.engine();
    ISimGame *game = engine.Game();
    const int count = engine.EngineServer()->GetEntityCount();
    // Built anew at each scan, so that the next step aims only at what is there now.
    targets_.clear();
    props_ = 0;
    static SimEntityInfo info; // large; one is enough
    for (int i = 0; i < count; ++i)
    {
        edict_t *edict = engine.Edict(i);
        Seen &seen = seen_[i];
        const bool player = i >= 1 && i <= Scenario::kSlots;
        if (edict->IsFree() || !game->DescribeEntity(edict, &info))
        {
            // Forgetting what was here makes the next entity in this place count as new.
            seen = Seen();
            continue;
        }
        if (seen.handle != info.refHandle)
            seen.handle = info.refHandle; // new here: what made it acted on it
        else if (info.callTotal != seen.calls)
        {
            // callTotal counts all calls, while calls keeps only callCount of them, the newest
            // last, so fresh is cut to what is kept. If the total goes from 10 to 15 with 8 kept,
            // fresh is 5 and k runs from 3 to 7.
            unsigned fresh = info.callTotal - seen.calls;
            if (fresh > static_cast<unsigned>(info.callCount))
                fresh = info.callCount;
            for (int k = info.callCount - fresh; k < info.callCount; ++k)
            {
                if (!IsAct(info.calls[k]))
                    continue;
                ++staleActs_.checked;
                // One confirmed grab excuses the entity for the rest of the level, because letting
                // go acts on it too, after the grab has ended.
                if (grabbedThisLevel_.count(info.refHandle) || i == teleportedClient)
                    continue;
                const SoakClient *client = player ? ClientAt(i) : nullptr;
                char what[300];
                snprintf(what, sizeof(what), "#%d %s%s (handle %lu), which no grab of this level took, got \"%s\"", i,
                         info.className, client ? (" " + client->name).c_str() : "", info.refHandle, info.calls[k]);
                // One line per entity; every act counts.
                Fail(staleActs_, what, reportedActs_.insert(info.refHandle).second);
                break;
            }
        }
        // Set for a new entity too, so that the calls that made it are not taken for fresh ones at
        // the next scan.
        seen.calls = info.callTotal;
        props_ += strncmp(info.className, "prop_", 5) == 0;
        if (player || strncmp(info.className, "prop_physics", 12) == 0)
            targets_.push_back({i, player, info.origin.x, info.origin.y, info.origin.z});
    }
    char latest[160] = "";
    const int calls = game->CallsAfterRemoval(latest, sizeof(latest));
    ++removedCalls_.checked;
    // The game gives a running total, so only a change since the last scan fails, once, at the
    // line that brought it.
    if (calls != callsAfterRemoval_)
    {
        Fail(removedCalls_, std::to_string(calls - callsAfterRemoval_) + " calls on removed entities, the latest " + latest);
        callsAfterRemoval_ = calls;
    }
}

bool SoakRunner::Summary(unsigned long long seed, long requestedFrames, const MemorySample &atEnd) const
{
    // The heap settles after the first map; what grows beyond a margin is kept, not reused.
    // Under the sanitizer the resident size grows more on its own, and its heap count rules.
    const bool sanitizer = afterFirstMap_.sanitizerHeap != 0;
    const size_t residentMargin = (sanitizer ? 16u : 8u) << 20;
    const size_t heapMargin = 1u << 20;
    // From 60 MB after the first map, a plain build may end at 68 MB and one with the sanitizer at
    // 76 MB. Shrinking passes.
    const bool residentSteady = atEnd.resident <= afterFirstMap_.resident + residentMargin;
    // Without the sanitizer both counts are 0, so this holds and the resident size alone decides.
    const bool heapSteady = atEnd.sanitizerHeap <= afterFirstMap_.sanitizerHeap + heapMargin;
    const bool memorySteady = residentSteady && heapSteady;
    printf("soak summary: seed %llu, %ld frames, %ld lines, %ld map changes (%ld mid-grab), %ld configuration rewrites\n",
           seed, frames_, lines_, maps_, mapsMidGrab_, configWrites_);
    auto row = [](const char *what, const SoakCount &count) {
        printf("  %-44s %8ld checked, %ld failed\n", what, count.checked, count.failed);
    };
    row("refusal as the access letters say", access_);
    row("grab taken only with its letters", grabLetters_);
    row("grab told as the game shows it", grabSeen_);
    row("no act on an entity of another level/grab", staleActs_);
    row("no call on a removed entity", removedCalls_);
    row("grab_spawn within the entity limit", spawnLimit_);
    row("nothing for a client not back in yet", waiting_);
    row("configuration read at every map", configReads_);
    row("lines the server ran", lineErrors_);
    printf("  %-44s %8ld props created by grab_spawn\n", "spawns", spawnsCreated_);
    printf("  %-44s %.1f MB after the first map change, %.1f MB at the end (allowed +%.0f MB)\n", "resident memory",
           afterFirstMap_.resident / 1048576.0, atEnd.resident / 1048576.0, residentMargin / 1048576.0);
    if (sanitizer)
        printf("  %-44s %.2f MB after the first map change, %.2f MB at the end (allowed +%.0f MB)\n",
               "heap in use (sanitizer's count)", afterFirstMap_.sanitizerHeap / 1048576.0,
               atEnd.sanitizerHeap / 1048576.0, heapMargin / 1048576.0);
    printf("  %-44s %s\n", "memory", memorySteady ? "steady" : "GREW");
    // A new SoakCount needs a place here as well as a row above, or its failures would not change
    // the verdict. A check that had nothing to look at passes.
    const bool passed = !access_.failed && !grabLetters_.failed && !grabSeen_.failed && !staleActs_.failed &&
                        !removedCalls_.failed && !spawnLimit_.failed && !waiting_.failed && !configReads_.failed &&
                        !lineErrors_.failed && memorySteady;
    printf("soak result: %s (seed %llu; again: --seed %llu %ld)\n", passed ? "PASS" : "FAIL", seed, seed, requestedFrames);
    return passed;
}
