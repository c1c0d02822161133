#pragma once
// The pop-up of a finished task: its reward cells grow in, hold a moment and shrink back.
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "events/EventMine/IEventMineWindows.h"
#include "events/EventMine/TaskEventConfig.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/EventMine/TaskEventViews.h"
#include "ui/Windows/Window.h"

class GetRewardEventWindow final : public Window, public IGetRewardEventWindow {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> closeButton;
    std::vector<engine::Ref<RewardEventItem>> rewardEventItems;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::GameObject> titleTransform;
    engine::Ref<ui::CanvasGroup> canvasGroup;
    // The panel that grows and shrinks (the window's object when not set).
    engine::Ref<engine::GameObject> scalable;

    void SetWindow(const TaskEventConfig& config, bool payOut) override;
    void ShowWindow() override { Show(); }
    void CloseWindow() override {
        if (IsOpen()) Close();
    }
    const TaskEventConfig& SelectedConfig() const { return selectedConfig; }

protected:
    void AtInit() override;
    void AtClose() override;
    void OnDestroy() override;

private:
    TaskEventConfig selectedConfig;
    std::shared_ptr<tween::Sequence> m_Animation;
    engine::Subscription m_Close;
};

HOLLIN_CLASS(GetRewardEventWindow, .MonoController().Implements<IGetRewardEventWindow>());
