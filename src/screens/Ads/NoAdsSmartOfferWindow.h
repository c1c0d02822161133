#pragma once
// The no-ads offer's own pop-up after an interstitial: what the product gives, with its key
// words highlighted, the store's price on the buy button, and a close button.
#include <functional>
#include <optional>
#include <string>

#include "ads/NoAds/INoAdsSmartOfferWindow.h"
#include "core/Hollin/ClassInfo.h"
#include "core/TextFormatter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class NoAdsSmartOfferWindow final : public Window, public INoAdsSmartOfferWindow {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_BuyButton;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_DescriptionText;
    engine::Ref<ui::Text> m_TitleText;
    engine::Ref<ui::Button> m_CloseButton;
    // The title's plate, in the underlay colour.
    engine::Ref<ui::Image> m_TitleUnderlay;
    // A deep orange that reads on the cream panel.
    engine::Color m_HighlightColor{0.8f, 0.33f, 0.02f, 1};
    engine::Color m_TitleUnderlayColor{0.85f, 0.25f, 0.2f, 1};

    void SetUp(std::function<void()> buy, const std::string& price, const std::string& descriptionKey, const std::string& highlightKey) override;
    void ShowOffer() override { Show(); }
    void CloseOffer() override { Close(); }
    bool IsOfferOpen() const override { return IsOpen(); }

protected:
    void AtInit() override;

private:
    std::function<void()> m_Buy;
    std::optional<Utility::TextFormatter> m_TextFormatter;
};

HOLLIN_CLASS(NoAdsSmartOfferWindow, .MonoController().Implements<INoAdsSmartOfferWindow>());
