/*
 * Turns one random stream into console lines and configuration rewrites. Next draws a roll, picks
 * the kind of step from the band it falls in, and updates clients_, aimed_ and paused_ as it
 * writes the line, without hearing whether the server carried it out. The configurations, names of
 * models and aims come from the same random_, so one draw more or less shifts everything after it
 * for a given seed. An aim also depends on the targets passed in.
 */
#include "scenario.h"

#include <math.h>
#include <stdio.h>

namespace
{
// Degrees in one radian, about 57.3: divide by it before cos and sin, multiply by it after atan2.
const double kDegrees = 180.0 / 3.14159265358979323846;

const char *const kMaps[] = {"dm_quorvel", "dm_props", "dm_props_case"};

// The models the maps hold, and one no map has.
const SoakModel kModels[] = {
    {"models/props_c17/oildrum001.mdl", "drum"},
    {"models/props_junk/wood_crate001a.mdl", "crate"},
    {"models/props_junk/CinderBlock01a.mdl", "block"},
    {"models/props_interiors/Furniture_chair01a.mdl", "chair"},
    {"models/props_c17/FurnitureSink001a.mdl", "sink"},
};

// RandomCommand draws from these with a literal 6, so a change in their number must be made there
// too.
const char *const kTestSpawnClasses[] = {"prop_physics", "prop_vehicle_driveable", "PROP_VEHICLE_DRIVEABLE",
                                         "prop_physics_override", "x", "no_such_class"};

// Every value travels as a double, so a format may hold only floating conversions; %.0f prints
// whole numbers without a point. Text past 159 characters is cut.
std::string Text(const char *format, double a, double b = 0, double c = 0, double d = 0, double e = 0)
{
    char buffer[160];
    snprintf(buffer, sizeof(buffer), format, a, b, c, d, e);
    return buffer;
}
} // namespace

Scenario::Scenario(unsigned long long seed) : random_(seed), clients_(kSlots)
{
    for (int i = 0; i < kSlots; ++i)
    {
        // A slot keeps its name; who sits there changes with each connection.
        clients_[i].bot = i % 8 == 7;
        // Names count from 1, so index 7 is bot8 and index 63 bot64, eight bots in all. No two are
        // alike, which lookups by name rely on.
        clients_[i].name = (clients_[i].bot ? "bot" : "p") + std::to_string(i + 1);
    }
}

SoakConfig Scenario::FirstConfig()
{
    SoakConfig config = RandomConfig();
    // The runner works out its entity limit only from a file that writes this option, so the first
    // file must have it.
    config.writeMaxEntityCount = true;
    return config;
}

std::string Scenario::RandomId(int account)
{
    // Account 5 gives y 1 and z 1002, hence STEAM_0:1:1002, STEAM_1:1:1002 or [U:1:2005], as 2 *
    // 1002 + 1 is 2005. The file may use one form and the player's connection another.
    const int y = account % 2, z = 1000 + account / 2;
    switch (random_.Below(3))
    {
    case 0:
        return Text("STEAM_0:%.0f:%.0f", y, z);
    case 1:
        return Text("STEAM_1:%.0f:%.0f", y, z);
    default:
        return Text("[U:1:%.0f]", 2.0 * z + y);
    }
}

std::string Scenario::RandomLetters()
{
    // Both cases and a few strays; sizeof - 1 below keeps the closing null out of the draw.
    static const char kLetters[] = "abcdefghABCDEFGHz 1!";
    if (random_.Percent(8))
        return "";
    std::string letters;
    const int count = random_.Between(1, 4);
    for (int i = 0; i < count; ++i)
    {
        // Letter a is rare: it would hand out everything and hide the others.
        char c = kLetters[random_.Below(sizeof(kLetters) - 1)];
        if ((c == 'a' || c == 'A') && !random_.Percent(25))
            c = 'c';
        letters += c;
    }
    // Most users may grab something, so that grabs are common.
    if (random_.Percent(50))
        letters += random_.Percent(70) ? "c" : "b";
    return letters;
}

