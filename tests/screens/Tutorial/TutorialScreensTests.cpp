// The tutorial's layer over a small screen of buttons: where its help line stands, which taps
// it lets through while the finger points, and the lock badges of closed content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Tutorial/LockBadge.h"
#include "screens/Tutorial/TutorClickBlockerPanel.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Tutorial/TutorialHintPlacement.h"
#include "screens/Tutorial/TutorialScreensPrefab.h"
#include "screens/Tutorial/TutorialFingerTween.h"
#include "screens/Tutorial/TutorialTapGuard.h"
#include "screens/Tutorial/ClueImbalanceViewController.h"
#include "platform/ui/Screen.h"
#include "production/IProductionController.h"
#include "production/LineUpgradeButton.h"
#include "ui/Camera/CameraMovement.h"

namespace tutorial_screens_tests_file {

using testing_support::UiDriver;

class TutorialLayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Screen = MakeCanvas("Screen", 0);
        m_Layer = TutorialScreensPrefab::Build();
        m_Pool = m_Layer->GetComponentInChildren<Tutorial::TutorialArrowClickPool>();
        m_Pool->Init();
        m_Hint = m_Layer->GetComponentInChildren<Tutorial::TutorialHintPlacement>()->m_Hint;
    }
    void TearDown() override {
        for (engine::GameObject* object : {m_Layer, m_Screen, m_Cover})
            if (object) engine::Object::DestroyImmediate(object);
        EngineTest::TearDown();
    }
    static engine::GameObject* MakeCanvas(const std::string& name, int order) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* canvas = object->AddComponent<ui::Canvas>();
        canvas->sortingOrder = order;
        canvas->FitToScreen();
        return object;
    }
    ui::Button* Button(const std::string& name, ui::Vector2 at, engine::GameObject* parent = nullptr) {
        ui::Button* button = ScreenBuilder::ImageButton(name, parent ? parent : m_Screen, "button_green", {200, 100}, at);
        button->onClick.AddListener([this, name] { m_Clicked.push_back(name); });
        return button;
    }
    // The finger on `target`, as a running step puts it there.
    Tutorial::TutorialArrowClick* Point(engine::GameObject* target) {
        auto* arrow = dynamic_cast<Tutorial::TutorialArrowClick*>(m_Pool->PopArrow());
        arrow->Init(target, &m_Settings);
        Frames(2);
        return arrow;
    }

    engine::GameObject* m_Screen = nullptr;
    engine::GameObject* m_Layer = nullptr;
    engine::GameObject* m_Cover = nullptr;
    Tutorial::TutorialArrowClickPool* m_Pool = nullptr;
    ui::RectTransform* m_Hint = nullptr;
    Tutorial::TutorialArrowSettings m_Settings;
    std::vector<std::string> m_Clicked;
};

