#pragma once
// A condition that listens, while it is on, to the events that may change it, and asks the
// jackpot to check again when one fires.
#include <functional>
#include <utility>
#include <vector>

#include "events/Jackpot/Mechanic/IStateChecker.h"
#include "platform/engine/Event.h"

namespace Jackpot {

class ListeningChecker : public IStateChecker {
public:
    // Turning on again first drops what the last turn listened to, so no event asks twice.
    void Init(std::function<void()> validateCallback) final {
        m_Listening.clear();
        m_Callback = std::move(validateCallback);
        Listen();
    }
    void Off() final {
        m_Callback = nullptr;
        m_Listening.clear();
    }

protected:
    // Subscribes, through Keep, to what may change the condition.
    virtual void Listen() = 0;
    void Keep(engine::Subscription subscription) { m_Listening.push_back(std::move(subscription)); }
    // The callback is copied first: the check it starts may turn this condition off.
    void Recheck() const {
        if (auto callback = m_Callback) callback();
    }
    // A handler for any event that asks for the check, whatever the event passes.
    auto Rechecking() const {
        return [this](auto&&...) { Recheck(); };
    }

private:
    std::function<void()> m_Callback;
    std::vector<engine::Subscription> m_Listening;
};

}  // namespace Jackpot
