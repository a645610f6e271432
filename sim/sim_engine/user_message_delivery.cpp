/*
 * Carries one user message from its opening to the clients' output lines. Begin notes the filter
 * and id, looks up the name and points the writer at the shared buffer; the caller fills it, and
 * End copies the bytes into a SentMessage, delivers it and then records it. Begin and End must
 * alternate, since both work on the same buffer and fields.
 */
#include "sim_engine/user_message_delivery.h"

#include <string.h>

#include "common/console_output.h"
#include "common/text.h"
#include "engine/eiface.h"
#include "sim_engine/clients.h"
#include "sim_engine/recipient_filter_calls.h"

namespace sim
{
namespace
{
// More recipients than any server has slots means the filter is broken.
const int kMaxRecipients = 255;

// The messages a client shows, each by the channel of its output line. Both carry a byte,
// then the text.
struct Decoder
{
    const char *messageName;
    const char *channel;
};

const Decoder kDecoders[] = {
    {"HintText", "hint"},
    {"TextMsg", "chat"},
};
} // namespace

bf_write *UserMessageDelivery::Begin(IRecipientFilter *filter, int id)
{
    // Still prints the old id, because `id_` is overwritten below. The dropped message's bytes go
    // when the writer restarts on the same buffer.
    if (open_)
        output_.Print(Format("UserMessageBegin: message %d was not ended; dropped it", id_).c_str());
    open_ = true;
    filter_ = filter;
    id_ = id;
    name_.clear();
    char name[128] = "";
    int size = 0;
    if (game_)
        game_->GetUserMessageInfo(id, name, sizeof(name), size);
    name[sizeof(name) - 1] = '\0';
    name_ = name;
    if (name_.empty())
        output_.Print(Format("UserMessageBegin: the game has no user message %d", id).c_str());
    writer_.StartWriting(buffer_, sizeof(buffer_));
    return &writer_;
}

void UserMessageDelivery::End()
{
    if (!open_)
    {
        output_.Print("MessageEnd: no user message was begun");
        return;
    }
    open_ = false;

    SentMessage message;
    message.id = id_;
    message.name = name_;
    if (filter_)
    {
        // The filter is asked only now, so it must stay alive from Begin to End. A claim of 300
        // recipients is cut to the first 255; a null filter leaves the list empty, yet the message
        // is still recorded.
        int count = GetRecipientCount(filter_);
        if (count > kMaxRecipients)
        {
            output_.Print(Format("MessageEnd: filter claims %d recipients; taking %d", count, kMaxRecipients).c_str());
            count = kMaxRecipients;
        }
        for (int i = 0; i < count; ++i)
            message.recipients.push_back(GetRecipientIndex(filter_, i));
    }
    else
    {
        output_.Print("UserMessageBegin: no recipient filter");
    }
    filter_ = nullptr;

    const unsigned char *data = writer_.GetData();
    message.payload.assign(data, data + writer_.GetNumBytesWritten());
    if (writer_.IsOverflowed())
        output_.Print(Format("MessageEnd: user message %s overflowed its %d bytes; not delivered", name_.c_str(),
                             kMaxPayload)
                          .c_str());
    else
        Deliver(message);
    // Moving empties `message`, so this must follow Deliver. Overflowed messages are recorded too,
    // with the bytes that fitted.
    if (keep_)
        sent_.push_back(std::move(message));
}

void UserMessageDelivery::Deliver(const SentMessage &message)
{
    const Decoder *decoder = nullptr;
    for (const Decoder &candidate : kDecoders)
        if (message.name == candidate.messageName)
            decoder = &candidate;
    if (!decoder)
        return;

    for (int index : message.recipients)
    {
        const Client *client = clients_.At(index);
        if (!client)
            continue;
        // A new reader for each recipient starts again at the first byte, which is skipped to
        // reach the text.
        bf_read reader(message.payload.data(), static_cast<int>(message.payload.size()));
        reader.ReadByte();
        char text[kMaxPayload + 1];
        if (!reader.ReadString(text, sizeof(text)))
        {
            output_.Print(Format("%s: malformed %s message", client->name.c_str(), decoder->messageName).c_str());
            continue;
        }
        output_.ToClient(decoder->channel, client->name, text);
    }
}
} // namespace sim
