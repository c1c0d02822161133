#pragma once
// The scene controller of a line a mine location has once (the lift, the warehouse): the
// single instance, the two start-up passes, the save of one record per location and the
// line's view configs, the idle workers' tap and its cards. `Self` writes Preload and Init
// (called by the passes), Load and DataTypeName, the location switch and the levels in its
// records; `Record` is its per-location save record, `LineViewConfig` its view config type.
#include <memory>
#include <string>

#include "core/Controllers/SoloController.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "production/GlobalData.h"
#include "production/ILocationChangeReciver.h"
#include "production/Interfaces/ICardsCollection.h"
#include "production/LineWiring.h"
#include "production/LocationRecords.h"
#include "production/SingleLineController.h"

template <typename Self, typename Record, typename LineViewConfig>
class LocationLineController : public SoloController<Self>,
                               public MasterFSM::IControlEntity,
                               public IDataController,
                               public ILocationChangeReciver,
                               public SingleLineController {
public:
    using ReadOnlyAmount = Utility::Datas::IReadOnlyBigIntegerWrapper;

    // ---- start-up ----
    MasterFSM::OperationStatus PreInit() override {
        self().Preload();
        return MasterFSM::kDone;
    }
    MasterFSM::OperationStatus Initing() override {
        self().Init();
        return MasterFSM::kDone;
    }

    // ---- save ----
    int LoadOrder() const override { return 11; }
    std::unique_ptr<Data> GetSave() override { return m_GlobalData.Save(); }
    std::string RecordTypeName() const override { return LocationRecords<Record>::RecordTypeName(); }
    const GlobalData<Record>& GetGlobalData() const { return *m_GlobalData; }
    Record* LocalData() const { return m_GlobalData->ActiveData(); }

    // ---- line contract ----
    // Resources per second (or tenths of them) at a location; 0 without a manager there.
    BigIntegerWrapper GetProductivity(const LocationKey& location) override { return ProductivityAt(location, ProductivityDistance(location)); }
    BigIntegerWrapper GetProductivityTenths(const LocationKey& location) override {
        return ProductivityAt(location, ProductivityDistance(location), 10);
    }

    // ---- views ----
    // The active configuration's view config; null before one is loaded or when it is of
    // another kind.
    const LineViewConfig* ViewConfig() const {
        return m_Configs ? dynamic_cast<const LineViewConfig*>(m_Configs->ViewConfig().get()) : nullptr;
    }

protected:
    explicit LocationLineController(::LineKey key) : SingleLineController(key) {}

    // The walk of one cycle of the line's workers at a location, for its productivity.
    virtual double ProductivityDistance(const LocationKey& location) const = 0;

    // Enters the controller as the single instance, every time (a new scene's container
    // forgets it); the first time only, also reads the group's view configs as its own kind
    // and lets a tap wake the idle workers. True that first time.
    bool FirstPreload() {
        SoloController<Self>::SetInstance(&self());
        if (m_Preloaded) return false;
        m_Preloaded = true;
        LineWiring::ReadViewConfigsAs<LineViewConfig>(Group());
        LineWiring::WakeIdleWorkersOnTap(worker_click_catcher.Get(), &self());
        return true;
    }

    // A card selected or levelled up reaches `Self::ListenCardSelected(group)`, whichever
    // line's card it was.
    void SubscribeCards(ICardsCollection* cards) {
        if (!cards) return;
        m_CardSelected = cards->OnCardSelected().Subscribe([this](CharacterKey key) { self().ListenCardSelected(key.group); });
        m_CardLevelUp = cards->OnCardLevelUp().Subscribe([this](CharacterKey key) { self().ListenCardSelected(key.group); });
    }

    LocationRecords<Record> m_GlobalData;

private:
    Self& self() { return static_cast<Self&>(*this); }

    bool m_Preloaded = false;
    engine::Subscription m_CardSelected;
    engine::Subscription m_CardLevelUp;
};
