/*
 * While the help line is shown, finds the height at which it hides least. LateUpdate collects two
 * sets of screen rectangles: those from KeptClear add to a height's cost, those from NeverCovered
 * rule a height out. It then scores the candidate heights by covered area and remembers the choice
 * in m_Placed. Areas are compared in screen pixels while heights are layer units, so sizes and
 * offsets go through the layer's scale.
 */
#include "screens/Tutorial/TutorialHintPlacement.h"

#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Tutorial/TutorialFingerTween.h"
#include "screens/Tutorial/TutorialTapGuard.h"
#include "ui/Windows/WindowController.h"

namespace Tutorial {

namespace {
// The finger strokes this far (layer units) around its rest; the line keeps clear of all of it.
constexpr float kFingerSwing = 50;
constexpr float kStep = 10;

// Empty texts are skipped, as they have a rectangle but nothing to read; buttons count even
// without a label. Whatever ScreenRect gives no value for is left out.
void AddReadable(const engine::GameObject* root, std::vector<ui::Rect>& out) {
    if (!root || !root->ActiveInHierarchy()) return;
    for (const ui::Text* text : root->GetComponentsInChildren<ui::Text>())
        if (!text->GetText().empty())
            if (auto rect = TutorialTapGuard::ScreenRect(text->GetGameObject())) out.push_back(*rect);
    for (const ui::Button* button : root->GetComponentsInChildren<ui::Button>())
        if (auto rect = TutorialTapGuard::ScreenRect(button->GetGameObject())) out.push_back(*rect);
}

// Overlapping rectangles each count in full, so hiding a button together with its label weighs
// more than hiding the bare button.
float Covered(const ui::Rect& hint, const std::vector<ui::Rect>& clear) {
    float area = 0;
    for (const ui::Rect& rect : clear) {
        const ui::Rect common = hint.Intersect(rect);
        area += common.width * common.height;
    }
    return area;
}
}  // namespace

std::vector<ui::Rect> TutorialHintPlacement::KeptClear() const {
    std::vector<ui::Rect> clear;
    if (m_Pool)
        for (TutorialArrowClick* arrow : m_Pool->Shown()) {
            if (engine::GameObject* target = arrow->Target())
                if (auto rect = TutorialTapGuard::ScreenRect(target)) clear.push_back(*rect);
            if (arrow->m_Tweener && arrow->m_Tweener->m_Finger)
                if (auto rect = TutorialTapGuard::ScreenRect(arrow->m_Tweener->m_Finger->GetGameObject())) {
                    // Turns the swing from layer units into pixels by the finger's drawn height
                    // over its own: 75 pixels for a 150-unit finger gives 50 * 75 / 150 = 25 on
                    // each side. The floor of 1 avoids dividing by a zero height.
                    const float swing = kFingerSwing * rect->height / std::max(1.f, arrow->m_Tweener->m_Finger->GetSize().y);
                    clear.push_back({rect->x - swing, rect->y - swing, rect->width + 2 * swing, rect->height + 2 * swing});
                }
        }
    WindowController* windows = WindowController::Instance();
    Window* active = windows ? windows->ActiveWindow() : nullptr;
    // A visible window in front replaces the mine's list instead of adding to it.
    if (active && active->GetGameObject()->ActiveInHierarchy()) {
        AddReadable(active->GetGameObject(), clear);
    } else if (m_ReadOverMine) {
        for (engine::GameObject* object : m_ReadOverMine()) AddReadable(object, clear);
    }
    return clear;
}

std::vector<ui::Rect> TutorialHintPlacement::NeverCovered() const {
    std::vector<ui::Rect> never;
    if (m_NeverCover)
        for (const engine::GameObject* object : m_NeverCover())
            if (object && object->ActiveInHierarchy())
                if (auto rect = TutorialTapGuard::ScreenRect(object)) never.push_back(*rect);
    return never;
}

void TutorialHintPlacement::LateUpdate() {
    if (!m_Hint || !m_Hint->GetGameObject()->ActiveInHierarchy()) return;
    const std::optional<ui::Rect> now = TutorialTapGuard::ScreenRect(m_Hint->GetGameObject());
    engine::GameObject* layer = m_Hint->GetGameObject()->GetParent();
    if (!now || !layer) return;
    // Screen pixels per layer unit; the rectangle at full size (it shrinks and grows as its
    // text changes, about its centre).
    const ui::Vector2 scale = ui::LossyScale(layer);
    const ui::Vector2 size{m_Hint->GetSize().x * std::abs(scale.x), m_Hint->GetSize().y * std::abs(scale.y)};
    const ui::Vector2 centre = now->center();
    const float y0 = m_Hint->GetAnchoredPosition().y;
    const std::vector<ui::Rect> clear = KeptClear();
    const std::vector<ui::Rect> never = NeverCovered();
    // Shifts the present rectangle by the height difference in pixels: at scale 0.5, going from
    // -560 to -460 moves it by 50.
    auto at = [&](float y) { return ui::Rect{centre.x - size.x / 2, centre.y + (y - y0) * std::abs(scale.y) - size.y / 2, size.x, size.y}; };
    auto allowed = [&](float y) { return Covered(at(y), never) <= 0; };
    // Where it stands is kept while it is clear, so that it does not hop with the finger.
    if (m_Placed && std::abs(*m_Placed - y0) < 0.5f && allowed(y0) && Covered(at(y0), clear) <= 0) return;
    WindowController* windows = WindowController::Instance();
    const bool overWindow = windows && windows->HasActiveWindow();
    const float bottom = overWindow ? m_BottomYOverWindow : m_BottomY;
    // Starting at m_LowY with distance 0 means that an equally clear height does not displace it.
    // If m_LowY is ruled out, the largest float lets the first allowed height win.
    float best = m_LowY, bestCover = allowed(m_LowY) ? Covered(at(m_LowY), clear) : std::numeric_limits<float>::max(), bestDistance = 0;
    for (float y = bottom; y <= m_TopY; y += kStep) {
        if (!allowed(y)) continue;
        const float cover = Covered(at(y), clear), distance = std::abs(y - m_LowY);
        // Equal cover is settled by distance from m_LowY, and equal distance by scan order: with
        // m_LowY at -560, -660 is met before -460 and stays.
        if (cover < bestCover || (cover == bestCover && distance < bestDistance)) {
            best = y;
            bestCover = cover;
            bestDistance = distance;
        }
    }
    m_Hint->SetAnchoredPosition({0, best});
    // Lets the next pass notice that something else moved the line: a shift of half a unit or more
    // starts a new search.
    m_Placed = best;
}

}  // namespace Tutorial
