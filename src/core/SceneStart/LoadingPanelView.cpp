/*
 * Builds the loading panel's objects under the state's object and keeps them matched to that
 * state. Create makes the pieces, hands them to the view, subscribes it and draws once; from then
 * on each OnChanged runs Refresh, which copies the whole state again.
 */
#include "core/SceneStart/LoadingPanelView.h"

#include "core/SceneStart/PanelParts.h"
#include "core/SceneStart/SwitchScenePanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

LoadingPanelView* LoadingPanelView::Create(LoadingPanelState* state) {
    auto* root = engine::GameObject::Create("LoadingPanel", state->GetGameObject());
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->sortingOrder = 1000;  // above everything the game scene draws while it loads
    canvas->FitToScreen();

    auto* background = PanelParts::Rect("Background", root, {1080, 1920}, {})->GetGameObject()->AddComponent<ui::Image>();
    background->color = {0.16f, 0.12f, 0.09f, 1};

    auto* frame = PanelParts::Rect("BarFrame", root, {840, 72}, {0, -600})->GetGameObject()->AddComponent<ui::Image>();
    frame->color = {0.05f, 0.05f, 0.05f, 1};
    // The bar is a child of its frame and 20 units smaller each way, which leaves a border of 10
    // on every side.
    auto* bar = PanelParts::Rect("Bar", frame->GetGameObject(), {820, 52}, {})->GetGameObject()->AddComponent<ui::Image>();
    bar->color = {0.95f, 0.72f, 0.2f, 1};
    bar->type = ui::ImageType::Filled;
    bar->fillMethod = ui::FillMethod::Horizontal;

    auto* view = root->AddComponent<LoadingPanelView>();
    view->m_Root = root;
    view->m_State = state;
    view->m_Bar = bar;
    // The percent text has the same offset as the bar's frame, so it sits centred on the bar.
    view->m_Percent = PanelParts::Label("Percent", root, {400, 80}, {0, -600}, 40);
    view->m_Label = PanelParts::Label("Tip", root, {960, 160}, {0, -780}, 40);
    // The download's details around the bar, and the build's version in the corner.
    Interfaces::SwitchScenePanel::Create(root);
    Interfaces::SwitchScenePanel::SetVersionText("v" + engine::Application::Version());
    // The handler holds a plain pointer to the view, so the subscription must end with the view;
    // OnDestroy resets it.
    view->m_Subscription = state->OnChanged.Subscribe([view] { view->Refresh(); });
    // The event reports only later changes, so the starting state is drawn here. All the pieces
    // must be set by now, because Refresh uses them without checking.
    view->Refresh();
    return view;
}

void LoadingPanelView::Refresh() {
    auto* state = m_State.Get();
    if (!state) return;
    m_Bar->SetFillAmount(state->GetProgress());
    m_Percent->SetText(state->GetProgressText());
    m_Label->SetText(state->GetLabelText());
    // Hiding the root doesn't end the subscription, so a hidden panel still follows the state and
    // can be shown again.
    m_Root->SetActive(state->IsVisible());
}
