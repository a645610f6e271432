// The client slots: who is connected in which slot, with what network ID and user id.
// Slot k (1-based) is edict k. Cleared by Remove when the client leaves.
#pragma once

#include <string>

namespace sim
{
struct Client
{
    bool connected = false;
    std::string name;
    std::string networkId; // "STEAM_0:1:1234", or "BOT" for a bot
    int userId = 0;        // assigned per connection, never reused
};

class ClientList
{
public:
    static const int kMaxSlots = 64;
    static const int kMaxNameLength = 31;

    void SetMaxClients(int maxClients) { maxClients_ = maxClients; }
    int MaxClients() const { return maxClients_; }

    // The lowest free slot, 0 when the server is full.
    int FreeSlot() const;
    // The connected client's slot by name, 0 when none.
    int Find(const std::string &name) const;
    // Null for a slot out of range or not connected.
    Client *At(int slot);
    const Client *At(int slot) const;

    Client &Add(int slot, const std::string &name, const std::string &networkId);
    void Remove(int slot);

private:
    Client slots_[kMaxSlots + 1];
    int maxClients_ = 0;
    int nextUserId_ = 2;
};
} // namespace sim
