/*
 * Turns the data text of a user record into a letter and back; text that is not JSON and JSON of
 * the wrong shape both end as an empty optional.
 */
#include "services/Server/UserNode.h"

#include "services/Server/PlayerRemoteDataMessage.h"

namespace Meta::SupportMail {

std::optional<PlayerRemoteDataMessage> UserNode::ParseDataContainer() const {
    auto json = nlohmann::json::parse(data, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    try {
        return json.get<PlayerRemoteDataMessage>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// The ordered JSON type keeps the letter's fields in the order its record lists them.
void UserNode::SetDataContainer(const PlayerRemoteDataMessage& letter) {
    nlohmann::ordered_json json = letter;
    data = json.dump();
}

}  // namespace Meta::SupportMail
