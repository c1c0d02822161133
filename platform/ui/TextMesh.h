#pragma once
// Text placed in the scene (not on a canvas), `fontSize` world units per line, sorted by the
// MeshRenderer on its object.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"

namespace ui {

class TextMesh : public engine::Component {
public:
    ENGINE_CLONEABLE(TextMesh)
    TextMesh();

    std::string text;
    float fontSize = 0.5f;
    Color color{1, 1, 1, 1};
    TextAlignment alignment = TextAlignment::Center;
    bool richText = true;

protected:
    void Awake() override;
};

}  // namespace ui
