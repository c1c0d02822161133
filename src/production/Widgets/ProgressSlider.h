#pragma once
// A fill bar: a filled image over a group that fades the whole bar.
#include "platform/engine/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

class ProgressSlider final : public engine::Component {
public:
    ENGINE_CLONEABLE(ProgressSlider)

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Fill;
    engine::Ref<ui::CanvasGroup> m_CanvasGroup;

    void SetActive(bool active);
    void SetEnableCanvasGroup(bool value);
    void SetFull() { SetPercent(1); }
    void SetEmpty() { SetPercent(0); }
    // `percent` from 0 to 1; nothing without a fill image.
    void SetPercent(float percent);
    // Stops the fill's running tweens and fills to `percent` in `time` seconds.
    void DoPercent(float percent, float time);
    float Percent() const { return m_Fill ? m_Fill->GetFillAmount() : 0.0f; }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(m_Fill);
        map.Remap(m_CanvasGroup);
    }
};
