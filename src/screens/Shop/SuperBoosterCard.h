#pragma once
// A sealed booster on the shop page: it turns into one booster of its chance groups when
// bought for hard currency. The card reads the range of multipliers it can give; its info
// button shows the odds of each group.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/SuperBoosterConfig.h"

class SuperBoosterCard final : public engine::Component {
public:
    static constexpr const char* m_ChanceKey = "get_chance";

    // Paid for: the shop opens the box.
    engine::Event<SuperBoosterCard*> OnBuyClick;

    // ---- set in the scene ----
    std::shared_ptr<const SuperBoosterConfig> reward;
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Button> info_button;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> value_text;
    engine::Ref<ui::Text> price_text;

    const std::shared_ptr<const SuperBoosterConfig>& Reward() const { return reward; }
    void SetConfig(std::shared_ptr<const SuperBoosterConfig> config);
    // The analytics event of a bought box: "Shop" followed by its name; none for other ids.
    static const char* AnalyticsName(int id);

protected:
    void Start() override;

private:
    void Refresh();
    void Buy();
    void ShowInfo();
    bool m_Bound = false;
};
