#pragma once
// The briefcase tokens held per token key: granted by rewards and the developer panel, spent
// by opening briefcases (every briefcase has its own token kind, keyed by the briefcase id).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "equipment/FragmentsBriefcaseData.h"
#include "platform/engine/Event.h"
#include "world/Rewards/FragmentsBriefcaseReward.h"

class FragmentsBriefcaseController final : public SoloController<FragmentsBriefcaseController>,
                                           public MasterFSM::IControlEntity,
                                           public IDataController {
public:
    // (token key, tokens held now), after every change and every attempt to spend.
    engine::Event<const std::string&, int> OnChangeFragmentsCount;

    FragmentsBriefcaseController();

    // Adds, raises the event, then reports the grant.
    void IncreaseFragments(const std::string& key, int count, const std::string& source);
    // Adds every reward first; then, per reward in order, raises the event and reports it.
    void IncreaseFragments(const std::vector<FragmentsBriefcaseReward>& rewards);
    // Adds and raises the event; reports nothing.
    void IncreaseFragments(const FragmentsBriefcaseReward& reward);
    // Spends when at least `count` are held; raises the event with the total after the attempt
    // either way, so listeners refresh.
    bool TryDecreaseFragments(const std::string& key, int count);
    bool CheckTryDecrease(const std::string& key, int count) const { return m_Data->CheckTryDecrease(key, count); }
    int GetFragmentsCount(const std::string& key) const { return m_Data->GetFragmentsCount(key); }

    // Developer panel: 100 tokens of each kind.
    void AddTestFragments();

    // ---- saves ----
    int LoadOrder() const override { return 1000; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "FragmentsBriefcaseController"; }
    std::string RecordTypeName() const override { return FragmentsBriefcaseData().RecordTypeName(); }
    const FragmentsBriefcaseData& Record() const { return *m_Data; }

    MasterFSM::OperationStatus PreInit() override;

private:
    void Preload() { SetInstance(this); }

    std::unique_ptr<FragmentsBriefcaseData> m_Data;
};

HOLLIN_CLASS(FragmentsBriefcaseController, .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameSceneEndPhase", 5450));
