#include "core/TextMeshLayer.h"

#include "platform/ui/Renderer.h"

void TextMeshLayer::Awake() {
    // It belongs on a world text; the text comes with it when missing.
    if (!GetComponent<ui::TextMesh>()) GetGameObject()->AddComponent<ui::TextMesh>();
}

void TextMeshLayer::OnEnable() {
    auto* go = GetGameObject();
    auto* renderer = go->GetComponent<ui::MeshRenderer>();
    if (!renderer) renderer = go->AddComponent<ui::MeshRenderer>();
    renderer->sortingOrder = order;
    renderer->sortingLayerName = layer;
}
