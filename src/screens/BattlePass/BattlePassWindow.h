/*
 * Keeps the settings, statuses and rows of one pass together and offers them to the code that
 * fills and animates the window. The level roots have to be set before Init, which hands them to
 * the pools it makes. Settings come in through InitBattlePass and statuses through
 * UpdateViewStatuses; the shadow, the buy button and the level counts are derived from these
 * stored copies. The animators read the rows, the content rect and the position of the reached
 * level through the public accessors.
 */
#pragma once
// The full list of one pass: a scroll of levels, each row with its free lot, its numbered point
// on the progress line and its premium lot; a shadow over the levels not reached yet, the
// buy-level button at the next point, the premium offer buttons and the countdown. One window
// serves the three passes; the view manager fills it for the pass shown.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlepass/View/BattlePassViewParameters.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/BattlePass/BattlePassSkin.h"
#include "screens/BattlePass/BuiltPool.h"
#include "screens/BattlePass/BuyLevelComponent.h"
#include "screens/BattlePass/ButtlePassOfferButton.h"
#include "screens/BattlePass/InfoRewardCloud.h"
#include "screens/BattlePass/LotLevelView.h"
#include "screens/BattlePass/ProgressLine.h"
#include "ui/Windows/Window.h"

class BattlePassWindow final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Button> m_InfoButton;
    engine::Ref<ProgressLine> m_ProgressLine;
    // Only its upper anchor is moved: y is 1 while no level is reached and falls towards 0 as
    // levels are reached.
    engine::Ref<ui::RectTransform> m_ButtomShadow;
    // Switched off once no next level is left, and on again by a shadow update that finds one.
    engine::Ref<engine::GameObject> m_ShadowRoot;
    engine::Ref<engine::GameObject> m_Separator;
    engine::Ref<ui::RectTransform> m_Content;
    engine::Ref<ui::Text> m_TimerText;
    engine::Ref<BuyLevelComponent> m_BuyLevelComponent;
    engine::Ref<ButtlePassOfferButton> m_OfferButton;
    engine::Ref<engine::GameObject> m_LevelsRoot;
    engine::Ref<engine::GameObject> m_PremiumLevelsRoot;
    // Builds a row under the given parent. The index is the running number of the row built, not a
    // level of the current pass. The function may be empty or return null; the column then ends
    // early.
    std::function<LotLevelView*(engine::GameObject*, int index)> m_LotLevelViewPrefab;
    std::function<LotLevelView*(engine::GameObject*, int index)> m_PremiumLotLevelViewPrefab;
    engine::Ref<InfoRewardCloud> m_InfoRewardCloud;
    // The rows' height, and the room above the first and below the last row: the level area
    // runs from the content's top to its bottom.
    float m_RowHeight = 230;
    float m_ContentPadding = 40;
    // Rects sized to the rows when the levels are built (the level roots, the progress line).
    std::vector<engine::Ref<ui::RectTransform>> m_VerticalLayoutGroupsRefresh;
    // Skinned pieces.
    engine::Ref<ui::Image> m_Back;
    engine::Ref<ui::Image> m_TitleImage;
    engine::Ref<ui::Image> m_TopImage;
    engine::Ref<ui::Image> m_ScrollBack;
    engine::Ref<ui::Image> m_ScrollPattern;
    engine::Ref<ui::Image> m_Border;
    engine::Ref<ui::Image> m_BorderLine;
    engine::Ref<ui::Image> m_LeftGradient;
    engine::Ref<ui::Image> m_RightGradient;
    engine::Ref<ui::Image> m_CenterLeftGradient;
    engine::Ref<ui::Image> m_CenterRightGradient;
    engine::Ref<ui::Image> m_DarkImage;
    engine::Ref<ui::Image> m_FreeFlag;
    engine::Ref<ui::Image> m_PremiumFlag;
    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Image> m_TimerIcon;
    engine::Ref<ui::Text> m_TitleText;
    engine::Ref<ui::Text> m_TitleDescription;
    engine::Ref<ui::Text> m_FreeFlagText;
    engine::Ref<ui::Text> m_PremiumFlagText;
    engine::Ref<ui::Text> m_OfferButtonText;

    void Init(std::function<void(const std::string&)> onEnableCallback, std::function<void()> onStartCloseCallback);
    void InitBattlePass(const IBattlePassViewParameters* parameters, std::function<bool(const std::string&)> checkBuyPass);
    tasks::Task<> SetSkinConfig(const BattlePassSkin& skin);
    void UpdateViewStatuses(const BattlePassViewLevelsStatuses* statuses, const BattlePassViewLevelsStatuses* premiumStatuses, int lastReachedLevel);
    void SetTimerText(const std::string& indexBattlePass, const std::string& timeLeft);
    // Collect presses, the countdown filter and the enable callback read this value when they run,
    // so it must match the pass given to InitBattlePass.
    void SetActiveBattlePass(const std::string& index) { m_IndexActiveBattlePass = index; }
    void RefreshVerticalLayoutGroups(std::function<void()> callback = {});
    void UpdateLayout() { RefreshVerticalLayoutGroups(); }
    engine::Vector3 LastReachedPosition() const;
    float GetAnchorYAtReachedLevel(int level);
    // Moves the shadow for the given level only. The stored last reached level stays as it is, so
    // the next status update or show puts the shadow back.
    void FastSetBottomShadow(int level) { UpdateBottomShadow(level, true); }
    void ShowInfoReward(LotLevelView* lot);
    void SetBackSprite(const std::string& back, const std::string& shine, BuiltPool<LotLevelView>& pool);
    void BuyCallback() {
        if (m_BuyLevel) m_BuyLevel();
    }

    ui::RectTransform* Content() const { return m_Content.Get(); }
    // A new list on each call, in level order; empty before Init.
    std::vector<LotLevelView*> LevelLots() const { return m_LevelsPool ? m_LevelsPool->Active() : std::vector<LotLevelView*>{}; }
    std::vector<LotLevelView*> PremiumLotsPool() const { return m_PremiumLotsPool ? m_PremiumLotsPool->Active() : std::vector<LotLevelView*>{}; }
    ui::RectTransform* BottomShadow() const { return m_ButtomShadow.Get(); }
    engine::GameObject* Separator() const { return m_Separator.Get(); }
    engine::GameObject* ShadowRoot() const { return m_ShadowRoot.Get(); }
    const std::string& IndexActiveBattlePass() const { return m_IndexActiveBattlePass; }
    int LastReachedLevel() const { return m_LastReachedLevel; }

