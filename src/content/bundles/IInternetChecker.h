#pragma once
#include <functional>

namespace Common::AssetBundles {

class IInternetChecker {
public:
    virtual ~IInternetChecker() = default;
    virtual bool IsInternetReachable() = 0;
    // One request to the bundle server; exactly one of the two runs when it has ended.
    virtual void CheckInternetByRequest(std::function<void()> reachable, std::function<void()> notReachable) = 0;
    // A forced answer for a while (only a forced "offline" changes answers).
    virtual void SetInternetReachable(bool isReachable) = 0;
};

}  // namespace Common::AssetBundles
