/*
 * Produces the flat draw list, back to front, for the loaded scenes, and converts points between
 * screen and world to match. Build works in two stages: Walk gathers sortable blocks, each a
 * single world item or a whole sorting canvas, and after sorting, ExpandCanvas replaces each
 * canvas block with its graphics in hierarchy order. World blocks come before overlay blocks
 * whatever their sorting orders. Group alpha, raycast flags and rectangle clips travel down by
 * value, so siblings do not affect each other.
 */
#include "platform/ui/RenderQueue.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/SpriteMask.h"
#include "platform/ui/TextMesh.h"

namespace ui {

namespace {

// The unit of sorting. With `canvas` set, `item` is unused and the canvas is expanded later; with
// it null, `item` is drawn as it is.
struct Block {
    int layer = 0;
    int order = 0;
    int seq = 0;
    Canvas* canvas = nullptr;
    RenderItem item;
};

// State handed from parent to child. `clip` has meaning only while `clipped` is true.
struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

// Returns `s` with the canvas groups of `go` applied, and its rectangle mask too when `maskSelf`
// is true.
Inherited Apply(const engine::GameObject* go, Inherited s, bool maskSelf) {
    bool reset = false;
    go->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
        if (g->IsEnabled() && g->ignoreParentGroups) reset = true;
    });
    // Done before any group is multiplied in, so the order of components does not matter. Under an
    // inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its parents. The
    // clip is kept either way.
    if (reset) {
        s.alpha = 1;
        s.blocks = s.interactable = true;
    }
    go->ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
        if (!g->IsEnabled()) return;
        s.alpha *= std::clamp(g->alpha, 0.f, 1.f);
        s.blocks = s.blocks && g->blocksRaycasts;
        s.interactable = s.interactable && g->interactable;
    });
    if (maskSelf)
        if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->IsEnabled())
            if (auto* rt = go->GetComponent<RectTransform>()) {
                Rect r = rt->GetWorldRect();
                // Nested masks can only narrow the area.
                s.clip = s.clipped ? s.clip.Intersect(r) : r;
                s.clipped = true;
            }
    return s;
}

// What the ancestors of `go` hand down to it, outermost first.
Inherited FromAncestors(const engine::GameObject* go) {
    const engine::GameObject* parent = go ? go->GetParent() : nullptr;
    if (!parent) return {};
    return Apply(parent, FromAncestors(parent), true);
}

// The classes a walk looks for, worked out once a build: subtrees that hold none of them add
// nothing to the list and are not walked.
struct Wanted {
    // What a canvas draws.
    engine::class_index::Mask graphics;
    // What opens a block of its own inside a canvas.
    engine::class_index::Mask canvases;
    // What draws, or opens a block, outside canvases.
    engine::class_index::Mask drawn;
};

// Appends the graphics of one canvas block, parents before children, so children are drawn over
// their parents. Inactive objects end the descent with everything below them.
void ExpandCanvas(const engine::GameObject* go, bool isRoot, bool screenSpace, Inherited state, std::vector<RenderItem>& out,
                  const Wanted& wanted) {
    if (go->IsDestroyed() || !go->ActiveSelf() || !go->MayHoldBelow(wanted.graphics)) return;
    if (!isRoot) {
        bool ownBlock = false;
        // A canvas that is disabled or does not sort opens no block, so its graphics stay in this
        // one.
        go->ForEachComponent<Canvas>([&](Canvas* c) { ownBlock = ownBlock || (c->IsEnabled() && c->IsSortingCanvas()); });
        if (ownBlock) return;  // drawn as its own block
    }
    // Two states are needed: a mask clips what is below it but not the graphics on its own object.
    Inherited self = Apply(go, state, false);
    go->ForEachComponent<Graphic>([&](Graphic* graphic) {
        if (!graphic->IsEnabled()) return;
        RenderItem item;
        item.kind = RenderKind::Graphic;
        item.component = graphic;
        item.screenSpace = screenSpace;
        item.alpha = self.alpha;
        item.blocksRaycasts = self.blocks;
        item.interactable = self.interactable;
        item.clipped = self.clipped;
        item.clip = self.clip;
        out.push_back(item);
    });
    Inherited below = Apply(go, state, true);
    for (std::size_t i = 0; i < go->GetChildCount(); ++i) ExpandCanvas(go->GetChild(i), false, screenSpace, below, out, wanted);
}

