#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EngineFixture.h"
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

}  // namespace fly_currency_tween_tests_file
