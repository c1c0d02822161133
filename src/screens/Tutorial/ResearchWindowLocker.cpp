/*
 * Shows the lab's price and takes the payment that completes the condition handed in. Init binds
 * the button and has the panel refreshed whenever the window begins to show; the first refresh
 * that finds the wallet also subscribes to its changes. A tap goes to ValidateUnlocking, which
 * pays first and completes the condition after.
 */
#include "screens/Tutorial/ResearchWindowLocker.h"

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "screens/Research/ResearchWindow.h"
#include "tutorial/Content/Conditions/ICondition.h"
#include "world/Currency/SoftCurrencyController.h"

namespace Content {

void ResearchWindowLocker::Init() {
    // Should Init run again, a second listener would make one tap try to pay twice.
    if (_button && !m_ClickBound) {
        m_ClickBound = true;
        _button->onClick.AddListener([ref = engine::Ref<ResearchWindowLocker>(this)] {
            if (ref) ref->ValidateUnlocking();
        });
    }
    m_BeginShow = {};
    if (_mainWindow) m_BeginShow = _mainWindow->OnBeginShow.Subscribe([this] { RefreshContent(); });
    if (m_Description)
        m_Description->SetText(CompositeFormat::Format(TextLocalizer::Localize(kDescriptionKey), {GetPrice().ToShortValue()}));
}

void ResearchWindowLocker::RefreshContent() {
    SoftCurrencyController* soft = SoftCurrencyController::Instance();
    if (soft && !m_WalletChange)
        m_WalletChange = soft->AfterChangeValue.Subscribe([this](const auto&, Island island) {
            // Changes on other islands or while the lab is hidden are skipped; the next
            // OnBeginShow catches up.
            if (island == kIsland && GetGameObject()->ActiveInHierarchy()) RefreshContent();
        });
    if (soft && soft->CanBuyAtIsland(GetPrice(), kIsland)) EnablePurchaseView();
    else EnableDescriptionView();
}

void ResearchWindowLocker::EnablePurchaseView() {
    if (_buttonText) _buttonText->SetText(CompositeFormat::Format(TextLocalizer::Localize(kFormatKey), {GetPrice().ToShortValue()}));
    if (_button) _button->GetGameObject()->SetActive(true);
}

std::string ResearchWindowLocker::GetColorizedPrice() const { return "<color=#DD4A5F>" + GetPrice().ToShortValue() + "</color>"; }

void ResearchWindowLocker::EnableDescriptionView() {
    if (_buttonText) _buttonText->SetText(CompositeFormat::Format(TextLocalizer::Localize(kFormatKey), {GetColorizedPrice()}));
    if (_button) _button->GetGameObject()->SetActive(false);
}

void ResearchWindowLocker::ValidateUnlocking() {
    SoftCurrencyController* soft = SoftCurrencyController::Instance();
    // TryBuyByIsland has the last word, so a button left over from an older refresh unlocks
    // nothing by itself.
    if (!soft || !soft->TryBuyByIsland(GetPrice(), kIsland, false)) return;
    if (_condition) _condition->ForceComplete();
}

}  // namespace Content
