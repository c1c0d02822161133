/*
 * Drives the purchase window of one production line. Set aims it at a line, subscribes to that
 * line's price and affordable-level events, and calls Validate, which redraws every block from the
 * line's current state. Selector changes, line events, regained priority and finished purchases
 * all lead back to Validate, so no block keeps its own copy of the level. Code that needs the line
 * gets it through Taget, which answers null after closing or once the line's scene object is gone.
 * OnBuy measures what the line really gained and pays milestone rewards from that.
 */
#include "screens/Upgrade/UpgradeProductionWindow.h"

#include <algorithm>
#include <vector>

#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/SoundType.h"
#include "core/TextLocalizer.h"
#include "production/ProductionMaster.h"
#include "production/ProductionParamsUnit.h"
#include "platform/services/ISoundPlayer.h"
#include "progression/Cards/CardsController.h"
#include "screens/Cards/CardsWindow.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/WindowClose.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Locations/LocationsController.h"

using Windows::Upgrade::UpgradeSelector;
using Windows::Upgrade::UpgradeSteps;

// Each scene reference is tested before it is wired, so the window works with parts left out. The
// selector and the buy button must run their own Init here, since that is where they bind their
// clicks.
void UpgradeProductionWindow::AtInit() {
    if (selector) {
        selector->Init();
        m_SelectType = selector->OnSelectType.Subscribe([this](UpgradeSteps) { Validate(); });
    }
    if (upgrade_btn) {
        upgrade_btn->Init();
        m_BuyClick = upgrade_btn->OnClick.Subscribe([this] { OnBuy(); });
    }
    // The listeners on the arrows outlive any handle this class keeps, so they hold a Ref and do
    // nothing once the window is gone.
    engine::Ref<UpgradeProductionWindow> self(this);
    WindowClose::OnTap(close_btn, this);
    if (upgrade_icon) {
        upgrade_icon->Init();
        m_CardClick = upgrade_icon->OnClick.Subscribe([self] {
            if (self) self->OpenCards();
        });
    }
    // The selected key is ignored: ValidateCard asks again for the active card of the shown line's
    // group, so a selection in another group changes nothing visible.
    if (auto* cards = CardsController::Instance())
        m_CardSelected = cards->OnCardSelected().Subscribe([self](CharacterKey) {
            if (self) self->ValidateCard();
        });
    if (left_btn)
        left_btn->onClick.AddListener([self] {
            if (self) self->ShowNeighbour(false);
        });
    if (right_btn)
        right_btn->onClick.AddListener([self] {
            if (self) self->ShowNeighbour(true);
        });
    if (m_PanelImbalance) m_PanelImbalance->SetActive(false);
}

// A target that is a scene object counts only while its Ref is alive. For a target that is no
// engine object there is nothing to watch, and the raw pointer is returned as it is; such a line
// must outlive its time in the window.
IUpgradable* UpgradeProductionWindow::Taget() const {
    if (!target) return nullptr;
    if (m_TargetIsObject && !m_TargetObject) return nullptr;
    return target;
}

// Also runs while the window is open, when an arrow moves to a neighbour, so the old line's
// subscriptions and the imbalance hint are cleared first. Validate comes last because it reads the
// target set above.
UpgradeProductionWindow& UpgradeProductionWindow::Set(IUpgradable& line) {
    SetClueImbalance(false);
    m_MaxLevelsChanged = {};
    m_PriceChanged = {};
    Subscribe(line);
    target = &line;
    // The cast gives null for a line that is not a scene object; m_TargetIsObject records that, so
    // a Ref that was empty from the start is not mistaken for a destroyed line.
    auto* object = dynamic_cast<engine::Object*>(&line);
    m_TargetIsObject = object != nullptr;
    m_TargetObject = object;
    Validate();
    return *this;
}

void UpgradeProductionWindow::Subscribe(IUpgradable& line) {
    m_MaxLevelsChanged = line.OnMaxLevelsToUpgradeChanged().Subscribe([this](int) {
        // The affordable count affects only the Max step; x1, x10 and x50 depend on the level
        // alone.
        if (selector && selector->SelectedType == UpgradeSteps::Max) Validate();
    });
    m_PriceChanged = line.OnUpgradePriceChanged().Subscribe([this] { Validate(); });
}

void UpgradeProductionWindow::ReSubscribe(IUpgradable& line) { Subscribe(line); }

void UpgradeProductionWindow::SetClueImbalance(bool show) {
    if (m_PanelImbalance) m_PanelImbalance->SetActive(show);
}

// Clearing the target makes Taget answer null, so a card selected while the window is closed,
// whose subscription stays, redraws nothing.
void UpgradeProductionWindow::AtClose() {
    GetGameObject()->SetActive(false);
    m_MaxLevelsChanged = {};
    m_PriceChanged = {};
    target = nullptr;
    m_TargetObject = nullptr;
    m_TargetIsObject = false;
}

