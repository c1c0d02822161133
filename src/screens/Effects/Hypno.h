#pragma once
// A texture that drifts sideways behind a card forever: a raw image whose texture window
// keeps the mask's shape and slides along x, starting over after 20 widths.
#include "platform/engine/Component.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

class Hypno final : public engine::Component {
public:
    ENGINE_CLONEABLE(Hypno)
    Hypno() = default;
    Hypno(const Hypno& other)
        : engine::Component(other), mask(other.mask), img(other.img), rotation_speed(other.rotation_speed), freq_mul(other.freq_mul) {}

    // Where the window's x starts over.
    static constexpr float kWrapAt = 20;

    // ---- set in the scene ----
    engine::Ref<ui::RectTransform> mask;
    engine::Ref<ui::RawImage> img;
    float rotation_speed = 1;
    float freq_mul = 1;

    // The window `freq_mul` wide and as tall as the mask's aspect asks.
    void FixSize();
    bool Inited() const { return inited; }
    const ui::Rect& Window() const { return rect; }

protected:
    void Start() override { m_FixAtFrameEnd = true; }
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(mask);
        map.Remap(img);
    }

private:
    void Update() override;
    // The end of the first frame: the layout has given the mask its size.
    void LateUpdate() override;

    ui::Rect rect;
    bool inited = false;
    bool m_FixAtFrameEnd = false;
};
