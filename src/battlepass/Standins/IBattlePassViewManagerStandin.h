/*
 * Turns the view calls of a pass into log lines or ignores them, so the pass cycle can run without
 * a screen. It holds no state, so no call depends on an earlier one.
 */
#pragma once
// Stands in for the pass view manager and its windows until the pass screens are built; they
// replace it. It only logs what the windows would show; skins load at once.
#include "battlepass/Engine/IBattlePassViewManager.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Log.h"

class IBattlePassViewManagerStandin final : public IBattlePassViewManager {
public:
    void InitBattlePass(const ::BattlePassReward& premium, const BattlePassSettings& settings, const BattlePassSettings&, BattlePassViewActions,
                        std::optional<DateTime>) override {
        // Both settings arguments arrive here, but only the level count of the first is logged;
        // the pass index is taken from the premium reward.
        Note("a run of " + premium.IndexBattlePass() + " with " + std::to_string(settings.m_LevelSettings.size()) + " levels");
    }
    void UpdateStatuses(const std::string&, const std::vector<LevelStatus>&, const std::vector<LevelStatus>&) override {}
    void NewLevel(const std::string& index) override { Note("new level of " + index); }
    void ShowBattlePassReward(const std::string& index, int indexReward) override { Note(index + " level " + std::to_string(indexReward) + " collected"); }
    void ShowPremiumBattlePassReward(const std::string& index, int indexReward) override {
        Note(index + " premium level " + std::to_string(indexReward) + " collected");
    }
    void ShowRewards(const std::string& index, const std::vector<int>& free, const std::vector<int>& premium) override {
        // Only the sizes of the two lists are logged, not the level indexes: free {1, 2} and
        // premium {1} give "2 free and 1 premium".
        Note(index + " run over: " + std::to_string(free.size()) + " free and " + std::to_string(premium.size()) + " premium levels granted");
    }
    void CloseBuyLevelWindow() override {}
    void OffBattlePass(const std::string&) override {}
    void ClearBattlePassSkin(const std::string&) override {}
    // The task is already complete, so the co_await in the state actions goes straight on. One
    // that never completed would hold up the start of the run and the granting of its rewards.
    tasks::Task<> AddBattlePassSkin(const std::string&) override { return tasks::CompletedTask(); }
    void SetStartIndex(const std::string&) override {}
    void FirstStartBattlePass(const std::string& index) override { Note(index + " started"); }
    void FirstSoonOverBattlePass(const std::string& index) override { Note(index + " is soon over"); }
    void ShowBattlePassWindow(const std::string& index) override { Note("no window for " + index); }
    void ShowBattlePassRewardOfferWindow(const std::string& index) override { Note(index + " premium granted"); }

private:
    // Gives the lines one shared prefix, by which they can be found in the log.
    static void Note(const std::string& what) { engine::Debug::Log("BattlePass view >> " + what); }
};

HOLLIN_CLASS(IBattlePassViewManagerStandin, .Controller().Implements<IBattlePassViewManager>());
