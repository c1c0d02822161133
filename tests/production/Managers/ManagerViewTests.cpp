/*
 * Tests how a manager's seat presents its state: the figure, the glow, the particles and the
 * ability button with its countdown. Most tests build a seat by hand and play the controller's
 * part, changing the record's timer first and then telling the seat its new phase, because the
 * seat reads the lengths from the record. The figure also depends on whether the line is in view,
 * so the order of seating and showing matters. The last fixture connects the same seat to a real
 * controller, and there button presses and passing time move the phases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ManagersTestSupport.h"
#include "ProductionTestSupport.h"
#include "UiDriver.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/CustomEventTrigger.h"
#include "core/TextLocalizer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleSystemRenderer.h"
#include "platform/ui/RectTransform.h"
#include "production/Characters/Face.h"
#include "production/Characters/IUniqueAnimationCharacter.h"
#include "production/Managers/EmptyManager.h"
#include "production/Managers/IManagerEffectLooks.h"
#include "production/Managers/Manager.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Managers/ManagerData.h"
#include "core/Hollin/Beans.h"

using namespace production_tests;
using testing_support::UiDriver;

namespace {

// Keeps the last call as a flag, so a test can see whether the figure's special animation is on.
class FakeUniqueAnimation final : public engine::Component, public IUniqueAnimationCharacter {
public:
    void ActivateAnimation() override { active = true; }
    void DeactivateAnimation() override { active = false; }
    bool active = false;
};

// Answers for the looks of an ability. It logs the ids it is asked about and counts the view
// callbacks; setting none makes it return null, the case of a manager without a look.
class FakeLooks final : public IManagerEffectLooks {
public:
    std::shared_ptr<EffectConfig> GetEffectConfig(const IManagerData& data) override {
        asked.push_back(data.Id());
        // Each call returns a fresh copy, so a seat cannot alter the config the tests compare
        // with.
        return none ? nullptr : std::make_shared<EffectConfig>(config);
    }
    void InvokeCallbackUpdateViews() override { ++callbacks; }

    EffectConfig config{ManagerRarity::Zedo, "glow_zedo", {0.2f, 0.4f, 0.6f, 1}, "particles_mine_speed"};
    std::vector<int> asked;
    int callbacks = 0;
    bool none = false;
};

// A manager figure as the templates make it: an animator with the manager states and a face.
struct Figure {
    Character* character = nullptr;
    ui::Animator* animator = nullptr;
    ui::SpriteRenderer* face = nullptr;
    FakeUniqueAnimation* unique = nullptr;

    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }
    engine::GameObject* Object() const { return character->GetGameObject(); }
};

// Without a face, both the sprite child and the Face component are left out; the animator and the
// special animation are still there.
Figure MakeFigure(const std::string& name, bool withFace = true) {
    Figure figure;
    auto* go = engine::GameObject::Create(name);
    figure.animator = go->AddComponent<ui::Animator>();
    auto controller = std::make_shared<ui::AnimatorController>();
    controller->defaultState = "Idle";
    // The tests expect Manager1 while the ability is ready, Manager2 while it runs and Idle during
    // the cool-down.
    for (const char* state : {"Idle", "Manager1", "Manager2"}) controller->states.push_back({state, 1, true, 1, {}});
    figure.animator->SetController(controller);
    figure.character = go->AddComponent<Character>();
    figure.character->animator = figure.animator;
    figure.unique = go->AddComponent<FakeUniqueAnimation>();
    if (withFace) {
        figure.face = engine::GameObject::Create("face1", go)->AddComponent<ui::SpriteRenderer>();
        auto* face = go->AddComponent<Face>();
        auto container = std::make_shared<FaceContainer>();
        container->_faces = {{FaceExpression::Angry, "angry"}, {FaceExpression::Relaxed, "relaxed"}};
        container->_defaultFace = {FaceExpression::Relaxed, "default"};
        // Called by hand once the face1 child exists, so that there is a transform to find.
        face->FindFaceTransform();
        face->_faceContainer = container;
    }
    return figure;
}

// The timer is left untouched, and a seat given such a record shows the ready phase. Tests that
// need another phase set the timer themselves.
std::shared_ptr<ManagerData> MakeRecord(int id, ProductionGroup group, int line, ManagerType type) {
    auto record = std::make_shared<ManagerData>();
    record->name_id = id;
    record->group = group;
    record->line_id = line;
    record->manager_type = type;
    record->in_use = true;
    return record;
}

// Reads the object's own switch, not that of its parents, so a part counts as shown even under a
// hidden parent.
bool Shown(const engine::Component* component) { return component->GetGameObject()->ActiveSelf(); }

class ManagerViewTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        // Templates with bare unit letters keep the expected texts short: 90 s reads "1m 30s" and
        // 120 s reads "2m".
        TextLocalizer::Set([](const std::string& key) -> std::string {
            if (key == "Time_h") return "{0}h";
            if (key == "Time_m") return "{0}m";
            if (key == "Time_s") return "{0}s";
            return "{0}d";
        });
        m_Provided = Hollin::Beans::Provide<IManagerEffectLooks>(&m_Looks);
    }
    void TearDown() override {
        // The localizer is shared by the whole program, so the fixture's function is taken out
        // again for the tests that follow.
        TextLocalizer::Set(nullptr);
        ProductionTest::TearDown();
    }

    // A seat laid out as the scene has it; the ability button sits on a screen canvas.
    Manager* MakeSeat(const LineKey& key) {
        // Each call builds a new seat and points the fixture's members at it. After a second call,
        // seat, button, glow and the rest mean the newer one, and the older seat stays in the
        // scene.
        auto* root = engine::GameObject::Create("Seat " + key.ToString());
        root->AddComponent<ui::BoxCollider2D>()->size = {2, 2};
        seat = root->AddComponent<Manager>();
        catcher = root->AddComponent<Utility::UIElements::CustomEventTrigger>();
        seat->manager_click_catcher = catcher;
        empty = engine::GameObject::Create("empty_view", root);
        seat->empty_view = empty;
        activeEffect = engine::GameObject::Create("active_effect", root);
        seat->active_effect = activeEffect;
        glow = Make<ui::Image>("effectActivateManager", root);
        seat->effectActivateManager = glow;
        particles = Make<ui::ParticleSystem>("effectPartical", root);
        particleRenderer = particles->GetGameObject()->AddComponent<ui::ParticleSystemRenderer>();
        seat->effectPartical = particles;
        // Hidden in the scene until an ability runs.
        for (auto* hidden : {activeEffect, glow->GetGameObject(), particles->GetGameObject()}) hidden->SetActive(false);

        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::Canvas>()->FitToScreen();
        auto* buttonObject = engine::GameObject::Create("button", canvas);
        buttonObject->AddComponent<ui::RectTransform>()->SetSizeDelta({200, 200});
        // This image is the button's click surface; the images and the text laid over it are taken
        // out of raycasts below so that they don't catch the click first.
        buttonObject->AddComponent<ui::Image>();
        button = buttonObject->AddComponent<ManagerButton>();
        button->btn = buttonObject->AddComponent<ui::Button>();
        readyPart = engine::GameObject::Create("ready_part", buttonObject);
        activatedPart = engine::GameObject::Create("activated_part", buttonObject);
        button->ready_part = readyPart;
        button->activated_part = activatedPart;
        button->img_type1 = Make<ui::Image>("img_type1", readyPart);
        button->img_type2 = Make<ui::Image>("img_type2", activatedPart);
        button->img_fill = Make<ui::Image>("img_fill", activatedPart);
        button->m_Time = Make<ui::Text>("m_Time", activatedPart);
        button->active_color = kActiveColor;
        button->cd_color = kCooldownColor;
        for (auto* image : {button->img_type1.Get(), button->img_type2.Get(), button->img_fill.Get()}) image->raycastTarget = false;
        button->m_Time->raycastTarget = false;
        seat->button = button;
        // Comes last, when the parts of the seat and the button are all wired.
        seat->Init(key);
        return seat;
    }

    std::string TimeText() const { return button->m_Time->GetText(); }
    float Fill() const { return button->img_fill->GetFillAmount(); }

    static constexpr engine::Color kActiveColor{0, 1, 0, 1};
    static constexpr engine::Color kCooldownColor{1, 0, 0, 1};

    FakeLooks m_Looks;
    // Declared after the looks it provides, so it ends before they are destroyed. A derived
    // fixture can reset it to put another provider in place.
    engine::Subscription m_Provided;
    Manager* seat = nullptr;
    Utility::UIElements::CustomEventTrigger* catcher = nullptr;
    engine::GameObject* empty = nullptr;
    engine::GameObject* activeEffect = nullptr;
    ui::Image* glow = nullptr;
    ui::ParticleSystem* particles = nullptr;
    ui::ParticleSystemRenderer* particleRenderer = nullptr;
    ManagerButton* button = nullptr;
    engine::GameObject* readyPart = nullptr;
    engine::GameObject* activatedPart = nullptr;
};

}  // namespace

TEST_F(ManagerViewTest, AnEmptySeatShowsItsPlaceAndASeatedReadyManagerItsFigureAndReadyButton) {
    MakeSeat(LineKey::Mine(2));
    seat->SetFree();
    EXPECT_TRUE(empty->ActiveSelf());
    EXPECT_FALSE(Shown(button));
    EXPECT_FALSE(activeEffect->ActiveSelf());
    EXPECT_FALSE(Shown(glow));
    EXPECT_FALSE(Shown(particles));

    auto record = MakeRecord(3, ProductionGroup::Mine, 2, ManagerType::MineSpeed);
    Figure first = MakeFigure("First");
    // The seat takes the figure over: it becomes a child of the seat, is scaled and placed, and is
    // removed when the seat gets another manager or is freed.
    seat->SetManager(record, "ability_mine_speed", first.character);
    EXPECT_EQ(first.Object()->GetParent(), seat->GetGameObject());
    EXPECT_EQ(first.Object()->localScale, (engine::Vector3{0.4f, 0.4f, 0.4f}));
    // Seated: the hips on the chair's cushion, above the seat's middle.
    EXPECT_EQ(first.Object()->localPosition, (engine::Vector3{0, 0.1f, 0}));
    EXPECT_EQ(seat->Data(), record);
    EXPECT_EQ(seat->Type(), ManagerType::MineSpeed);
    EXPECT_FALSE(empty->ActiveSelf());
    EXPECT_TRUE(Shown(button));
    EXPECT_TRUE(readyPart->ActiveSelf());
    EXPECT_FALSE(activatedPart->ActiveSelf());
    EXPECT_EQ(button->img_type1->sprite, "ability_mine_speed");
    EXPECT_EQ(button->State(), TimerState::Ready);
    EXPECT_FALSE(activeEffect->ActiveSelf());
    // A shaft out of view keeps its figure hidden until the line comes into view.
    EXPECT_FALSE(first.Object()->ActiveSelf());
    seat->Visible();
    EXPECT_TRUE(first.Object()->ActiveSelf());
    EXPECT_EQ(first.State(), "Manager1");

    // Another manager takes the seat: the old figure goes.
    engine::Ref<Character> firstFigure(first.character);
    Figure second = MakeFigure("Second");
    seat->SetManager(MakeRecord(4, ProductionGroup::Mine, 2, ManagerType::Sale), "ability_sale", second.character);
    // The old figure is looked for one frame later, through a Ref that turns false once the object
    // is gone; the plain pointer could not tell.
    Frames(1);
    EXPECT_FALSE(firstFigure);
    EXPECT_EQ(seat->Character(), second.character);
    // The seat was made visible earlier and remembers it, so the new figure appears without
    // another call to Visible.
    EXPECT_TRUE(second.Object()->ActiveSelf());
    EXPECT_EQ(second.State(), "Manager1");

    engine::Ref<Character> secondFigure(second.character);
    seat->SetFree();
    Frames(1);
    EXPECT_FALSE(secondFigure);
    EXPECT_EQ(seat->Character(), nullptr);
    EXPECT_EQ(seat->Data(), nullptr);
    EXPECT_TRUE(empty->ActiveSelf());
    EXPECT_FALSE(Shown(button));
}

TEST_F(ManagerViewTest, TheLiftSeatShowsItsFigureEvenOutOfViewAndAShaftSeatFollowsItsLine) {
    struct Case {
        LineKey key;
        bool shownOutOfView;
    };
    // Visible has not been called when the first check runs, so the flag tells what a new seat
    // does on its own: the lift shows its figure, the trade and shaft seats hide it.
    for (const Case& c : {Case{LineKey::Lift(), true}, Case{LineKey::Trade(), false}, Case{LineKey::Mine(0), false}}) {
        MakeSeat(c.key);
        Figure figure = MakeFigure("Figure");
        seat->SetManager(MakeRecord(1, c.key.group, c.key.id, ManagerType::MoveSpeed), "ability", figure.character);
        EXPECT_EQ(figure.Object()->ActiveSelf(), c.shownOutOfView) << c.key.ToString();

        seat->Visible();
        EXPECT_TRUE(figure.Object()->ActiveSelf());
        EXPECT_TRUE(figure.animator->IsEnabled());
        seat->Invisible();
        EXPECT_FALSE(figure.Object()->ActiveSelf()) << c.key.ToString();
        // The animator goes on and off with the figure, so a figure out of view isn't animated.
        // The lift is no exception once Invisible is called.
        EXPECT_FALSE(figure.animator->IsEnabled());
    }
}

TEST_F(ManagerViewTest, AnActiveAbilityGlowsAndCountsDownThenTheCoolDownCountsWithAnEmptyDial) {
    MakeSeat(LineKey::Mine(0));
    // In view before the manager arrives, so the running phase is shown as soon as the figure is
    // seated.
    seat->Visible();
    auto record = MakeRecord(7, ProductionGroup::Mine, 0, ManagerType::MineSpeed);
    // Set before seating, because SetManager takes the phase and the remaining time from the
    // record.
    record->SetTimer(TimerState::Active, 30);
    Figure figure = MakeFigure("Figure");
    seat->SetManager(record, "ability_mine_speed", figure.character);

    EXPECT_TRUE(activeEffect->ActiveSelf());
    EXPECT_TRUE(Shown(glow));
    EXPECT_EQ(glow->sprite, "glow_zedo");
    EXPECT_TRUE(Shown(particles));
    EXPECT_EQ(particleRenderer->material, "particles_mine_speed");
    EXPECT_EQ(particleRenderer->materialColor, m_Looks.config.m_ColorManager);
    EXPECT_EQ(particleRenderer->renderMode, ui::ParticleSystemRenderMode::VerticalBillboard);
    // One question with the manager's id and one callback: the look is fetched once for the phase,
    // not again for each part.
    EXPECT_EQ(m_Looks.asked, (std::vector<int>{7}));
    EXPECT_EQ(m_Looks.callbacks, 1);
    EXPECT_EQ(figure.State(), "Manager2");
    EXPECT_EQ(figure.face->sprite, "angry");
    EXPECT_TRUE(figure.unique->active);
    EXPECT_FALSE(readyPart->ActiveSelf());
    EXPECT_TRUE(activatedPart->ActiveSelf());
    EXPECT_EQ(button->img_type2->sprite, "ability_mine_speed");
    EXPECT_EQ(TimeText(), "30s");
    EXPECT_EQ(button->m_Time->color, kActiveColor);
    EXPECT_FLOAT_EQ(Fill(), 1);

    // The glow's height goes to 0.7, then 1.2, 0.3 s each, and back the same way.
    auto height = [&] { return glow->GetGameObject()->localScale.y; };
    // Steps of 0.3 s land on the turning points of the pulse. The tolerance of 0.03 allows for the
    // frame that doesn't end exactly there.
    Seconds(0.3);
    EXPECT_NEAR(height(), 0.7f, 0.03f);
    Seconds(0.3);
    EXPECT_NEAR(height(), 1.2f, 0.03f);
    Seconds(0.3);
    EXPECT_NEAR(height(), 0.7f, 0.03f);
    EXPECT_TRUE(seat->IsGlowPulsing());

    // Text and dial count down together.
    Seconds(9.1);
    EXPECT_EQ(TimeText(), "20s");
    EXPECT_NEAR(Fill(), 20.0f / 30.0f, 0.01f);

    // The controller moves the manager on when the active time is over.
    record->SetTimer(TimerState::Cooldown, 120);
    seat->SetState(TimerState::Cooldown);
    EXPECT_FALSE(activeEffect->ActiveSelf());
    EXPECT_FALSE(Shown(glow));
    EXPECT_FALSE(seat->IsGlowPulsing());
    EXPECT_FALSE(Shown(particles));
    EXPECT_EQ(figure.State(), "Idle");
    EXPECT_EQ(figure.face->sprite, "relaxed");
    EXPECT_FALSE(figure.unique->active);
    EXPECT_EQ(button->State(), TimerState::Cooldown);
    EXPECT_FLOAT_EQ(button->BaseTime(), 120);
    EXPECT_EQ(TimeText(), "2m");
    EXPECT_EQ(button->m_Time->color, kCooldownColor);
    // During the cool-down the dial stays empty and only the text counts.
    EXPECT_EQ(Fill(), 0);
    // From 120 s, 30 s later 90 s are left, hence "1m 30s".
    Seconds(30);
    EXPECT_EQ(TimeText(), "1m 30s");
    EXPECT_EQ(Fill(), 0);

    record->SetTimer(TimerState::Ready, 0);
    seat->SetState(TimerState::Ready);
    EXPECT_TRUE(readyPart->ActiveSelf());
    EXPECT_FALSE(activatedPart->ActiveSelf());
    EXPECT_FALSE(button->IsCountingDown());
    EXPECT_EQ(figure.State(), "Manager1");
    Seconds(5);
    // The ready phase stops the countdown without clearing the text. The label keeps its last
    // value inside the hidden part, so an unchanged text proves that nothing counts any more.
    EXPECT_EQ(TimeText(), "1m 30s");
    // Still the one call from the active phase; neither the cool-down nor the ready phase asks the
    // views to update.
    EXPECT_EQ(m_Looks.callbacks, 1);
}

TEST_F(ManagerViewTest, TheButtonWaitsAtZeroForTheControllerAndAPhaseWithoutLengthShowsAnEmptyDial) {
    MakeSeat(LineKey::Lift());
    auto record = MakeRecord(1, ProductionGroup::Lift, 0, ManagerType::LoadSpeed);
    record->SetTimer(TimerState::Active, 2);
    Figure figure = MakeFigure("Figure");
    seat->SetManager(record, "ability", figure.character);
    // One second past the 2 s of the ability. The button runs out to an empty text and dial but
    // does not change its phase, which is left to the controller.
    Seconds(3);
    EXPECT_EQ(TimeText(), "");
    EXPECT_EQ(button->State(), TimerState::Active);
    EXPECT_TRUE(activatedPart->ActiveSelf());
    EXPECT_EQ(Fill(), 0);

    // No stored countdown: nothing to divide by.
    button->SetActivated("ability", TimerState::Active, 0, 5);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(TimeText(), "5s");
}

TEST_F(ManagerViewTest, TapsOnTheSeatAndPressesOfTheAbilityButtonReachTheController) {
    // The seat is hit through its collider in the world, which needs a camera to turn a screen
    // point into a world point.
    engine::GameObject::Create("Camera")->AddComponent<ui::Camera>()->orthographicSize = 10;
    MakeSeat(LineKey::Mine(1));
    // Moves the seat down from the middle of the view; its collider, 2 units high, then covers y
    // from -6 to -4, clear of the button on the canvas.
    seat->GetGameObject()->localPosition = {0, -5, 0};
    // Binding twice must not double the events.
    seat->Init(LineKey::Mine(1));
    std::vector<Manager*> taps;
    std::vector<std::pair<std::shared_ptr<IManagerData>, LineKey>> presses;
    // The returned subscriptions are kept in locals, since the events are heard only as long as
    // these live.
    auto tapped = seat->OnClick.Subscribe([&](Manager& view) { taps.push_back(&view); });
    auto pressed = seat->OnActivated.Subscribe([&](std::shared_ptr<IManagerData> data, LineKey line) { presses.emplace_back(data, line); });
    Frames(1);

    auto record = MakeRecord(5, ProductionGroup::Mine, 1, ManagerType::MoveSpeed);
    Figure figure = MakeFigure("Figure");
    seat->SetManager(record, "ability", figure.character);
    // The view passes on every press with the seated manager; only the controller knows
    // whether the ability may start.
    for (TimerState state : {TimerState::Ready, TimerState::Active, TimerState::Cooldown}) {
        record->SetTimer(state, 10);
        seat->SetState(state);
        ASSERT_TRUE(UiDriver::Click(button->btn.Get())) << static_cast<int>(state);
    }
    // One press for each of the three phases. Had the second Init bound the button again, there
    // would be six.
    ASSERT_EQ(presses.size(), 3u);
    for (const auto& [data, line] : presses) {
        EXPECT_EQ(data, record);
        EXPECT_EQ(line, LineKey::Mine(1));
    }
    // A press on the button must not count as a tap on the seat behind it as well.
    EXPECT_TRUE(taps.empty());

    ASSERT_TRUE(UiDriver::Click(catcher));
    EXPECT_EQ(taps, (std::vector<Manager*>{seat}));

    // A freed seat hides its button, so nothing can be pressed.
    seat->SetFree();
    // Click reports false when the target can't be hit, and the number of presses confirms that no
    // event slipped through.
    EXPECT_FALSE(UiDriver::Click(button->btn.Get()));
    EXPECT_EQ(presses.size(), 3u);
}

// The view for a place without a manager has only a tap event; hiding it must stop the taps too.
TEST_F(ManagerViewTest, AnEmptySeatRaisesItsTapAndHides) {
    engine::GameObject::Create("Camera")->AddComponent<ui::Camera>()->orthographicSize = 10;
    auto* go = engine::GameObject::Create("EmptyManager");
    go->AddComponent<ui::BoxCollider2D>()->size = {2, 2};
    auto* emptySeat = go->AddComponent<EmptyManager>();
    emptySeat->click_catcher = go->AddComponent<Utility::UIElements::CustomEventTrigger>();
    int taps = 0;
    auto tapped = emptySeat->OnClick.Subscribe([&] { ++taps; });
    Frames(1);
    ASSERT_TRUE(UiDriver::Click(go));
    EXPECT_EQ(taps, 1);
    emptySeat->SetActive(false);
    EXPECT_FALSE(UiDriver::Click(go));
    EXPECT_EQ(taps, 1);
}

TEST_F(ManagerViewTest, VisibleAgainShowsThePhaseThatChangedMeanwhileAndAFigureWithoutAFaceKeepsItsAnimation) {
    MakeSeat(LineKey::Mine(0));
    auto record = MakeRecord(2, ProductionGroup::Mine, 0, ManagerType::MoveSpeed);
    Figure figure = MakeFigure("Figure");
    seat->SetManager(record, "ability", figure.character);
    // Only the record changes here and SetState isn't called, so the seat can learn of the new
    // phase only when Visible reads the record again.
    record->SetTimer(TimerState::Active, 20);
    seat->Visible();
    EXPECT_TRUE(Shown(glow));
    EXPECT_EQ(figure.State(), "Manager2");

    // From here glow, button and activeEffect belong to this second seat, not to the one checked
    // above.
    MakeSeat(LineKey::Mine(1));
    seat->Visible();
    auto plain = MakeRecord(3, ProductionGroup::Mine, 1, ManagerType::MoveSpeed);
    plain->SetTimer(TimerState::Active, 20);
    Figure faceless = MakeFigure("Faceless", false);
    seat->SetManager(plain, "ability", faceless.character);
    // Without a face the figure keeps the animation of the ready phase and the glow stays off, but
    // the active effect and the button still follow the running ability.
    EXPECT_EQ(faceless.State(), "Manager1");
    EXPECT_FALSE(Shown(glow));
    EXPECT_TRUE(activeEffect->ActiveSelf());
    EXPECT_TRUE(activatedPart->ActiveSelf());
}

TEST_F(ManagerViewTest, AStateWithoutAFigureIsLoggedAndAnUnknownStateThrows) {
    MakeSeat(LineKey::Mine(4));
    // No manager is seated yet. The button part still switches to the new phase, and the lack of a
    // figure is logged, not thrown.
    seat->SetState(TimerState::Cooldown);
    EXPECT_TRUE(activatedPart->ActiveSelf());
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Manager >>> character is null at Mine4"}));

    Figure figure = MakeFigure("Figure");
    seat->SetManager(MakeRecord(1, ProductionGroup::Mine, 4, ManagerType::Sale), "ability", figure.character);
    // The value 7 matches none of the three phases the seat handles, and it is refused with an
    // exception.
    EXPECT_THROW(seat->SetState(static_cast<TimerState>(7)), std::out_of_range);

    // A manager without a look keeps the glow off.
    m_Log.Clear();
    m_Looks.none = true;
    // The looks return null now, so the seat logs the missing config, leaves the glow off and
    // skips the callback. The log was cleared before, so the comparison sees this message alone.
    seat->SetState(TimerState::Active);
    EXPECT_FALSE(Shown(glow));
    EXPECT_EQ(m_Looks.callbacks, 0);
    EXPECT_EQ(m_Log.Errors(), (std::vector<std::string>{"Manager >>> no effect config for the manager at Mine4"}));
}

namespace {

// The seat of the first shaft driven by the manager controller itself.
class SeatWithControllerTest : public ManagerViewTest {
protected:
    void SetUp() override {
        ManagerViewTest::SetUp();
        m_Provided.Reset();  // the controller answers for the looks
        managers_tests::GiveControllerNeighbours(m_Fakes, m_Research, m_Wallet, m_Equipment);
        m_Services.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        m_Wallet.money = Utility::Datas::BigIntegerWrapper(1000000);
        auto* lines = engine::GameObject::Create("Lines")->AddComponent<managers_tests::FakeLines>();
        m_Controller = engine::GameObject::Create("Managers")->AddComponent<ManagerController>();
        m_Controller->big_config = ManagerBigConfig::FromJson(managers_tests::TestConfigJson(), "test");
        // The controller works with seats through this adapter. It stores only the raw pointer
        // passed below, and the fixture owns the adapter.
        m_Seat = std::make_unique<ManagerSeat>(*MakeSeat(LineKey::Mine(0)));
        m_Controller->manager_views.mine = {m_Seat.get()};
        // In view from the start, so the hired manager's figure and the glow are shown without a
        // further step.
        seat->Visible();
        Hollin::Register<ManagerController>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({lines, m_Controller});
        lines->Listen(*m_Controller);
        // The controller's start-up steps, run by hand once the context has been built and the
        // lines are bound to it.
        m_Controller->PreInit();
        m_Controller->Load(nullptr);
        m_Controller->Initing();
        m_Controller->PostInit();
        m_Controller->SetIsTutorMode(true);
    }

    Hollin::ClassTable::Scoped m_Classes{Hollin::Describe<managers_tests::FakeLines>().MonoController().Implements<IProductionController>()};
    managers_tests::FakeResearch m_Research;
    shaft_tests::FakeWallet m_Wallet;
    shaft_tests::FakeAnalytics m_Analytics;
    managers_tests::NoEquipment m_Equipment;
    testing_support::FakeBeans m_Fakes;
    // Declared after the analytics fake it provides, so the provision ends first.
    std::vector<engine::Subscription> m_Services;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    std::unique_ptr<ManagerSeat> m_Seat;
    ManagerController* m_Controller = nullptr;
};

}  // namespace

TEST_F(SeatWithControllerTest, TheAbilityStartsOnlyFromAReadyButtonAndTheSeatFollowsItsPhases) {
    // Hires through the controller's own purchase handler, so the record, the figure and the
    // seat's state all come from the controller.
    m_Controller->ListenBuyManager(LineKey::Mine(0));
    ASSERT_TRUE(seat->Data());
    ASSERT_TRUE(seat->Character());
    EXPECT_FALSE(empty->ActiveSelf());
    EXPECT_TRUE(readyPart->ActiveSelf());

    ASSERT_TRUE(UiDriver::Click(button->btn.Get()));
    EXPECT_EQ(seat->Data()->Timer().TimerState(), TimerState::Active);
    EXPECT_TRUE(activatedPart->ActiveSelf());
    EXPECT_EQ(TimeText(), "30s");
    EXPECT_TRUE(Shown(glow));
    EXPECT_TRUE(seat->IsGlowPulsing());
    // After 10 of 30 s the text must read 20 s. A press that restarted the ability would bring
    // back 30 s.
    Seconds(10);
    // A press while the ability runs changes nothing.
    ASSERT_TRUE(UiDriver::Click(button->btn.Get()));
    EXPECT_EQ(seat->Data()->Timer().TimerState(), TimerState::Active);
    EXPECT_EQ(TimeText(), "20s");

    // Together with the 10 s before, 30.5 s have passed, just over the active time, so the
    // controller has moved on to the cool-down by itself.
    Seconds(20.5);
    EXPECT_EQ(seat->Data()->Timer().TimerState(), TimerState::Cooldown);
    EXPECT_EQ(button->State(), TimerState::Cooldown);
    EXPECT_EQ(button->m_Time->color, kCooldownColor);
    EXPECT_EQ(Fill(), 0);
    EXPECT_FALSE(Shown(glow));
    // The click does reach the button, as the assertion shows; it is the controller that turns it
    // down during the cool-down.
    ASSERT_TRUE(UiDriver::Click(button->btn.Get()));
    EXPECT_EQ(seat->Data()->Timer().TimerState(), TimerState::Cooldown);

    // Long enough to outlast the cool-down; the next press then starts the ability again, which
    // closes the cycle.
    Seconds(121);
    EXPECT_EQ(seat->Data()->Timer().TimerState(), TimerState::Ready);
    EXPECT_TRUE(readyPart->ActiveSelf());
    ASSERT_TRUE(UiDriver::Click(button->btn.Get()));
    EXPECT_EQ(seat->Data()->Timer().TimerState(), TimerState::Active);
    // The seat had every look it needed.
    for (const auto& error : m_Log.Errors()) EXPECT_EQ(error.find("Manager >>>"), std::string::npos) << error;
}
