/*
 * Exercises the small UI helpers: click callbacks, one-component setters, good/bad pairs,
 * null-tolerant show and hide, the sound table and the sorted world text. Where the result depends
 * on the engine, a test builds real objects and sends clicks through UiDriver or advances a frame;
 * the plain helpers are called directly. Several checks count log lines, and since the log keeps
 * growing within a test, a later count includes the earlier lines unless the log is cleared.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "core/ButtonExtention.h"
#include "core/CustomEventTrigger.h"
#include "core/EventTriggerExtention.h"
#include "core/ImageExtention.h"
#include "core/RectTransformExtention.h"
#include "core/SRExtention.h"
#include "core/SoundConfig.h"
#include "core/TextMeshLayer.h"
#include "core/TwoColors.h"
#include "core/TwoOlvanes.h"
#include "core/TwoSprites.h"
#include "core/VeltrixMustHave.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <nlohmann/json.hpp>

namespace ui_building_blocks_tests_file {

using engine::GameObject;
using testing_support::UiDriver;
class UiBuildingBlocksTest : public testing_support::EngineTest {};

TEST_F(UiBuildingBlocksTest, ClickCallbacksArriveThroughTheEventSystem) {
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* go = GameObject::Create("Card", canvas);
    go->AddComponent<ui::Image>();
    auto* trigger = go->AddComponent<Utility::UIElements::CustomEventTrigger>();
    std::vector<std::string> seen;
    trigger->AddClickCallback([&] { seen.push_back("click"); });
    trigger->AddClickCallback([&](ui::PointerEventData& d) { seen.push_back("click at " + std::to_string(static_cast<int>(d.position.x))); });
    // Registered after the click callbacks yet expected first, because the pointer goes down
    // before a click is complete. Callbacks of the same event run in the order they were added.
    trigger->AddCallback([&] { seen.push_back("down"); }, ui::EventTriggerType::PointerDown);
    EventTriggerExtention::OnClickAction(*trigger, [&] { seen.push_back("extension"); });

    auto* buttonGo = GameObject::Create("Button", canvas);
    // Moved 300 units away from the card; at the same default position the two images would
    // overlap and one could take the other's click.
    buttonGo->AddComponent<ui::RectTransform>()->SetAnchoredPosition({0, 300});
    buttonGo->AddComponent<ui::Image>();
    auto* button = buttonGo->AddComponent<ui::Button>();
    ButtonExtention::OnClick(*button, [&] { seen.push_back("button"); });

    EXPECT_TRUE(UiDriver::Click(go));
    EXPECT_TRUE(UiDriver::Click(button));
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "click", "click at 540", "extension", "button"}));
}

TEST_F(UiBuildingBlocksTest, ExtensionsChangeOneComponentAndPairsPickByFlag) {
    auto* go = GameObject::Create("x");
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->SetSizeDelta({10, 20});
    // Each setter must keep the other component: {10, 20} becomes {30, 20} and then {30, 40}.
    RectTransformExtention::SetSizeX(*rt, 30);
    RectTransformExtention::SetSizeY(*rt, 40);
    RectTransformExtention::SetAnchoerdPosX(*rt, 5);
    RectTransformExtention::SetAnchoerdPosY(*rt, 6);
    EXPECT_EQ(rt->GetSizeDelta(), (engine::Vector2{30, 40}));
    EXPECT_EQ(rt->GetAnchoredPosition(), (engine::Vector2{5, 6}));

    auto* image = go->AddComponent<ui::Image>();
    image->color = {0.2f, 0.3f, 0.4f, 1};
    ImageExtention::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->color, (engine::Color{0.2f, 0.3f, 0.4f, 0.5f}));
    auto* sprite = GameObject::Create("s")->AddComponent<ui::SpriteRenderer>();
    SRExtention::SetAlpha(*sprite, 0.25f);
    EXPECT_FLOAT_EQ(SRExtention::GetAlpha(*sprite), 0.25f);
    EXPECT_FLOAT_EQ(ImageExtention::GetAlpha(*image), 0.5f);

    // The first member is the one picked by true, the second the one picked by false; the sprite
    // and object pairs follow the same order.
    TwoColors colors{{0, 1, 0, 1}, {1, 0, 0, 1}};
    EXPECT_EQ(colors.GetColor(false), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(colors.GetColor(true), (engine::Color{0, 1, 0, 1}));
    TwoSprites sprites{"ok", "locked"};
    EXPECT_EQ(sprites.GetSprite(false), "locked");

    TwoOlvanes pair{GameObject::Create("good"), GameObject::Create("bad")};
    // Activating one half also switches the other off, so exactly one of the pair is active
    // afterwards.
    pair.ActivateBad();
    EXPECT_FALSE(pair.good->ActiveSelf());
    EXPECT_TRUE(pair.bad->ActiveSelf());
    pair.ActivateGood();
    EXPECT_TRUE(pair.GetOlvane(true)->ActiveSelf());
    EXPECT_FALSE(pair.GetOlvane(false)->ActiveSelf());
    // The null half must not stop the call early: the existing object still has to be switched
    // off.
    TwoOlvanes half{GameObject::Create("only"), nullptr};
    half.ActivateBad();  // a missing half is skipped
    EXPECT_FALSE(half.good->ActiveSelf());
}

TEST_F(UiBuildingBlocksTest, NullSafeShowAndHide) {
    auto* go = GameObject::Create("panel");
    auto* image = go->AddComponent<ui::Image>();
    // Takes a component but switches the game object that carries it.
    VeltrixMustHave::SetActive(image, false);
    EXPECT_FALSE(go->ActiveSelf());
    VeltrixMustHave::SetActive(nullptr, true);
    EXPECT_EQ(m_Log.Count("You try close go, but go is null"), 1);

    engine::Ref<ui::Image> ref(image);
    VeltrixMustHave::DestroyGO(ref);
    // Destruction is deferred to the end of a frame; before that the reference would still count
    // as alive.
    Frames(1);
    EXPECT_FALSE(ref);
    // A reference to a destroyed object is handled like a plain null: one more log line, which
    // brings the count to 2, and no crash.
    VeltrixMustHave::SetActive(ref, true);  // destroyed by now
    EXPECT_EQ(m_Log.Count("You try close go, but go is null"), 2);
}

TEST_F(UiBuildingBlocksTest, SoundTableFindsTheFirstClipOfAType) {
    // A sound type may be written as a name or as a number, and the length may be left out.
    auto json = nlohmann::json::parse(R"({"typedSounds": [
        {"soundType": "button_click", "audioClip": "click_a", "length": 0.2},
        {"soundType": 2, "audioClip": "click_b"},
        {"soundType": "Music", "audioClip": "theme"}]})");
    std::string error;
    auto config = SoundConfig::FromJson(json, "SoundConfig.json", &error);
    ASSERT_NE(config, nullptr) << error;
    EXPECT_EQ(config->GetClipByType(SoundType::button_click), (ui::AudioClip{"click_a", 0.2f}));
    EXPECT_EQ(config->GetClipByType(SoundType::Music).name, "theme");
    // A missing type yields an invalid clip and a log line rather than an error, so callers test
    // IsValid.
    EXPECT_FALSE(config->GetClipByType(SoundType::chest_open).IsValid());
    EXPECT_TRUE(m_Log.Contains("SoundConfig >>> no clip for sound type chest_open"));

    // One bad entry rejects the whole table: the result is null and the error names the source and
    // the entry, counted from 1. A number outside the enum is refused just like an unknown name.
    EXPECT_EQ(SoundConfig::FromJson(nlohmann::json::parse(R"({"typedSounds": [{"soundType": "boom", "audioClip": "x"}]})"), "S", &error), nullptr);
    EXPECT_EQ(error, "S: entry 1: unknown sound type \"boom\"");
    EXPECT_EQ(SoundConfig::FromJson(nlohmann::json::parse(R"({"typedSounds": [{"soundType": 99, "audioClip": "x"}]})"), "S", &error), nullptr);

    // The shipped table has a clip for every sound the game plays.
    auto shipped = SoundConfig::Load();
    // The lookup of chest_open above has logged a miss, which must not count against the shipped
    // table.
    m_Log.Clear();
    // Covers the values from 1 up to the named last one, so a sound added after
    // FortuneWheelCompleteSelect is not checked until this bound is moved.
    for (int t = 1; t <= static_cast<int>(SoundType::FortuneWheelCompleteSelect); ++t)
        EXPECT_TRUE(shipped->GetClipByType(static_cast<SoundType>(t)).IsValid()) << ToString(static_cast<SoundType>(t));
    EXPECT_TRUE(m_Log.Errors().empty());
    // Loading a path without a table still returns an object that can be asked for clips; it just
    // has none.
    EXPECT_FALSE(SoundConfig::Load("Data/Audio/Nothing")->GetClipByType(SoundType::Music).IsValid());
}

TEST_F(UiBuildingBlocksTest, TextMeshLayerSortsItsWorldText) {
    auto* go = GameObject::Create("label");
    // The fields are set while the object is inactive, so they are in place when activation
    // applies them to the renderer.
    go->SetActive(false);
    auto* layer = go->AddComponent<TextMeshLayer>();
    layer->order = 7;
    layer->layer = "Workers";
    go->SetActive(true);
    // The test adds only TextMeshLayer, so the text mesh and renderer found here must have come
    // with it.
    ASSERT_NE(go->GetComponent<ui::TextMesh>(), nullptr);
    auto* renderer = go->GetComponent<ui::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingOrder, 7);
    EXPECT_EQ(renderer->sortingLayerName, "Workers");
}

}  // namespace
