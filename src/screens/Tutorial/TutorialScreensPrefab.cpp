#include "screens/Tutorial/TutorialScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Tutorial/ActiveTutorPanel.h"
#include "screens/Tutorial/AuxiliaryText.h"
#include "screens/Tutorial/LockBadge.h"
#include "screens/Research/ResearchWindow.h"
#include "screens/Tutorial/PraisePanel.h"
#include "screens/Tutorial/ResearchWindowLocker.h"
#include "screens/Tutorial/TutorClickBlockerPanel.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Tutorial/TutorialFingerTween.h"
#include "screens/Tutorial/TutorialHintPlacement.h"
#include "screens/Tutorial/TutorialTapGuard.h"
#include "screens/Tutorial/TutorialTextPanel.h"

using engine::GameObject;

namespace {

GameObject* FullScreen(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}

}  // namespace

Tutorial::TutorialArrowClick* TutorialScreensPrefab::BuildArrow(GameObject* parent) {
    GameObject* root = ScreenBuilder::Node("TutorialArrowClick", parent, {0, 0});
    auto* arrow = root->AddComponent<Tutorial::TutorialArrowClick>();
    auto* tweener = root->AddComponent<Tutorial::TutorialFingerTween>();
    arrow->m_Tweener = tweener;
    // The rings spread from the fingertip at rest, beside the target's centre, so that they
    // never pass over the target's own label (a price, a caption); the finger never takes a tap.
    for (int i = 0; i < 2; ++i) {
        ui::Image* circle = ScreenBuilder::Picture("Circle" + std::to_string(i), root, "tutorial_ring", {110, 110}, Tutorial::TutorialFingerTween::kTipAtRest, false);
        tweener->m_Circles.push_back(circle);
        arrow->m_AllImages.push_back(circle);
    }
    ui::Image* finger = ScreenBuilder::Picture("Finger", root, "tutorial_finger", {150, 150}, Tutorial::TutorialFingerTween::kTipAtRest, false);
    // The fingertip is the sprite's top-left corner.
    finger->GetGameObject()->GetComponent<ui::RectTransform>()->SetPivot({0.15f, 0.85f});
    tweener->m_Finger = finger->GetGameObject()->GetComponent<ui::RectTransform>();
    tweener->m_FingerImage = finger;
    arrow->m_AllImages.push_back(finger);
    return arrow;
}

GameObject* TutorialScreensPrefab::Build() {
    GameObject* canvasObject = GameObject::Create("TutorialCanvas");
    auto* canvas = canvasObject->AddComponent<ui::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->FitToScreen();
    GameObject* layer = FullScreen("TutorialLayer", canvasObject);

    // The click blocker is below the texts and the arrows; it is off unless a step needs it.
    GameObject* blocker = FullScreen("TutorClickBlockerPanel", layer);
    blocker->AddComponent<ui::Image>()->color = {0, 0, 0, 0};
    auto* blockerPanel = blocker->AddComponent<Core::Tutorial::TutorialPanel::TutorClickBlockerPanel>();
    blocker->SetActive(false);

    GameObject* panelObject = GameObject::Create("ActiveTutorPanel", layer);
    auto* panel = panelObject->AddComponent<Core::Tutorial::TutorialPanel::ActiveTutorPanel>();
    auto* texts = panelObject->AddComponent<Core::Tutorial::TutorialPanel::TutorialTextPanel>();
    panel->m_ClickBlockerPanel = blockerPanel;
    panel->m_TextPanel = texts;

    // The help line stands above the bottom panel, where it covers no line of the mine.
    ui::Image* plate = ScreenBuilder::Picture("AuxiliaryText", layer, "tutorial_hint_plate", {900, 150}, {0, -560}, false);
    auto* auxiliary = plate->GetGameObject()->AddComponent<Core::Tutorial::TutorialPanel::AuxiliaryText>();
    auxiliary->m_AuxiliaryText = ScreenBuilder::Label("Text", plate->GetGameObject(), {840, 120}, {0, 0}, 44, "",
                                                      ScreenBuilder::TextStyle{.color = {1, 1, 1, 1}, .bold = true});
    plate->GetGameObject()->SetActive(false);
    texts->m_AuxiliaryText = auxiliary;

    ui::Image* praise = ScreenBuilder::Picture("PraisePanel", layer, "tutorial_hint_plate", {900, 420}, {0, 200}, false);
    praise->GetGameObject()->localScale = {1, 1, 1};
    auto* praisePanel = praise->GetGameObject()->AddComponent<Core::Tutorial::TutorialPanel::PraisePanel>();
    praisePanel->m_Panel = praise;
    GameObject* scalable = ScreenBuilder::Node("Scalable", praise->GetGameObject(), {860, 380});
    praisePanel->m_ScalableObject = scalable->GetComponent<ui::RectTransform>();
    praisePanel->m_GeneralPanelText = ScreenBuilder::Label("Praise", scalable, {820, 160}, {0, 80}, 64, "", ScreenBuilder::TextStyle{.bold = true});
    praisePanel->m_AdditionalPanelText = ScreenBuilder::Label("Additional", scalable, {820, 160}, {0, -90}, 40, "");
    praise->GetGameObject()->SetActive(false);
    texts->m_PraisePanel = praisePanel;

    // Below the texts and the arrows, which take no tap themselves.
    auto* guard = FullScreen("TutorialTapGuard", layer)->AddComponent<Tutorial::TutorialTapGuard>();
    guard->color = {0, 0, 0, 0};
    auto* pool = FullScreen("TutorialArrowClickPool", layer)->AddComponent<Tutorial::TutorialArrowClickPool>();
    guard->m_Pool = pool;
    guard->m_Look = layer->AddComponent<ui::CanvasGroup>();
    pool->m_Template = [](GameObject* parent) { return BuildArrow(parent); };
    auto* placement = layer->AddComponent<Tutorial::TutorialHintPlacement>();
    placement->m_Hint = plate->GetGameObject()->GetComponent<ui::RectTransform>();
    placement->m_Pool = pool;
    return canvasObject;
}

