#pragma once
// The weekend pass's task list on the weekend island: each task with its points, ticked once
// done. A side button of the HUD opens it while the player is on the weekend island and the
// event runs.
#include <string>
#include <vector>

#include "battlepass/Points/IWeekendTasks.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/Windows/Window.h"

class TaskConfig;

class WeekendTasksWindow final : public Window, public Hollin::Injectable {
public:
    static constexpr const char* m_NotifyType = "WeekendTasks";
    static constexpr const char* m_NotifyIcon = "weekend_tasks_button";
    static constexpr int m_MaxRows = 8;

    struct Row {
        engine::Ref<ui::Text> m_Text;
        engine::Ref<ui::Text> m_Points;
        engine::Ref<ui::Image> m_Check;
    };

    // ---- set in the scene ----
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_Title;
    std::vector<Row> m_Rows;

    // Fills the rows from the weekend tasks of the weekend mine.
    void Refresh();
    // What a task asks, as the row says it.
    static std::string Describe(const TaskConfig& task);
    // The rows' texts as shown, one per listed task.
    std::vector<std::string> Lines() const;

protected:
    void AtInit() override;
    void AtShow() override;

private:
    engine::Subscription m_Close;
    Hollin::Inject<IWeekendTasks> m_Tasks{this};
};

HOLLIN_CLASS(WeekendTasksWindow, .MonoController());
