/*
 * Keeps the clients in a fixed array by client index, with slot 0 unused so that 0 can mean
 * "none". The searches run upwards from 1 to maxClients_, so the lowest match wins, and
 * maxClients_ must not exceed kClientCapacity. Remove resets a slot in place, so a kept pointer
 * may later show another client.
 */
#include "sim_engine/clients.h"

namespace sim
{
int ClientList::FreeIndex() const
{
    for (int index = 1; index <= maxClients_; ++index)
        if (!clients_[index].connected)
            return index;
    return 0;
}

int ClientList::Find(const std::string &name) const
{
    for (int index = 1; index <= maxClients_; ++index)
        if (clients_[index].connected && clients_[index].name == name)
            return index;
    return 0;
}

Client *ClientList::At(int index)
{
    if (index < 1 || index > maxClients_ || !clients_[index].connected)
        return nullptr;
    return &clients_[index];
}

const Client *ClientList::At(int index) const
{
    if (index < 1 || index > maxClients_ || !clients_[index].connected)
        return nullptr;
    return &clients_[index];
}

// The index is not checked here: pass a free one, such as a nonzero result of FreeIndex.
Client &ClientList::Add(int index, const std::string &name, const std::string &networkId)
{
    Client &client = clients_[index];
    client = Client();
    client.connected = true;
    client.name = name;
    client.networkId = networkId;
    client.userId = nextUserId_++;
    return client;
}

int ClientList::FirstWaiting() const
{
    for (int index = 1; index <= maxClients_; ++index)
        if (clients_[index].connected && !clients_[index].inServer)
            return index;
    return 0;
}

void ClientList::Remove(int index)
{
    // Tested against the capacity, not maxClients_, so a slot above a lowered limit can still be
    // cleared.
    if (index >= 1 && index <= kClientCapacity)
        clients_[index] = Client();
}
} // namespace sim
