#pragma once
// The compact pop-up of an offer, opened by the smart offer queue or by the shop itself: the
// offer's head, one line of text and its buy button. Buying empties the queue, so no further
// pop-up follows. Offline, a waiting button with a turning icon stands in for the buy button
// until the connection is back.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/TextFormatter.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "screens/Common/BuyButtonTwin.h"
#include "screens/Offers/OfferOverviewWindow.h"

class ISmartOfferContent {
public:
    virtual ~ISmartOfferContent() = default;
    virtual void SetDescription(const std::string& text) = 0;
};

// On the content template of the pop-up.
class SmartOfferContent final : public engine::Component, public ISmartOfferContent {
public:
    engine::Ref<ui::Text> m_Description;
    void SetDescription(const std::string& text) override {
        if (ui::Text* t = m_Description.Get()) t->SetText(text);
    }
};

class SmartOfferWindow final : public OfferOverviewWindow {
public:
    engine::Ref<ui::Image> m_Outline;
    engine::Color m_HighlightColor{1, 0.85f, 0.2f, 1};
    engine::Color m_TitleUnderlayColor{0, 0, 0, 1};
    engine::Ref<engine::GameObject> m_Content;
    engine::Ref<ui::Image> m_LoadIcon;
    engine::Ref<ui::Button> m_BuyNoInternetButton;

    void SetSettings(OverviewSettingsPtr settings);
    void SetActiveOfferToInternet(bool isInternet);
    bool Online() const { return m_BuyTwin.Online(); }
    engine::GameObject* ContentInstance() const { return m_LogoInstance.Get(); }

protected:
    void AtShow() override;
    void Update() override;

private:
    std::string BuildDescriptionText(const std::string& key, const std::string& subKey) const;

    Utility::TextFormatter m_TextFormatter;
    std::string m_LogoPrefab;
    engine::Ref<engine::GameObject> m_LogoInstance;
    BuyButtonTwin::Parts TwinParts() const { return {m_BuyButton.Get(), m_BuyNoInternetButton.Get(), m_LoadIcon.Get()}; }

    BuyButtonTwin m_BuyTwin;
};

HOLLIN_CLASS(SmartOfferWindow, .MonoController());
