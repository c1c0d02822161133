/*
 * Small builders for sprites, labels, canvases, rects and texts; all but MakeWorldCanvas hand back
 * the new piece for further changes. Sprites and labels are sized in world units and layered by
 * sortingOrder. Rects inside a canvas from MakeWorldCanvas use canvas units, measured from their
 * parent's centre.
 */
#include "production/Views/SceneLook.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace SceneLook {

using engine::GameObject;

ui::SpriteRenderer* Sprite(GameObject* object, const std::string& sprite, ui::Vector2 size, int order) {
    auto* renderer = object->AddComponent<ui::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->size = size;
    renderer->sortingOrder = order;
    return renderer;
}

ui::SpriteRenderer* SpriteAt(GameObject* parent, const std::string& name, const std::string& sprite, ui::Vector2 position, ui::Vector2 size,
                             int order) {
    GameObject* object = GameObject::Create(name, parent);
    object->localPosition = {position.x, position.y, 0};
    return Sprite(object, sprite, size, order);
}

ui::TextMesh* Label(GameObject* parent, const std::string& name, const std::string& text, ui::Vector2 position, float height, int order,
                    ui::Color color) {
    GameObject* object = GameObject::Create(name, parent);
    object->localPosition = {position.x, position.y, 0};
    // The drawing order sits on the renderer and the text on the mesh, so a label needs both.
    object->AddComponent<ui::MeshRenderer>()->sortingOrder = order;
    auto* mesh = object->AddComponent<ui::TextMesh>();
    mesh->text = text;
    mesh->fontSize = height;
    mesh->color = color;
    return mesh;
}

void MakeWorldCanvas(GameObject* object, ui::Vector2 size, int order) {
    // A new canvas fits itself to the screen at once; it stays where the scene puts it.
    const engine::Vector3 position = object->localPosition;
    auto* canvas = object->AddComponent<ui::Canvas>();
    object->localPosition = position;
    canvas->renderMode = ui::RenderMode::WorldSpace;
    canvas->sortingOrder = order;
    // The object may already carry a rect; one is added only if none is found.
    auto* rect = object->GetComponent<ui::RectTransform>();
    if (!rect) rect = object->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta(size * kCanvasUnitsPerWorldUnit);
    // Undoes the unit factor: a canvas 1.4 wide gets 140 units and a scale of 0.01, so it still
    // measures 1.4 in the world.
    object->localScale = {1 / kCanvasUnitsPerWorldUnit, 1 / kCanvasUnitsPerWorldUnit, 1};
}

GameObject* Rect(GameObject* parent, const std::string& name, ui::Vector2 center, ui::Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    // With both anchors at the parent's middle, the size delta is the real size and the position
    // an offset from the centre.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(center);
    return object;
}

ui::Text* TextIn(GameObject* object, float fontSize, ui::TextAlignment alignment, ui::Color color) {
    auto* text = object->AddComponent<ui::Text>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->color = color;
    // Lets a tap pass through the text to the button image behind it.
    text->raycastTarget = false;
    return text;
}

}  // namespace SceneLook