int UpgradeProductionWindow::GetLevelsToIncrease() const {
    if (!selector) {
        DebugExtension::LogErrorMethod(*this, "selector is null");
        return 0;
    }
    IUpgradable* line = Taget();
    if (!line) {
        DebugExtension::LogErrorMethod(*this, "target is null");
        return 0;
    }
    const ProductionParamsUnit* unit = line->ParametresUnit();
    // The unit's config decides the last level when there is one; otherwise the line's own limit
    // does.
    const int last = unit && unit->Config() ? unit->Config()->MaxLevels() : line->MaxLvl();
    const int left = last - line->Level();
    switch (selector->SelectedType) {
        case UpgradeSteps::x1: return std::min(1, left);
        // Fixed steps are cut to the levels left: at level 95 with a last level of 99, x10 gives
        // min(10, 4) = 4.
        case UpgradeSteps::x10: return std::min(10, left);
        case UpgradeSteps::x50: return std::min(50, left);
        // With nothing affordable, Max still gives 1, so the window shows the price of the next
        // level.
        case UpgradeSteps::Max: return std::max(line->GetMaxLevelsToUpgrade(), 1);
    }
    return 0;
}

// Step i takes the line from level + i - 1 to level + i, which the player sees as level + i + 1,
// and milestones are compared with that shown number. At level 8 with the next milestone at 10,
// step 1 gives 8 + 1 + 1 = 10 and counts.
int UpgradeProductionWindow::MilestonesReached(int levels) const {
    IUpgradable* line = Taget();
    if (!line) return 0;
    const int level = line->Level();
    int reached = 0;
    for (int i = 1; i <= levels; ++i) {
        const int milestone = line->NextBigUpdateByLevel(level + i - 1);
        if (milestone > 0 && level + i + 1 >= milestone) ++reached;
    }
    return reached;
}

// Each milestone pays the same amount, the line's current reward: two milestones at 5 give 10.
int UpgradeProductionWindow::MilestoneReward(int levels) const {
    IUpgradable* line = Taget();
    return line ? MilestonesReached(levels) * line->NextBigUpdateReward() : 0;
}

// A line at its last level loses the selector and the buy button, but the remaining blocks are
// still refreshed. Without a target nothing is touched, which makes the call harmless from any
// event.
void UpgradeProductionWindow::Validate() {
    IUpgradable* line = Taget();
    if (!line) return;
    const bool maxed = line->MaxLvl() == line->Level();
    if (upgrade_btn) upgrade_btn->GetGameObject()->SetActive(!maxed);
    if (selector) selector->GetGameObject()->SetActive(!maxed);
    const int levels = GetLevelsToIncrease();
    ValidateProgress();
    // The button gets the level as shown after the purchase: level 12 plus 10 levels gives 12 + 10
    // + 1 = 23.
    if (upgrade_btn) upgrade_btn->SetLevel(line->Level() + levels + 1, line->GetPriceForLevels(levels));
    if (content) content->Set(line->LineKey(), line->ParametresUnit(), line->Level(), levels);
    ValidateTitle();
    ValidateCard();
    if (level_lbl)
        level_lbl->SetText(CompositeFormat::Format(TextLocalizer::Localize(kLevelKey), {std::to_string(line->Level() + 1)}));
}

void UpgradeProductionWindow::ValidateProgress() {
    IUpgradable* line = Taget();
    if (!line || !level_progress) return;
    if (line->Level() == line->MaxLvl()) {
        level_progress->SetMaxLevel();
        return;
    }
    const int prev = line->PrevBigUpdate();
    const int next = line->NextBigUpdate();
    if (prev != _previousBigUpdate && next != _nextBigUpdate) level_progress->PlayBigUpdateAnimation();
    // The selector's helper answers 0 for Max, so that count has to come from GetLevelsToIncrease.
    const int count = selector && selector->SelectedType == UpgradeSteps::Max ? GetLevelsToIncrease()
                                                                              : UpgradeSelector::GetIncreaseLevelByUpgradeCoefType(
                                                                                    selector ? selector->SelectedType : UpgradeSteps::x1);
    const int reward = MilestoneReward(count);
    if (next > prev && next > 0) {
        const float span = static_cast<float>(next - prev);
        // Both shares are measured from the previous milestone in shown levels. With milestones 10
        // and 25, level 12 and step x10, the real share is (12 - 10 + 1) / 15 = 0.2 and the next
        // share (10 + 12 - 10 + 1) / 15, about 0.87. A purchase that passes the milestone is
        // capped at 1.
        const float nextShare = std::min(1.f, static_cast<float>(count + line->Level() - prev + 1) / span);
        const float realShare = static_cast<float>(line->Level() - prev + 1) / span;
        level_progress->SetProgress(nextShare, realShare, true, reward, next);
    } else {
        // No milestone ahead: the bar stands full and offers nothing.
        level_progress->SetProgress(1, 1, false, 0, next);
    }
    // Stored after the comparison above, which needs the milestones of the preceding refresh.
    _previousBigUpdate = prev;
    _nextBigUpdate = next;
}

