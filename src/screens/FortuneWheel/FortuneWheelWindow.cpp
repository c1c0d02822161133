/*
 * Fills the wheel window and drives its rolls. Slot configs are laid out on positions grouped by
 * grade, and a roll finds its target by the config id kept on those positions, so the wheel config
 * has to be set before rolling. Purchase buttons are paired with try modules by index: the modules
 * are stored first and drawn by a separate refresh, which also applies tutorial mode. A null wheel
 * config or module list is logged and leaves the earlier content in place.
 */
#include "screens/FortuneWheel/FortuneWheelWindow.h"

#include <algorithm>
#include <string>

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "content/bundles/NoInternetPopup.h"
#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "screens/Common/WindowClose.h"
#include "screens/FortuneWheel/FortuneWheelTween.h"
#include "ui/Hud/HardCurrencyIndicator.h"

namespace MetaGame::FortuneWheel {

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}
}  // namespace

// A null reward keeps the previous look. The timer and counter are switched off as well as on,
// since the view can be filled again.
void FortuneRewardView::SetView(const RewardView* view) {
    if (!view) {
        engine::Debug::LogError("FortuneWheelView >>> reward is null");
        return;
    }
    if (m_RewardIcon) m_RewardIcon->sprite = view->RewardIcon();
    const bool hasTime = view->Time() && !view->Time()->empty();
    Show(m_TimeContainer, hasTime);
    if (hasTime && m_TimeText) m_TimeText->SetText(*view->Time());
    // A single item needs no counter: a value of 1 hides the text, while 2 shows "x" followed by
    // its short form.
    const bool counted = view->Value() >= 2;
    if (m_CounterText) {
        m_CounterText->GetGameObject()->SetActive(counted);
        if (counted) m_CounterText->SetText("x" + view->Value().ToShortValue());
    }
}

// Only the first reward is drawn. The config is stored even when it has no rewards, because the
// wheel looks positions up by the config's id.
void SlotView::SetView(std::shared_ptr<ISlotViewConfig> config) {
    m_SlotViewConfig = std::move(config);
    if (m_SlotViewConfig && !m_SlotViewConfig->GetRewards().empty() && m_RewardView) m_RewardView->SetView(&m_SlotViewConfig->GetRewards().front());
}

// Slots are placed in config order. m_BusySlots counts the taken positions of each grade and so is
// also the index of the next free one. A full grade passes the slot upward, never downward: on an
// empty wheel with two positions in grade 0, a third slot of grade 0 lands on the first position
// of grade 1.
void FortuneWheel::SetView(std::shared_ptr<ISlotsViewConfig> config) {
    if (!config) {
        engine::Debug::LogError("FortuneWheel >>> config is null");
        return;
    }
    m_Config = std::move(config);
    const int grades = static_cast<int>(m_SlotsByGrade.size());
    for (const auto& slot : m_Config->GetSlots()) {
        if (!slot) continue;
        const int grade = slot->GetGrade();
        SlotView* position = nullptr;
        // A negative grade starts at 0. A grade at or above the number of collections never enters
        // the loop and ends in the error below.
        for (int g = std::max(grade, 0); g < grades && !position; ++g) {
            if (static_cast<int>(m_BusySlots.size()) <= g) m_BusySlots.resize(static_cast<std::size_t>(g) + 1, 0);
            auto& positions = m_SlotsByGrade[static_cast<std::size_t>(g)].m_Slots;
            int& taken = m_BusySlots[static_cast<std::size_t>(g)];
            if (taken >= static_cast<int>(positions.size())) continue;
            position = positions[static_cast<std::size_t>(taken)].Get();
            ++taken;
        }
        if (position) position->SetView(slot);
        else
            engine::Debug::LogError("FortuneWheel >>> slots from grade " + std::to_string(grade) + " to grade " + std::to_string(grades) + " are occupied");
    }
}

// Positions without a config are passed over. The result is null when no position holds the id,
// and callers have to handle that.
SlotView* FortuneWheel::GetSlotById(int id) const {
    for (const auto& grade : m_SlotsByGrade)
        for (const auto& position : grade.m_Slots)
            if (position && position->Config() && position->Config()->GetId() == id) return position.Get();
    return nullptr;
}

void WheelAnimator::StopAnimation() {
    if (m_Animation) m_Animation->Kill();
    m_Animation.reset();
}

