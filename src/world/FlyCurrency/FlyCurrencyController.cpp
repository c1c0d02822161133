/*
 * Turns a request to fly currency icons into a running tween. The world and UI entries check their
 * start object and camera, project the start into canvas units and meet in RunAnimation, which
 * builds the flight and hooks up its landing. The controller owns the pooled animations. IsUsed
 * marks a reservation and IsFlying a flight in the air, so a reserved animation may well be at
 * rest.
 */
#include "world/FlyCurrency/FlyCurrencyController.h"

#include <utility>

#include "core/DebugExtension.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

MasterFSM::OperationStatus FlyCurrencyController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus FlyCurrencyController::Initing() {
    // Destroys the pooled animations, so it has to run before pointers to them are handed out.
    m_FlyCurrencyTween.clear();
    return MasterFSM::kDone;
}

ui::Vector2 FlyCurrencyController::ConvertPosition(engine::GameObject* startPos, const ui::Camera& camera, engine::Vector3 offset) const {
    // The offset is added before the projection, so it counts in world units, not pixels.
    const engine::Vector3 world = startPos->GetPosition() + offset;
    const ui::Vector2 screen = camera.WorldToScreenPoint({world.x, world.y});
    // On a 1920x1080 screen with a 960x540 canvas, a start seen at pixel (480, 270) becomes (0.25,
    // 0.25) here and (240, 135) on return. Without a canvas rect the screen size stands in, which
    // gives the pixel back.
    const ui::Vector2 viewport{screen.x / static_cast<float>(ui::Screen::Width()), screen.y / static_cast<float>(ui::Screen::Height())};
    ui::RectTransform* rect = m_Canvas ? m_Canvas->GetRect() : nullptr;
    const ui::Vector2 size = rect ? rect->GetSize() : ui::Vector2{static_cast<float>(ui::Screen::Width()), static_cast<float>(ui::Screen::Height())};
    return {viewport.x * size.x, viewport.y * size.y};
}

bool FlyCurrencyController::RunAnimationWorld(const std::string& sprite, engine::GameObject* startPos, engine::GameObject* endPos, ui::Image* endIcon,
                                              FlyCurrencyTween* flyCurrencyTween, engine::Vector3 offset, bool isAutoFree, Landed landed) {
    if (!startPos) {
        DebugExtension::LogErrorMethod(*this, "startPos == null");
        return false;
    }
    if (!m_MainCamera) {
        DebugExtension::LogErrorMethod(*this, "m_MainCamera == null");
        return false;
    }
    return RunAnimation(sprite, m_FlyCurrencyWorld.Get(), ConvertPosition(startPos, *m_MainCamera, offset), endPos, endIcon, flyCurrencyTween,
                        isAutoFree, std::move(landed));
}

bool FlyCurrencyController::RunAnimationUI(const std::string& sprite, engine::GameObject* startPos, engine::GameObject* endPos, ui::Image* endIcon,
                                           bool isAutoFree, Landed landed) {
    if (!startPos) {
        DebugExtension::LogErrorMethod(*this, "startPos == null");
        return false;
    }
    if (!m_UICamera) {
        DebugExtension::LogErrorMethod(*this, "m_UICamera == null");
        return false;
    }
    return RunAnimation(sprite, m_FlyCurrencyUI.Get(), ConvertPosition(startPos, *m_UICamera, {}), endPos, endIcon, GetFreeFlyCurrencyTween(),
                        isAutoFree, std::move(landed));
}

bool FlyCurrencyController::RunAnimation(const std::string& sprite, engine::GameObject* parent, ui::Vector2 start, engine::GameObject* endPos,
                                         ui::Image*, FlyCurrencyTween* flyCurrencyTween, bool isAutoFree, Landed landed) {
    if (!parent) {
        DebugExtension::LogErrorMethod(*this, "m_FlyCurrency == null");
        return false;
    }
    if (!m_StopPoint) {
        DebugExtension::LogErrorMethod(*this, "m_StopPoint == null");
        return false;
    }
    if (!flyCurrencyTween || flyCurrencyTween->IsFlying()) return false;  // one flight per animation at a time
    flyCurrencyTween->SetCurrencySprite(sprite);
    // The icons live in the parent's frame, whose origin is its centre.
    ui::RectTransform* rect = parent->GetComponent<ui::RectTransform>();
    // For a 960x540 parent, a start of (240, 135) becomes (-240, -135); without a rect nothing is
    // subtracted.
    const ui::Vector2 half = rect ? rect->GetSize() * 0.5f : ui::Vector2{};
    tween::TweenPtr flight = flyCurrencyTween->BuildCrystalsFly(parent, start - half, endPos ? endPos : m_StopPoint.Get());
    // Stored only after the checks above, so a dropped request cannot replace the callback of the
    // flight still in the air.
    flyCurrencyTween->OnLanded = std::move(landed);
    flight->OnComplete([flyCurrencyTween, isAutoFree] {
        // Freed before the callback runs, so a UI flight requested from inside it can reserve this
        // same animation. Without isAutoFree the reservation outlasts the flight.
        if (isAutoFree) flyCurrencyTween->IsUsed = false;
        // Taken out first: a landing may start this animation's next flight.
        if (auto landed = std::exchange(flyCurrencyTween->OnLanded, nullptr)) landed();
    });
    flight->SetTarget(parent);
    return true;
}

FlyCurrencyTween* FlyCurrencyController::GetFreeFlyCurrencyTween() {
    for (auto& fly : m_FlyCurrencyTween)
        if (!fly->IsUsed) {
            fly->IsUsed = true;
            return fly.get();
        }
    // Each animation is its own allocation, so pointers handed out earlier stay valid when the
    // vector grows.
    m_FlyCurrencyTween.push_back(std::make_unique<FlyCurrencyTween>(m_CurrencyPrefab.Get()));
    m_FlyCurrencyTween.back()->IsUsed = true;
    return m_FlyCurrencyTween.back().get();
}
