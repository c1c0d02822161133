/*
 * Wraps the token record with change events and analytics. The counts live only in the record, and
 * an event carries the total read back from it after the change, not the amount added. Loading
 * swaps in a whole new record without raising events.
 */
#include "equipment/FragmentsBriefcaseController.h"

#include "core/DebugExtension.h"
#include "equipment/EquipmentAnalytics.h"

// Starts with an empty record so that m_Data is usable before Load; the other methods dereference
// it unchecked.
FragmentsBriefcaseController::FragmentsBriefcaseController() : m_Data(std::make_unique<FragmentsBriefcaseData>()) {}

void FragmentsBriefcaseController::IncreaseFragments(const std::string& key, int count, const std::string& source) {
    m_Data->IncreaseFragments(key, count);
    OnChangeFragmentsCount.Invoke(key, m_Data->GetFragmentsCount(key));
    EquipmentAnalytics::SendGetToken(key, count, source);
}

void FragmentsBriefcaseController::IncreaseFragments(const std::vector<FragmentsBriefcaseReward>& rewards) {
    // All rewards are added before the first event, so listeners see final totals: rewards of 5
    // and 10 for one key held at 0 raise two events, both saying 15.
    for (const auto& reward : rewards) m_Data->IncreaseFragments(reward.Id(), reward.Count());
    for (const auto& reward : rewards) {
        OnChangeFragmentsCount.Invoke(reward.Id(), m_Data->GetFragmentsCount(reward.Id()));
        EquipmentAnalytics::SendGetToken(reward.Id(), reward.Count(), reward.Source());
    }
}

void FragmentsBriefcaseController::IncreaseFragments(const FragmentsBriefcaseReward& reward) {
    m_Data->IncreaseFragments(reward.Id(), reward.Count());
    OnChangeFragmentsCount.Invoke(reward.Id(), m_Data->GetFragmentsCount(reward.Id()));
}

bool FragmentsBriefcaseController::TryDecreaseFragments(const std::string& key, int count) {
    const bool spent = m_Data->TryDecreaseFragments(key, count);
    OnChangeFragmentsCount.Invoke(key, m_Data->GetFragmentsCount(key));
    return spent;
}

void FragmentsBriefcaseController::AddTestFragments() {
    // Uses the overload with a source, so each key raises its own event and is reported too.
    for (const char* key : {"Zedo", "Rary", "Common"}) IncreaseFragments(key, 100, "None");
}

void FragmentsBriefcaseController::Load(std::unique_ptr<Data> data) {
    // The cast gives null both for no data and for a record of another type; both end in an empty
    // store, but only the second is logged.
    auto* record = dynamic_cast<FragmentsBriefcaseData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string(">> unexpected record ") + data->RecordTypeName() + ", an empty store is used");
    if (record) {
        // Ownership moves to m_Data, so data must let go first or both pointers would delete the
        // same record.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<FragmentsBriefcaseData>();
    }
    m_Data->Init();
}

MasterFSM::OperationStatus FragmentsBriefcaseController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}
