/*
 * Checks toggles, sliders, particle systems and audio sources through the state they report.
 * Toggles and the slider are worked by simulated pointers on a canvas made afresh for each test,
 * while particles and sounds are played through their methods as time passes.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "UiTestScene.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace controls_tests_file {

using namespace ui;
using namespace ui_test;
using testing_support::UiDriver;
class ControlsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    Toggle* MakeToggle(const std::string& name, Vector2 pos, ToggleGroup* group) {
        auto* image = MakeImage(name, canvas, {100, 100}, pos);
        auto* mark = MakeImage(name + "Mark", image->GetGameObject(), {50, 50});
        // The mark lies over the toggle's image. As a raycast target it would take the tap meant
        // for the toggle.
        mark->raycastTarget = false;
        auto* t = image->GetGameObject()->AddComponent<Toggle>();
        t->graphic = mark;
        t->SetGroup(group);
        return t;
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(ControlsTest, TogglesInAGroupKeepExactlyOneOn) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    auto* a = MakeToggle("A", {-200, 0}, group);
    auto* b = MakeToggle("B", {200, 0}, group);
    // Switched on before the listener is added, so that aChanges records just the change caused by
    // tapping b.
    a->SetIsOn(true);
    std::vector<bool> aChanges;
    a->onValueChanged.AddListener([&](bool on) { aChanges.push_back(on); });

    EXPECT_TRUE(UiDriver::Click(b));
    EXPECT_TRUE(b->IsOn());
    EXPECT_FALSE(a->IsOn());
    EXPECT_EQ(aChanges, (std::vector<bool>{false}));
    // The mark is shown or hidden through the alpha of its state tint.
    EXPECT_EQ(a->graphic->stateTint.a, 0);
    EXPECT_EQ(b->graphic->stateTint.a, 1);
    // Tapping the one that is on leaves it on.
    UiDriver::Click(b);
    EXPECT_TRUE(b->IsOn());
    group->allowSwitchOff = true;
    UiDriver::Click(b);
    EXPECT_FALSE(b->IsOn());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SliderTakesItsValueFromWherePressedAndDragged) {
    auto* back = MakeImage("Slider", canvas, {400, 40});
    auto* slider = back->GetGameObject()->AddComponent<Slider>();
    auto* fill = MakeRect("Fill", back->GetGameObject(), {0, 0});
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetValue(5);
    // The fill is sized by its anchor: 5 in a range of 0 to 10 puts the right edge at half.
    EXPECT_EQ(fill->GetAnchorMax().x, 0.5f);

    // The bar is 400 wide and centred, so its left end is at -200; 30 percent along gives 3.
    UiDriver::Tap(FromCenter({-200 + 0.3f * 400, 0}));
    EXPECT_EQ(slider->GetValue(), 3);
    UiDriver::Drag(FromCenter({0, 0}), FromCenter({400, 0}), 2);  // beyond the end
    EXPECT_EQ(slider->GetValue(), 10);
    EXPECT_EQ(fill->GetAnchorMax().x, 1);
    // SetValue gave the first 5 and the tap the 3. The drag's press at the centre gave 5 and its
    // first move, to the right edge, gave 10. The move beyond the edge is clamped to 10 again and
    // reports nothing.
    EXPECT_EQ(values, (std::vector<float>{5, 3, 5, 10}));
    // Clamped to the minimum as usual, but the listener is not called.
    slider->SetValueWithoutNotify(-4);
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(ControlsTest, ParticlesAndSoundsKeepTheirPlayState) {
    auto* go = engine::GameObject::Create("Fx");
    auto* burst = go->AddComponent<ParticleSystem>();
    burst->loop = false;
    burst->duration = 1;
    auto* sparks = engine::GameObject::Create("Sparks", go);
    // The object is inactive while the component is added, so playOnAwake can be cleared before
    // the system wakes.
    sparks->SetActive(false);
    auto* child = sparks->AddComponent<ParticleSystem>();
    child->playOnAwake = false;
    sparks->SetActive(true);
    EXPECT_TRUE(burst->IsPlaying());  // plays on awake
    EXPECT_TRUE(child->IsStopped());
    // Play reaches down to child systems; passing false, as below, keeps a call to this system
    // alone.
    burst->Play();
    EXPECT_TRUE(child->IsPlaying());
    burst->Pause(false);
    // Twice the duration passes, but paused time does not count towards it.
    Seconds(2);
    EXPECT_TRUE(burst->IsPaused());
    burst->Play(false);
    Seconds(1.1);
    EXPECT_TRUE(burst->IsStopped());
    EXPECT_TRUE(child->IsPlaying());  // it loops
    // Emitting works on a stopped system too.
    burst->Emit(12);
    EXPECT_EQ(burst->GetEmittedCount(), 12);

    auto* audio = go->AddComponent<AudioSource>();
    EXPECT_FALSE(audio->IsPlaying());  // no clip yet
    // The second value is the clip's length in seconds, so playback is over after the 0.6 s below.
    audio->clip = {"coins_collect", 0.5f};
    audio->Play();
    EXPECT_TRUE(audio->IsPlaying());
    Seconds(0.6);
    EXPECT_FALSE(audio->IsPlaying());
    audio->loop = true;
    audio->Play();
    Seconds(2);
    EXPECT_TRUE(audio->IsPlaying());
    audio->volume = 0.5f;
    audio->PlayOneShot({"button_click", 0}, 0.5f);
    ASSERT_EQ(audio->OneShots().size(), 1u);
    EXPECT_EQ(audio->OneShots().front().clip, "button_click");
    // A one-shot's volume is its own times the source's: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(audio->OneShots().front().volume, 0.25f);
    // Even a looping source stops when its object is switched off.
    go->SetActive(false);
    EXPECT_FALSE(audio->IsPlaying());
}

}  // namespace
