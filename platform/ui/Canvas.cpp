#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystems.h"

namespace ui {

namespace {
std::vector<Canvas*>& Registry() { return UiSystems::State().canvases; }
}  // namespace

Canvas::Canvas() { UiSystems::EnsureInstalled(); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Awake() {
    GetOrAddRect(GetGameObject());
    FitToScreen();
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

bool Canvas::IsRootCanvas() const {
    auto* go = GetGameObject();
    return !go || !go->GetParent() || !FindCanvas(go->GetParent());
}

Canvas* Canvas::GetRootCanvas() {
    Canvas* root = this;
    while (!root->IsRootCanvas()) root = FindCanvas(root->GetGameObject()->GetParent());
    return root;
}

RectTransform* Canvas::GetRect() const { return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr; }

float Canvas::GetScaleFactor() const {
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->GetRootCanvas()->GetScaleFactor();
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    float w = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
    float h = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
    return std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)));
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas() || !IsScreenSpace()) return;
    auto* rt = GetRect();
    if (!rt) return;
    float scale = GetScaleFactor();
    auto* go = GetGameObject();
    go->localScale = {scale, scale, 1};
    go->localRotation = 0;
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({Screen::Width() / scale, Screen::Height() / scale});
    go->localPosition = {Screen::Width() / 2.f, Screen::Height() / 2.f, 0};
}

Canvas* FindCanvas(const engine::GameObject* object) {
    for (const engine::GameObject* g = object; g; g = g->GetParent()) {
        Canvas* found = nullptr;
        g->ForEachComponent<Canvas>([&](Canvas* c) {
            if (!found && c->IsEnabled()) found = c;
        });
        if (found) return found;
    }
    return nullptr;
}

}  // namespace ui
