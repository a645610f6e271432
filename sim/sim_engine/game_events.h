// The engine's game event manager: the engine creates, owns and frees every event object, so
// an event never crosses a module's heap. A pointer it did not hand out is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/igameevents.h"

namespace sim
{
class GameEvent final : public IGameEvent
{
public:
    explicit GameEvent(const char *name) : name_(name) {}
    const char *GetName() const override { return name_.c_str(); }

private:
    std::string name_;
};

class GameEventManager final : public IGameEventManager2
{
public:
    static const int kMaxNameLength = 63;

    IGameEvent *CreateEvent(const char *name, bool force) override;
    bool FireEvent(IGameEvent *event, bool dontBroadcast) override;
    void FreeEvent(IGameEvent *event) override;

    // Names of the events fired so far, in order.
    const std::vector<std::string> &Fired() const { return fired_; }
    // False: events are fired but not recorded.
    void KeepRecords(bool keep) { keep_ = keep; }
    // What CreateEvent accepts.
    static bool ValidName(const char *name);
    int LiveCount() const { return static_cast<int>(live_.size()); }

private:
    bool Release(IGameEvent *event);

    std::vector<std::unique_ptr<GameEvent>> live_;
    std::vector<std::string> fired_;
    bool keep_ = true;
};
} // namespace sim
