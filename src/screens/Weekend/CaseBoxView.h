#pragma once
// The case box on a shaft of the weekend mine: shown while the player is on the running
// weekend island and the shaft holds an open case-box task; its task done, it goes.
#include "core/Hollin/ClassInfo.h"
#include "events/Weekend/IWeekendMineViews.h"
#include "platform/engine/Component.h"
#include "platform/ui/Renderer.h"

class CaseBoxView final : public engine::Component, public ICaseBoxView {
public:
    // ---- set in the scene ----
    int m_ShaftId = 0;
    engine::Ref<ui::SpriteRenderer> m_Sprite;

    void Disable() override;
    bool Shown() const { return m_Shown; }
    // Asks the weekend mine again whether the box belongs here.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    // The shafts stay in the scene from one location to the next, so the box looks again
    // every frame rather than only when it comes alive.
    void Update() override { Refresh(); }

private:
    void SetShown(bool shown);
    bool m_Shown = false;
};
