/*
 * Builds the panel's widgets in code and feeds them through static setters, so callers need no
 * pointer to the panel. Each setter goes through instance(), which keeps the found panel in a
 * shared reference until OnDestroy clears it. Text goes straight to its label, while the slider
 * value is eased by a tween that the panel holds and kills before starting another. Update runs
 * only the dots of the animated word.
 */
#include "core/SceneStart/SwitchScenePanel.h"

#include <algorithm>
#include <cmath>

#include "core/SceneStart/PanelParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Interfaces {

namespace {
ui::Text* MakeText(const char* name, engine::GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, ui::TextAlignment alignment) {
    auto* text = PanelParts::Label(name, parent, size, pos, fontSize, {}, alignment);
    text->color = {0.93f, 0.88f, 0.78f, 1};
    return text;
}
}  // namespace

// Does not store the new panel in m_Instance; the first instance() call has to find it in the
// scene.
SwitchScenePanel* SwitchScenePanel::Create(engine::GameObject* parent) {
    auto* root = PanelParts::Rect("SwitchScenePanel", parent, {1080, 1920}, {})->GetGameObject();
    auto* panel = root->AddComponent<SwitchScenePanel>();

    // A thin bar under the main one: the running file's own progress.
    auto* track = PanelParts::Rect("FileSlider", root, {840, 14}, {0, -654});
    auto* back = track->GetGameObject()->AddComponent<ui::Image>();
    back->color = {0.05f, 0.05f, 0.05f, 1};
    back->raycastTarget = false;
    // Both anchors sit on the track's left edge and span its height, so with a zero size the bar
    // starts with no width.
    auto* fill = PanelParts::Rect("Fill", track->GetGameObject(), {0, 0}, {});
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({0, 1});
    auto* fillImage = fill->GetGameObject()->AddComponent<ui::Image>();
    fillImage->color = {0.55f, 0.8f, 0.95f, 1};
    fillImage->raycastTarget = false;
    panel->m_LoadingSlider = track->GetGameObject()->AddComponent<ui::Slider>();
    panel->m_LoadingSlider->fillRect = fill;
    panel->m_LoadingSlider->interactable = false;
    panel->m_LoadingSlider->SetValueWithoutNotify(0);

    panel->m_BundleStatusText = MakeText("BundleStatus", root, {600, 50}, {-120, -530}, 30, ui::TextAlignment::Left);
    panel->m_BundleQueueCountText = MakeText("BundleCount", root, {200, 50}, {320, -530}, 30, ui::TextAlignment::Right);
    panel->m_BundleLoadingText = MakeText("BundleUnit", root, {400, 44}, {220, -690}, 28, ui::TextAlignment::Right);
    panel->m_AnimatedLoadingLabel = MakeText("AnimatedLabel", root, {400, 44}, {-220, -690}, 28, ui::TextAlignment::Left);
    panel->m_VersionText = MakeText("Version", root, {400, 40}, {320, -920}, 26, ui::TextAlignment::Right);
    return panel;
}

// A null result is not remembered as final: while no panel exists, every call searches again, so a
// panel created later is picked up.
SwitchScenePanel* SwitchScenePanel::instance() {
    if (!m_Instance) m_Instance = engine::Ref<SwitchScenePanel>(engine::Engine::Get().FindObjectOfType<SwitchScenePanel>(true));
    return m_Instance.Get();
}

// The shared reference is cleared only if it still points here, so destroying an old panel cannot
// drop a newer one.
void SwitchScenePanel::OnDestroy() {
    if (m_SliderTween) m_SliderTween->Kill();
    if (m_Instance.Get() == this) m_Instance = engine::Ref<SwitchScenePanel>();
}

void SwitchScenePanel::SetSliderValue(float value) {
    SwitchScenePanel* panel = instance();
    if (!panel || !panel->m_LoadingSlider) return;
    // The old glide has to stop before either branch below, or it would go on writing its own
    // values over the new one.
    if (panel->m_SliderTween) panel->m_SliderTween->Kill();
    ui::Slider* slider = panel->m_LoadingSlider;
    // Clamping to the slider's range comes before the comparison. With a range of 0 to 1 and the
    // bar at 0.8, a value of 0.1 jumps back at once, and 0.5 after that glides up from 0.1.
    const float target = std::clamp(value, slider->minValue, slider->maxValue);
    // A new file starts from the left at once; progress glides.
    if (target < slider->GetValue()) {
        slider->SetValueWithoutNotify(target);
        return;
    }
    // The tween can outlive the panel, so its callback holds a checked reference, not a raw
    // pointer.
    engine::Ref<SwitchScenePanel> self(panel);
    panel->m_SliderTween = tween::Tween::Float(slider->GetValue(), target, SliderTweenSeconds, [self](float v) {
                               if (self && self->m_LoadingSlider) self->m_LoadingSlider->SetValueWithoutNotify(v);
                           })->SetTarget(panel);
}

void SwitchScenePanel::SetText(ui::Text* SwitchScenePanel::*field, const std::string& text) {
    SwitchScenePanel* panel = instance();
    if (panel && panel->*field) (panel->*field)->SetText(text);
}

// Repeating the current word returns early, so frequent calls do not restart the dots. An empty
// word blanks the label and leaves Update idle.
void SwitchScenePanel::SetAnimatedLabelText(const std::string& text) {
    SwitchScenePanel* panel = instance();
    if (!panel || panel->m_AnimatedWord == text) return;
    panel->m_AnimatedWord = text;
    panel->m_DotTime = 0;
    SetText(&SwitchScenePanel::m_AnimatedLoadingLabel, text.empty() ? text : text + ".");
}
void SwitchScenePanel::SetStatusLabelText(const std::string& text) { SetText(&SwitchScenePanel::m_BundleStatusText, text); }
void SwitchScenePanel::SetBundleCountLabelText(const std::string& text) { SetText(&SwitchScenePanel::m_BundleQueueCountText, text); }
void SwitchScenePanel::SetUnitLabelText(const std::string& text) { SetText(&SwitchScenePanel::m_BundleLoadingText, text); }
void SwitchScenePanel::SetVersionText(const std::string& text) { SetText(&SwitchScenePanel::m_VersionText, text); }

void SwitchScenePanel::Update() {
    if (m_AnimatedWord.empty() || !m_AnimatedLoadingLabel) return;
    // Unscaled time keeps the dots moving at the same pace when the game's time scale changes.
    m_DotTime += static_cast<float>(engine::Time::UnscaledDeltaTime());
    // At 0.9 s, 0.9 / 0.4 = 2.25 gives three dots; at 1.3 s, 3.25 wraps to 0.25 and gives one
    // again.
    const int dots = 1 + static_cast<int>(std::fmod(m_DotTime / DotSeconds, 3.0f));
    const std::string shown = m_AnimatedWord + std::string(static_cast<std::size_t>(dots), '.');
    if (m_AnimatedLoadingLabel->GetText() != shown) m_AnimatedLoadingLabel->SetText(shown);
}

}  // namespace Interfaces
