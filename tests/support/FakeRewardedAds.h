#pragma once
// A test double of the game's rewarded ads for features that only ask for a video: an
// advertisement loads after a while, plays for a while and then grants its reward or fails,
// as the test sets it. Everything happens on the engine clock, a frame at a time.
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/IRewardedAds.h"

namespace testing_support {

class FakeRewardedAds final : public services::IRewardedAds {
public:
    enum class Outcome { Rewarded, Failed };

    FakeRewardedAds();

    bool IsRewardedReady(const std::string& placement) const override;
    void ShowRewarded(const std::string& placement, Callback callback) override;

    // No fill: nothing ever loads.
    void SetFill(bool fill);
    // How the shows from now on end.
    void SetOutcome(Outcome outcome) { m_Outcome = outcome; }
    // Seconds until an advertisement is loaded (again after each show), and of one show.
    void SetLoadSeconds(double seconds);
    void SetShowSeconds(double seconds) { m_ShowSeconds = seconds; }
    // The placements of every show asked for, in order.
    const std::vector<std::string>& Shows() const { return m_Shows; }
    bool Showing() const { return m_Pending.has_value(); }

private:
    struct Pending {
        double endsAt;
        bool rewarded;
        Callback callback;
    };
    void StartLoad();
    void Frame();

    bool m_Fill = true;
    Outcome m_Outcome = Outcome::Rewarded;
    double m_LoadSeconds = 1;
    double m_ShowSeconds = 30;
    double m_LoadedAt = 0;
    std::optional<Pending> m_Pending;
    std::vector<std::string> m_Shows;
    engine::Subscription m_Frame;
};



inline FakeRewardedAds::FakeRewardedAds() {
    StartLoad();
    m_Frame = engine::Engine::Get().AddSystem(engine::FramePhase::PreUpdate, [this] { Frame(); });
}

void inline FakeRewardedAds::StartLoad() { m_LoadedAt = engine::Time::UnscaledTime() + m_LoadSeconds; }

void inline FakeRewardedAds::SetFill(bool fill) {
    m_Fill = fill;
    StartLoad();
}

void inline FakeRewardedAds::SetLoadSeconds(double seconds) {
    m_LoadSeconds = seconds;
    StartLoad();
}

bool inline FakeRewardedAds::IsRewardedReady(const std::string&) const {
    return m_Fill && !m_Pending && engine::Time::UnscaledTime() >= m_LoadedAt;
}

void inline FakeRewardedAds::ShowRewarded(const std::string& placement, Callback callback) {
    m_Shows.push_back(placement);
    if (m_Pending) {
        // The SDK plays one advertisement at a time; a second request fails at once.
        engine::Debug::LogWarning("FakeRewardedAds >> " + placement + ": an advertisement is already showing");
        if (callback) callback(false);
        return;
    }
    const bool ready = IsRewardedReady(placement);
    if (!ready) engine::Debug::Log("FakeRewardedAds >> " + placement + ": no advertisement loaded");
    // Even a refusal reaches the caller on a later frame, as the SDK's would.
    m_Pending = Pending{engine::Time::UnscaledTime() + (ready ? m_ShowSeconds : 0.0), ready && m_Outcome == Outcome::Rewarded,
                        std::move(callback)};
}

void inline FakeRewardedAds::Frame() {
    if (!m_Pending || engine::Time::UnscaledTime() < m_Pending->endsAt) return;
    Pending done = std::move(*m_Pending);
    m_Pending.reset();
    StartLoad();
    if (done.callback) done.callback(done.rewarded);
}

}  // namespace testing_support
