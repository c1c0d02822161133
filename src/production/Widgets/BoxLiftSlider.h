#pragma once
// The ore boxes stacked in the lift cabin: the fuller the cabin, the more boxes show. Every
// box shows the ore of the location it mines.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "production/ResourceConfig.h"

class BoxLiftSlider final : public engine::Component {
public:
    ENGINE_CLONEABLE(BoxLiftSlider)
    BoxLiftSlider() = default;
    BoxLiftSlider(const BoxLiftSlider& other) : engine::Component(other), cargos(other.cargos), m_Uncertainty(other.m_Uncertainty) {}

    // Below this share of a full cabin no box shows.
    static constexpr float kEmptyBelow = 0.05f;

    // ---- set in the scene ----
    // The boxes, bottom first.
    std::vector<engine::Ref<engine::GameObject>> cargos;
    float m_Uncertainty = 0;

    // Every sprite under every box shows the settings' ore; without settings an error is
    // logged and the icons stay.
    void Init(const CoreGameplay::Mine::LocationsView::ResourceConfig* settings);
    // `perCent`: the cabin's load, 0 to 1.
    void SetNeededCargo(float perCent);

protected:
    void OnCloned(const engine::CloneMap& map) override {
        for (auto& box : cargos) map.Remap(box);
    }
};
