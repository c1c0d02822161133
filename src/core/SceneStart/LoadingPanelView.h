#pragma once
// Draws the loading panel: a full-screen canvas with a progress bar, its percent text and
// the tip under it. Refreshes itself from LoadingPanelState.
#include "core/SceneStart/LoadingPanelState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class LoadingPanelView final : public engine::Component {
public:
    // Builds the panel's canvas under the state's object and binds to it.
    static LoadingPanelView* Create(LoadingPanelState* state);

    ui::Image* Bar() const { return m_Bar; }
    ui::Text* Percent() const { return m_Percent; }
    ui::Text* Label() const { return m_Label; }

protected:
    void OnDestroy() override { m_Subscription.Reset(); }

private:
    void Refresh();
    engine::Ref<LoadingPanelState> m_State;
    engine::GameObject* m_Root = nullptr;
    ui::Image* m_Bar = nullptr;
    ui::Text* m_Percent = nullptr;
    ui::Text* m_Label = nullptr;
    engine::Subscription m_Subscription;
};
