/*
 * Assembles the window layer from the outside in: canvas, full-screen root, dimmed background, the
 * notification window and last the manager, which receives references to what was built before it.
 * The returned pointers let the caller reach the main objects.
 */
#include "ui/Windows/WindowSystemBuilder.h"

#include "core/CustomEventTrigger.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Windows/NotificationWindow.h"
#include "ui/Windows/PublicBackgound.h"
#include "ui/Windows/UIGradient.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowsBundlesLoader.h"

engine::GameObject* WindowSystemBuilder::MakeFullScreen(const char* name, engine::GameObject* parent) {
    auto* object = engine::GameObject::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    // Anchors at the parent's corners with a zero size delta make the rectangle follow the
    // parent's size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

WindowSystemObjects WindowSystemBuilder::Build(ui::Camera* gameCamera) {
    WindowSystemObjects out;
    out.canvas = engine::GameObject::Create("WindowsCanvas");
    auto* canvas = out.canvas->AddComponent<ui::Canvas>();
    canvas->sortingOrder = kCanvasSortingOrder;
    canvas->FitToScreen();

    out.root = MakeFullScreen("Windows", out.canvas);

    // Made as the first child of the root, so the notification window added later comes after it
    // in sibling order.
    engine::GameObject* back = MakeFullScreen("PublicBackgound", out.root);
    auto* image = back->AddComponent<ui::Image>();
    // Fully transparent at the start; the background component gets the image, the tap trigger and
    // the gradient to work with below.
    image->color = {0, 0, 0, 0};
    auto* trigger = back->AddComponent<Utility::UIElements::CustomEventTrigger>();
    engine::GameObject* gradientObject = MakeFullScreen("Gradient", back);
    auto* gradient = gradientObject->AddComponent<UIGradient>();
    out.background = back->AddComponent<PublicBackgound>();
    out.background->m_Back = image;
    out.background->m_EventTrigger = trigger;
    out.background->m_UiGradient = gradient;
    out.background->m_Ease = tween::Ease::OutQuad;
    back->SetActive(false);

    BuildNotificationWindow(out.root);

    // The manager sits on an object of its own outside the canvas. Its three references are set
    // only after the component exists, so its start-up steps must run after Build.
    out.controller = engine::GameObject::Create("WindowController")->AddComponent<WindowController>();
    out.controller->m_WindowsRoot = out.root;
    out.controller->m_Background = out.background;
    out.controller->m_GameCamera = gameCamera;
    return out;
}
