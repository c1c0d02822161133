// The journal of grants: entries in the order they were paid, the stored ones first at a
// load, the newest kept when it grows past its bound, and nothing entered without a journal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/GameObject.h"
#include "world/Rewards/GrantsJournal.h"

namespace grants_journal_tests_file {

class GrantsJournalTest : public testing_support::EngineTest {
protected:
    GrantsJournal* MakeJournal() {
        auto* journal = engine::GameObject::Create("Journal")->AddComponent<GrantsJournal>();
        journal->PreInit();
        return journal;
    }
    static std::vector<std::string> Keys(const GrantsJournal& journal) {
        std::vector<std::string> keys;
        for (const auto& entry : journal.Entries()) keys.push_back(entry.kind + " " + entry.key);
        return keys;
    }
};

TEST_F(GrantsJournalTest, AStoredJournalComesFirstAndWhatWasPaidBeforeItsLoadFollows) {
    GrantsJournal::Record("daily", "lost");  // no journal yet: nothing to enter it in
    GrantsJournal* journal = MakeJournal();
    GrantsJournal::Record("offline", "Island1 - Location1 from 2026-01-01 08:00:00.0000000");
    auto stored = std::make_unique<GrantsJournalData>();
    GrantEntry earlier;
    earlier.kind = "store";
    earlier.key = "pack 1";
    stored->entries.push_back(earlier);
    journal->Load(std::move(stored));
    GrantsJournal::Record("daily", "2026-01-01 card 1");
    EXPECT_EQ(Keys(*journal), (std::vector<std::string>{"store pack 1", "offline Island1 - Location1 from 2026-01-01 08:00:00.0000000",
                                                         "daily 2026-01-01 card 1"}));
    // What is saved reads back as it was.
    auto saved = journal->GetSave();
    nlohmann::json json;
    saved->WriteFields(json);
    GrantsJournalData again;
    again.ReadFields(json);
    ASSERT_EQ(again.entries.size(), 3u);
    EXPECT_EQ(again.entries[2].key, "2026-01-01 card 1");
    EXPECT_EQ(again.entries[2].at.Data(), journal->Entries()[2].at.Data());
}

TEST_F(GrantsJournalTest, PastItsBoundTheOldestEntriesGo) {
    GrantsJournal* journal = MakeJournal();
    journal->Load(nullptr);
    for (std::size_t i = 0; i < GrantsJournal::kMostEntries + 3; ++i) GrantsJournal::Record("pass", std::to_string(i));
    ASSERT_EQ(journal->Entries().size(), GrantsJournal::kMostEntries);
    EXPECT_EQ(journal->Entries().front().key, "3");
    EXPECT_EQ(journal->Entries().back().key, std::to_string(GrantsJournal::kMostEntries + 2));
}

}  // namespace grants_journal_tests_file