// `masks`: the area the sprite masks on the way down leave (none clipped when `masked` is false).
void Walk(const engine::GameObject* go, bool insideCanvas, bool colliders, int& seq, std::vector<Block>& world, std::vector<Block>& overlay,
          const Wanted& wanted, bool masked = false, Rect masks = {}) {
    // Inside a canvas only further canvases matter to this walk, because the graphics are gathered
    // by ExpandCanvas. That allows the narrower mask and skips most plain UI subtrees.
    if (go->IsDestroyed() || !go->ActiveSelf() || !go->MayHoldBelow(insideCanvas ? wanted.canvases : wanted.drawn)) return;
    go->ForEachComponent<SpriteMask>([&](SpriteMask* mask) {
        if (!mask->IsEnabled()) return;
        // `masks` and `masked` are copies, so a mask reaches this object and those below it, not
        // its siblings.
        masks = masked ? masks.Intersect(mask->GetWorldRect()) : mask->GetWorldRect();
        masked = true;
    });
    bool hasCanvas = false;
    go->ForEachComponent<Canvas>([&](Canvas* c) {
        if (!c->IsEnabled()) return;
        // Set for non-sorting canvases too: any enabled canvas keeps the sprites, text meshes and
        // colliders on and below it out of the list.
        hasCanvas = true;
        if (!c->IsSortingCanvas()) return;
        // A nested canvas sorts with the kind of canvas at its root.
        bool screen = c->GetRootCanvas()->IsScreenSpace();
        // Screen-space canvases share layer 0, so their sorting order alone ranks them, then the
        // walk order in `seq`.
        Block b{screen ? 0 : SortingLayers::ValueOf(c->sortingLayerName), c->sortingOrder, seq++, c, {}};
        (screen ? overlay : world).push_back(b);
    });
    if (!insideCanvas && !hasCanvas) {
        auto item = [](RenderKind kind, engine::Component* c) {
            RenderItem out;
            out.kind = kind;
            out.component = c;
            return out;
        };
        auto sortOf = [&](RenderItem item, const Renderer* r) {
            world.push_back({r ? r->SortingLayerValue() : 0, r ? r->sortingOrder : 0, seq++, nullptr, item});
        };
        go->ForEachComponent<SpriteRenderer>([&](SpriteRenderer* s) {
            if (!s->IsEnabled()) return;
            RenderItem sprite = item(RenderKind::Sprite, s);
            if (masked && s->maskInteraction == SpriteMaskInteraction::VisibleInsideMask) {
                sprite.clipped = true;
                sprite.clip = masks;
            }
            sortOf(sprite, s);
        });
        go->ForEachComponent<TextMesh>([&](TextMesh* t) {
            // Sorted by the object's MeshRenderer; without one it falls to layer value 0 and order
            // 0.
            if (t->IsEnabled()) sortOf(item(RenderKind::TextMesh, t), go->GetComponent<MeshRenderer>());
        });
        if (colliders)
            go->ForEachComponent<BoxCollider2D>([&](BoxCollider2D* b) {
                // A collider takes the sort keys of a renderer on its object, so it ranks beside
                // what is drawn there.
                if (b->IsEnabled()) sortOf(item(RenderKind::Collider, b), go->GetComponent<Renderer>());
            });
    }
    for (std::size_t i = 0; i < go->GetChildCount(); ++i) Walk(go->GetChild(i), insideCanvas || hasCanvas, colliders, seq, world, overlay, wanted, masked, masks);
}

}  // namespace

std::vector<RenderItem> RenderQueue::Build(bool includeColliders) {
    using engine::class_index::WantedOf;
    Wanted wanted;
    wanted.graphics = WantedOf<Graphic>();
    wanted.canvases = WantedOf<Canvas>();
    // Canvases belong here as well: the walk starts outside any canvas and must still reach them.
    wanted.drawn = wanted.canvases;
    wanted.drawn |= WantedOf<SpriteRenderer>();
    wanted.drawn |= WantedOf<TextMesh>();
    // Without this, an object holding nothing but a collider would be skipped by the walk.
    if (includeColliders) wanted.drawn |= WantedOf<BoxCollider2D>();
    std::vector<Block> world, overlay;
    int seq = 0;
    for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
        for (auto* root : scene->GetRootGameObjects()) Walk(root, false, includeColliders, seq, world, overlay, wanted);
    auto byKey = [](const Block& a, const Block& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // `seq` is unique within a build, so no two blocks tie and std::sort gives the same order
        // each time. At equal layer and order, the block met later is drawn on top.
        return a.seq < b.seq;
    };
    std::sort(world.begin(), world.end(), byKey);
    std::sort(overlay.begin(), overlay.end(), byKey);
    std::vector<RenderItem> out;
    for (auto* list : {&world, &overlay})
        for (auto& b : *list) {
            if (!b.canvas) {
                out.push_back(b.item);
                continue;
            }
            auto* go = b.canvas->GetGameObject();
            // `isRoot` keeps the canvas from being skipped as a block of its own. FromAncestors
            // supplies what the walk did not carry: a nested canvas still takes the alpha and
            // clips of the objects above it.
            ExpandCanvas(go, true, list == &overlay, FromAncestors(go), out, wanted);
        }
    return out;
}

// On a screen-space canvas world and screen coordinates are the same, so the point passes through.
// Elsewhere the main camera converts it; without one the result is false and `world` is left
// untouched.
bool ScreenToWorld(const engine::GameObject* object, Vector2 screen, Vector2& world) {
    if (Canvas* canvas = FindCanvas(object); canvas && canvas->GetRootCanvas()->IsScreenSpace()) {
        world = screen;
        return true;
    }
    Camera* camera = Camera::Main();
    if (!camera) return false;
    world = camera->ScreenToWorldPoint(screen);
    return true;
}

// The reverse of ScreenToWorld, with the same choice of canvas or camera, so a point converted
// there and back stays in one system.
bool WorldToScreen(const engine::GameObject* object, Vector2 world, Vector2& screen) {
    if (Canvas* canvas = FindCanvas(object); canvas && canvas->GetRootCanvas()->IsScreenSpace()) {
        screen = world;
        return true;
    }
    Camera* camera = Camera::Main();
    if (!camera) return false;
    screen = camera->WorldToScreenPoint(world);
    return true;
}

}  // namespace ui
