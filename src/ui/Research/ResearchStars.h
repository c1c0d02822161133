#pragma once
// The level stars of a research node: two levels fill one star, an odd level adds a half.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

class ResearchStars final : public engine::Component {
public:
    // From this level on every star is full.
    static constexpr int m_AllFullLevel = 9;

    // ---- set in the scene (five) ----
    std::vector<engine::Ref<ui::Image>> stars;

    void SetCount(int count);
    void SetHalfStar(int count);
};
