/*
 * Runs the wheel's pop-up windows: the won reward, the purchase confirmation, the timed invitation
 * and a plain win window. The reward popup is prepared before it is opened: SetTryModules, then
 * SetRewards, then SetMilestone for a milestone reward, because SetRewards reads the modules and
 * clears the milestone. AtShow then plays either the flyer or the reward card, and the end of that
 * animation can close the popup. BeforeClose stops what still runs, and AtClose fires the close
 * callback once.
 */
#include "screens/FortuneWheel/FortuneWheelPopups.h"

#include <cmath>

#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/TextLib.h"
#include "core/Hollin/Beans.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/WindowClose.h"
#include "screens/FortuneWheel/FortuneWheelEffects.h"
#include "screens/FortuneWheel/TweenFluyerPerRoul.h"
#include "ui/Hud/HardCurrencyIndicator.h"
#include "ui/Windows/IGUIPanelsOverlay.h"

namespace MetaGame::FortuneWheel {

// Keeps its own copy of the list; null leaves the previous one in place.
void FortuneWheelGetRewardPopup::SetTryModules(const TryModules* modules) {
    if (modules) m_FortuneWheelModuleOfTrys = *modules;
}

// Prepares the popup for one reward and decides between two modes. With the again button the card
// doesn't fly and the popup waits for the player; without it, the end of the card's animation
// closes the popup.
void FortuneWheelGetRewardPopup::SetRewards(const RewardView& view, int index, bool isButton) {
    if (m_Description) m_Description->SetText(view.Description());
    if (m_IconBooster) m_IconBooster->sprite = view.RewardIcon();
    if (m_CountText) m_CountText->SetText("x" + view.Value().ToShortValue());
    if (m_HardCurrencyIndicator) m_HardCurrencyIndicator->GetGameObject()->SetActive(false);
    m_Milestone = {};
    std::shared_ptr<IFortuneWheelModuleOfTrys> first;
    bool hasModuleZero = false;
    for (const auto& module : m_FortuneWheelModuleOfTrys)
        if (module && module->GetIndex() == 0) hasModuleZero = true;
    if (!m_FortuneWheelModuleOfTrys.empty()) first = m_FortuneWheelModuleOfTrys.front();
    // A module with index 0 may stand anywhere in the list, but the button buys from the front
    // one, so that one must not be null.
    m_IsButton = isButton && index == -1 && hasModuleZero && first;
    engine::Ref<FortuneWheelGetRewardPopup> self(this);
    // Alone, the collect button takes the middle; beside the again button, the left.
    if (m_CloseButton)
        if (auto* rect = m_CloseButton->GetGameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({m_IsButton ? -190.0f : 0.0f, rect->GetAnchoredPosition().y});
    if (m_AgainButton) {
        m_AgainButton->GetGameObject()->SetActive(m_IsButton);
        // SetRewards runs again for later rewards; without this, one tap would also run the
        // purchases hooked up earlier.
        m_AgainButton->onClick.RemoveAllListeners();
        if (m_IsButton) {
            ShowAgainCost(*first);
            // The listener holds the module by shared pointer, so it stays alive even if
            // SetTryModules replaces the list.
            m_AgainButton->onClick.AddListener([first, close = WindowClose::Action(this, WindowClose::When::Open)] {
                first->PurchaseTrys(close);
            });
        }
    }
    if (TweenAnimations::FortuneWheelBaseRewardTween* card = m_FortuneWheelBaseRewardTween.Get()) {
        card->SetIsFly(!m_IsButton);
        // Drops the callback of an earlier reward, which could otherwise close the popup while the
        // again button is offered.
        card->OnEndTween() = nullptr;
        if (!m_IsButton) {
            // Raised at the landing and at the end: the popup closes once.
            auto closed = std::make_shared<bool>(false);
            card->OnEndTween() = [self, closed] {
                if (*closed || !self) return;
                *closed = true;
                if (self->IsOpen()) self->Close();
            };
        }
    }
}

void FortuneWheelGetRewardPopup::ShowAgainCost(const IFortuneWheelModuleOfTrys& module) {
    // The button buys from `module`, so it names that module's cost: a price of 0 beside a gem
    // would read as a free spin for gems when the spins come from a video.
    const bool hard = module.GetSource() == FortuneTrySource::Hard;
    const auto* tickets = Hollin::Beans::Find<AdvertisingTicketController>();
    // Hard currency comes first, then a ticket, then the video, so exactly one of the three parts
    // is switched on.
    const bool ticket = !hard && tickets && tickets->IsTicketAvailable();
    if (m_AgainHardPart) m_AgainHardPart->SetActive(hard);
    if (m_AgainAdsPart) m_AgainAdsPart->SetActive(!hard && !ticket);
    if (m_AgainTicketPart) m_AgainTicketPart->SetActive(ticket);
    if (m_AgainButtonPrice) m_AgainButtonPrice->SetText(hard ? std::to_string(module.GetPrice()) : std::string());
}

// Without a flyer the milestone is stored as null and the reward falls back to the card. AtShow
// relies on this: it uses m_Fluyer unchecked whenever a milestone is set.
void FortuneWheelGetRewardPopup::SetMilestone(RoulerreElementPerpoul* milestone) {
    m_Milestone = engine::Ref<RoulerreElementPerpoul>(m_Fluyer ? milestone : nullptr);
}

void FortuneWheelGetRewardPopup::AtInit() {
    if (m_HardCurrencyIndicator) m_HardCurrencyIndicator->Init();
    WindowClose::OnlyOnTap(m_CloseButton, this, WindowClose::When::Open);
    if (!m_Fluyer) return;
    engine::Ref<FortuneWheelGetRewardPopup> self(this);
    // The flyer's end closes the popup only for a milestone; a card reward closes through the
    // card's own callback.
    m_FluyerLanded = m_Fluyer->OnEndTween.Subscribe([self] {
        if (self && self->m_Milestone && self->IsOpen()) self->Close();
    });
    // The HUD's bottom panel steps aside while the flyer is in the middle.
    m_FluyerPanel = m_Fluyer->OnShowButtonPanel().Subscribe([](bool value) {
        if (auto* panels = Hollin::Beans::Find<IGUIPanelsOverlay>()) panels->SetBottomPanelOverlay(value, true, false);
    });
}

// Switches the popup's object on before any animation starts, and the card's object before its
// PlayAnimation.
void FortuneWheelGetRewardPopup::AtShow() {
    GetGameObject()->SetActive(true);
    RoulerreElementPerpoul* milestone = m_Milestone.Get();
    // A milestone is the flyer's show; the card's panel waits hidden.
    if (m_FortuneWheelBaseRewardTween) m_FortuneWheelBaseRewardTween->GetGameObject()->SetActive(!milestone);
    if (milestone) {
        m_Fluyer->PlayAnimation(*milestone);
        return;
    }
    if (m_FortuneWheelBaseRewardTween) m_FortuneWheelBaseRewardTween->PlayAnimation();
}

void FortuneWheelGetRewardPopup::BeforeClose() {
    if (m_FortuneWheelBaseRewardTween) m_FortuneWheelBaseRewardTween->StopAnimation();
    // A stopped sequence never reaches its end actions, so their work is done here by hand: reset
    // and hide the flyer, release the exit lock and bring the bottom panel back. Skipping the last
    // two would leave the lock on and the panel away after an early close.
    if (m_Fluyer && m_Fluyer->IsPlaying()) {
        m_Fluyer->StopAnimation();
        m_Fluyer->SetDefault();
        m_Fluyer->GetGameObject()->SetActive(false);
        m_Fluyer->OnLockExitChange.Invoke(false);
        m_Fluyer->OnShowButtonPanel().Invoke(true);
    }
}

void FortuneWheelGetRewardPopup::AtClose() {
    GetGameObject()->SetActive(false);
    // The member is emptied before the call, so the callback runs once and may set a new one for
    // the next opening without losing it.
    if (auto callback = std::move(m_CloseCallback)) {
        m_CloseCallback = nullptr;
        callback();
    }
}

void FortunePurchaseConfirmationWindow::SetPrice(const std::string& price, std::function<void()> confirm) {
    if (m_PriceText) m_PriceText->SetText(price);
    m_ConfirmCallback = std::move(confirm);
}

void FortunePurchaseConfirmationWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this, WindowClose::When::Open);
    if (!m_ConfirmButton) return;
    engine::Ref<FortunePurchaseConfirmationWindow> self(this);
    m_ConfirmButton->onClick.RemoveAllListeners();
    // The callback is looked up at the tap, not captured here, so SetPrice may be called before or
    // after AtInit and its latest callback counts.
    m_ConfirmButton->onClick.AddListener([self] {
        if (self && self->m_ConfirmCallback) {
            // Called through a copy, because the callback may itself call SetPrice and replace the
            // function that is running.
            auto confirm = self->m_ConfirmCallback;
            confirm();
        }
    });
}

