/*
 * Holds one record in memory, made on demand, copied out for a save and replaced on a load. The
 * purchase and offer-date setters write first and notify afterwards, so the callback reads the new
 * value.
 */
#include "ads/NoAds/NoAdsDataController.h"

#include "core/DebugExtension.h"

MasterFSM::OperationStatus NoAdsDataController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

NoAdsData& NoAdsDataController::Record() {
    if (!m_NoAdsData) m_NoAdsData = std::make_unique<NoAdsData>();
    return *m_NoAdsData;
}

std::unique_ptr<::Data> NoAdsDataController::GetSave() { return Record().Clone(); }

// Null data gives defaults silently, a record of another type gives them with an error. The old
// record is destroyed and the change callback does not run.
void NoAdsDataController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<NoAdsData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    m_NoAdsData = record ? std::make_unique<NoAdsData>(*record) : std::make_unique<NoAdsData>();
}

void NoAdsDataController::Changed() {
    if (m_CallbackOnChangeData) m_CallbackOnChangeData();
}

void NoAdsDataController::SetWasBought() {
    Record().m_WasBoughtNew = true;
    DebugExtension::Log(*this, "NoAdsDataController >>> WasBought = true");
    Changed();
}

void NoAdsDataController::SetWasBoughtOldNoAds() {
    Record().m_WasBought = true;
    DebugExtension::Log(*this, "NoAdsDataController >>> WasBought = true");
    Changed();
}

void NoAdsDataController::ResetPurchases() {
    Record().m_WasBoughtNew = false;
    DebugExtension::Log(*this, "NoAdsDataController >>> WasBought = false");
    Changed();
}

void NoAdsDataController::SetLastShowOffer(const DateTime& date) {
    Record().m_LastShowOffer = SerializedDateTime(date);
    Changed();
}

// Counts without running the change callback, so asking for a video does not refresh the modules.
void NoAdsDataController::AddShowCount() { Record().m_ShowCount += 1; }
