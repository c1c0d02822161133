#pragma once
// The identity the game server answers: user and player ids, user name, a data text and the
// restore key (a secret: never logged).
#include <optional>
#include <string>

#include "services/Server/IUserInfo.h"
#include "services/Server/WireJson.h"

namespace Meta::SupportMail {

class PlayerRemoteDataMessage;

struct UserNode final : public IUserInfo {
    std::string user_id;
    std::string player_id;
    std::string user_name;
    std::string data;
    std::string restore_key;

    const std::string& UserID() const override { return user_id; }
    const std::string& PlayerID() const override { return player_id; }
    const std::string& UserName() const override { return user_name; }
    const std::string& RestoreKey() const override { return restore_key; }
    const std::string& Data() const { return data; }
    const std::string& Name() const { return user_name; }
    void SetUserValues(const IUserInfo& other) override {
        user_id = other.UserID();
        player_id = other.PlayerID();
        user_name = other.UserName();
        restore_key = other.RestoreKey();
    }
    // `data` read as one letter; none when it is not one.
    std::optional<PlayerRemoteDataMessage> ParseDataContainer() const;
    void SetDataContainer(const PlayerRemoteDataMessage& letter);

    WIRE_RECORD(UserNode, "UserNode", user_id, player_id, user_name, data, restore_key)
};

}  // namespace Meta::SupportMail
