#pragma once
// A handler of server pushes whose "GameKey" equals its key.
#include <map>
#include <string>

namespace Server::Push {

class IPushObserver {
public:
    virtual ~IPushObserver() = default;
    virtual std::string Key() const = 0;
    virtual void Invoke(const std::map<std::string, std::string>& data) = 0;
};

}  // namespace Server::Push
