#pragma once
// What the piggy banks of the super managers' effects have collected, line by line. Kept in
// memory by the piggy-bank effect.
#include <memory>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "data/Data.h"
#include "production/LocationKeys.h"
#include "production/Managers/IActiveEffect.h"

class PiggyBankLineData {
public:
    PiggyBankLineData(LineKey line, LocationKey location, std::shared_ptr<IActiveEffect> effect)
        : m_Line(line), m_Location(location), m_Effect(std::move(effect)) {}

    const LineKey& Line() const { return m_Line; }
    const LocationKey& Location() const { return m_Location; }
    Utility::Datas::BigIntegerWrapper& Data() { return *m_Data; }
    const std::shared_ptr<Utility::Datas::BigIntegerWrapper>& SharedData() const { return m_Data; }
    const std::shared_ptr<IActiveEffect>& Effect() const { return m_Effect; }

private:
    LineKey m_Line;
    LocationKey m_Location;
    std::shared_ptr<Utility::Datas::BigIntegerWrapper> m_Data = std::make_shared<Utility::Datas::BigIntegerWrapper>();
    std::shared_ptr<IActiveEffect> m_Effect;
};

class PiggyBankEffectHandlerData final : public ::Data {
public:
    PiggyBankEffectHandlerData() { SetDefault(); }

    // A line's new bank, empty; an earlier one of the same line and location is replaced.
    void AddData(const LineKey& line, const LocationKey& location, std::shared_ptr<IActiveEffect> effect);
    std::shared_ptr<PiggyBankLineData> GetLineData(const LineKey& line, const LocationKey& location) const;
    void RemoveData(const std::shared_ptr<PiggyBankLineData>& data);
    // True when the line has a bank; it grows by `cash`.
    bool TryAddValue(const Utility::Datas::IReadOnlyBigIntegerWrapper& cash, const LineKey& line, const LocationKey& location);
    // The bank's own amount (it follows later additions), or null.
    std::shared_ptr<Utility::Datas::BigIntegerWrapper> GetValue(const LineKey& line, const LocationKey& location) const;
    const std::vector<std::shared_ptr<PiggyBankLineData>>& GetAllData() const { return m_Lines; }

    ::Data& SetDefault() override { return *this; }
    const char* RecordTypeName() const override { return "PiggyBankEffectHandlerData"; }
    // The banks live with their effects, which are not saved; the record writes none.
    void WriteFields(nlohmann::json& out) const override { out["m_Lines"] = nlohmann::json::array(); }
    void ReadFields(const nlohmann::json&) override {}
    std::unique_ptr<::Data> Clone() const override { return std::make_unique<PiggyBankEffectHandlerData>(*this); }

private:
    std::vector<std::shared_ptr<PiggyBankLineData>> m_Lines;
};
