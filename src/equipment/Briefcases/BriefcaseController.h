#pragma once
// Opening briefcases: each costs 20 tokens of its own kind and yields one fragment reward,
// drawn by the randomizer its config names. Every kind counts its openings; the opening that
// brings the count to ten is a big one, and a "Zedo" briefcase then guarantees a Zedo super
// manager with 30 fragments. The draw is made before anything is spent, so a draw that fails
// costs nothing, and an opening is saved at once with the tokens spent, the fragments granted
// and the count, so the count towards the guarantee survives a restart.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "equipment/Briefcases/BriefcaseConfig.h"
#include "equipment/Briefcases/BriefcaseData.h"
#include "equipment/Briefcases/BriefcaseRandomizersContainer.h"
#include "equipment/SuperManagerFragmentController.h"
#include "platform/engine/Event.h"
#include "world/Rewards/SuperManagerFragmentReward.h"

// One paid opening: the briefcase, how many were opened and the results in draw order.
struct BriefcaseOpening {
    std::string m_Id;
    int m_Count = 0;
    bool m_IsBig = false;
    std::vector<SuperManagerFragmentReward> m_Results;
};

class BriefcaseController final : public SoloController<BriefcaseController>,
                                  public MasterFSM::IControlEntity,
                                  public IDataController,
                                  public IForceSaveRequester,
                                  public Hollin::Injectable {
public:
    static constexpr int m_Cost = 20;
    static constexpr int m_BigReward = 10;

    // (briefcase id, briefcases opened), for every paid opening.
    engine::Event<const std::string&, int> OnBriefcaseOpen;
    // After the results of a paid opening have been granted.
    engine::Event<const BriefcaseOpening&> OnBriefcaseResults;

    BriefcaseController();

    // Opens `count` briefcases of kind `id`. False, with nothing spent, when too few tokens
    // are held, without a config or randomizer, or when the draw finds nothing to pick.
    bool OpenBriefcase(const std::string& id, int count);
    int GetCountOpenBriefcase(const std::string& id) const { return m_Data->GetCountOpenBriefcase(id); }
    // The table read at start-up, or one given (which replaces it).
    void SetConfig(std::shared_ptr<const BriefcaseConfig> config) { m_Config = std::move(config); }
    const std::shared_ptr<const BriefcaseConfig>& Config() const { return m_Config; }
    // The last paid opening; empty before the first.
    const BriefcaseOpening& LastOpening() const { return m_LastOpening; }

    // ---- saves ----
    int LoadOrder() const override { return 5000; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "BriefcaseController"; }
    std::string RecordTypeName() const override { return BriefcaseData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

private:
    void Preload() { SetInstance(this); }

    std::unique_ptr<BriefcaseData> m_Data;
    std::shared_ptr<const BriefcaseConfig> m_Config;
    BriefcaseOpening m_LastOpening;
    engine::Event<> m_OnForceSave;
    Hollin::Inject<BriefcaseRandomizersContainer> m_Randomizers{this};
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::InjectOptional<SuperManagerFragmentController> m_Fragments{this};
};

HOLLIN_CLASS(BriefcaseController, .MonoController()
                                      .Implements<MasterFSM::IControlEntity, IDataController, IForceSaveRequester>()
                                      .Stage("GameSceneEndPhase", 5500));
