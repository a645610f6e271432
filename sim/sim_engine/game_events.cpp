#include "sim_engine/game_events.h"

#include <string.h>

namespace sim
{
bool GameEventManager::ValidName(const char *name)
{
    return name && *name && strlen(name) <= static_cast<size_t>(kMaxNameLength);
}

IGameEvent *GameEventManager::CreateEvent(const char *name, bool force)
{
    if (!ValidName(name))
        return nullptr;
    live_.push_back(std::make_unique<GameEvent>(name));
    return live_.back().get();
}

bool GameEventManager::Release(IGameEvent *event)
{
    for (auto it = live_.begin(); it != live_.end(); ++it)
    {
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
