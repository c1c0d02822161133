#pragma once
// What the weekend's composite offer asks of its window: to lay out the three panels and the
// buy-all panel from the purchase list, with their prices, rewards and countdown; a panel's
// button hands its product back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer/RefTimer.h"
#include "events/Weekend/CompositeOfferBuyData.h"
#include "world/Rewards/Views/RewardView.h"

struct CompositeOfferPanelInfo {
    IAppType product = IAppType::None;
    bool isBuy = false;
    std::string price;
    std::vector<RewardView> rewards;
};

class ICompositeOfferWindow {
public:
    virtual ~ICompositeOfferWindow() = default;
    // Panels big, medium, small; the buy-all panel is left out (empty product) once anything is bought.
    virtual void SetPanels(const std::vector<CompositeOfferPanelInfo>& panels, const CompositeOfferPanelInfo& buyAll) = 0;
    virtual void SetTimer(const RefTimer& timer) = 0;
    virtual void SetOnClick(std::function<void(IAppType)> onClick) = 0;
    virtual void ShowOffer() = 0;
    virtual void CloseOffer() = 0;
    virtual bool IsOfferOpen() const = 0;
};
