#pragma once
// The start screen's download details under the loading bar: the running file's own progress
// on a thin slider, what is loading, how many of the batch, how much is left, the animated
// "loading" word and the build's version. All setters are static and do nothing when there is
// no panel (or no such text on it).
#include <string>

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

namespace Interfaces {

class SwitchScenePanel final : public engine::Component {
public:
    // Seconds the slider takes to reach a new value.
    static constexpr float SliderTweenSeconds = 0.25f;
    // Seconds per dot of the animated label.
    static constexpr float DotSeconds = 0.4f;

    // Builds the panel under `parent` (the loading panel's canvas).
    static SwitchScenePanel* Create(engine::GameObject* parent);
    // The stored panel, or the first one found in the loaded scenes.
    static SwitchScenePanel* instance();

    static void SetSliderValue(float value);
    // The word the label animates: it is followed by one to three dots in turn.
    static void SetAnimatedLabelText(const std::string& text);
    static void SetStatusLabelText(const std::string& text);
    static void SetBundleCountLabelText(const std::string& text);
    static void SetUnitLabelText(const std::string& text);
    static void SetVersionText(const std::string& text);

    ui::Slider* LoadingSlider() const { return m_LoadingSlider; }
    ui::Text* AnimatedLoadingLabel() const { return m_AnimatedLoadingLabel; }
    ui::Text* VersionText() const { return m_VersionText; }
    ui::Text* BundleStatusText() const { return m_BundleStatusText; }
    ui::Text* BundleQueueCountText() const { return m_BundleQueueCountText; }
    ui::Text* BundleLoadingText() const { return m_BundleLoadingText; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static void SetText(ui::Text* SwitchScenePanel::*field, const std::string& text);

    // Tests false once the panel is destroyed, so a new scene finds its own.
    static inline engine::Ref<SwitchScenePanel> m_Instance;
    ui::Slider* m_LoadingSlider = nullptr;
    ui::Text* m_AnimatedLoadingLabel = nullptr;
    ui::Text* m_VersionText = nullptr;
    ui::Text* m_BundleStatusText = nullptr;
    ui::Text* m_BundleQueueCountText = nullptr;
    ui::Text* m_BundleLoadingText = nullptr;
    std::string m_AnimatedWord;
    float m_DotTime = 0;
    tween::TweenPtr m_SliderTween;
};

}  // namespace Interfaces
