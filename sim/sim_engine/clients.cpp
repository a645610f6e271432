#include "sim_engine/clients.h"

namespace sim
{
int ClientList::FreeSlot() const
{
    for (int slot = 1; slot <= maxClients_; ++slot)
        if (!slots_[slot].connected)
            return slot;
    return 0;
}

int ClientList::Find(const std::string &name) const
{
    for (int slot = 1; slot <= maxClients_; ++slot)
        if (slots_[slot].connected && slots_[slot].name == name)
            return slot;
    return 0;
}

Client *ClientList::At(int slot)
{
    if (slot < 1 || slot > maxClients_ || !slots_[slot].connected)
        return nullptr;
    return &slots_[slot];
}

const Client *ClientList::At(int slot) const
{
    if (slot < 1 || slot > maxClients_ || !slots_[slot].connected)
        return nullptr;
    return &slots_[slot];
}

Client &ClientList::Add(int slot, const std::string &name, const std::string &networkId)
{
    Client &client = slots_[slot];
    client = Client();
    client.connected = true;
    client.name = name;
    client.networkId = networkId;
    client.userId = nextUserId_++;
    return client;
}

void ClientList::Remove(int slot)
{
    if (slot >= 1 && slot <= kMaxSlots)
        slots_[slot] = Client();
}
} // namespace sim
