#pragma once
// The game server's addresses: its base ("<host>/api") and the full address of each endpoint.
#include <string>

namespace Server {

class IServerApiConstants {
public:
    virtual ~IServerApiConstants() = default;
    virtual std::string ServerUrl() const = 0;
    virtual std::string GetUserSave() const = 0;
    virtual std::string SetUserSave() const = 0;
    virtual std::string GetDeleteSave() const = 0;
    virtual std::string GetUserDataUrl() const = 0;
    virtual std::string GetWatchUserDataUrl() const = 0;
    virtual std::string GetBugReport() const = 0;
};

}  // namespace Server
