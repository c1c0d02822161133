#pragma once
// Keeps the composite offer's purchase record.
#include <memory>
#include <string_view>

#include "core/Hollin/ClassInfo.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "events/Weekend/CompositeOfferBuyData.h"
#include "platform/engine/Component.h"

class CompositeOfferBuyDataController final : public engine::Component, public IDataController {
public:
    CompositeOfferBuyData& Data() { return *m_Data; }
    // A fresh record: nothing bought (a new event).
    void SetDefault() { m_Data = std::make_shared<CompositeOfferBuyData>(); }
    // The record the offer works on; it stays the same object until SetDefault.
    std::shared_ptr<CompositeOfferBuyData> Shared() { return m_Data; }

    int LoadOrder() const override { return 1000; }
    std::unique_ptr<::Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "CompositeOfferBuyDataController"; }
    std::string RecordTypeName() const override { return CompositeOfferBuyData().RecordTypeName(); }

private:
    std::shared_ptr<CompositeOfferBuyData> m_Data = std::make_shared<CompositeOfferBuyData>();
};

HOLLIN_CLASS(CompositeOfferBuyDataController, .MonoController().Implements<IDataController>());
