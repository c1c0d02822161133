#pragma once
// The shop card of a timed offer: its reward cells, buy button, price with the crossed-out
// old price, and a countdown after which the card hides itself.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer/RefTimer.h"
#include "core/Timer/TweenTimer.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Rewards/Views/RewardView.h"

class OfferRewardView : public engine::Component {
public:
    engine::Ref<ui::Image> m_Image;
    engine::Ref<ui::Text> m_Text;
    virtual void SetReward(const RewardView& view);

protected:
    static std::string TextOf(const RewardView& view);
};

// Keeps its own picture.
class OfferSpecialRewardView final : public OfferRewardView {
public:
    void SetReward(const RewardView& view) override;
};

class OfferShopPack final : public engine::Component {
public:
    std::vector<engine::Ref<OfferRewardView>> m_RewardViews;
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_OldText;
    engine::Ref<ui::Text> m_TimerText;

    OfferShopPack& SetAction(std::function<void()> action);
    OfferShopPack& SetRewardsInfo(const std::vector<RewardView>& views);
    OfferShopPack& SetPrice(const std::string& price, const std::string& oldPrice);
    // None is logged and changes nothing.
    OfferShopPack* SetTimer(const RefTimer* timer);
    OfferShopPack& Show();
    void Close();

private:
    std::optional<RefTimer> m_DataTimer;
    TweenTimer m_TimeTween;
};
