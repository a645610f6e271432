/*
 * Gathers a run's data for drawing, step by step. Hints wait in pending_ until the frame or
 * console line that brought them has ended; Record then turns them into stored hints and path
 * marks, and afterwards samples the tracked entities and the players. A grab starts or resumes the
 * tracking of an entity, and a release leaves it tracked until it rests or is gone. Entity data
 * comes through Describe, which turns down indexes with no entity behind them.
 */
#include "program/run_picture.h"

#include <math.h>

#include "common/text.h"
#include "sim_engine/world_geometry.h"

namespace sim
{
namespace
{
// A path gains a point once its entity has moved this far from the last one.
const float kPointSpacing = 2.0f;
// A released entity is followed until it has stood still this many samples.
const int kRestingSamples = 10;
const float kRestingSpeed = 1.0f;
// Each path and track keeps at most this many points, so a run of days stays drawable.
const size_t kMaxPoints = 20000;
// Once this many are stored, further hint texts are dropped, but their grabs and releases are
// still marked on the paths.
const size_t kMaxHints = 2000;
} // namespace

// An entity lifted straight up counts as unmoved: (0 0 0) and (3 4 50) are 5 apart.
float Apart(const Vector &a, const Vector &b)
{
    const float dx = a.x - b.x, dy = a.y - b.y;
    return sqrtf(dx * dx + dy * dy);
}

RunPicture::RunPicture(Server &server) : server_(server) {}

void RunPicture::OnHint(int clientIndex, const char *text, const GrabHint &grab)
{
    pending_.push_back({clientIndex, text ? text : "", grab});
}

void RunPicture::Record(bool inFrame)
{
    Engine &engine = server_.engine();
    // With no map running the last name stays, so the picture keeps its title.
    if (engine.MapRunning())
        map_ = engine.MapName();
    // Hints go first, so that an entity grabbed just now is already tracked when SamplePaths runs.
    for (const PendingHint &hint : pending_)
        TakeHint(hint, inFrame);
    pending_.clear();
    SamplePaths();
    SamplePlayers();
}

bool RunPicture::Describe(int index, SimEntityInfo &info)
{
    Engine &engine = server_.engine();
    if (index <= 0 || index >= MAX_EDICTS || !engine.Game())
        return false;
    edict_t *edict = engine.Edict(index);
    if (!edict || edict->IsFree() || !engine.Game()->DescribeEntity(edict, &info))
        return false;
    info.className[sizeof(info.className) - 1] = '\0';
    info.modelName[sizeof(info.modelName) - 1] = '\0';
    return true;
}

std::string RunPicture::ClientName(int clientIndex)
{
    Engine &engine = server_.engine();
    edict_t *edict = clientIndex > 0 ? engine.Edict(clientIndex) : nullptr;
    IPlayerInfo *info = edict && engine.PlayerInfoManager() ? engine.PlayerInfoManager()->GetPlayerInfo(edict) : nullptr;
    return info ? info->GetName() : "";
}

// A grab or a release shows where the entity is at the end of the frame or line that
// brought the hint. The plug-in releases on its own, within a frame, after a throw; a
// release the player asks for comes with his console line.
void RunPicture::TakeHint(const PendingHint &hint, bool inFrame)
{
    const float now = server_.engine().Globals().curtime;
    const std::string name = ClientName(hint.clientIndex);
    SimEntityInfo player;
    if (hints_.size() < kMaxHints && Describe(hint.clientIndex, player))
        hints_.push_back({player.origin, now, name, hint.text});
    if (hint.grab.kind == GrabHint::kOther || !hint.grab.entity)
        return;
    SimEntityInfo info;
    if (!Describe(hint.grab.entity, info))
        return;
    // Only a grab may start a path; the release of an entity without one leaves no mark.
    EntityPath *path = PathOf(hint.grab.entity, hint.grab.kind == GrabHint::kGrabbed);
    if (!path || path->handle != info.refHandle)
        return;
    Mark::Kind kind = Mark::kGrabbed;
    if (hint.grab.kind == GrabHint::kReleased)
        kind = inFrame ? Mark::kThrown : Mark::kReleased;
    path->marks.push_back({kind, info.origin, now, name});
    path->tracking = true;
    path->restingSamples = 0;
    // Added even when nearer than kPointSpacing, so that the line passes through the mark.
    if (path->points.empty() || Apart(path->points.back(), info.origin) > 0.0f)
        path->points.push_back(info.origin);
}

RunPicture::EntityPath *RunPicture::PathOf(int entity, bool create)
{
    SimEntityInfo info;
    if (!Describe(entity, info))
        return nullptr;
    // The index alone is not enough, since another entity may have taken it over; the handle must
    // match too. The pointer returned holds only until paths_ grows.
    for (size_t i = paths_.size(); i-- > 0;)
    {
        if (paths_[i].entity == entity && paths_[i].handle == info.refHandle)
            return &paths_[i];
    }
    if (!create)
        return nullptr;
    paths_.push_back({entity, info.refHandle, Format("%s %d", info.className, entity), {}, {}, false, 0});
    return &paths_.back();
}

void RunPicture::SamplePaths()
{
    for (EntityPath &path : paths_)
    {
        if (!path.tracking)
            continue;
        SimEntityInfo info;
        if (!Describe(path.entity, info) || info.refHandle != path.handle)
        {
            path.tracking = false; // removed
            continue;
        }
        if (path.points.size() < kMaxPoints &&
            (path.points.empty() || Apart(path.points.back(), info.origin) >= kPointSpacing))
            path.points.push_back(info.origin);
        // The last mark decides: after a grab without a later release the entity is held, and
        // holding it still does not end the path.
        const bool held = !path.marks.empty() && path.marks.back().kind == Mark::kGrabbed;
        // The speed includes the vertical part, so an entity falling straight down is not taken to
        // rest, though Apart sees no movement.
        if (held || sqrtf(info.velocity.Dot(info.velocity)) >= kRestingSpeed)
            path.restingSamples = 0;
        else if (++path.restingSamples >= kRestingSamples)
            path.tracking = false;
    }
}

void RunPicture::SamplePlayers()
{
    Engine &engine = server_.engine();
    for (int clientIndex = 1; clientIndex <= engine.Globals().maxClients; ++clientIndex)
    {
        SimEntityInfo info;
        const std::string name = ClientName(clientIndex);
        if (name.empty() || !Describe(clientIndex, info))
            continue;
        // Tracks are found by name, not by slot, so a player who comes back under the same name
        // continues his track.
        PlayerTrack *track = nullptr;
        for (PlayerTrack &candidate : players_)
            if (candidate.name == name)
                track = &candidate;
        if (!track)
        {
            players_.push_back({name, {}});
            track = &players_.back();
        }
        const Pose pose = {info.origin, info.eyeAngles.y};
        if (track->poses.size() < kMaxPoints &&
            (track->poses.empty() || Apart(track->poses.back().origin, pose.origin) >= kPointSpacing ||
             fabsf(track->poses.back().yaw - pose.yaw) >= 1.0f))
            track->poses.push_back(pose);
    }
}
} // namespace sim
