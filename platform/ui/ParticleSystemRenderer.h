#pragma once
// How a particle effect is drawn: the material its particles use, that material's tint and
// how each particle faces the camera.
#include <string>

#include "platform/ui/Renderer.h"

namespace ui {

enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh };

class ParticleSystemRenderer : public Renderer {
public:
    ENGINE_CLONEABLE(ParticleSystemRenderer)

    // The material's asset name; empty draws the default particle.
    std::string material;
    Color materialColor{1, 1, 1, 1};
    // VerticalBillboard faces the camera and stays upright.
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
};

}  // namespace ui
