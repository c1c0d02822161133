#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "world/FlyCurrency/FlyCurrencyTween.h"

namespace fly_currency_tween_tests_file {

class FlyCurrencyTweenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = engine::GameObject::Create("fly layer");
        ui::GetOrAddRect(layer)->SetSizeDelta({1000, 1000});
        hud = engine::GameObject::Create("hud", layer);
        ui::GetOrAddRect(hud)->SetSizeDelta({400, 100});
        counter = engine::GameObject::Create("counter", hud);
        ui::GetOrAddRect(counter)->SetSizeDelta({80, 40});
    }
    static ui::Vector2 Centre(engine::GameObject* object) { return object->GetComponent<ui::RectTransform>()->GetWorldRect().center(); }
    static float Distance(ui::Vector2 a, ui::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    engine::GameObject* layer = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* counter = nullptr;
};

// The icons land on the counter wherever it is at their landing: a counter (or the panel that
// holds it) moved while they are in the air is followed from the next frame on.
TEST_F(FlyCurrencyTweenTest, TheIconsLandWhereTheCounterIsWhenTheyArrive) {
    struct Case {
        const char* moved;
        double after;  // seconds of flight before the move
    };
    const Case cases[] = {{"none", 0}, {"counter", FlyCurrencyTween::kBurstSeconds + 0.1}, {"hud", FlyCurrencyTween::kBurstSeconds + 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moved);
        counter->localPosition = {300, 200, 0};
        hud->localPosition = {0, 0, 0};
        FlyCurrencyTween fly(nullptr);
        fly.BuildCrystalsFly(layer, {-300, -300}, counter);
        Seconds(c.after);
        if (std::string(c.moved) == "counter") counter->localPosition = {-200, 250, 0};
        if (std::string(c.moved) == "hud") hud->localPosition = {100, -400, 0};
        // Every icon ends its flight on the counter (and is hidden there), not where the
        // counter was.
        const double lastLands = FlyCurrencyTween::kBurstSeconds + (FlyCurrencyTween::kIcons - 1) * FlyCurrencyTween::kStagger + FlyCurrencyTween::kFlySeconds;
        Seconds(lastLands - c.after + 0.1);
        ASSERT_EQ(fly.Icons().size(), static_cast<std::size_t>(FlyCurrencyTween::kIcons));
        for (const auto& icon : fly.Icons()) {
            EXPECT_FALSE(icon->ActiveSelf());
            EXPECT_LT(Distance(Centre(icon.Get()), Centre(counter)), 0.5f);
        }
    }
}

// The burst as a sequence of the tween facility's own tweens and callbacks: per icon a show at
// the start, a pop out to its place in the fan, a flight to the counter's centre after its
// stagger, and a hide on landing.
tween::TweenPtr BurstAsASequence(engine::GameObject* parent, ui::Vector2 start, engine::GameObject* end,
                                 const std::vector<engine::GameObject*>& icons) {
    auto landing = [end, parent] { return ui::WorldToLocal(parent, end->GetComponent<ui::RectTransform>()->GetWorldRect().center()); };
    auto sequence = tween::Sequence::Create();
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        engine::Ref<engine::GameObject> icon = icons[static_cast<std::size_t>(i)];
        engine::Ref<ui::RectTransform> r = icon->GetComponent<ui::RectTransform>();
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 60 + 8 * static_cast<float>(i % 5);
        const ui::Vector2 burst{start.x + std::cos(angle) * radius, start.y + std::sin(angle) * radius};
        auto move = [r](std::function<ui::Vector2()> to, float seconds, tween::Ease ease) {
            auto from = std::make_shared<ui::Vector2>();
            return tween::Tween::Float(0, 1, seconds, [r, from, to](float t) {
                       if (r) r->SetAnchoredPosition(*from + (to() - *from) * t);
                   })
                ->OnStart([r, from] {
                    if (r) *from = r->GetAnchoredPosition();
                })
                ->SetEase(ease);
        };
        const float at = static_cast<float>(i) * FlyCurrencyTween::kStagger;
        sequence->InsertCallback(0, [r, icon, start] {
            r->SetAnchoredPosition(start);
            icon->SetActive(true);
        });
        sequence->Insert(0, move([burst] { return burst; }, FlyCurrencyTween::kBurstSeconds, tween::Ease::OutQuad));
        sequence->Insert(FlyCurrencyTween::kBurstSeconds + at, move(landing, FlyCurrencyTween::kFlySeconds, tween::Ease::InQuad));
        sequence->InsertCallback(FlyCurrencyTween::kBurstSeconds + at + FlyCurrencyTween::kFlySeconds, [icon] { icon->SetActive(false); });
    }
    return sequence;
}

