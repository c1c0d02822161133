#pragma once
// The line under the cards banner that says what a card of the group boosts.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"

struct StrByGroup {
    ProductionGroup group = ProductionGroup::Mine;
    // A localization key.
    std::string text;
};

class HintBox final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> hint_lbl;
    std::vector<StrByGroup> hint_group;

    void SetGroup(ProductionGroup gr);
};
