#pragma once
// A player's identity at the game server.
#include <string>

namespace Meta::SupportMail {

class IUserInfo {
public:
    virtual ~IUserInfo() = default;
    virtual const std::string& UserID() const = 0;
    virtual const std::string& PlayerID() const = 0;
    virtual const std::string& UserName() const = 0;
    virtual const std::string& RestoreKey() const = 0;
    // Copies the four from another record.
    virtual void SetUserValues(const IUserInfo& other) = 0;
};

}  // namespace Meta::SupportMail