void WheelAnimator::StartRollAnimation(int selectedSlotId, std::function<void()> completeCallback) {
    StopAnimation();
    SlotView* position = m_Wheel ? m_Wheel->GetSlotById(selectedSlotId) : nullptr;
    if (!position || !m_WheelTweener) {
        engine::Debug::LogError("WheelAnimator >>> could not find slot by id " + std::to_string(selectedSlotId));
        // With nothing to roll, completion still comes after half a second; otherwise the window
        // would keep its buttons locked. The delayed call is stored like a roll so that
        // StopAnimation can cancel it.
        m_Animation = tween::Tween::DelayedCall(0.5f, [completeCallback] {
            if (completeCallback) completeCallback();
        });
        return;
    }
    auto sequence = m_WheelTweener->BuildTweenToAngle(position->m_CurrentRotate, m_SettingsController);
    sequence->AppendCallback([completeCallback] {
        if (completeCallback) completeCallback();
    });
    m_Animation = sequence;
    m_Animation->Play();
}

void FortuneButtonOfGetTry::Init(Common::BundlesManagement::NoInternetPopup* noInternetPopup) {
    if (!m_NoInternetPopup) m_NoInternetPopup = noInternetPopup;
    if (!m_GetTryButton) return;
    m_GetTryButton->onClick.RemoveAllListeners();
    engine::Ref<FortuneButtonOfGetTry> self(this);
    m_GetTryButton->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

// Binds the button to a module and picks the hard currency, ticket or ads look. Prices and
// availability are read once here, so later changes need another call.
void FortuneButtonOfGetTry::SetModule(std::shared_ptr<IFortuneWheelModuleOfTrys> module) {
    if (!module) {
        engine::Debug::LogError("FortuneButtonOfGetTry >>> tryModule is null");
        return;
    }
    // The spin count is read before the move on the next line, which leaves the parameter empty.
    if (m_SpinsText) m_SpinsText->SetText(CompositeFormat::Format(TextLocalizer::Localize("fortune/spins_amount"), {std::to_string(module->GetAmountTrys())}));
    m_ModuleOfTrys = std::move(module);
    engine::Ref<FortuneButtonOfGetTry> self(this);
    if (m_ModuleOfTrys->GetSource() == FortuneTrySource::Hard) {
        Show(m_HardModule, true);
        Show(m_AdsModule, false);
        Show(m_TicketModule, false);
        // A former price of 0 means there is no sale. With a former price of 100 and a price of
        // 80, both numbers and the label are shown; with 0, only the 80 is.
        const int former = m_ModuleOfTrys->GetPriceWithoutSell();
        Show(m_SellLabel, former != 0);
        if (m_PriceWithoutSellText) {
            m_PriceWithoutSellText->GetGameObject()->SetActive(former != 0);
            m_PriceWithoutSellText->SetText(std::to_string(former));
        }
        if (m_PriceText) m_PriceText->SetText(std::to_string(m_ModuleOfTrys->GetPrice()));
        if (m_GetTryButton) {
            // Clearing first keeps a single listener on the button; otherwise each refresh would
            // add one more purchase to a click.
            m_GetTryButton->onClick.RemoveAllListeners();
            m_GetTryButton->onClick.AddListener([self] {
                if (self) self->Click();
            });
        }
        return;
    }
    if (!m_TicketController) m_TicketController = Hollin::Beans::Find<AdvertisingTicketController>();
    const NoAdsController* noAds = NoAdsController::Instance();
    // Owning no-ads counts as having a video, so the click reaches the module even when no
    // rewarded ad is ready.
    const bool video = AdsController::IsRewardReady() || (noAds && !noAds->WasNotBoughtNoAds());
    const bool ticket = m_TicketController && m_TicketController->IsTicketAvailable();
    if (m_GetTryButton) {
        m_GetTryButton->onClick.RemoveAllListeners();
        if (video || ticket) {
            m_GetTryButton->onClick.AddListener([self] {
                if (self) self->Click();
            });
        } else {
            m_GetTryButton->onClick.AddListener([self] {
                if (!self) return;
                if (self->m_NoInternetPopup) self->m_NoInternetPopup->Show(nullptr, false);
                else engine::Debug::LogWarning("FortuneButtonOfGetTry >> no video can be shown");
            });
        }
    }
    // A ticket takes precedence over ads. The ads look also covers the case with neither, where a
    // click opens the popup instead of buying.
    Show(m_TicketModule, ticket);
    Show(m_AdsModule, !ticket);
    Show(m_HardModule, false);
    Show(m_SellLabel, false);
}

void FortuneButtonOfGetTry::Click() {
    if (m_ModuleOfTrys) m_ModuleOfTrys->PurchaseTrys(nullptr);
}

void FortuneButtonOfGetTry::SetEnable() {
    if (!m_GetTryButton) return;
    m_GetTryButton->interactable = true;
    m_GetTryButton->RefreshTint();
}
void FortuneButtonOfGetTry::SetDisable() {
    if (!m_GetTryButton) return;
    m_GetTryButton->interactable = false;
    m_GetTryButton->RefreshTint();
}

void AdditionalRewardModuleView::SetRewardModule(std::shared_ptr<IAdditionalRewardModule> module, const AdditionalRewardSettings* settings) {
    if (!module) return engine::Debug::LogError("AdditionalRewardModuleView >>> reward module is null");
    if (!settings) return engine::Debug::LogError("AdditionalRewardModuleView >>> settings is null");
    m_RewardModule = std::move(module);
    if (m_TitleText) m_TitleText->SetText(CompositeFormat::Format(TextLocalizer::Localize("fortune/spins"), {std::to_string(m_RewardModule->GetTargetTrysCount())}));
    if (m_BackImage && !settings->m_BackSprite.empty()) m_BackImage->sprite = settings->m_BackSprite;
    if (m_Shine) m_Shine->color = settings->m_ShineColor;
    if (m_CollectedBack)
        if (auto* tint = m_CollectedBack->GetComponent<ui::Image>()) tint->color = settings->m_TintColor;
    if (m_RewardView && m_RewardModule->GetRewardView()) m_RewardView->SetView(m_RewardModule->GetRewardView());
    // Tiles are pooled and filled repeatedly, so the component is added once and then overwritten.
    // It refers to the tile's own images and text, not to copies.
    if (!m_Milestone) m_Milestone = GetGameObject()->AddComponent<RoulerreElementPerpoul>();
    RoulerreElementPerpoul& milestone = *m_Milestone;
    milestone.ID = m_RewardModule->GetId();
    milestone.iconReward = m_RewardView ? m_RewardView->m_RewardIcon : engine::Ref<ui::Image>();
    milestone.backElement = m_BackImage;
    milestone.amountText = m_TitleText;
    milestone.isDoneImage = engine::Ref<ui::Image>(m_CollectedBack ? m_CollectedBack->GetComponent<ui::Image>() : nullptr);
    milestone.rewardPerRoul.numberRoul = m_RewardModule->GetTargetTrysCount();
    milestone.rewardPerRoul.id = m_RewardModule->GetId();
    milestone.rewardPerRoul.icon = m_RewardModule->GetRewardView() ? m_RewardModule->GetRewardView()->RewardIcon() : std::string();
}

// Rebuilds the whole strip. A null or empty list returns before the pool is touched, so the old
// tiles stay; StopMechanic is the way to empty it.
void AdditionalRewardsContainer::SetViewModules(const AdditionalRewardModules* modules) {
    if (!modules) return engine::Debug::LogError("AdditionalRewardsContainer >>> modules is null");
    if (modules->empty()) return engine::Debug::LogError("AdditionalRewardsContainer >>> modules is empty");
    m_Pool.ReturnAll();
    m_RewardViews.clear();
    for (const auto& module : *modules) {
        AdditionalRewardModuleView* view = m_Pool.Get();
        if (!view || !module) continue;
        const auto& list = m_ViewConfig.m_Settings;
        const AdditionalRewardSettings* settings = nullptr;
        // The grade is clamped at both ends: with three settings, grade 5 takes index 2 and grade
        // -1 takes index 0. The empty check matters because size() - 1 would wrap around; settings
        // then stays null and the tile refuses the module.
        if (!list.empty()) settings = &list[std::min<std::size_t>(static_cast<std::size_t>(std::max(module->GetGrade(), 0)), list.size() - 1)];
        view->SetRewardModule(module, settings);
        m_RewardViews.emplace_back(view);
    }
}

// Null ids are logged but do not end the call: the overlays are then hidden. The list is the full
// state, so a tile missing from it loses its mark.
void AdditionalRewardsContainer::SetCollected(const std::vector<int>* ids) {
    if (!ids) engine::Debug::LogError("AdditionalRewardsContainer >>> collected is null");
    for (const auto& view : m_RewardViews) {
        if (!view || !view->m_CollectedBack) continue;
        const bool collected = ids && view->Module() && std::find(ids->begin(), ids->end(), view->Module()->GetId()) != ids->end();
        view->m_CollectedBack->SetActive(collected);
    }
}

void AdditionalRewardsContainer::StopMechanic() {
    m_RewardViews.clear();
    m_Pool.ReturnAll();
}

void FortuneWheelWindow::Init(std::function<void()> infoButtonCallback, services::ISoundPlayer* settings,
                              Common::BundlesManagement::NoInternetPopup* noInternetPopup) {
    for (const auto& button : m_GetTryButtons)
        if (button) button->Init(noInternetPopup);
    // Replacing the animator destroys the old one, whose destructor stops its roll. The wheel and
    // tweener must already be set.
    m_Animator = std::make_unique<WheelAnimator>(m_Wheel.Get(), m_WheelTweener.Get(), settings);
    m_InfoButtonClickCallback = std::move(infoButtonCallback);
    engine::Ref<FortuneWheelWindow> self(this);
    if (m_InfoButton) {
        m_InfoButton->onClick.RemoveAllListeners();
        m_InfoButton->onClick.AddListener([self] {
            if (self && self->m_InfoButtonClickCallback) self->m_InfoButtonClickCallback();
        });
    }
    WindowClose::OnlyOnTap(m_CloseButton, this);
    if (m_HardCurrencyIndicator) m_HardCurrencyIndicator->Init();
}

void FortuneWheelWindow::SetTutorialAction(std::function<void()> callback) {
    if (!m_TutorialButton) return;
    m_TutorialButton->onClick.RemoveAllListeners();
    m_TutorialButton->onClick.AddListener([callback] {
        if (callback) callback();
    });
}

void FortuneWheelWindow::SerTutorialMode(bool isTutorial) {
    m_IsTutorialMode = isTutorial;
    UpdateView();
}

void FortuneWheelWindow::SetModules(const TryModules* modules) {
    if (!modules) return engine::Debug::LogError("FortuneWheelWindow >>> modules is null");
    // UpdateView pairs button i with module i, so a list of another length is refused and the
    // former modules stay. Nothing is redrawn until the next UpdateView.
    if (modules->size() != m_GetTryButtons.size())
        return engine::Debug::LogError("FortuneWheelWindow >>> views count is not equal modules " + std::to_string(m_GetTryButtons.size()) +
                                       " != " + std::to_string(modules->size()));
    m_ModulesOfTrys = *modules;
}

// Until SetModules has stored something, the loop makes no pass and the try buttons keep their
// state; the tutorial button and the strip are switched regardless.
void FortuneWheelWindow::UpdateView() {
    const std::size_t n = m_ModulesOfTrys.size();
    for (std::size_t i = 0; i < m_GetTryButtons.size() && i < n; ++i) {
        FortuneButtonOfGetTry* button = m_GetTryButtons[i].Get();
        if (!button) continue;
        button->GetGameObject()->SetActive(!m_IsTutorialMode);
        if (!m_IsTutorialMode) button->SetModule(m_ModulesOfTrys[i]);
    }
    if (m_TutorialButton) m_TutorialButton->GetGameObject()->SetActive(m_IsTutorialMode);
    if (m_AdditionalRewards) m_AdditionalRewards->GetGameObject()->SetActive(!m_IsTutorialMode);
}

void FortuneWheelWindow::UpdateCountOfSpins(int spins) {
    if (m_CountOfSpinsText) m_CountOfSpinsText->SetText(std::to_string(spins));
}

void FortuneWheelWindow::BlockTryModulesButtons() {
    for (const auto& button : m_GetTryButtons)
        if (button) button->SetDisable();
}

void FortuneWheelWindow::ActivateTryModulesButtons() {
    for (const auto& button : m_GetTryButtons)
        if (button) button->SetEnable();
}

// Locks close and plus for the length of the roll. The try buttons are not touched here;
// BlockTryModulesButtons and ActivateTryModulesButtons handle them separately.
void FortuneWheelWindow::StartRoll(int selectedSlotId, std::function<void()> completeCallback) {
    for (ui::Button* button : {m_CloseButton.Get(), m_PlusButton.Get()})
        if (button) {
            button->interactable = false;
            button->RefreshTint();
        }
    m_Rolling = true;
    if (!m_Animator) m_Animator = std::make_unique<WheelAnimator>(m_Wheel.Get(), m_WheelTweener.Get(), nullptr);
    engine::Ref<FortuneWheelWindow> self(this);
    m_Animator->StartRollAnimation(selectedSlotId, [self, completeCallback] {
        // The window is unlocked before the caller's callback, which therefore already finds
        // IsRolling false. That callback sits outside the test of self and does not depend on the
        // window.
        if (self) {
            for (ui::Button* button : {self->m_CloseButton.Get(), self->m_PlusButton.Get()})
                if (button) {
                    button->interactable = true;
                    button->RefreshTint();
                }
            self->m_Rolling = false;
        }
        if (completeCallback) completeCallback();
    });
}

void FortuneWheelWindow::SetView(std::shared_ptr<ISlotsViewConfig> config) {
    if (!config) return engine::Debug::LogError("FortuneWheelWindow >>> view config is null");
    if (m_Wheel) m_Wheel->SetView(std::move(config));
}

}  // namespace MetaGame::FortuneWheel