void UpgradeProductionWindow::ValidateCard() {
    IUpgradable* line = Taget();
    CardsController* cards = CardsController::Instance();
    if (!line || !upgrade_icon || !cards) return;
    if (const CardDescription* card = cards->GetActiveCardDescription(line->LineKey().group)) upgrade_icon->SetValues(*card);
}

void UpgradeProductionWindow::OpenCards() {
    IUpgradable* line = Taget();
    WindowController* windows = WindowController::Instance();
    CardsWindow* cards = windows ? windows->GetWindow<CardsWindow>() : nullptr;
    if (!line || !cards) return;
    cards->SelectGroup(line->LineKey().group).Show();
}

void UpgradeProductionWindow::ValidateTitle() {
    IUpgradable* line = Taget();
    if (!line || !title) return;
    const LineKey key = line->LineKey();
    const std::string level = std::to_string(line->Level());
    switch (key.group) {
        case ProductionGroup::Mine:
            // Shaft ids count from 0, so id 0 is titled as shaft 1.
            title->SetText(CompositeFormat::Format(TextLocalizer::Localize(kShaftTitleKey), {std::to_string(key.id + 1), level}));
            return;
        case ProductionGroup::Lift: title->SetText(CompositeFormat::Format(TextLocalizer::Localize(kLiftTitleKey), {level})); return;
        case ProductionGroup::Trade:
            title->SetText(CompositeFormat::Format(TextLocalizer::Localize(kWarehouseTitleKey), {level}));
            return;
    }
    // Reached only by a group without a case above, since each case returns; the title is emptied
    // so that the previous line's name does not remain.
    DebugExtension::LogErrorMethod(*this, "no title for the production group " + std::to_string(static_cast<int>(key.group)));
    title->SetText("");
}

void UpgradeProductionWindow::OnBuy() {
    IUpgradable* line = Taget();
    if (!line) {
        DebugExtension::LogErrorMethod(*this, "target is null");
        return;
    }
    const int levels = GetLevelsToIncrease();
    if (levels <= 0) return;
    // Which steps reach a milestone is read before the purchase moves the line on.
    const int before = line->Level();
    // Indexed by step from 1 to levels, with slot 0 unused, using the same test as
    // MilestonesReached.
    std::vector<bool> reaches(static_cast<std::size_t>(levels) + 1, false);
    for (int i = 1; i <= levels; ++i) {
        const int milestone = line->NextBigUpdateByLevel(before + i - 1);
        reaches[static_cast<std::size_t>(i)] = milestone > 0 && before + i + 1 >= milestone;
    }
    const int rewardPerMilestone = line->NextBigUpdateReward();
    line->BuyUpgrade(levels);
    // The purchase can set off handlers that close the window or aim it elsewhere. The local
    // pointer may then be dead, so it is compared but not read.
    if (Taget() != line) return;
    // Only the levels the line really took pay: a refused purchase pays nothing.
    const int bought = std::clamp(line->Level() - before, 0, levels);
    if (bought == 0) {
        Validate();
        return;
    }
    int milestones = 0;
    for (int i = 1; i <= bought; ++i)
        if (reaches[static_cast<std::size_t>(i)]) ++milestones;
    const bool continent = ScreenHelpers::OnContinent();
    // A negative reward counts as 0, so the loop below does not run and no currency is taken.
    const int units = milestones * std::max(0, rewardPerMilestone);
    // One event per unit goes out everywhere; on a continent the flights and the payment are left
    // out.
    for (int i = 0; i < units; ++i) {
        OnUpdateMine.Invoke(levels);
        if (!continent && level_progress) level_progress->DoFly();
    }
    // The gems are paid with the purchase; the flights only show it, so nothing is lost when
    // the game ends while they are in the air.
    if (!continent && units > 0)
        if (auto* hard = HardCurrencyController::Instance()) hard->AddValue(Utility::Datas::BigIntegerWrapper(units));
    OnUpdate.Invoke(levels);
    Validate();
    if (auto* sounds = m_SoundPlayer.Get()) sounds->PlaySoudByType(SoundType::mine_upgrade_success);
}

void UpgradeProductionWindow::ShowNeighbour(bool right) {
    IUpgradable* line = Taget();
    if (!line) {
        DebugExtension::LogErrorMethod(*this, "target == null");
        return;
    }
    auto* production = ProductionMaster::Instance();
    if (!production) {
        DebugExtension::LogErrorMethod(*this, "no production master to find the neighbouring line");
        return;
    }
    const LineKey key = right ? production->GetRightKey(line->LineKey()) : production->GetLeftKey(line->LineKey());
    IUpgradable* neighbour = production->GetUpgradable(key);
    if (!neighbour) {
        DebugExtension::LogErrorMethod(*this, "no line " + key.ToString() + " in the scene");
        return;
    }
    // The target changes before the swipe event, so listeners that ask for the shown line get the
    // new one.
    Set(*neighbour);
    if (right) OnSwipeRight.Invoke();
    else OnSwipeLeft.Invoke();
}
