#pragma once
// The three windows of the request to rate the game: the five-star request, the early request
// with its optional hard-currency gift, and the offer of the support mail after a low grade.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Shop/TweenAnimDollarFly.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowPrefab.h"

namespace Scripts::MISC::Utility::RateUs {

// (star index, -1 for none; reason)
using GradeCallback = std::function<void(int, const std::string&)>;
// (star index, reason, the window answered)
using LaterCallback = std::function<void(int, const std::string&, Window*)>;

struct RateUsRewardConfig {
    std::function<void()> GetReward;
    int RewardCount = 0;
    int MaxDollarCount = 0;
    float TimeToStartReward = 0;
};

struct RateUsStar {
    engine::Ref<ui::Button> m_StarButton;
    engine::Ref<ui::Image> m_StarImage;
};

class RateUsWindow final : public Window {
public:
    // Dark grey while no star is chosen, green once one is.
    static constexpr engine::Color kGreyText{0.2f, 0.2f, 0.2f, 1};
    static constexpr engine::Color kGreenText{0, 0.38f, 0.05f, 1};

    engine::Ref<ui::Button> m_GradeButton;
    engine::Ref<ui::Text> m_GradeButtonText;
    engine::Ref<ui::Button> m_LaterButton;
    engine::Ref<ui::Button> m_CloseButton;
    std::vector<RateUsStar> m_Stars;

    RateUsWindow* Initialized(GradeCallback onGrade, LaterCallback onLater, const std::string& reason);
    void ClickStart(int index);
    int StarCount() const { return m_StarCount; }

protected:
    void AtInit() override;
    void AtShow() override;

private:
    int m_StarCount = -1;
};

class StartRateUsWindow final : public Window {
public:
    static constexpr const char* kSupercash = "supercash";

    engine::Ref<ui::Button> m_YesButton;
    engine::Ref<ui::Button> m_NoButton;
    engine::Ref<ui::Text> m_CountText;
    engine::Ref<engine::GameObject> m_PanelCash;
    // The gift's dollars, flying from the gift panel to the HUD's hard-currency counter.
    engine::Ref<TweenAnimDollarFly> m_TweenAnimDollarFly;

    StartRateUsWindow* Initialized(std::function<void()> onGrade, LaterCallback onLater, const std::string& reason,
                                   std::optional<RateUsRewardConfig> config);
    // How many dollars fly for a gift: one per step of RewardCount / MaxDollarCount below the
    // gift, the step at least 1 so a gift smaller than the number of dollars still ends.
    static int DollarCount(int rewardCount, int maxDollarCount);
    // Dollars in the air now.
    int FlyingDollars() const { return m_TweenAnimDollarFly ? m_TweenAnimDollarFly->FlyingCount() : 0; }

protected:
    void AtShow() override;
    void AtClose() override;

private:
    tween::TweenPtr DoFly();

    std::optional<RateUsRewardConfig> m_RateUsRewardConfig;
    tween::TweenPtr m_Tween;
    tween::TweenPtr m_Delay;
};

class LowGradeRateUsWindow final : public Window {
public:
    static constexpr const char* kToSupport = "rate_us/to_support";
    static constexpr const char* kContinue = "Expeditions_RewardPopup_Button_Continue";

    engine::Ref<ui::Text> m_DescriptionText;
    engine::Ref<ui::Text> m_ButtonText;
    engine::Ref<ui::Button> m_OkButton;

    void SetFeedbackState(std::function<void()> continueCallback);
    void ClickContinue();

protected:
    void AtInit() override;

private:
    std::function<void()> m_ClickCallback;
};

engine::GameObject* BuildRateUsWindow(engine::GameObject* parent);
engine::GameObject* BuildStartRateUsWindow(engine::GameObject* parent);
engine::GameObject* BuildLowGradeRateUsWindow(engine::GameObject* parent);

}  // namespace Scripts::MISC::Utility::RateUs

WINDOW_PREFAB(RateUsWindow, "RateUsWindow", Scripts::MISC::Utility::RateUs::BuildRateUsWindow);
WINDOW_PREFAB(StartRateUsWindow, "StartRateUsWindow", Scripts::MISC::Utility::RateUs::BuildStartRateUsWindow);
WINDOW_PREFAB(LowGradeRateUsWindow, "LowGradeRateUsWindow", Scripts::MISC::Utility::RateUs::BuildLowGradeRateUsWindow);
