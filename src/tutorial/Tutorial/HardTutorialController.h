#pragma once
// Owns the tutorial blocks under its object: loads and saves their progress, binds the blocks
// that run once per mine location to the current one, and holds back the sub-blocks of a
// block while it runs. A block that finishes or moves on to its sub-blocks asks for a
// milestone save, which never takes the throttled forced-save slot that a prestige or a
// purchase needs; the rest of a block's progress goes with the periodic and exit saves.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "tutorial/Tutorial/ITutorialArrowClickPool.h"
#include "tutorial/Tutorial/TutorialData.h"
#include "world/Locations/ICurrentLocation.h"

namespace Tutorial {
class ITutorialArrowClickPool;
class TutorialBlock;
}  // namespace Tutorial

namespace Core::Tutorial {

class HardTutorialController final : public engine::Component,
                                     public IDataController,
                                     public IMilestoneSaveRequester,
                                     public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    using TutorialBlock = ::Tutorial::TutorialBlock;

    MasterFSM::OperationStatus PostInit() override;

    int LoadOrder() const override { return 0; }
    std::unique_ptr<Data> GetSave() override;
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "Core.Tutorial.HardTutorialController"; }
    std::string RecordTypeName() const override { return TutorialData().RecordTypeName(); }

    void Init();
    bool IsTutorComplete() const;
    bool IsTutorialBlockStarted(const std::string& name) const;
    bool IsTutorialBlockCompleted(const std::string& name) const;
    bool IsTutorialBlockCompletedAtLocation(const std::string& name, const LocationKey& key) const;
    void IsTutorReset(const std::string& name, const LocationKey& key);
    void SetActive();
    void RestartTutorial();
    void SkipTutorial();
    ::Tutorial::ITutorialArrowClickPool* GetArrowClickPool() const;

    // The block whose step runs now, first in scene order; null when none does.
    TutorialBlock* RunningBlock() const;
    // The same among the forced blocks: while one runs, the screen is the tutorial's.
    TutorialBlock* RunningForcedBlock() const;
    // The one block that shows the way now (its finger and help line; every other lesson's
    // are put away): a forced block standing at a step that shows the way goes first;
    // otherwise the soft lesson that took the finger keeps it for as long as it stands at such
    // steps, and a later one waits until it leaves them (it ends, or waits on the game with
    // nothing to show); then the first such lesson in block order takes it. None when no
    // block has anything to show.
    TutorialBlock* FingerBlock();
    const std::vector<TutorialBlock*>& Blocks() const { return m_AllTutorialBlocks; }
    const TutorialData* Record() const { return m_TutorialData.get(); }

    engine::Event<>& OnMilestoneSave() override { return m_OnMilestoneSave; }

    engine::Event<std::string> OnBlockCompleted;
    engine::Event<> OnEndTutor;

private:
    void SetBlocksData();
    void BindBlock(TutorialBlock& block);
    void InitBlocks();
    void InitBlock(TutorialBlock& block);
    bool CheckShowCount(const TutorialBlock& block) const;
    int GetShowCount(const std::string& name) const;
    void AddTutorialBlock(TutorialBlock* block);
    void OnTutorialBlockComplete(TutorialBlock* block);
    void SetTutorialBlock(TutorialBlock* block, bool completePrevious);
    void OnAfterLocationChange();
    LocationKey CurrentLocationKey() const;

    std::unique_ptr<TutorialData> m_TutorialData;
    std::vector<TutorialBlock*> m_AllTutorialBlocks;
    std::vector<TutorialBlock*> m_ActiveTutorialBlocks;
    std::map<TutorialBlock*, std::vector<engine::Subscription>> m_BlockSubscriptions;
    engine::Ref<TutorialBlock> m_FingerHolder;
    engine::Subscription m_LocationChange;
    engine::Event<> m_OnMilestoneSave;
    Hollin::Inject<::Tutorial::ITutorialArrowClickPool> m_TutorialArrowClickPool{this};
    Hollin::Inject<ICurrentLocation> m_CurrentLocation{this};
};

HOLLIN_CLASS(HardTutorialController,
             .MonoController().Implements<IDataController, IMilestoneSaveRequester, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 3600));

}  // namespace Core::Tutorial
