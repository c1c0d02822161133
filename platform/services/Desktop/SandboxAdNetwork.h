#pragma once
// The ad network of this desktop, like a mediation SDK in its test mode: ads load after a
// while (or never, without fill), a video plays for a number of seconds and then pays its
// reward, and tests set how a show ends. Nothing reaches the caller inside its own call: every
// answer comes on a later frame of the engine clock, as a phone SDK's does.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/services/IAdsMediation.h"

namespace services {

class SandboxAdNetwork final : public IAdsMediation {
public:
    enum class Outcome {
        Rewarded,       // plays to its end and pays (a video's reward, an interstitial's revenue)
        DisplayFailed,  // the SDK cannot show what it loaded
        ClosedEarly,    // the player closes the video halfway through
    };
    // The full-screen ad on the screen.
    struct Showing {
        AdUnit unit;
        std::string placement;
        double startedAt;
        double endsAt;
        bool finished;  // its countdown is over (and a video's reward paid)
    };

    SandboxAdNetwork();

    // A player is at the window: videos wait for the close button rather than closing
    // themselves, and the video panel shows them. Off by default (headless runs and tests).
    static void SetPlayerWatches(bool watches) { s_PlayerWatches = watches; }
    static bool PlayerWatches() { return s_PlayerWatches; }

    void Initialize(const std::string& userId, AdsCallbacks callbacks) override;
    bool IsInitialized() const override { return m_Initialized; }
    void Load(AdUnit unit) override;
    bool IsReady(AdUnit unit) const override;
    void Show(AdUnit unit, const std::string& placement) override;
    void ShowBanner() override { m_BannerShown = m_Units[Index(AdUnit::Banner)].loaded; }
    void HideBanner() override { m_BannerShown = false; }
    void DestroyBanner() override;
    std::string CountryCode() const override { return "US"; }
    // A phone's adaptive banner: 50 of every 320 points of the screen's width.
    float AdaptiveBannerHeight(int screenWidth) const override { return static_cast<float>(screenWidth) * 50.0f / 320.0f; }
    // The banner unit's load fails (the network has no banner to fill).
    void SetBannerFill(bool fill) { m_BannerFill = fill; }

    // ---- the test mode's switches ----
    // Without fill every load fails ("no fill").
    void SetFill(bool fill) { m_Fill = fill; }
    void SetLoadSeconds(double seconds) { m_LoadSeconds = seconds; }
    void SetShowSeconds(double seconds) { m_ShowSeconds = seconds; }
    void SetOutcome(Outcome outcome) { m_Outcome = outcome; }
    // On: the video goes away by itself when its countdown ends (nobody is there to close it).
    // Off: it waits for Close, as the video panel's close button calls it.
    void SetAutoClose(bool autoClose) { m_AutoClose = autoClose; }
    // Reports every reward twice, as some networks do.
    void SetDuplicateRewards(bool twice) { m_DuplicateRewards = twice; }

    // ---- what happened ----
    const std::optional<Showing>& Current() const { return m_Current; }
    // Seconds of the current show's countdown still to run; 0 without one.
    double SecondsLeft() const;
    // The player closes the full-screen ad: before its countdown ends it pays nothing.
    void Close();
    const std::string& UserId() const { return m_UserId; }
    // Every Load call of a unit, and the placements of every show asked for, in order.
    int LoadCalls(AdUnit unit) const { return m_Units[Index(unit)].loadCalls; }
    const std::vector<std::string>& Shows() const { return m_Shows; }
    bool BannerShown() const { return m_BannerShown; }

private:
    struct UnitState {
        bool loaded = false;
        std::optional<double> loadEndsAt;
        int loadCalls = 0;
    };
    static std::size_t Index(AdUnit unit) { return static_cast<std::size_t>(unit); }
    void Frame();
    void Later(std::function<void()> call) { m_Queue.push_back(std::move(call)); }
    AdInfo Info(AdUnit unit, const std::string& placement) const;

    AdsCallbacks m_Callbacks;
    bool m_InitRequested = false;
    bool m_Initialized = false;
    std::string m_UserId;
    std::array<UnitState, 3> m_Units;
    std::optional<Showing> m_Current;
    std::vector<std::string> m_Shows;
    std::vector<std::function<void()>> m_Queue;
    bool m_Fill = true;
    bool m_AutoClose = true;
    bool m_DuplicateRewards = false;
    bool m_BannerShown = false;
    bool m_BannerFill = true;
    double m_LoadSeconds = 1;
    double m_ShowSeconds = 15;
    Outcome m_Outcome = Outcome::Rewarded;
    engine::Subscription m_Frame;
    static inline bool s_PlayerWatches = false;
};

}  // namespace services