// The help line stands low on the screen unless what the finger points at, or the finger
// itself, stands near there; then it takes the clear place nearest to it. With no finger
// shown it stays where it was.
TEST_F(TutorialLayerTest, TheHelpLineKeepsClearOfTheFingerAndItsTarget) {
    auto* placement = m_Layer->GetComponentInChildren<Tutorial::TutorialHintPlacement>();
    m_Hint->GetGameObject()->SetActive(true);
    const float low = placement->m_LowY;
    struct Case {
        const char* name;
        float targetY;
        bool low;
    };
    const std::vector<Case> cases{
        {"a target at the top", 700, true},
        {"a target well above the low place", low + 420, true},
        {"a target just above it, its finger on it", low + 200, false},
        {"a target on the low place itself", low, false},
        {"a target under it", low - 180, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Button* target = Button(c.name, {0, c.targetY});
        Tutorial::TutorialArrowClick* arrow = Point(target->GetGameObject());
        const float placed = m_Hint->GetAnchoredPosition().y;
        if (c.low) EXPECT_FLOAT_EQ(placed, low);
        else EXPECT_NE(placed, low);
        const auto hint = Tutorial::TutorialTapGuard::ScreenRect(m_Hint->GetGameObject());
        ASSERT_TRUE(hint);
        for (const engine::GameObject* object : {target->GetGameObject(), arrow->m_Tweener->m_Finger->GetGameObject()}) {
            const auto rect = Tutorial::TutorialTapGuard::ScreenRect(object);
            ASSERT_TRUE(rect);
            const ui::Rect common = hint->Intersect(*rect);
            EXPECT_EQ(common.width * common.height, 0) << object->GetName() << " under the help line";
        }
        m_Pool->ReturnInPool(arrow);
        Frames(1);
        EXPECT_FLOAT_EQ(m_Hint->GetAnchoredPosition().y, placed) << "no finger: the line stays";
        engine::Object::DestroyImmediate(target->GetGameObject());
    }
}

// While the finger points at a target the player can reach, only the target takes taps; a
// target covered by something drawn over it, or no finger at all, lets every tap through.
TEST_F(TutorialLayerTest, WhileTheFingerPointsOnlyItsTargetTakesTaps) {
    ui::Button* target = Button("Target", {0, 300});
    ui::Button* other = Button("Other", {0, -300});
    auto* guard = m_Layer->GetComponentInChildren<Tutorial::TutorialTapGuard>();
    Tutorial::TutorialArrowClick* arrow = Point(target->GetGameObject());
    EXPECT_TRUE(guard->IsGuarding());
    EXPECT_FALSE(UiDriver::Click(other));
    EXPECT_TRUE(UiDriver::Click(target));
    EXPECT_EQ(m_Clicked, std::vector<std::string>{"Target"});

    // A window over the target: the player must be able to close it.
    m_Cover = MakeCanvas("Window", 100);
    ScreenBuilder::Picture("Back", m_Cover, "popup_plate", {1080, 1920}, {});
    ui::Button* close = Button("Close", {0, -300}, m_Cover);
    Frames(1);
    EXPECT_FALSE(guard->IsGuarding());
    // ... and the finger and the help line do not point through the window.
    EXPECT_TRUE(guard->IsTargetCovered());
    EXPECT_FLOAT_EQ(guard->m_Look->alpha, 0);
    EXPECT_TRUE(UiDriver::Click(close));
    engine::Object::DestroyImmediate(m_Cover);
    m_Cover = nullptr;
    Frames(1);
    EXPECT_TRUE(guard->IsGuarding());
    EXPECT_FALSE(guard->IsTargetCovered());
    EXPECT_FLOAT_EQ(guard->m_Look->alpha, 1);
    // The tutorial's own click blocker over the screen does not hide its finger.
    auto* blocker = m_Layer->GetComponentInChildren<Core::Tutorial::TutorialPanel::TutorClickBlockerPanel>(true);
    ASSERT_NE(blocker, nullptr);
    blocker->Show();
    Frames(1);
    EXPECT_FALSE(guard->IsTargetCovered());
    EXPECT_FLOAT_EQ(guard->m_Look->alpha, 1);
    blocker->Hide();
    Frames(1);

    // A target moved off the screen lets taps through, so the player can scroll to it.
    target->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 3000});
    Frames(2);
    EXPECT_FALSE(guard->IsGuarding());
    target->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 300});

    // The step ends: at once, before another frame, every tap goes through again.
    m_Pool->ReturnInPool(arrow);
    EXPECT_FALSE(guard->IsGuarding());
    EXPECT_TRUE(UiDriver::Click(other));
    EXPECT_EQ(m_Clicked, (std::vector<std::string>{"Target", "Close", "Other"}));
}

// A finger whose target is in a window that is not open shows nothing: it would rest where
// the button was, over whatever is on the screen now. Its window back, the finger is back.
TEST_F(TutorialLayerTest, TheFingerIsDrawnOnlyWhileItsTargetIsOnTheScreen) {
    m_Cover = MakeCanvas("Window", 100);
    ui::Button* inWindow = Button("InWindow", {0, 300}, m_Cover);
    Tutorial::TutorialArrowClick* arrow = Point(inWindow->GetGameObject());
    const auto drawnImages = [arrow] {
        int n = 0;
        for (ui::Image* image : arrow->m_AllImages) n += image->GetGameObject()->ActiveInHierarchy() ? 1 : 0;
        return n;
    };
    ASSERT_EQ(m_Pool->Shown(), std::vector<Tutorial::TutorialArrowClick*>{arrow});
    EXPECT_EQ(drawnImages(), static_cast<int>(arrow->m_AllImages.size()));
    m_Cover->SetActive(false);
    Frames(1);
    EXPECT_FALSE(arrow->IsDrawn());
    EXPECT_TRUE(m_Pool->Shown().empty());
    EXPECT_EQ(drawnImages(), 0);
    m_Cover->SetActive(true);
    Frames(1);
    EXPECT_EQ(m_Pool->Shown(), std::vector<Tutorial::TutorialArrowClick*>{arrow});
    EXPECT_EQ(drawnImages(), static_cast<int>(arrow->m_AllImages.size()));
    m_Pool->ReturnInPool(arrow);
}

