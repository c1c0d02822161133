#pragma once
// What the weekend mine asks of the screens: the island's entry on the world map, the case
// boxes on its shafts, the window that offers a case box's reward, and the found offer's
// window and shop card. The screens implement them and enter them in the container.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer/RefTimer.h"
#include "world/Rewards/IReward.h"
#include "world/Rewards/Views/RewardView.h"

class IWeekendMapEntry {
public:
    virtual ~IWeekendMapEntry() = default;
    // Hidden without a timer; else the countdown to the start (waiting) or to the end (running).
    virtual void SetEventLocation(std::optional<RefTimer> timer, bool running) = 0;
};

class ICaseBoxView {
public:
    virtual ~ICaseBoxView() = default;
    // Hides the box: its task is done.
    virtual void Disable() = 0;
};

class ICaseRewardWindow {
public:
    using Callback = std::function<void(const std::shared_ptr<IReward>&)>;
    virtual ~ICaseRewardWindow() = default;
    // Shows the reward; the window's button hands it to `callback`, once.
    virtual void ShowReward(const RewardView& view, std::shared_ptr<IReward> reward, Callback callback) = 0;
};

class IFoundOfferWindow {
public:
    virtual ~IFoundOfferWindow() = default;
    virtual void SetRewardsInfo(const std::vector<RewardView>& views) = 0;
    virtual void SetInAppInfo(const std::string& price) = 0;
    virtual void SetCallback(std::function<void()> onBuy) = 0;
    // Without a timer the window does not show.
    virtual void SetTimer(std::optional<RefTimer> timer) = 0;
    virtual void ShowOffer() = 0;
    virtual void CloseOffer() = 0;
};

class IFoundOfferCard {
public:
    virtual ~IFoundOfferCard() = default;
    virtual void Show(std::function<void()> onClick) = 0;
    virtual void Close() = 0;
};

// The composite offer's card in the shop, with the event's countdown.
class IWeekendMineShopCard {
public:
    virtual ~IWeekendMineShopCard() = default;
    // Without a timer the card logs it and stays as it was.
    virtual void Init(std::optional<RefTimer> timer, std::function<void()> onClick) = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void KillTween() = 0;
};

// The shop's place for the weekend's cards: each call makes one more card.
class IWeekendShopCards {
public:
    virtual ~IWeekendShopCards() = default;
    virtual IFoundOfferCard* CreateFoundOfferCard() = 0;
    virtual IWeekendMineShopCard* CreateCompositeOfferCard() = 0;
};
