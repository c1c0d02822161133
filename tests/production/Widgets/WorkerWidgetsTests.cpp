// The lift cabin's ore boxes and the workers' work bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../LineTestSupport.h"
#include "UiDriver.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Renderer.h"
#include "production/Widgets/BoxLiftSlider.h"
#include "production/Widgets/WorkerProgressPrefab.h"

namespace worker_widgets_tests_file {

using namespace line_tests;
using engine::GameObject;

// Builds a slider with the given number of ore boxes. Their order in cargos is the order in which
// they fill, box0 being the lowest. Each box also has a hidden child sprite, so a test can tell
// whether inactive children are reached.
BoxLiftSlider* MakeBoxes(GameObject* parent, int count) {
    GameObject* root = GameObject::Create("Boxes", parent);
    auto* boxes = root->AddComponent<BoxLiftSlider>();
    for (int i = 0; i < count; ++i) {
        GameObject* box = GameObject::Create("box" + std::to_string(i), root);
        box->AddComponent<ui::SpriteRenderer>()->sprite = "ore";
        // A second sprite deeper down, hidden: it shows the ore too once shown.
        GameObject* lid = GameObject::Create("lid", box);
        lid->AddComponent<ui::SpriteRenderer>()->sprite = "ore";
        lid->SetActive(false);
        boxes->cargos.emplace_back(box);
    }
    return boxes;
}

// Gives one flag per slot of cargos, so positions stay comparable. A slot whose box was destroyed
// reads as not shown, and the test on box comes first to avoid a call through an empty reference.
std::vector<bool> Shown(const BoxLiftSlider& boxes) {
    std::vector<bool> out;
    for (const auto& box : boxes.cargos) out.push_back(box && box->ActiveSelf());
    return out;
}

class BoxLiftSliderTest : public testing_support::EngineTest {};

TEST_F(BoxLiftSliderTest, TheBoxesShownFollowTheCabinsLoadFromTheBottom) {
    struct Case {
        int boxes;
        float load;
        std::vector<bool> shown;
    };
    // A load above 0.05 shows load times box count, rounded up: with 4 boxes, 0.5 gives 2, while
    // 0.51 gives 2.04 and so 3. At 0.06 the product is 0.24, which already shows one box. A load
    // of 2.0 shows all three boxes and no more.
    const Case cases[] = {
        {4, 0.05f, {false, false, false, false}},  // not above the least load
        {4, 0.06f, {true, false, false, false}},
        {4, 0.5f, {true, true, false, false}},
        {4, 0.51f, {true, true, true, false}},
        {4, 1.0f, {true, true, true, true}},
        {3, 0.0f, {false, false, false}},
        {3, 2.0f, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boxes << " boxes at " << c.load);
        BoxLiftSlider* boxes = MakeBoxes(nullptr, c.boxes);
        // Fills the cabin first, so the load under test has to hide boxes as well as show them.
        boxes->SetNeededCargo(1);
        boxes->SetNeededCargo(c.load);
        EXPECT_EQ(Shown(*boxes), c.shown);
    }
}

TEST_F(BoxLiftSliderTest, AMissingBoxIsSkippedAndTheOthersKeepTheirPlaces) {
    BoxLiftSlider* boxes = MakeBoxes(nullptr, 4);
    // Destroyed at once, so slot 1 is already empty when the load is set.
    engine::Object::DestroyImmediate(boxes->cargos[1].Get());
    // 0.6 of 4 places is 2.4, so places 0 to 2 are due. The empty place 1 still counts: box 2
    // shows and box 3 does not move down to fill the gap.
    boxes->SetNeededCargo(0.6f);
    EXPECT_TRUE(boxes->cargos[0]->ActiveSelf());
    EXPECT_TRUE(boxes->cargos[2]->ActiveSelf());
    EXPECT_FALSE(boxes->cargos[3]->ActiveSelf());
}

TEST_F(BoxLiftSliderTest, EverySpriteOfEveryBoxShowsTheLocationsOre) {
    testing_support::LogCapture log;
    BoxLiftSlider* boxes = MakeBoxes(nullptr, 2);
    // Null settings are logged once and the call returns; the same slider can still be set up
    // afterwards.
    boxes->Init(nullptr);
    EXPECT_EQ(log.Count("BoxLiftSlider >>> settings is null"), 1);
    CoreGameplay::Mine::LocationsView::ResourceConfig ore;
    ore.m_ResourceIcon = "icon_ore_2_3";
    boxes->Init(&ore);
    // The argument true takes in inactive objects, which is how the hidden lids get checked too.
    for (auto* sprite : boxes->GetGameObject()->GetComponentsInChildren<ui::SpriteRenderer>(true)) EXPECT_EQ(sprite->sprite, "icon_ore_2_3");
}

// A lift scene whose cabin carries four ore boxes and a work bar, both built as children of the
// cabin.
class CabinWidgetsTest : public LineTest {
protected:
    void SetUp() override {
        LineTest::SetUp();
        m_Scene = BuildLift();
        m_Boxes = MakeBoxes(m_Scene.cabin->GetGameObject(), 4);
        m_Scene.cabin->progress_slider = WorkerProgressPrefab::Build(m_Scene.cabin->GetGameObject(), {0, -0.5f}, 0.7f);
    }
    LiftWorker& Cabin() { return *m_Scene.cabin; }
    ProgressSlider& Bar() { return *Cabin().progress_slider; }
    int BoxesShown() const {
        int n = 0;
        for (bool shown : Shown(*m_Boxes)) n += shown ? 1 : 0;
        return n;
    }

    LiftScene m_Scene;
    BoxLiftSlider* m_Boxes = nullptr;
};

TEST_F(CabinWidgetsTest, TheWorkBarAndTheBoxesFillWhileTheCabinLoadsAndEmptyAsItUnloads) {
    for (int ore : {10, 20, 30}) m_Shafts.Add(ore);
    Wire(m_Scene.lift);
    // The lift goes through its start-up steps in this order after the shafts exist and are wired
    // to it.
    m_Scene.lift->Load(nullptr);
    m_Scene.lift->PreInit();
    m_Scene.lift->Initing();
    engine::GameObject::Create("Camera")->AddComponent<ui::Camera>()->orthographicSize = 10;
    Cabin().SetBoxLiftSlider(m_Boxes);
    // Nothing has been loaded yet, so this first refresh must hide the bar and every box.
    Cabin().ShowBoxesLoad();
    EXPECT_FALSE(Bar().GetGameObject()->ActiveSelf());
    EXPECT_EQ(BoxesShown(), 0);

    ASSERT_TRUE(testing_support::UiDriver::Click(m_Scene.lift->worker_click_catcher.Get()));
    // Down 1 s, then loading at the first shaft.
    Seconds(1.6);
    ASSERT_EQ(Cabin().StateLift(), LiftWorker::State::LoadIn);
    EXPECT_TRUE(Bar().GetGameObject()->ActiveSelf());
    EXPECT_GT(Bar().Percent(), 0.0f);
    // Kept as a number because the bar moves on; the later reading has to be higher than this one.
    const float early = Bar().Percent();
    Seconds(8);
    EXPECT_GT(Bar().Percent(), early);
    EXPECT_GE(BoxesShown(), 1);
    // Up and unloading: the bar runs down and goes at the end, and so do the boxes.
    Seconds(30);
    EXPECT_FALSE(Bar().GetGameObject()->ActiveSelf());
    EXPECT_EQ(BoxesShown(), 0);
    EXPECT_EQ(m_Log.Errors(), std::vector<std::string>{});
}

}  // namespace worker_widgets_tests_file
