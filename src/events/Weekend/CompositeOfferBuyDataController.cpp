#include "events/Weekend/CompositeOfferBuyDataController.h"

#include "core/DebugExtension.h"

void CompositeOfferBuyDataController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<CompositeOfferBuyData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    // A record from a broken file that lost entries is not trusted to say what was bought.
    if (record && record->m_OfferPanelConfigs.size() != CompositeOfferBuyData().m_OfferPanelConfigs.size()) {
        DebugExtension::LogError(*this, "the saved purchase list has " + std::to_string(record->m_OfferPanelConfigs.size()) +
                                            " entries, not 4: nothing counts as bought");
        record = nullptr;
    }
    m_Data = record ? std::make_shared<CompositeOfferBuyData>(*record) : std::make_shared<CompositeOfferBuyData>();
}
