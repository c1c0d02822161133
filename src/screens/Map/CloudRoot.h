#pragma once
// The map's clouds: built once from the clouds under it, each with its start and end point,
// and flown while the map is shown.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "screens/Map/CloudsAnimator.h"

class CloudRoot final : public engine::Component {
public:
    // ---- set in the scene ----
    std::vector<UI::Map::AnimatedCloud> m_Clouds;
    // Seconds one cloud takes across; the next starts half of that later.
    float m_Duration = 24;

    void Init();
    void Show();
    void Hide();
    const UI::Map::CloudsAnimator* Animator() const { return m_Animator.get(); }

private:
    std::unique_ptr<UI::Map::CloudsAnimator> m_Animator;
};
