/*
 * Builds the pop-up that offers the removal of ads and connects its widgets to the window
 * component on the root. The description and the price start empty, for the window to fill. The
 * finished root is inactive, so it stays unseen until it is activated.
 */
#include "screens/Ads/NoAdsScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Ads/NoAdsSmartOfferWindow.h"
#include "screens/Common/ScreenBuilder.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

using namespace ScreenBuilder;
using engine::GameObject;

GameObject* NoAdsScreensPrefab::BuildSmartOfferWindow(GameObject* parent) {
    GameObject* root = PopupRoot("NoAdsSmartOfferWindow", parent);
    auto* window = root->AddComponent<NoAdsSmartOfferWindow>();
    PopupAnimator(root);
    Shade("Dim", root, kPopupDim);
    GameObject* panel = Picture("Panel", root, "popup_plate", {820, 860}, {}, true)->GetGameObject();
    // The plate's top edge is at 860 / 2 = 430, so the ribbon's centre at 370 hangs 60 units below
    // it; a change of panel height has to move both ribbon and title.
    window->m_TitleUnderlay = Picture("Header", panel, "sm_banner", {640, 100}, {0, 370}, false);
    window->m_TitleText = Label("Title", panel, {600, 80}, {0, 372}, 44, TextLocalizer::Localize("no_ads/title"), TextStyle{ui::TextAlignment::Center, {1, 1, 1, 1}, true});
    window->m_CloseButton = CloseButton(panel, {370, 380}, 90);
    Picture("Art", panel, "shop_no_ads", {260, 260}, {0, 150}, false);
    window->m_DescriptionText =
        Label("Description", panel, {720, 170}, {0, -90}, 38, "", TextStyle{ui::TextAlignment::Center, {0.25f, 0.19f, 0.17f, 1}, true});
    ui::Text* price = nullptr;
    // The caption is created empty and handed back through price, which makes the button's own
    // text the price label.
    window->m_BuyButton = TextButton("BuyButton", panel, "button_green", {340, 110}, {0, -310}, "", 42, {}, &price);
    window->m_PriceText = price;
    root->SetActive(false);
    return root;
}

NoAdsSmartOfferWindow* NoAdsScreensPrefab::Build(GameObject* windowsRoot) {
    // Looks up the component that was added to this root during building.
    return BuildSmartOfferWindow(windowsRoot)->GetComponent<NoAdsSmartOfferWindow>();
}
