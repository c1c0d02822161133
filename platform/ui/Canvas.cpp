#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiSystems.h"

namespace ui {

namespace {
std::vector<Canvas*>& Registry() { return UiSystems::State().canvases; }
// Counts the canvases with canvases below them coming into and leaving play: a canvas above
// another one that is in play is in play too, so while the count stands, the canvases such a
// one has above it are the same ones, unless an object on its way up changed.
std::uint64_t s_CanvasesVersion = 0;

// Only a canvas below this object can have this canvas above it. Most canvases that come and go
// (a counter's or a slider's own, switched with its object many times a minute) have none
// below them, and leave every other canvas's answer as it was.
void CountChangeFor(const engine::GameObject* object) {
    if (!object) {
        ++s_CanvasesVersion;
        return;
    }
    const engine::class_index::Mask& canvases = engine::class_index::WantedOf<Canvas>();
    for (std::size_t i = 0; i < object->GetChildCount(); ++i)
        if (object->GetChild(i)->MayHoldBelow(canvases)) {
            ++s_CanvasesVersion;
            return;
        }
}
}  // namespace

Canvas::Canvas() { UiSystems::EnsureInstalled(); }

const std::vector<Canvas*>& Canvas::All() { return Registry(); }

void Canvas::Awake() {
    GetOrAddRect(GetGameObject());
    FitToScreen();
}

void Canvas::OnEnable() {
    CountChangeFor(GetGameObject());
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() {
    CountChangeFor(GetGameObject());
    std::erase(Registry(), this);
}

Canvas* Canvas::CanvasAbove() const {
    auto* go = GetGameObject();
    if (!go || !go->GetParent()) return nullptr;
    // Out of play, a canvas above may be switched on or off without a word: worked out each time.
    if (!IsActiveAndEnabled()) {
        m_Above.known = false;
        return FindCanvas(go->GetParent());
    }
    const std::uint64_t now = engine::GameObject::TreeVersion();
    if (m_Above.known && m_Above.canvasesVersion == s_CanvasesVersion) {
        if (m_Above.treeVersion == now) return m_Above.canvas;
        bool changed = false;
        for (const engine::GameObject* g = go; g && !changed; g = g->GetParent()) changed = g->ChangedAt() > m_Above.treeVersion;
        if (!changed) {
            m_Above.treeVersion = now;
            return m_Above.canvas;
        }
    }
    m_Above.canvas = FindCanvas(go->GetParent());
    m_Above.treeVersion = now;
    m_Above.canvasesVersion = s_CanvasesVersion;
    m_Above.known = true;
    return m_Above.canvas;
}

bool Canvas::IsRootCanvas() const { return !CanvasAbove(); }

Canvas* Canvas::GetRootCanvas() {
    Canvas* root = this;
    while (Canvas* above = root->CanvasAbove()) root = above;
    return root;
}

RectTransform* Canvas::GetRect() const { return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr; }

float Canvas::GetScaleFactor() const {
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->GetRootCanvas()->GetScaleFactor();
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Every root canvas is fitted every frame, and the screen seldom changes.
    Scale& memo = m_Scale;
    if (memo.screenWidth != Screen::Width() || memo.screenHeight != Screen::Height() || !(memo.referenceResolution == referenceResolution) ||
        memo.matchWidthOrHeight != matchWidthOrHeight) {
        float w = std::log2(static_cast<float>(Screen::Width()) / referenceResolution.x);
        float h = std::log2(static_cast<float>(Screen::Height()) / referenceResolution.y);
        memo = {Screen::Width(), Screen::Height(), referenceResolution, matchWidthOrHeight, std::exp2(Lerp(w, h, Clamp01(matchWidthOrHeight)))};
    }
    return memo.factor;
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
