// The linked plug-in's server with helpers for the players a messaging test connects; every
// client a test connects leaves again when the test ends.
#pragma once

#include <string>
#include <vector>

#include "linked_plugin_fixture.h"
#include "messaging/recipient_filter.h"

class MessagingTest : public LinkedPluginTest
{
protected:
    void TearDown() override
    {
        for (const std::string &name : connected_)
            Exec("disconnect " + name);
        connected_.clear();
    }

    // The client's index; `networkId` as the console takes it ("\"\"" for an empty one).
    int Connect(const std::string &name, const std::string &networkId)
    {
        Exec("connect " + name + " " + networkId);
        connected_.push_back(name);
        return server().engine().ClientIndex(name);
    }

    void Disconnect(const std::string &name)
    {
        Exec("disconnect " + name);
        for (size_t i = 0; i < connected_.size(); ++i)
            if (connected_[i] == name)
                connected_.erase(connected_.begin() + static_cast<long>(i));
    }

    edict_t *EdictOf(const std::string &name) { return server().engine().Edict(server().engine().ClientIndex(name)); }

    bool Add(MRecipientFilter &filter, int clientIndex)
    {
        return filter.AddPlayerByIndex(server().engine().EngineServer(), server().engine().PlayerInfoManager(),
                                       clientIndex);
    }

    // The recipients as the engine reads them.
    static std::vector<int> Recipients(const MRecipientFilter &filter)
    {
        std::vector<int> indices;
        for (int i = 0; i < filter.GetRecipientCount(); ++i)
            indices.push_back(filter.GetRecipientIndex(i));
        return indices;
    }

private:
    std::vector<std::string> connected_;
};
