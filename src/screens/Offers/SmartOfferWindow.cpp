/*
 * Shows a smart offer as a pop-up whose content is built from a template named in the settings.
 * SetSettings binds the purchase, reuses or rebuilds that content and fills its text. From AtShow
 * on, the connection state decides which of the two buy buttons is in use, and Update keeps
 * checking it.
 */
#include "screens/Offers/SmartOfferWindow.h"

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Offers/OfferTemplates.h"
#include "shop/Offers/ShopOfferController.h"
#include "world/Locations/IInternetChecker.h"

std::string SmartOfferWindow::BuildDescriptionText(const std::string& key, const std::string& subKey) const {
    return m_TextFormatter.HighlightText(TextLocalizer::Localize(key), TextLocalizer::Localize(subKey), m_HighlightColor);
}

void SmartOfferWindow::SetSettings(OverviewSettingsPtr settings) {
    m_TextFormatter = Utility::TextFormatter();
    if (!KeepSettings(std::move(settings), "SmartOfferWindow")) return;
    const OverviewWindowSettings& s = *m_Settings;
    // The callback runs last, so a window it opens is not closed along with this one. It is
    // captured by value, and the reference to the window is checked before closing.
    ShowBuyPanel([self = engine::Ref<SmartOfferWindow>(this), callback = s.BuyCallback()] {
        if (ShopOfferController* offers = ShopOfferController::Instance()) offers->ClearWindowStack();
        if (self) self->Close();
        if (callback) callback();
    });
    if (ui::Image* outline = m_Outline.Get())
        if (s.MainDescription()) outline->color = s.MainDescription()->m_OutlineColor;
    if (const auto& prefab = s.SmartOfferRewardPrefab()) {
        // The content is rebuilt only when the template name changes or no instance exists. After
        // an unknown name the instance stays null, so the next call tries again.
        if (*prefab != m_LogoPrefab || !m_LogoInstance) {
            m_LogoPrefab = *prefab;
            if (engine::GameObject* old = m_LogoInstance.Get()) engine::Object::DestroyImmediate(old);
            m_LogoInstance = m_Content ? OfferTemplates::BuildSmartOfferContent(m_LogoPrefab, m_Content.Get()) : nullptr;
        }
        ISmartOfferContent* content = nullptr;
        if (engine::GameObject* instance = m_LogoInstance.Get()) content = instance->GetComponentInChildren<SmartOfferContent>(true);
        if (content)
            content->SetDescription(BuildDescriptionText(s.DescriptionSmartOfferMainKey().value_or(std::string()),
                                                         s.DescriptionSmartOfferSubKey().value_or(std::string())));
        else
            engine::Debug::LogError("SmartOfferWindow >> ISmartOfferContent content is null");
    } else {
        engine::Debug::LogError("SmartOfferWindow >> settings.SmartOfferRewardPrefab is null");
    }
}

void SmartOfferWindow::AtShow() {
    // Sets the buttons at once, without waiting for the first poll.
    SetActiveOfferToInternet(ScreenHelpers::IsOnline());
    GetGameObject()->SetActive(true);
}

void SmartOfferWindow::SetActiveOfferToInternet(bool isInternet) { m_BuyTwin.Apply(TwinParts(), isInternet); }

// Unscaled time keeps the polling going while the game's time scale is zero.
void SmartOfferWindow::Update() { m_BuyTwin.Poll(TwinParts(), static_cast<float>(engine::Time::UnscaledDeltaTime())); }
