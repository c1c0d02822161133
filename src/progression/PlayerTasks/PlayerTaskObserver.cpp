#include "progression/PlayerTasks/PlayerTaskObserver.h"

namespace PlayerTask {

void PlayerTaskObserver::Subscribe(UpdateInfo updateInfo) {
    if (updateInfo) m_Subscribers.push_back(std::move(updateInfo));
}

void PlayerTaskObserver::Notify(const mpz_class& amount) const {
    if (m_Subscribers.empty()) return;
    // A subscriber may raise further observed events, and so subscribe anew, while it runs.
    const std::vector<UpdateInfo> subscribers = m_Subscribers;
    for (const auto& callback : subscribers) callback(m_TargetKey, amount);
}

}  // namespace PlayerTask
