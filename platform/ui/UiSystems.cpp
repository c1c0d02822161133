/*
 * Hooks the UI into the engine's frame and reset, and owns the registries its systems share.
 * EnsureInstalled runs its body once per process. A reset empties the state but leaves the hooks,
 * so nothing has to be installed again.
 */
#include "platform/ui/UiSystems.h"

#include "platform/engine/Engine.h"
#include "platform/ui/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/TextMeasurer.h"

namespace ui {

UiSystems::Registries& UiSystems::State() {
    static Registries registries;
    return registries;
}

void UiSystems::EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    auto& engine = engine::Engine::Get();
    engine.AddSystemForever(engine::FramePhase::Update, [] { AdvanceAnimators(); });
    engine.AddSystemForever(engine::FramePhase::LateUpdate, [] { RefreshCanvases(); });
    engine.OnReset().SubscribeForever([] { ResetAll(); });
}

void UiSystems::RefreshCanvases() {
    // A copy, since fitting may add or remove canvases; kept between frames, so it stays warm.
    static std::vector<Canvas*> canvases;
    canvases = State().canvases;
    // Fitting comes before the layout rebuild, so that layouts work with the canvases' new sizes.
    for (Canvas* c : canvases)
        if (c->IsActiveAndEnabled()) c->FitToScreen();
    LayoutRebuilder::RebuildAll();
}

void UiSystems::ResetAll() {
    State() = {};
    Screen::ResetState();
    SortingLayers::ResetState();
    // Puts the default measurer back and also raises OnChanged, so its listeners run during a
    // reset.
    TextMeasurer::Set(nullptr);
    AnimatorController::ClearCache();
    EventSystem::Current().Reset();
}

}  // namespace ui
