#pragma once
// One day cell of a weekly strip: the day's picture and number, and a tick once passed.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class WeeklyCheck final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Image> circle;
    engine::Ref<ui::Text> day_lbl;
    engine::Ref<engine::GameObject> check;

    void SetDay(int day, const std::string& sprite);
    void SetPassed(const std::string& sprite);
};
