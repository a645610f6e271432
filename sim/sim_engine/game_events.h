// The engine's game event manager: the engine creates, owns and frees every event object, so
// an event never crosses a module's heap. A pointer it did not hand out is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/igameevents.h"

namespace sim
{
// An event carries its name only: nothing reads or sets its fields.
class GameEvent final : public IGameEvent
{
public:
    explicit GameEvent(const char *name) : name_(name) {}
    TABLE_DESTRUCTOR_OVERRIDE(GameEvent) {}

    const char *GetName() const override { return name_.c_str(); }
    bool IsReliable() const override;
    bool IsLocal() const override;
    bool IsEmpty(const char *keyName) override;
    bool GetBool(const char *keyName, bool defaultValue) override;
    int GetInt(const char *keyName, int defaultValue) override;
    float GetFloat(const char *keyName, float defaultValue) override;
    const char *GetString(const char *keyName, const char *defaultValue) override;
    void SetBool(const char *keyName, bool value) override;
    void SetInt(const char *keyName, int value) override;
    void SetFloat(const char *keyName, float value) override;
    void SetString(const char *keyName, const char *value) override;

private:
    std::string name_;
};

class GameEventManager final : public IGameEventManager2
{
public:
    static const int kMaxNameLength = 63;

    TABLE_DESTRUCTOR_OVERRIDE(GameEventManager) {}

    int LoadEventsFromFile(const char *fileName) override;
    void Reset() override;
    bool AddListener(IGameEventListener2 *listener, const char *name, bool serverSide) override;
    bool FindListener(IGameEventListener2 *listener, const char *name) override;
    void RemoveListener(IGameEventListener2 *listener) override;
    IGameEvent *CreateEvent(const char *name, bool force) override;
    bool FireEvent(IGameEvent *event, bool dontBroadcast) override;
    bool FireEventClientSide(IGameEvent *event) override;
    IGameEvent *DuplicateEvent(IGameEvent *event) override;
    void FreeEvent(IGameEvent *event) override;
    bool SerializeEvent(IGameEvent *event, bf_write *buffer) override;
    IGameEvent *UnserializeEvent(bf_read *buffer) override;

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