SoakConfig Scenario::RandomConfig()
{
    SoakConfig config;
    const int models = random_.Between(0, 5);
    // Each place takes its own model or the next, so neighbours may repeat one: i 0 drawing 1 and
    // i 1 drawing 0 both give the crate.
    for (int i = 0; i < models; ++i)
        config.models.push_back(kModels[(i + random_.Below(2)) % 5]);
    // Now and then more users than the plug-in takes.
    const int users = random_.Percent(10) ? random_.Between(kSoakMaxUsers, kSoakMaxUsers + 4) : random_.Between(0, 28);
    for (int i = 0; i < users; ++i)
    {
        SoakUser user;
        // Accounts are drawn without a look at earlier entries, so one player may stand in
        // several, with different letters.
        user.key = RandomId(random_.Below(kAccounts));
        if (random_.Percent(15))
            user.key += (random_.Percent(50) ? " " : ",") + RandomId(random_.Below(kAccounts));
        user.letters = RandomLetters();
        config.users.push_back(user);
    }
    if (random_.Percent(50))
    {
        SoakUser everyone{"*", ""};
        if (random_.Percent(60))
            everyone.letters = std::string(1, "bccdefgh"[random_.Below(8)]);
        // The + 1 allows the end as well, so the entry for everyone may come before or after those
        // that name a player; in an empty list only place 0 is left.
        config.users.insert(config.users.begin() + random_.Below(config.users.size() + 1), everyone);
    }
    config.writeMaxEntityCount = !random_.Percent(20);
    // Players bring their weapons in after the file is read, so a small number refuses
    // every spawn; a larger one lets some through until the map fills up.
    config.maxEntityCount = random_.Percent(40) ? random_.Between(0, 24) : random_.Between(100, 220);
    config.sameTeamAccessOnly = random_.Percent(30);
    config.replacePhysics = random_.Percent(30);
    config.maxSpawnsPerPlayer = random_.Percent(50) ? random_.Between(1, 4) : 0;
    config.removeSpawnsOnLeave = random_.Percent(50);
    return config;
}

SoakClient *Scenario::RandomConnected(bool humansOnly)
{
    // Walking all the way round from a random slot finds a client whenever one qualifies; null
    // means that none does.
    const int start = random_.Below(kSlots);
    for (int i = 0; i < kSlots; ++i)
    {
        SoakClient &client = clients_[(start + i) % kSlots];
        if (client.connected && !(humansOnly && client.bot))
            return &client;
    }
    return nullptr;
}

std::string Scenario::ModelSelector()
{
    // A file holds at most five models, so 7 is past the end however they are counted. rat is no
    // model's name, only a part of crate.
    static const char *const kSelectors[] = {"0", "1", "2", "3", "4", "7", "2abc", "drum", "rat", "block", "sink",
                                             "-1", "zzz", ""};
    return kSelectors[random_.Below(sizeof(kSelectors) / sizeof(kSelectors[0]))];
}

std::string Scenario::RandomCommand(bool bot)
{
    // Bots never start a grab: a bot hears no hints, so the runner could not follow its grab.
    static const char *const kHolds[] = {"+grab", "grab_toggle", "+physcannon"};
    // Releases are drawn whether or not the player holds anything, since grabs are not tracked
    // here.
    static const char *const kOthers[] = {"-grab", "grab_forward", "grab_reverse", "grab_shoot", "-physcannon",
                                          "grab_freeze", "grab_unfreeze", "grab_spawn", "grab_spawnlist",
                                          "grab_testspawn", "grab_delete", "grab_deleteall", "grab_teleport",
                                          "grab_help"};
    std::string command;
    if (!bot && random_.Percent(35))
        command = kHolds[random_.Below(3)];
    else
        command = kOthers[random_.Below(sizeof(kOthers) / sizeof(kOthers[0]))];
    if (command == "grab_toggle" && random_.Percent(50))
        command += random_.Percent(70) ? " 1" : " 2";
    else if (command == "grab_spawn")
    {
        command += " " + ModelSelector();
        if (random_.Percent(40))
            command += " " + std::to_string(random_.Between(-5, 200));
    }
    else if (command == "grab_spawnlist" && random_.Percent(50))
        command += " " + ModelSelector();
    else if (command == "grab_testspawn")
        command += " " + ModelSelector() + " " + kTestSpawnClasses[random_.Below(6)];
    else if (command == "grab_deleteall")
        command += " " + ModelSelector();
    return command;
}

