#pragma once
// The weekend's cards in the shop: the found offer's card (it opens the found-offer window) and
// the composite offer's card with the event's countdown (it opens the composite offer's
// window), in a section of the shop page of their own, which shows while a card does.
#include <functional>
#include <optional>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/Timer/RefTimer.h"
#include "events/Weekend/IWeekendMineViews.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Common/SecondsCountdown.h"
#include "ui/Windows/IWindowsBundlesLoader.h"
#include "ui/Windows/WindowPrefab.h"

class ShopWindow;
class WeekendShopGroup;
class ShopBattlePassGroup;

class FoundOfferShopPack final : public engine::Component, public IFoundOfferCard {
public:
    engine::Ref<ui::Button> m_Button;
    engine::Ref<WeekendShopGroup> m_Group;

    // The button's listeners become `onClick` alone; the card shows.
    void Show(std::function<void()> onClick) override;
    void Close() override;
};

class WeekendMineShopPack final : public engine::Component, public IWeekendMineShopCard {
public:
    engine::Ref<ui::Button> m_InfoButton;
    engine::Ref<ui::Text> m_TimerText;
    engine::Ref<WeekendShopGroup> m_Group;
    engine::Event<> ButtonClick;

    void Init(std::optional<RefTimer> timer, std::function<void()> onClick) override;
    void SetShown(bool shown) override;
    void KillTween() override { m_Countdown.Stop(); }
    const std::optional<RefTimer>& Timer() const { return m_RefTimer; }

protected:
    void OnDestroy() override { m_Countdown.Stop(); }

private:
    std::optional<RefTimer> m_RefTimer;
    SecondsCountdown m_Countdown;
    engine::Subscription m_Click;
    engine::Subscription m_OnClick;
};

class WeekendShopGroup final : public engine::Component, public IWeekendShopCards, public Hollin::Injectable {
public:
    static constexpr const char* kFoundOfferCard = "FoundOfferPack";
    static constexpr const char* kCompositeOfferCard = "WeekendMineOffer";

    // The shop's battle-pass section, whose group holds the weekend's cards beside the passes'.
    engine::Ref<ShopBattlePassGroup> m_Passes;

    IFoundOfferCard* CreateFoundOfferCard() override;
    IWeekendMineShopCard* CreateCompositeOfferCard() override;
    // The section stacks the shown cards again and lays the shop page out.
    void UpdateLayout();

private:
    engine::GameObject* Spawn(const char* asset);
    Hollin::Inject<IWindowsBundlesLoader> m_WindowsBundlesLoader{this};
};

HOLLIN_CLASS(WeekendShopGroup, .MonoController().Implements<IWeekendShopCards>());

class WeekendShopCardsPrefab {
public:
    static engine::GameObject* BuildFoundOfferCard(engine::GameObject* parent);
    static engine::GameObject* BuildCompositeOfferCard(engine::GameObject* parent);
    // The weekend's cards go into the shop's battle-pass section; none without one.
    static WeekendShopGroup* BuildShopGroup(ShopBattlePassGroup* passes);
};

WINDOW_PREFAB(FoundOfferPack, "FoundOfferPack", WeekendShopCardsPrefab::BuildFoundOfferCard);
WINDOW_PREFAB(WeekendMineOffer, "WeekendMineOffer", WeekendShopCardsPrefab::BuildCompositeOfferCard);
