#pragma once
// An outside service the service manager starts; services of one `Order` start together, and
// a group starts once every service of the group before it has reported back.
#include <functional>

namespace ProjectConfig {

class IService {
public:
    virtual ~IService() = default;
    virtual int Order() const = 0;
    // `completionHandler` is called once the service is ready (possibly inside this call).
    virtual void Init(std::function<void()> completionHandler) = 0;
};

class IConsentService {
public:
    virtual ~IConsentService() = default;
    virtual bool AppTrackingStatus() const = 0;
};

struct ServiceInitOrder {
    static constexpr int Default = 0;
    static constexpr int BeforeStatistics = 0;
    static constexpr int Statistics = 1;
};

}  // namespace ProjectConfig