// Puts the player a little way from a target, looking at it, so that grabs take hold.
std::string Scenario::Aim(const SoakClient &client, const std::vector<SoakTarget> &targets)
{
    // The test for no targets also protects the indexing below, where Below(0) would still give 0.
    if (targets.empty() || random_.Percent(10))
        return "pos " + client.name +
               Text(" %.0f %.0f 0 %.0f %.0f", random_.Between(-900, 900), random_.Between(-900, 900),
                    random_.Between(-30, 60), random_.Between(0, 359));
    // Props mostly: players outnumber them.
    std::vector<const SoakTarget *> props;
    for (const SoakTarget &target : targets)
        if (!target.player)
            props.push_back(&target);
    const SoakTarget &target = !props.empty() && random_.Percent(70) ? *props[random_.Below(props.size())]
                                                                      : targets[random_.Below(targets.size())];
    const double turn = random_.Between(0, 359) / kDegrees;
    const double away = random_.Between(90, 320);
    double x = target.x + away * cos(turn), y = target.y + away * sin(turn);
    // A target at x 900 with 320 to add would put him at 1220, so he goes to 1000. The angles are
    // worked out after this, from the final spot, or he would look past the target.
    x = x < -1000 ? -1000 : x > 1000 ? 1000 : x;
    y = y < -1000 ? -1000 : y > 1000 ? 1000 : y;
    // The look runs from 64 above his position to 8 above the target's. With a target at z 0 and
    // 100 away, dz is -56 and the pitch about 29: looking down is positive, hence the minus sign.
    const double dx = target.x - x, dy = target.y - y, dz = target.z + 8 - 64;
    const double yaw = atan2(dy, dx) * kDegrees;
    const double pitch = -atan2(dz, sqrt(dx * dx + dy * dy)) * kDegrees;
    return "pos " + client.name + Text(" %.1f %.1f 0 %.2f %.2f", x, y, pitch, yaw);
}

SoakStep Scenario::Next(const std::vector<SoakTarget> &targets)
{
    SoakStep step;
    if (!aimed_.empty())
    {
        // Who just took aim mostly grabs at once.
        static const char *const kHolds[] = {"+grab", "grab_toggle", "grab_toggle 1", "+physcannon"};
        const std::string name = aimed_;
        // Cleared at once, so that an aim has a single chance to be followed by a grab; when the
        // draw below fails, an ordinary step is made.
        aimed_.clear();
        const SoakClient *client = nullptr;
        for (const SoakClient &candidate : clients_)
            if (candidate.name == name && candidate.connected)
                client = &candidate;
        if (client && random_.Percent(70))
        {
            step.line = "as " + name + " " + kHolds[random_.Below(4)];
            return step;
        }
    }
    int connected = 0;
    for (const SoakClient &client : clients_)
        connected += client.connected;
    // Each test below gives only the upper end of its band, so their order matters: 40 to 45
    // rewrites the file, 46 deletes it, 47 to 51 changes the map, and so on up to 600 and above, a
    // typed command.
    const uint32_t roll = random_.Below(1000);
    // A server that empties fills up again: most of the time most slots are taken.
    if (roll < 40 || connected < kSlots / 2)
    {
        // Under half full, the next free slot from a random one fills.
        int slot = random_.Below(kSlots);
        // The loop ends because under half full some slot is free. Otherwise it is skipped and the
        // drawn slot flips: a taken one leaves, a free one joins.
        while (connected < kSlots / 2 && clients_[slot].connected)
            slot = (slot + 1) % kSlots;
        SoakClient &client = clients_[slot];
        if (client.connected)
        {
            client.connected = false;
            step.line = "disconnect " + client.name;
        }
        else
        {
            client.connected = true;
            client.networkId = client.bot ? "BOT" : RandomId(random_.Below(kAccounts));
            step.line = "connect " + client.name + " " + client.networkId;
        }
        return step;
    }
    if (roll < 46)
    {
        step.kind = SoakStep::kConfig;
        step.config = RandomConfig();
        return step;
    }
    if (roll < 47)
    {
        step.kind = SoakStep::kRemoveConfig;
        return step;
    }
    if (roll < 52)
    {
        step.line = std::string("map ") + kMaps[random_.Below(3)];
        return step;
    }
    if (roll < 60)
    {
        step.line = random_.Percent(50) ? "event round_start" : "event round_end";
        return step;
    }
    if (roll < 62)
    {
        if (SoakClient *client = RandomConnected(false))
        {
            step.line = "team " + client->name + " " + std::to_string(random_.Between(1, 3));
            return step;
        }
    }
    // A pause is short: frames run while the server's time stands still.
    if (roll < 64 || (paused_ && roll < 120))
    {
        // Normally only rolls 62 and 63 come here; during a pause 62 to 119 do, about one roll in
        // 17.
        paused_ = !paused_;
        step.line = paused_ ? "pause on" : "pause off";
        return step;
    }
    if (roll < 400)
    {
        step.line = Text("run %.3f", random_.Between(1, 12) * 0.015);
        return step;
    }
    SoakClient *client = RandomConnected(false);
    if (!client)
    {
        step.line = "run 0.015";
        return step;
    }
    if (roll < 600)
    {
        step.line = Aim(*client, targets);
        // Only a human's aim is remembered, as bots must not start the grab that would follow.
        if (!client->bot)
            aimed_ = client->name;
    }
    else
        step.line = "as " + client->name + " " + RandomCommand(client->bot);
    return step;
}
