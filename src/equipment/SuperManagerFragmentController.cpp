/*
 * Holds the fragment counts in one record and announces grants through an event and, in most
 * overloads, analytics. The constructor and Load both leave a record in place, so the other
 * methods use it without a null check. Load replaces the record object, so a reference taken from
 * Record() must not be kept across it.
 */
#include "equipment/SuperManagerFragmentController.h"

#include "core/DebugExtension.h"
#include "equipment/EquipmentAnalytics.h"

SuperManagerFragmentController::SuperManagerFragmentController() : m_Data(std::make_unique<SuperManagerFragmentData>()) {}

void SuperManagerFragmentController::IncreaseFragments(int id, int count, const std::string& source) {
    m_Data->IncreaseFragments(id, count);
    OnAddSuperManagerFragments.Invoke(id, m_Data->GetFragmentsCount(id));
    EquipmentAnalytics::SendGetFragments(id, count, source);
}

void SuperManagerFragmentController::IncreaseFragments(const std::vector<SuperManagerFragmentReward>& rewards) {
    // Adding everything first lets listeners see the full grant from the first event on: two
    // rewards of 10 for one id, starting at 0, both announce 20.
    for (const auto& reward : rewards) m_Data->IncreaseFragments(reward.Id(), reward.Count());
    for (const auto& reward : rewards) {
        EquipmentAnalytics::SendGetFragments(reward.Id(), reward.Count(), reward.Source());
        OnAddSuperManagerFragments.Invoke(reward.Id(), m_Data->GetFragmentsCount(reward.Id()));
    }
}

void SuperManagerFragmentController::IncreaseFragments(const SuperManagerFragmentReward& reward) {
    m_Data->IncreaseFragments(reward.Id(), reward.Count());
    OnAddSuperManagerFragments.Invoke(reward.Id(), m_Data->GetFragmentsCount(reward.Id()));
}

bool SuperManagerFragmentController::TryDecreaseFragments(int id, int count) { return m_Data->TryDecreaseFragments(id, count); }

void SuperManagerFragmentController::AddFragmentsElementals() {
    for (int id : {16, 17, 18}) IncreaseFragments(id, 30, "None");
}

void SuperManagerFragmentController::Load(std::unique_ptr<Data> data) {
    // The cast of a null record is null too, so a missing save takes the empty-store path below
    // without an error being logged.
    auto* record = dynamic_cast<SuperManagerFragmentData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string(">> unexpected record ") + data->RecordTypeName() + ", an empty store is used");
    if (record) {
        // Ownership is given up before m_Data takes the same object, otherwise both pointers would
        // delete it.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<SuperManagerFragmentData>();
    }
    m_Data->Init();
}

MasterFSM::OperationStatus SuperManagerFragmentController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}
