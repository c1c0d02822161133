#pragma once
// The general reward window: what was just paid, one reward with its picture and text, or
// two side by side. The continent's progress slider shows its paid row here.
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"
#include "world/Rewards/Views/RewardView.h"

namespace ContinentViews {

class RewardWindow final : public Window {
public:
    static constexpr std::size_t m_MaxRewards = 2;
    static constexpr const char* m_TitleKey = "reward_window/title";

    struct Slot {
        engine::Ref<engine::GameObject> m_Root;
        engine::Ref<ui::Image> m_Icon;
        engine::Ref<ui::Text> m_Amount, m_Description;
    };
    // ---- set in the scene ----
    // Slot 0 alone sits in the middle; with two rewards slots 1 and 2 stand side by side.
    Slot m_Single, m_Left, m_Right;
    engine::Ref<ui::Button> m_CloseButton, m_TakeButton;

    // More than two rewards: the first two are shown and the rest logged.
    void SetRewards(const std::vector<RewardView>& rewards);

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }
};

HOLLIN_CLASS(RewardWindow, .MonoController());

}  // namespace ContinentViews