Content::ResearchWindowLocker* TutorialScreensPrefab::BuildResearchLock(ResearchWindow* window, double price) {
    if (!window) return nullptr;
    // Over the lab's panel: its board, detail and reset take no tap while it is locked. The
    // title and the close button stay in front of the lock, so the player can always leave,
    // and the screen around the panel still closes the lab as it does unlocked.
    GameObject* closeButton = window->closeButton ? window->closeButton->GetGameObject() : nullptr;
    GameObject* host = closeButton && closeButton->GetParent() ? closeButton->GetParent() : window->GetGameObject();
    GameObject* panel = FullScreen("ResearchLock", host);
    auto* back = panel->AddComponent<ui::Image>();
    back->color = {0.08f, 0.1f, 0.16f, 0.94f};
    ScreenBuilder::Picture("Lock", panel, "sm_lock", {220, 220}, {0, 260}, false);
    auto* locker = panel->AddComponent<Content::ResearchWindowLocker>();
    locker->_mainWindow = window;
    locker->_price = price;
    locker->m_Description = ScreenBuilder::Label("Description", panel, {900, 200}, {0, 20}, 52, "", ScreenBuilder::TextStyle{.bold = true});
    locker->_buttonText = ScreenBuilder::Label("Price", panel, {800, 90}, {0, -150}, 56, "");
    locker->_button = ScreenBuilder::TextButton("UnlockButton", panel, "button_green", {460, 140}, {0, -300},
                                                TextLocalizer::Localize("Research_UnlockButton"), 48);
    if (GameObject* title = host->Find("Title")) title->SetSiblingIndex(static_cast<int>(host->GetChildCount()) - 1);
    if (closeButton) closeButton->SetSiblingIndex(static_cast<int>(host->GetChildCount()) - 1);
    panel->SetActive(false);
    return locker;
}

GameObject* TutorialScreensPrefab::BuildLockBadge(GameObject* button) {
    if (!button) return nullptr;
    // A clear cover over the whole button takes its taps; the lock sits in its corner.
    GameObject* badge = FullScreen("LockBadge", button);
    badge->AddComponent<ui::Image>()->color = {0, 0, 0, 0};
    auto* lock = badge->AddComponent<Tutorial::LockBadge>();
    lock->m_Lock = ScreenBuilder::Picture("Lock", badge, "sm_lock", {56, 56}, {38, -38}, false)->GetGameObject();
    badge->SetActive(false);
    return badge;
}
