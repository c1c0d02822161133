#pragma once
// The treasures: long-term goals of five steps each, counted by the player-task observers.
// Every step reached adds its percentage to one permanent production bonus, is announced
// (inside the treasures window while it is open, else by the top popup) and reported to
// analytics. Main thread only.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include <gmpxx.h>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/Interfaces/IAchievementController.h"
#include "production/Mines/MinesController.h"
#include "progression/Achievements/AchievementConfig.h"
#include "progression/Achievements/AchievementData.h"
#include "progression/Achievements/IAchievementScreens.h"
#include "progression/PlayerTasks/PlayerTaskObserversController.h"

namespace PlayerTask {

class IAchievementTopPopup;
class IAchievementWindow;

class AchievementController final : public SoloController<AchievementController>,
                                    public MasterFSM::IControlEntity,
                                    public IDataController,
                                    public IAchievementController,
                                    public Hollin::Injectable {
public:
    // With no step reached, the window stays closed until the first mine has this many shafts.
    static constexpr int m_MinMines = 5;
    static constexpr const char* m_Inapp = "InApp";
    static constexpr const char* m_NewAchievementString = "treasure_found";

    // Once per step reached.
    engine::Event<> OnNewLevel;

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;
    // The start-up with the given table (none: the saved treasures as they are).
    void Start(std::shared_ptr<const AchievementConfig> config);

    int LoadOrder() const override { return 50; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "AchievementController"; }
    std::string RecordTypeName() const override { return AchievementData().RecordTypeName(); }

    // The sum of the percentages of every step reached; 0 without treasures.
    float GetTotalBonus() const override;
    engine::Event<>& OnNewLevelEvent() override { return OnNewLevel; }

    // Null for a key no treasure counts.
    std::shared_ptr<Achievement> GetAchievement(const std::string& key) const;
    const AchievementData::List& Achievements() const { return m_Data->Achievements(); }
    // The oldest step reached and not yet presented in the window, taken off the queue.
    bool TryGetNewAchievement(std::shared_ptr<Achievement>& achievement);
    // Opens the treasures window; the HUD's treasures button calls it.
    void OnClick();
    // Developer cheat: every treasure to `level` with no progress, announced, not reported.
    void SetLevel(int level);
    // A progress source's callback: `amount` more of `id`.
    void UpdateInfo(const std::string& id, const mpz_class& amount);

private:
    void Preload() { SetInstance(this); }
    void Announce(const Achievement& achievement, int step);
    void RefreshTile(const std::string& id);
    int StepsReached() const;
    int ShaftsInFirstMine() const;

    std::unique_ptr<AchievementData> m_Data = std::make_unique<AchievementData>();
    std::deque<std::shared_ptr<Achievement>> m_NewAchievements;
    // The treasures' neighbours; each may be missing from a scene (logged where it matters).
    Hollin::InjectOptional<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::InjectOptional<PlayerTaskObserversController> m_Observers{this};
    Hollin::InjectOptional<IAchievementWindow> m_Window{this};
    Hollin::InjectOptional<IAchievementTopPopup> m_TopPopup{this};
    Hollin::InjectOptional<MinesController> m_Mines{this};
};

HOLLIN_CLASS(AchievementController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController, IAchievementController>().Stage("GameSceneEndPhase", 5030));

}  // namespace PlayerTask
