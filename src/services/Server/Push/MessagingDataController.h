#pragma once
// The device's push token: the first one of a run is kept (preference "PushToken"), later
// ones are refused. The token is a secret of the device: it is never written to the log.
#include <optional>
#include <string>

#include "core/Hollin/ClassInfo.h"

namespace Server::Push {

struct MessagingData {
    std::string m_Token;
};

class MessagingDataController final {
public:
    static constexpr const char* m_TokenPrefsKey = "PushToken";

    // The held token, else the stored one; none (with an error) when neither exists.
    std::optional<std::string> DataToken();
    void SetDataToken(const std::string& token);

private:
    std::optional<MessagingData> m_MessagingData;
};

HOLLIN_CLASS(MessagingDataController, .Controller());

}  // namespace Server::Push
