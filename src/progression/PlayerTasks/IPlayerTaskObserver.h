#pragma once
// A progress source addressed by a target key: every matching event of its source controller
// calls each subscribed callback with the key and an amount. Observers keep no totals; the
// subscriber accumulates.
#include <gmpxx.h>

#include <functional>
#include <string>

namespace PlayerTask {

// (target key, amount)
using UpdateInfo = std::function<void(const std::string& key, const mpz_class& amount)>;

class IPlayerTaskObserver {
public:
    virtual ~IPlayerTaskObserver() = default;
    virtual const std::string& TargetKey() const = 0;
    // A callback subscribed twice is called twice per event; callbacks are never removed.
    virtual void Subscribe(UpdateInfo updateInfo) = 0;
};

// Makes the one observer of its key on the first request and hands out the same one after.
class IPlayerTaskObserverCreator {
public:
    virtual ~IPlayerTaskObserverCreator() = default;
    virtual const std::string& TargetKey() const = 0;
    virtual IPlayerTaskObserver* GetObserver() = 0;
};

}  // namespace PlayerTask