// A shown lock badge takes the taps meant for its button and shakes its lock; hidden, it lets
// the button work.
TEST_F(TutorialLayerTest, ALockBadgeTakesItsButtonsTapsWhileItShows) {
    ui::Button* cards = Button("CardsButton", {-300, 600});
    engine::GameObject* badge = TutorialScreensPrefab::BuildLockBadge(cards->GetGameObject());
    auto* lock = badge->GetComponent<Tutorial::LockBadge>();
    badge->SetActive(true);
    Frames(1);
    UiDriver::Click(cards);
    EXPECT_TRUE(m_Clicked.empty());
    EXPECT_TRUE(lock->IsShaking());
    Frames(60);
    EXPECT_FALSE(lock->IsShaking());
    EXPECT_FLOAT_EQ(lock->m_Lock->localRotation, 0);
    badge->SetActive(false);
    EXPECT_TRUE(UiDriver::Click(cards));
    EXPECT_EQ(m_Clicked, std::vector<std::string>{"CardsButton"});
}

// A line as the imbalance hint sees it: its group and its upgrade button.
class HintLine final : public IProductionController {
public:
    explicit HintLine(LineUpgradeButton* button) : m_Button(button) {}
    engine::Event<int, int>& OnUpgraded() override { return m_Upgraded; }
    ProductionGroup Group() const override { return ProductionGroup::Lift; }
    Worker* GetWorker(int) override { return nullptr; }
    Utility::Datas::BigIntegerWrapper GetProductivity(const LocationKey&) override { return {}; }
    LineUpgradeButton* GetUpgradeButton(int) override { return m_Button; }
    Utility::UIElements::CustomEventTrigger* GetProductionTrigger(int) override { return nullptr; }
    int GetLevelAtLine(int) override { return 1; }
    int GetMaxLevel(int) override { return 400; }
    Utility::Datas::BigIntegerWrapper GetValueAtLine(int) override { return {}; }
    std::vector<EffectAtLine> GetAllEffects() override { return {}; }

private:
    LineUpgradeButton* m_Button;
    engine::Event<int, int> m_Upgraded;
};

// The lift's imbalance pointer rides on the lift's upgrade button while the button is low on
// the screen, and stays three quarters up while the mine is scrolled so that the button stands
// higher; each move of the camera places it anew, until the pointer is put away.
TEST_F(TutorialLayerTest, TheImbalancePointerRidesOnItsButtonAndStaysInViewWhenTheButtonIsScrolledUp) {
    engine::GameObject* viewObject = engine::GameObject::Create("ClueImbalanceViewController");
    auto* view = viewObject->AddComponent<Tutorial::ClueImbalance::ClueImbalanceViewController>();
    ui::Button* icon = ScreenBuilder::ImageButton("ClueImbalanceLift", m_Screen, "tutorial_finger", {64, 64}, {});
    icon->GetGameObject()->SetActive(false);
    view->m_RectTransformLift = icon->GetGameObject();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->SetActive(false);
    view->m_CameraMovement = cameraObject->AddComponent<CameraMovement>();
    view->InitMapsRectTransform();
    ui::Button* button = Button("LiftUpgrade", {0, -300});
    auto* upgrade = button->GetGameObject()->AddComponent<LineUpgradeButton>();
    HintLine lift(upgrade);
    auto* buttonRect = button->GetComponent<ui::RectTransform>();
    auto* iconRect = icon->GetComponent<ui::RectTransform>();
    const float height = static_cast<float>(ui::Screen::Height());
    auto iconY = [&] { return iconRect->GetWorldRect().center().y; };
    auto scrollTo = [&](float y) {
        buttonRect->SetAnchoredPosition({0, y});
        view->m_CameraMovement->OnScrollOffset.Invoke(1);
    };

    view->ShowAnimation(&lift);
    ASSERT_TRUE(view->IsShown(ProductionGroup::Lift));
    const float onButton = iconY() - buttonRect->GetWorldRect().center().y;
    EXPECT_LT(iconY(), 0.75f * height);
    // The button scrolled up to near the top of the screen: the pointer waits three quarters up.
    scrollTo(height / 2 - 40);
    EXPECT_NEAR(iconY(), 0.75f * height, 1);
    // Back down below that height, it is on the button again.
    scrollTo(-200);
    EXPECT_NEAR(iconY() - buttonRect->GetWorldRect().center().y, onButton, 1);

    // Put away, the pointer no longer follows the camera.
    view->HideAnimationImbalance(&lift);
    const ui::Vector2 rest = iconRect->GetAnchoredPosition();
    scrollTo(height / 2 - 40);
    EXPECT_EQ(iconRect->GetAnchoredPosition().y, rest.y);
    engine::Object::DestroyImmediate(viewObject);
    engine::Object::DestroyImmediate(cameraObject);
}

}  // namespace
