#pragma once
// The weekend mine's screens: the island on the world map, the task list window with its HUD
// side button on the weekend island, and the case reward window as the event shows it.
#include <memory>
#include <optional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "events/Weekend/IWeekendMineViews.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"
#include "screens/Weekend/WeekendCaseRewardWindow.h"
#include "screens/Weekend/WeekendMapLocation.h"
#include "screens/Weekend/WeekendTasksWindow.h"

// Shows the case reward window for the event.
class WeekendCaseRewardPresenter final : public engine::Component, public ICaseRewardWindow {
public:
    engine::Ref<WeekendCaseRewardWindow> m_Window;
    void ShowReward(const RewardView& view, std::shared_ptr<IReward> reward, Callback callback) override;
};

HOLLIN_CLASS(WeekendCaseRewardPresenter, .MonoController().Implements<ICaseRewardWindow>());

// The HUD's side button of the task list: there while the player is on the running weekend island.
class WeekendHud final : public engine::Component {
public:
    engine::Ref<WeekendTasksWindow> m_TasksWindow;
    void Refresh();

protected:
    // The location and the event are read every frame: both can change before the controllers
    // that announce them are up.
    void Update() override { Refresh(); }

private:
    std::optional<bool> m_Shown;
    engine::Subscription m_Clicked;
};

class WeekendScreensPrefab {
public:
    // The task list and case reward windows under the window root, the HUD hook, and the island on
    // the map's board (the map window must be built already).
    static void Build(engine::GameObject* windowsRoot, engine::GameObject* mapBoard);
    // A case box on every shaft object, by its slot.
    static void BuildCaseBoxes(const std::vector<engine::GameObject*>& shafts);
};
