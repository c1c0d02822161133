#pragma once
// A twinkling star: it grows, fades in and turns a quarter of a right angle, shrinks and fades
// out, rests, and starts again from where it turned to.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/ui/Image.h"

class StarAnimation final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Vector3 m_DoScale{1, 1, 1};
    float m_TimeShowed = 1;
    engine::Ref<ui::Image> m_Image;
    float m_Interval = 1.5f;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Running = false; }
    void Update() override;

private:
    bool m_Running = false;
    float m_Time = 0;
    float m_StartRotation = 0;
};
