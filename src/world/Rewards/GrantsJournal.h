#pragma once
// The game's own log of what it paid out. Each payment of a store purchase, a letter, a daily
// card, a pass level, an event reward, a wheel spin, a chest or briefcase opened or an offline
// settlement is entered here with the name of what it paid (the transaction, the letter, the
// date and card, the pass and level...), so that one thing paid twice shows as two entries of
// one name. It is a save record: it reaches the disk in the same pass as the balances it paid
// into, and a start loads both together.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/SerializedDateTime.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "data/Data.h"

class GrantEntry final : public Data {
public:
    // "store", "letter", "daily", "pass", "event", "wheel", "chest", "briefcase", "offline".
    std::string kind;
    // What was paid, unique within its kind.
    std::string key;
    // The device's local time of the payment.
    SerializedDateTime at;

    GrantEntry() { SetDefault(); }
    Data& SetDefault() override {
        kind.clear();
        key.clear();
        at = SerializedDateTime();
        return *this;
    }

    DATA_RECORD(GrantEntry, "GrantEntry", kind, key, at)
};
REGISTER_DATA_RECORD(GrantEntry);

class GrantsJournalData final : public Data {
public:
    std::vector<GrantEntry> entries;

    GrantsJournalData() { SetDefault(); }
    Data& SetDefault() override {
        entries.clear();
        return *this;
    }

    DATA_RECORD(GrantsJournalData, "GrantsJournalData", entries)
};
REGISTER_DATA_RECORD(GrantsJournalData);

class GrantsJournal final : public SoloController<GrantsJournal>, public MasterFSM::IControlEntity, public IDataController {
public:
    // The oldest entries go once the journal holds this many: years of play stay a small record.
    static constexpr std::size_t kMostEntries = 5000;

    // Enters a payment in the journal of the running game; nothing without one.
    static void Record(std::string_view kind, std::string key);

    const std::vector<GrantEntry>& Entries() const { return m_Data.entries; }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override { return m_Data.Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "GrantsJournal"; }
    std::string RecordTypeName() const override { return GrantsJournalData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;

private:
    void Add(std::string_view kind, std::string key);

    GrantsJournalData m_Data;
};

HOLLIN_CLASS(GrantsJournal, .MonoController().Implements<MasterFSM::IControlEntity, IDataController>().Stage("GameScenePhase1", 100));
