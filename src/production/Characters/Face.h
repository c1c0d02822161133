#pragma once
// The face of a figure: shows the sprite of an expression from the container of the figure's
// sex.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/ui/Renderer.h"
#include "production/Characters/FaceContainer.h"

class Face final : public engine::Component {
public:
    ENGINE_CLONEABLE(Face)

    std::shared_ptr<const FaceContainer> _faceContainer;
    engine::Ref<ui::SpriteRenderer> _face;

    void SelectFace(FaceExpression expression);
    // Finds the face renderer and loads the container of the figure's sex.
    void FillFields();
    // Depth first from this object: the first object named "face1" gives the face renderer.
    void FindFaceTransform();
    // The female container for a female figure, else the male one.
    void FindContainer();

protected:
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_face); }
};
