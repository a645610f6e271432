// The picture of a run, top-down: the arena's walls, where the players stood and looked, the
// path of every entity that was held or thrown, marked where it was grabbed, released and
// thrown, and the hint texts where and when the players saw them. Recorded as the run goes
// (it watches the server), drawn as SVG at the end.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "mathlib/vector.h"
#include "simulator.h"

namespace sim
{
// How far apart two points are as the picture shows them: from above, heights aside.
float Apart(const Vector &a, const Vector &b);

class RunPicture : public RunObserver
{
public:
    struct Mark
    {
        enum Kind
        {
            kGrabbed,
            kReleased,
            kThrown,
        };
        Kind kind;
        Vector at;
        float time;
        std::string by; // the holder's name
    };
    struct EntityPath
    {
        int entity;
        unsigned long handle; // the entity's own handle: an edict reused by another entity ends the path
        std::string label;    // "prop_physics 37"
        std::vector<Vector> points;
        std::vector<Mark> marks;
        bool tracking;  // still recording: held, or moving since its release
        int restingSamples;
    };
    struct Pose
    {
        Vector origin;
        float yaw;
    };
    struct PlayerTrack
    {
        std::string name;
        std::vector<Pose> poses;
    };
    struct Hint
    {
        Vector at; // where the player stood
        float time;
        std::string player;
        std::string text;
    };

    explicit RunPicture(Server &server);

    void OnHint(int clientIndex, const char *text, const GrabHint &grab) override;
    void AfterFrame() override { Record(true); }
    void AfterLine() override { Record(false); }

    const std::vector<EntityPath> &Paths() const { return paths_; }
    const std::vector<PlayerTrack> &Players() const { return players_; }
    const std::vector<Hint> &Hints() const { return hints_; }

    // The picture as SVG; world x to the right, world y up, in world units.
    void WriteSvg(std::ostream &out) const;

private:
    struct PendingHint
    {
        int clientIndex;
        std::string text;
        GrabHint grab;
    };

    void Record(bool inFrame);
    void TakeHint(const PendingHint &hint, bool inFrame);
    EntityPath *PathOf(int entity, bool create);
    void SamplePaths();
    void SamplePlayers();
    bool Describe(int index, SimEntityInfo &info);
    std::string ClientName(int clientIndex);

    Server &server_;
    std::string map_;
    std::vector<PendingHint> pending_;
    std::vector<EntityPath> paths_;
    std::vector<PlayerTrack> players_;
    std::vector<Hint> hints_;
};
} // namespace sim
