#pragma once
// What the push-messaging service tells the game: the device's token, and each message with
// its data fields. The desktop has no such service; a phone build offers one.
#include <map>
#include <string>

#include "platform/engine/Event.h"

namespace Server::Push {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class IPushMessaging {
public:
    virtual ~IPushMessaging() = default;
    virtual engine::Event<const std::string&>& OnTokenReceived() = 0;
    virtual engine::Event<const PushMessage&>& OnMessageReceived() = 0;
};

}  // namespace Server::Push
