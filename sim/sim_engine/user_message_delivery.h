// User messages: UserMessageBegin hands out a bit buffer, MessageEnd asks the recipient filter
// whom it is for, records the message, and each recipient's client decodes it by the
// message's name. One message at a time, as on the real engine.
#pragma once

#include <string>
#include <vector>

#include "tier1/bitbuf.h"

class IRecipientFilter;
class IServerGameDLL;

namespace sim
{
class ClientList;
class ConsoleOutput;

struct SentMessage
{
    int id;
    std::string name; // the game's name for `id`; empty when it has none
    std::vector<int> recipients; // client indices, as the filter gave them
    std::vector<unsigned char> payload;
};

class UserMessageDelivery
{
public:
    // The engine's limit on one message's payload.
    static const int kMaxPayload = 255;

    UserMessageDelivery(ClientList &clients, ConsoleOutput &output) : clients_(clients), output_(output) {}

    void SetGame(IServerGameDLL *game) { game_ = game; }

    bf_write *Begin(IRecipientFilter *filter, int id);
    void End();

    const std::vector<SentMessage> &Sent() const { return sent_; }
    // False: messages are delivered but not recorded.
    void KeepRecords(bool keep) { keep_ = keep; }

private:
    void Deliver(const SentMessage &message);

    ClientList &clients_;
    ConsoleOutput &output_;
    IServerGameDLL *game_ = nullptr;

    bool open_ = false;
    IRecipientFilter *filter_ = nullptr;
    int id_ = 0;
    std::string name_;
    unsigned char buffer_[kMaxPayload];
    bf_write writer_;
    std::vector<SentMessage> sent_;
    bool keep_ = true;
};
} // namespace sim
