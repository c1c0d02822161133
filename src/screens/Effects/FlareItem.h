#pragma once
// A light streak that sweeps over its parent's shape now and then: every few seconds it
// decides whether the button it sits on deserves a sweep (an upgrade button only while it
// shows an arrow, a wheel sector only when marked), and never while its blocker is shown.
#include "platform/ui/Image.h"
#include "screens/Effects/FlareSweep.h"

// A shape the streak runs down rather than across (a wheel's milestone sector), and only while
// the shape asks for it; the streak then keeps the shape's slices.
class IVerticalFlareHost {
public:
    virtual ~IVerticalFlareHost() = default;
    virtual bool NeedFlare() const = 0;
};

class FlareItem final : public FlareSweep {
public:
    ENGINE_CLONEABLE(FlareItem)
    FlareItem() : FlareSweep(200) {}
    FlareItem(const FlareItem& other) : FlareSweep(other), flareImage(other.flareImage), blocker(other.blocker) {}

    // ---- set in the scene ----
    engine::Ref<ui::Image> flareImage;
    engine::Ref<ui::Image> blocker;

    void PlayFlare();
    void PlayFlareVertical();

protected:
    void Start() override;
    // Whether the button it sits on deserves a sweep now.
    void Decide() override;
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(flareImage);
        map.Remap(blocker);
    }

private:
    void CopyParentSprite();
    engine::GameObject* Streak() const { return flareImage ? flareImage->GetGameObject() : nullptr; }
};
