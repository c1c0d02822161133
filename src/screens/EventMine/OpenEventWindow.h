#pragma once
// The running event: its title and description, the task list with each task's rewards, the
// time left, and (opened from the map) the buttons to take part, buy a boost or collect now.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "events/EventMine/IEventMineWindows.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/EventMine/EventIcons.h"
#include "screens/EventMine/TaskEventViews.h"
#include "ui/Windows/Window.h"
#include "world/Locations/IMapWindow.h"

class OpenEventWindow final : public Window, public IOpenEventWindow, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> iconEvent;
    engine::Ref<ui::Image> backMain;
    engine::Ref<ui::Image> backTitle;
    engine::Ref<ui::Image> backBottonPart;
    engine::Ref<ui::Button> closeButton;
    engine::Ref<ui::Text> timeLeft;
    engine::Ref<ui::Text> titleWindow;
    engine::Ref<ui::Text> descriptionWindow;
    engine::Ref<ui::Button> eventOpenButton;
    engine::Ref<ui::Button> getRewardButton;
    engine::Ref<ui::Button> boostButton;
    engine::Ref<engine::GameObject> buttonsPart;
    engine::Ref<MainPartTaskEventPrefab> mainPart;
    engine::Ref<ParticlesOpenWindowEvent> particlesOpenWindowEvent;

    engine::Event<>& OnTakePart() override { return m_OnTakePart; }
    void SetWindow(const OpenEventWindowArgs& args) override;
    void ShowWindow() override { Show(); }
    void TakePart();
    void Boost();
    void GetReward();
    void SetTimeLeft();

protected:
    void AtInit() override;
    void AtClose() override;
    void OnDestroy() override;

private:
    void StopRefresh();

    engine::Event<> m_OnTakePart;
    DateTime endEventData;
    tween::TweenPtr m_Refresh;
    std::vector<engine::Subscription> m_Subscriptions;
    Hollin::Inject<IMapWindow> m_MapWindow{this};
};

HOLLIN_CLASS(OpenEventWindow, .MonoController().Implements<IOpenEventWindow>());