// May be called again with a new timer: the countdown restarts and the old listener is replaced. A
// tap closes the popup before openAction runs.
void FortuneWheelPopupWindow::Init(RefTimer timer, std::function<void()> openAction) {
    m_RefTimer = timer;
    StartCountdown();
    if (!m_OpenFortuneWheelButton) return;
    engine::Ref<FortuneWheelPopupWindow> self(this);
    m_OpenFortuneWheelButton->onClick.RemoveAllListeners();
    m_OpenFortuneWheelButton->onClick.AddListener([self, openAction] {
        if (self && self->IsOpen()) self->Close();
        if (openAction) openAction();
    });
}

void FortuneWheelPopupWindow::AtInit() { WindowClose::OnlyOnTap(m_CloseFortuneWheelButton, this, WindowClose::When::Open); }

void FortuneWheelPopupWindow::OnDestroy() {
    if (m_TimeTween) m_TimeTween->Kill();
}

// Tweens the remaining time down to 0 over that same length of time. The ease must stay linear, or
// the value would no longer match the time left.
void FortuneWheelPopupWindow::StartCountdown() {
    if (m_TimeTween) m_TimeTween->Kill();
    // A timer that has already run out counts as 0, so the tween never gets a negative length.
    const float left = std::max(0.0f, m_RefTimer.TimeLeft());
    if (m_TimerText) m_TimerText->SetText(TextLib::ToDaysTime(left));
    m_LastSeconds = static_cast<int>(left);
    engine::Ref<FortuneWheelPopupWindow> self(this);
    // Getter and setter share this value through the pointer, which lives as long as the tween's
    // callbacks.
    auto value = std::make_shared<float>(left);
    m_TimeTween = tween::Tween::To<float>([value] { return *value; },
                                          [self, value](float v) {
                                              *value = v;
                                              if (!self) return;
                                              const int whole = static_cast<int>(v);
                                              // The setter runs at every tween step; text is built
                                              // only when the whole second changes. A step from
                                              // 90.7 to 90.2 stops here, one from 90.2 to 89.9
                                              // goes on.
                                              if (whole == self->m_LastSeconds) return;
                                              const std::string text = TextLib::ToDaysTime(static_cast<float>(self->m_LastSeconds));
                                              if (self->m_TimerText && self->m_TimerText->GetText() != text) self->m_TimerText->SetText(text);
                                              self->m_LastSeconds = whole;
                                          },
                                          0.0f, left)
                      ->SetEase(tween::Ease::Linear)
                      ->SetTarget(this);
}

void SpinSpinYouWinWindow::AtInit() { WindowClose::OnlyOnTap(m_CloseButton, this, WindowClose::When::Open); }

}  // namespace MetaGame::FortuneWheel
