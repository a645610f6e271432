/*
 * Owns the event objects that callers create, and ends each one when it is fired or freed.
 * CreateEvent hands out a bare pointer to an event held in live_; FireEvent or FreeEvent then
 * takes it back through Release, after which the pointer is dead. Firing only adds the name to
 * fired_, if records are kept: no listener is told.
 */
#include "sim_engine/game_events.h"

#include <string.h>

#include "common/not_offered.h"

namespace sim
{
bool GameEvent::IsReliable() const { SIM_NOT_OFFERED(); }
bool GameEvent::IsLocal() const { SIM_NOT_OFFERED(); }
bool GameEvent::IsEmpty(const char *) { SIM_NOT_OFFERED(); }
bool GameEvent::GetBool(const char *, bool) { SIM_NOT_OFFERED(); }
int GameEvent::GetInt(const char *, int) { SIM_NOT_OFFERED(); }
float GameEvent::GetFloat(const char *, float) { SIM_NOT_OFFERED(); }
const char *GameEvent::GetString(const char *, const char *) { SIM_NOT_OFFERED(); }
void GameEvent::SetBool(const char *, bool) { SIM_NOT_OFFERED(); }
void GameEvent::SetInt(const char *, int) { SIM_NOT_OFFERED(); }
void GameEvent::SetFloat(const char *, float) { SIM_NOT_OFFERED(); }
void GameEvent::SetString(const char *, const char *) { SIM_NOT_OFFERED(); }

int GameEventManager::LoadEventsFromFile(const char *) { SIM_NOT_OFFERED(); }
void GameEventManager::Reset() { SIM_NOT_OFFERED(); }
bool GameEventManager::AddListener(IGameEventListener2 *, const char *, bool) { SIM_NOT_OFFERED(); }
bool GameEventManager::FindListener(IGameEventListener2 *, const char *) { SIM_NOT_OFFERED(); }
void GameEventManager::RemoveListener(IGameEventListener2 *) { SIM_NOT_OFFERED(); }
bool GameEventManager::FireEventClientSide(IGameEvent *) { SIM_NOT_OFFERED(); }
IGameEvent *GameEventManager::DuplicateEvent(IGameEvent *) { SIM_NOT_OFFERED(); }
bool GameEventManager::SerializeEvent(IGameEvent *, bf_write *) { SIM_NOT_OFFERED(); }
IGameEvent *GameEventManager::UnserializeEvent(bf_read *) { SIM_NOT_OFFERED(); }

bool GameEventManager::ValidName(const char *name)
{
    // Lengths 1 to 63 pass; null, an empty name and 64 characters do not.
    return name && *name && strlen(name) <= static_cast<size_t>(kMaxNameLength);
}

IGameEvent *GameEventManager::CreateEvent(const char *name, bool force)
{
    if (!ValidName(name))
        return nullptr;
    // The vector may move its unique_ptrs as it grows, but the events themselves stay put, so
    // pointers handed out earlier remain good.
    live_.push_back(std::make_unique<GameEvent>(name));
    return live_.back().get();
}

bool GameEventManager::Release(IGameEvent *event)
{
    for (auto it = live_.begin(); it != live_.end(); ++it)
    {
        // Compares addresses without following event, so null and foreign pointers just fail to
        // match.
        if (it->get() == event)
        {
            live_.erase(it);
            return true;
        }
    }
    return false;
}

bool GameEventManager::FireEvent(IGameEvent *event, bool dontBroadcast)
{
    if (!event)
        return false;
    for (const auto &live : live_)
    {
        if (live.get() == event)
        {
            if (keep_)
                fired_.push_back(live->GetName());
            // Erasing changes the vector this loop walks, so it has to return at once; the name
            // was copied before the event died.
            return Release(event);
        }
    }
    return false;
}

void GameEventManager::FreeEvent(IGameEvent *event)
{
    Release(event);
}
} // namespace sim
