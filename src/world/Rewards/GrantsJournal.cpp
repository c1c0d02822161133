/*
 * Appends payments to a capped list and merges that list with the saved one on load. Record
 * forwards to the running instance, which PreInit registers.
 */
#include "world/Rewards/GrantsJournal.h"

#include "core/DebugExtension.h"

void GrantsJournal::Record(std::string_view kind, std::string key) {
    if (GrantsJournal* journal = Instance()) journal->Add(kind, std::move(key));
}

void GrantsJournal::Add(std::string_view kind, std::string key) {
    GrantEntry entry;
    entry.kind = std::string(kind);
    entry.key = std::move(key);
    entry.at = SerializedDateTime::Now();
    m_Data.entries.push_back(std::move(entry));
    // Trimming from the front drops the oldest: the 5001st entry pushes out one.
    if (m_Data.entries.size() > kMostEntries)
        m_Data.entries.erase(m_Data.entries.begin(), m_Data.entries.begin() + static_cast<std::ptrdiff_t>(m_Data.entries.size() - kMostEntries));
}

void GrantsJournal::Load(std::unique_ptr<::Data> data) {
    // Null data gives a null record without an error, and the journal simply starts empty.
    auto* record = dynamic_cast<GrantsJournalData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", an empty journal used");
    // Payments entered before the record came in follow the stored ones.
    std::vector<GrantEntry> early = std::move(m_Data.entries);
    // Clears the list after the move above, which leaves its contents unspecified.
    m_Data.SetDefault();
    if (record) m_Data.entries = std::move(record->entries);
    for (auto& entry : early) m_Data.entries.push_back(std::move(entry));
}

MasterFSM::OperationStatus GrantsJournal::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}
