#pragma once
// Stands in for the ads mediation SDK until the advertising subsystem brings the real one:
// an advertisement loads after a while, plays for a while and then grants its reward or
// fails, as tests set it. Everything happens on the engine clock, a frame at a time.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/services/IRewardedAds.h"

namespace services {

class RewardedAdsStandin final : public IRewardedAds {
public:
    enum class Outcome { Rewarded, Failed };

    RewardedAdsStandin();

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

}  // namespace services
