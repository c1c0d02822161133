#pragma once
// The fragments held per super manager: granted by briefcases, rewards, the tutorial and the
// developer tools, spent on stars and (30 of a manager not owned) on its unlock.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "equipment/SuperManagerFragmentData.h"
#include "platform/engine/Event.h"
#include "supermanagers/ISuperManagerFragments.h"
#include "world/Rewards/SuperManagerFragmentReward.h"

class SuperManagerFragmentController final : public SoloController<SuperManagerFragmentController>,
                                             public MasterFSM::IControlEntity,
                                             public IDataController,
                                             public ISuperManagerFragments {
public:
    // (super-manager id, fragments held now), after every increase.
    engine::Event<int, int> OnAddSuperManagerFragments;

    // ---- set in the scene ----
    // The super manager the developer button gives 30 fragments of.
    int m_DeveloperManagerId = 1;

    SuperManagerFragmentController();

    // Adds, raises the event, then reports the grant.
    void IncreaseFragments(int id, int count, const std::string& source);
    // Adds every reward first; then, per reward in order, reports it and raises the event with
    // the total of that moment.
    void IncreaseFragments(const std::vector<SuperManagerFragmentReward>& rewards);
    // Adds and raises the event; reports nothing.
    void IncreaseFragments(const SuperManagerFragmentReward& reward);
    // Spends when at least `count` are held; raises no event.
    bool TryDecreaseFragments(int id, int count);
    bool CheckTryDecrease(int id, int count) const { return m_Data->CheckTryDecrease(id, count); }
    int GetFragmentsCount(int id) const { return m_Data->GetFragmentsCount(id); }
    SuperManagerFragmentData& Record() { return *m_Data; }

    // Developer tools.
    void AddFragments() { IncreaseFragments(m_DeveloperManagerId, 30, "None"); }
    void AddFragmentsElementals();

    // ---- ISuperManagerFragments ----
    int GetFragments(int managerId) const override { return GetFragmentsCount(managerId); }
    bool TrySpendFragments(int managerId, int count) override { return TryDecreaseFragments(managerId, count); }

    // ---- saves ----
    int LoadOrder() const override { return 1000; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "SuperManagerFragmentController"; }
    std::string RecordTypeName() const override { return SuperManagerFragmentData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

private:
    void Preload() { SetInstance(this); }

    std::unique_ptr<SuperManagerFragmentData> m_Data;
};

HOLLIN_CLASS(SuperManagerFragmentController, .MonoController()
                                                 .Implements<MasterFSM::IControlEntity, IDataController, ISuperManagerFragments>()
                                                 .Stage("GameSceneEndPhase", 5460));
