#pragma once
// The device's user id: the local preference "user_id", by default the device's own id. On a
// phone whose system gives the id the preference is neither read nor written.
#include <string>

#include "core/Hollin/ClassInfo.h"

class IUserIdController {
public:
    virtual ~IUserIdController() = default;
    virtual std::string GetUserId() const = 0;
    virtual void SetUserId(const std::string& value) = 0;
};

class UserIdController final : public IUserIdController {
public:
    static constexpr const char* m_UserIdKey = "user_id";

    std::string GetUserId() const override;
    void SetUserId(const std::string& value) override;

    // This installation's stable id: derived (one-way) from the machine's id with this game's
    // name, so it names the machine to this game only; a random id kept in the preferences
    // where the machine has none.
    static std::string DeviceUniqueIdentifier();
};

HOLLIN_CLASS(UserIdController, .Controller().Implements<IUserIdController>());
