#pragma once
// The treasures window: a grid of tiles, the number of steps reached, the total income bonus
// and a bottom panel for the tile tapped. Steps reached while it was closed are presented one
// by one in its inner popup when it opens; while it is open, each new step joins that line.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Text.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Achievements/IAchievementScreens.h"
#include "screens/Achievements/AchievementInfoView.h"
#include "screens/Achievements/AchievementView.h"
#include "screens/Achievements/GetAchievementWindow.h"
#include "ui/Windows/Window.h"

class AchievementWindow final : public Window, public PlayerTask::IAchievementWindow {
public:
    using Achievement = PlayerTask::Achievement;
    using TileTemplate = std::function<AchievementView*(engine::GameObject* parent)>;

    static constexpr const char* m_RewardString = "treasure_income_1";
    static constexpr const char* m_CounterString = "treasure_head_2";
    static constexpr const char* m_AchievementsLabel = "AchievementsLabel";

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> m_Parent;  // holds the tiles
    TileTemplate m_AchievementView;
    ui::Vector2 m_TileStep{310, 360};          // from one tile's centre to the next
    int m_Columns = 3;
    engine::Ref<AchievementInfoView> m_AchievementInfoView;
    engine::Ref<ui::Text> m_CounterText;
    engine::Ref<ui::Text> m_RewardText;
    engine::Ref<GetAchievementWindow> m_GetAchievementWindow;
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<engine::GameObject> m_ClosedObject;
    engine::Ref<engine::GameObject> m_StartInfoObject;
    engine::Ref<ui::Button> m_CloseButton;

    void Init(PlayerTask::AchievementController& controller, const std::vector<std::shared_ptr<Achievement>>& achievements) override;
    bool IsActiveAndEnabled() const override { return Window::IsActiveAndEnabled(); }
    void CheckNewAchievement() override;
    void ShowNewAchievement() { CheckNewAchievement(); }
    void UpdateView(const std::string& targetId) override;
    void ShowPlain() override { Show(); }
    void ShowClosed() override;
    void ShowFirst() override;

    void OpenBottomPanel(const std::shared_ptr<Achievement>& achievement);
    // The sprite of that name; empty while the window is closed, and (logged) when there is none.
    std::string IconRequest(const std::string& name) const;
    // The tile background of a step number (level + 1): "substrate{level}".
    std::string BackRequest(int stepNumber) const { return IconRequest("substrate" + std::to_string(stepNumber - 1)); }
    void AllUpdateView();
    const std::map<std::string, engine::Ref<AchievementView>>& Views() const { return m_Views; }

protected:
    void AtInit() override;
    void AtShow() override;
    void BeforeClose() override;

private:
    void SetTiles(bool active);

    engine::Ref<PlayerTask::AchievementController> m_AchievementController;
    std::vector<std::shared_ptr<Achievement>> m_Achievements;
    // By target key, in list order.
    std::map<std::string, engine::Ref<AchievementView>> m_Views;
    std::vector<engine::Ref<AchievementView>> m_ViewsInOrder;
    engine::Ref<AchievementView> m_SelectedView;
    bool m_IsLoaded = false;
};

HOLLIN_CLASS(AchievementWindow, .MonoController().Implements<PlayerTask::IAchievementWindow>());
