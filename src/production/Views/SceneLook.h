#pragma once
// The pieces the mine is drawn with, as a scene editor would place them: sprites and world
// texts at a place, a size and a drawing order, and small world-space canvases for the
// buttons and labels that sit on the lines. World canvases are laid out at 100 canvas units
// per world unit, so their texts and rectangles are sized like screen elements.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace SceneLook {

// Drawing orders of the mine, back to front.
enum Order : int {
    kBackdrop = -100,
    kRock = -60,
    kTunnel = -50,
    kShaftColumn = -40,
    kProps = -20,
    kPile = -10,
    kWorkers = 10,
    kCabin = 20,
    kLabels = 30,
    kButtons = 40,
};

constexpr float kCanvasUnitsPerWorldUnit = 100;

ui::SpriteRenderer* Sprite(engine::GameObject* object, const std::string& sprite, ui::Vector2 size, int order);
// A new child object at `position` with a sprite.
ui::SpriteRenderer* SpriteAt(engine::GameObject* parent, const std::string& name, const std::string& sprite, ui::Vector2 position,
                             ui::Vector2 size, int order);
ui::TextMesh* Label(engine::GameObject* parent, const std::string& name, const std::string& text, ui::Vector2 position, float height,
                    int order, ui::Color color = {1, 1, 1, 1});
// Makes `object` a world-space canvas `size` world units big, centred on its position.
void MakeWorldCanvas(engine::GameObject* object, ui::Vector2 size, int order);
// A child rectangle of a canvas element, in canvas units around the parent's centre.
engine::GameObject* Rect(engine::GameObject* parent, const std::string& name, ui::Vector2 center, ui::Vector2 size);
ui::Text* TextIn(engine::GameObject* object, float fontSize, ui::TextAlignment alignment = ui::TextAlignment::Center,
                 ui::Color color = {1, 1, 1, 1});

}  // namespace SceneLook
