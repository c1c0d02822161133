/*
 * Installs the UI systems on construction and makes sure the object has a MeshRenderer.
 */
#include "platform/ui/TextMesh.h"

#include "platform/ui/Renderer.h"
#include "platform/ui/UiSystems.h"

namespace ui {

TextMesh::TextMesh() { UiSystems::EnsureInstalled(); }

void TextMesh::Awake() {
    if (!GetComponent<MeshRenderer>()) GetGameObject()->AddComponent<MeshRenderer>();
}

}  // namespace ui
