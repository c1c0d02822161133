#pragma once
// What every observer shares: its key and its subscribers, called in subscription order.
#include <string>
#include <vector>

#include "progression/PlayerTasks/IPlayerTaskObserver.h"

namespace PlayerTask {

class PlayerTaskObserver : public IPlayerTaskObserver {
public:
    explicit PlayerTaskObserver(std::string targetKey) : m_TargetKey(std::move(targetKey)) {}
    PlayerTaskObserver(const PlayerTaskObserver&) = delete;
    PlayerTaskObserver& operator=(const PlayerTaskObserver&) = delete;

    const std::string& TargetKey() const override { return m_TargetKey; }
    void Subscribe(UpdateInfo updateInfo) override;

protected:
    // Calls every subscriber with (key, amount); an event nobody listens to is dropped.
    void Notify(const mpz_class& amount) const;

private:
    std::string m_TargetKey;
    std::vector<UpdateInfo> m_Subscribers;
};

}  // namespace PlayerTask
