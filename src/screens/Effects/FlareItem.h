#pragma once
// A light streak that sweeps over its parent's shape now and then: every few seconds it
// decides whether the button it sits on deserves a sweep (an upgrade button only while it
// shows an arrow, a wheel sector only when marked), and never while its blocker is shown.
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

// A shape the streak runs down rather than across (a wheel's milestone sector), and only while
// the shape asks for it; the streak then keeps the shape's slices.
class IVerticalFlareHost {
public:
    virtual ~IVerticalFlareHost() = default;
    virtual bool NeedFlare() const = 0;
};

class FlareItem final : public engine::Component {
public:
    ENGINE_CLONEABLE(FlareItem)
    FlareItem() = default;
    FlareItem(const FlareItem& other)
        : engine::Component(other), flareImage(other.flareImage), distansce(other.distansce), timeDuration(other.timeDuration), blocker(other.blocker) {}

    // The longest pause between two sweep decisions, in seconds.
    static constexpr float kMaxPause = 12;
    // The shortest pause is the sweep's own time plus this.
    static constexpr float kPauseAfterSweep = 2;

    // ---- set in the scene ----
    engine::Ref<ui::Image> flareImage;
    float distansce = 200;
    float timeDuration = 0.6f;
    engine::Ref<ui::Image> blocker;

    void PlayFlare();
    void PlayFlareVertical();
    // One schedule step: sweep when the button deserves it; the next step is planned after.
    void Step();
    // Seconds until the next planned step.
    float NextPause() const { return m_NextPause; }
    int Sweeps() const { return m_Sweeps; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(flareImage);
        map.Remap(blocker);
    }

private:
    void CopyParentSprite();
    void Sweep(engine::Vector3 from, engine::Vector3 to);

    tween::TweenPtr m_Schedule;
    tween::TweenPtr m_Move;
    float m_NextPause = 0;
    int m_Sweeps = 0;
};
