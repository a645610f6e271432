// The connected clients: who is connected at which client index, with what network ID and
// user id, and whether the running level has put him in yet. Client index k (1-based) is
// edict k. Cleared by Remove when the client leaves.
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
    // Put in the server (ClientPutInServer) at the running level. A level's end takes every
    // client out; the next level puts them back in one by one over its first frames.
    bool inServer = false;
};

class ClientList
{
public:
    // Beyond the 64 of the game's own servers, so that plug-ins meet a larger one too.
    static const int kClientCapacity = 128;
    static const int kMaxNameLength = 31;

    void SetMaxClients(int maxClients) { maxClients_ = maxClients; }
    int MaxClients() const { return maxClients_; }

    // The lowest free index, 0 when the server is full.
    int FreeIndex() const;
    // The connected client's index by name, 0 when none.
    int Find(const std::string &name) const;
    // Null for an index out of range or not connected.
    Client *At(int index);
    const Client *At(int index) const;

    Client &Add(int index, const std::string &name, const std::string &networkId);
    void Remove(int index);
    // The connected client with the lowest index who is not in the server yet; 0 when none.
    int FirstWaiting() const;

private:
    Client clients_[kClientCapacity + 1];
    int maxClients_ = 0;
    int nextUserId_ = 2;
};
} // namespace sim