bool SameBits(ui::Vector2 a, ui::Vector2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// At the end of every frame, whatever the frames' lengths (a game at sixty frames a second, the
// headless game's second-long steps, lengths that end right on a move's start or end), each icon
// is where the sequence leaves its icon, to the bit, shown or hidden as it is, and the burst
// ends on the same frame; also when the counter moves in mid-flight, and when the burst starts
// from where the last one left the icons.
TEST_F(FlyCurrencyTweenTest, EachIconIsWhereTheBurstAsASequenceLeavesItAtTheEndOfEveryFrame) {
    struct Case {
        const char* name;
        std::vector<double> steps;  // repeated until both have ended
        int moveCounterAtFrame;     // -1: never
    };
    const Case cases[] = {
        {"sixty a second", {1.0 / 60.0}, -1},
        {"second-long steps", {1.0}, -1},
        {"second-long steps, counter moved", {1.0}, 1},
        {"uneven, counter moved before a frame of no time", {0.013, 0.25, 0.0, 0.04, 0.31, 0.007, 0.12}, 2},
        {"on the starts", {0.25, 0.04, 0.04, 0.08, 0.5}, 2},
        {"one long frame", {5.0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        counter->localPosition = {300, 200, 0};
        std::vector<engine::GameObject*> reference;
        for (int i = 0; i < FlyCurrencyTween::kIcons; ++i) {
            auto* icon = engine::GameObject::Create("reference icon", layer);
            ui::RectTransform* rect = ui::GetOrAddRect(icon);
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetSizeDelta({64, 64});
            icon->SetActive(false);
            reference.push_back(icon);
        }
        FlyCurrencyTween fly(nullptr);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            const ui::Vector2 start{-300.3f + 37.7f * static_cast<float>(round), -299.9f};
            std::int64_t referenceEnded = -1, flightEnded = -1;
            tween::TweenPtr expected = BurstAsASequence(layer, start, counter, reference);
            expected->OnComplete([&] { referenceEnded = engine::Time::FrameCount(); });
            tween::TweenPtr flight = fly.BuildCrystalsFly(layer, start, counter);
            flight->OnComplete([&] { flightEnded = engine::Time::FrameCount(); });
            ASSERT_EQ(fly.Icons().size(), reference.size());
            for (int frame = 0; frame < 2000 && (expected->IsActive() || flight->IsActive()); ++frame) {
                SCOPED_TRACE(frame);
                if (frame == c.moveCounterAtFrame) counter->localPosition = {-200, 250, 0};
                Frames(1, c.steps[static_cast<std::size_t>(frame) % c.steps.size()]);
                for (std::size_t i = 0; i < reference.size(); ++i) {
                    engine::GameObject* icon = fly.Icons()[i].Get();
                    ASSERT_EQ(icon->ActiveSelf(), reference[i]->ActiveSelf()) << "icon " << i;
                    ASSERT_TRUE(SameBits(icon->GetComponent<ui::RectTransform>()->GetAnchoredPosition(),
                                         reference[i]->GetComponent<ui::RectTransform>()->GetAnchoredPosition()))
                        << "icon " << i;
                }
            }
            EXPECT_NE(flightEnded, -1);
            EXPECT_EQ(flightEnded, referenceEnded);
        }
    }
}

}  // namespace fly_currency_tween_tests_file
