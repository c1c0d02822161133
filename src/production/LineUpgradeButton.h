#pragma once
// The upgrade button of every line: the level the player sees (1-based) and one to three
// arrows for how much the player can afford.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class LineUpgradeButton final : public engine::Component {
public:
    engine::Event<> OnClick;
    int ActiveArrows = 0;
    // Set in the scene: the arrow objects in order (three for the largest count), the button
    // and the level label.
    std::vector<engine::Ref<engine::GameObject>> m_Arrows;
    engine::Ref<ui::Button> m_UpdateButton;
    engine::Ref<ui::Text> m_Level;

    // The button's only click listener raises OnClick.
    void Init();
    // Shows level + 1.
    void SetLevel(int level);
    // Shows the first `count` arrows and hides the others.
    void ShowArrow(int count);
};
