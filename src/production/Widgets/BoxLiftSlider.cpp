/*
 * Puts the location's ore icon on the cargo boxes and shows as many of them as the load calls for.
 */
#include "production/Widgets/BoxLiftSlider.h"

#include "platform/engine/Log.h"
#include "platform/ui/Renderer.h"

void BoxLiftSlider::Init(const CoreGameplay::Mine::LocationsView::ResourceConfig* settings) {
    if (!settings) {
        engine::Debug::LogError("BoxLiftSlider >>> settings is null");
        return;
    }
    for (const auto& box : cargos)
        if (engine::GameObject* object = box.Get())
            for (ui::SpriteRenderer* sprite : object->GetComponentsInChildren<ui::SpriteRenderer>(true)) sprite->sprite = settings->m_ResourceIcon;
}

// Box i shows while i / count is below the load: with 4 boxes and 0.5, boxes 0 and 1 show. An
// empty list never reaches the division.
void BoxLiftSlider::SetNeededCargo(float perCent) {
    const float count = static_cast<float>(cargos.size());
    for (std::size_t i = 0; i < cargos.size(); ++i) {
        engine::GameObject* box = cargos[i].Get();
        if (!box) continue;
        box->SetActive(perCent > kEmptyBelow && static_cast<float>(i) / count < perCent);
    }
}
