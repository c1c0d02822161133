/*
 * Assembles the shop's flyer as a small object tree, a root holding the dimmer and the flyer
 * itself, and lets TweenFluyerParts fill in the rest.
 */
#include "screens/Shop/TweenFluyerShop.h"

#include "core/TextLocalizer.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Fluyer/TweenFluyerParts.h"
#include "ui/Windows/WindowSystemBuilder.h"

using engine::GameObject;

TweenFluyerShop* TweenFluyerShop::Build(GameObject* windowsRoot, GameObject* hudCanvas) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("ShopFluyer", windowsRoot);
    // The dimmer is a child of its own: hiding it after a play leaves the flyer's root alone.
    GameObject* dimObject = WindowSystemBuilder::MakeFullScreen("Dim", root);
    ui::Image* dim = dimObject->AddComponent<ui::Image>();
    dim->sprite = "white";
    // Black but fully transparent, so switching the object on darkens nothing until the alpha is
    // raised.
    dim->color = {0, 0, 0, 0};
    dimObject->SetActive(false);
    GameObject* flyerObject = ScreenBuilder::Node("Flyer", root, {220, 220});
    auto* flyer = flyerObject->AddComponent<TweenFluyerShop>();
    TweenFluyerParts::Build(*flyer, root, dim, TextLocalizer::Localize(m_RouletteTitle));
    TweenFluyerParts::AddHudTargets(*flyer, hudCanvas, "ShopFlyerEnd", true);
    flyerObject->SetActive(false);
    return flyer;
}