protected:
    void AtInit() override;
    void AtShow() override;
    // A temporary hide runs the same callback as the start of a close, so its receiver cannot take
    // it as proof that the window is closing.
    void AtBecomeTempHide() override {
        if (m_OnStartClose) m_OnStartClose();
    }
    // Hands over the index held at that moment, which is empty until SetActiveBattlePass has run.
    void OnEnable() override {
        if (m_OnEnableCallback) m_OnEnableCallback(m_IndexActiveBattlePass);
    }

private:
    void GeneratePass(const std::vector<BattlePassLevelViewSettings>& settings, const RewardViewSettings& rewardViewSettings, bool isShowShineLevel,
                      BuiltPool<LotLevelView>& pool, const IBattlePassViewParameters::CollectAction& collectCallback);
    void ApplyStatuses(const BattlePassViewLevelsStatuses* statuses, BuiltPool<LotLevelView>* pool);
    void UpdateBottomShadow(int lastReachedLevel, bool fast);
    std::optional<float> ShadowHeight(int lastReachedLevel) const;
    // Counts as 0 until the first statuses arrive, so until then the end test in
    // UpdateBottomShadow rests on the settings alone.
    std::size_t StatusCount() const { return m_Statuses ? m_Statuses->Statuses().size() : 0; }
    // Taken from the settings and not from the rows, so the content can be sized before any row
    // exists.
    std::size_t FreeLevelCount() const { return m_ViewSettings ? m_ViewSettings->LevelSettings().size() : 0; }

    std::unique_ptr<BuiltPool<LotLevelView>> m_LevelsPool;
    std::unique_ptr<BuiltPool<LotLevelView>> m_PremiumLotsPool;
    int m_FreeMade = 0;
    int m_PremiumMade = 0;
    std::optional<BattlePassViewSettings> m_ViewSettings;
    // A copy of the free column's statuses, from which the buy button takes its price. The premium
    // ones are passed on to the rows without being kept here.
    std::optional<BattlePassViewLevelsStatuses> m_Statuses;
    // Counted from 0, with -1 for none, so the next level is this plus one in both cases.
    int m_LastReachedLevel = -1;
    // Not owned, and null until InitBattlePass gets valid parameters.
    const IBattlePassViewParameters* m_BattlePassViewParameters = nullptr;
    std::function<void()> m_BuyLevel;
    bool m_IsBuyLevel = false;
    std::function<bool(const std::string&)> m_CheckBuyPass;
    std::function<void(const std::string&)> m_OnEnableCallback;
    std::function<void()> m_OnStartClose;
    std::string m_IndexActiveBattlePass;
    engine::Subscription m_BeginClose;
};
