#pragma once
// Puts a world text into a sorting layer and order, so it draws among the sprites.
#include <string>

#include "platform/ui/TextMesh.h"

class TextMeshLayer : public engine::Component {
public:
    ENGINE_CLONEABLE(TextMeshLayer)
    int order = 0;
    std::string layer;

protected:
    void Awake() override;
    void OnEnable() override;
};
