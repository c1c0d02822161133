/*
 * Simulates one rewarded advertisement slot with two deadlines on unscaled time: when the load
 * ends and when the running show ends. ShowRewarded fills m_Pending, and Frame, run in each
 * PreUpdate, empties it, starts the next load and then answers the caller.
 */
#include "platform/services/Standins/RewardedAdsStandin.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace services {

RewardedAdsStandin::RewardedAdsStandin() {
    StartLoad();
    m_Frame = engine::Engine::Get().AddSystem(engine::FramePhase::PreUpdate, [this] { Frame(); });
}

void RewardedAdsStandin::StartLoad() { m_LoadedAt = engine::Time::UnscaledTime() + m_LoadSeconds; }

void RewardedAdsStandin::SetFill(bool fill) {
    m_Fill = fill;
    StartLoad();
}

void RewardedAdsStandin::SetLoadSeconds(double seconds) {
    m_LoadSeconds = seconds;
    StartLoad();
}

bool RewardedAdsStandin::IsRewardedReady(const std::string&) const {
    return m_Fill && !m_Pending && engine::Time::UnscaledTime() >= m_LoadedAt;
}

void RewardedAdsStandin::ShowRewarded(const std::string& placement, Callback callback) {
    m_Shows.push_back(placement);
    if (m_Pending) {
        // The SDK plays one advertisement at a time; a second request fails at once.
        engine::Debug::LogWarning("RewardedAdsStandin >> " + placement + ": an advertisement is already showing");
        if (callback) callback(false);
        return;
    }
    // Asked before m_Pending is set below, since a pending show makes this answer false.
    const bool ready = IsRewardedReady(placement);
    if (!ready) engine::Debug::Log("RewardedAdsStandin >> " + placement + ": no advertisement loaded");
    // Even a refusal reaches the caller on a later frame, as the SDK's would.
    m_Pending = Pending{engine::Time::UnscaledTime() + (ready ? m_ShowSeconds : 0.0), ready && m_Outcome == Outcome::Rewarded,
                        std::move(callback)};
}

void RewardedAdsStandin::Frame() {
    if (!m_Pending || engine::Time::UnscaledTime() < m_Pending->endsAt) return;
    Pending done = std::move(*m_Pending);
    // Emptied before the callback runs, so a callback that calls ShowRewarded again is not turned
    // away as a second show.
    m_Pending.reset();
    // A refused show ends here too, so it also restarts the load wait.
    StartLoad();
    if (done.callback) done.callback(done.rewarded);
}

}  // namespace services
