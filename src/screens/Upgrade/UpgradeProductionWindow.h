#pragma once
// The window on which the player buys levels for one line of the current location: a shaft,
// the lift or the warehouse. It shows the line's title and level, its parameters now and
// what the chosen purchase adds, the bar to the next milestone with the hard currency that
// milestones pay, the active worker card of the line's kind, the step selector and the buy
// button. The arrows walk to the neighbouring lines without closing it. It reads its line
// only through IUpgradable; levels are counted from 0 inside and shown from 1.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "platform/services/ISoundPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "production/IUpgradable.h"
#include "production/Interfaces/IUpgradeProductionWindow.h"
#include "screens/Upgrade/LevelProgress.h"
#include "screens/Upgrade/UpgradeButton.h"
#include "screens/Upgrade/UpgradeContent.h"
#include "screens/Upgrade/UpgradeIcon.h"
#include "screens/Upgrade/UpgradeSelector.h"
#include "ui/Windows/IPriorityReciver.h"
#include "ui/Windows/Window.h"

class UpgradeProductionWindow final : public Window, public IUpgradeProductionWindow, public IPriorityReciver, public Hollin::Injectable {
public:
    static constexpr const char* kShaftTitleKey = "MineShaftUpgrade_Title";
    static constexpr const char* kLiftTitleKey = "ElevatorUpgrade_Title";
    static constexpr const char* kWarehouseTitleKey = "WarehouseUpgrade_Title";
    static constexpr const char* kLevelKey = "WarehouseUpgrade_TitleLevel";

    UpgradeProductionWindow() { SetIsNotStack(true); }

    engine::Event<> OnSwipeLeft;
    engine::Event<> OnSwipeRight;
    // (levels being bought) once per hard-currency unit a milestone of the purchase pays.
    engine::Event<int> OnUpdateMine;
    // (levels being bought) once per purchase.
    engine::Event<int> OnUpdate;

    // ---- set in the scene ----
    engine::Ref<ui::Text> title;
    engine::Ref<ui::Text> level_lbl;
    engine::Ref<Windows::Upgrade::UpgradeSelector> selector;
    engine::Ref<Windows::Upgrade::UpgradeButton> upgrade_btn;
    engine::Ref<Windows::Upgrade::UpgradeContent> content;
    engine::Ref<Windows::Upgrade::UpgradeIcon> upgrade_icon;
    engine::Ref<ui::Button> close_btn;
    engine::Ref<Windows::Upgrade::LevelProgress> level_progress;
    engine::Ref<ui::Button> left_btn;
    engine::Ref<ui::Button> right_btn;
    engine::Ref<engine::GameObject> m_PanelImbalance;

    // Aims the window at the line and shows it.
    void Show(IUpgradable& target) override { Set(target).Window::Show(); }
    using Window::Show;
    UpgradeProductionWindow& Set(IUpgradable& target);
    void SetClueImbalance(bool show);
    void SetClueImbalance(IUpgradable& line, bool show) override {
        if (Taget() == &line) SetClueImbalance(show);
    }
    // The line shown; null while closed and once that line is gone.
    IUpgradable* Taget() const;
    // Moves the subscriptions to `line` and leaves the target as it is.
    void ReSubscribe(IUpgradable& line);
    void GotPriority(Window*) override { Validate(); }
    void LostPriority(Window*) override {}

    // The levels the next purchase buys for the chosen step; 0 (logged) without a selector or
    // a target.
    int GetLevelsToIncrease() const;
    // The hard currency the purchase of `levels` levels from the current level would pay.
    int MilestoneReward(int levels) const;
    void Validate();

protected:
    void AtInit() override;
    void AtClose() override;

private:
    void Subscribe(IUpgradable& line);
    void OnBuy();
    void ValidateProgress();
    void ValidateTitle();
    // The slot shows the active card of the line's group.
    void ValidateCard();
    // The cards window on the line's group.
    void OpenCards();
    void ShowNeighbour(bool right);
    // Milestones the steps 1..levels from the current level reach. A line with no milestone
    // ahead answers -1, which no level reaches.
    int MilestonesReached(int levels) const;

    IUpgradable* target = nullptr;
    // The scene object behind the target, so a line destroyed while shown is never called.
    engine::Ref<engine::Object> m_TargetObject;
    bool m_TargetIsObject = false;
    int _previousBigUpdate = 0;
    int _nextBigUpdate = 0;
    engine::Subscription m_MaxLevelsChanged;
    engine::Subscription m_PriceChanged;
    engine::Subscription m_SelectType;
    engine::Subscription m_BuyClick;
    engine::Subscription m_CardClick;
    engine::Subscription m_CardSelected;
    Hollin::Inject<services::ISoundPlayer> m_SoundPlayer{this};
};

HOLLIN_CLASS(UpgradeProductionWindow, .MonoController().Implements<IUpgradeProductionWindow>());
