#pragma once
// A currency icon flying home: a copy of `dollars_icon` appears where the icon is, bursts out
// to a random point of a circle around it, then flies to the HUD counter of its kind, which
// pings when it lands. Each DoFly starts one icon; several joined in a sequence make a flock.
#include <memory>

#include "core/RandomSource.h"
#include "platform/engine/Component.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "ui/Hud/IndicatorType.h"

class CurrencyIndicator;
class CurrencyIndicators;

class TweenAnimDollarFly : public engine::Component {
public:
    static constexpr const char* m_ObjectName = "FlyDollars";
    static constexpr const char* m_SortingLayer = "UIOverlay";
    static constexpr int m_SortingOrder = 100;

    // ---- set in the scene ----
    // The flying picture and where each flight starts.
    engine::Ref<ui::Image> dollars_icon;
    float scale = 1;
    // Seconds of the burst and of the flight home.
    float start_time = 0.25f;
    float end_time = 0.6f;
    // How far the burst throws the icon, in world units.
    float start_radius = 80;
    IndicatorType _indicatorType = IndicatorType::Hard;
    // The HUD's counter row; the game screen's own when left empty.
    engine::Ref<CurrencyIndicators> indicators;

    // One flight, started; null when there is no icon to copy. Without a counter to land on
    // the icon only bursts out and is removed.
    std::shared_ptr<tween::Sequence> DoFly();
    // A point of the circle of `radius` around the origin in the screen's plane: a random
    // point of the unit sphere scaled by `radius`, its depth dropped.
    static engine::Vector3 GetRandomOnRadius(float radius);
    static engine::Vector3 GetRandomOnRadius(float radius, RandomSource& random);
    // Icons in the air now.
    int FlyingCount() const { return m_Flying; }

private:
    CurrencyIndicator* Target() const;

    int m_Flying = 0;
};
