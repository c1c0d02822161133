/*
 * Keeps one collecting bank per pair of line and location in a flat list that is searched from the
 * front. The other methods find their bank through GetLineData, and the amounts are shared objects
 * that callers can hold on to.
 */
#include "production/Managers/PiggyBankEffectHandlerData.h"

#include "platform/engine/Log.h"

void PiggyBankEffectHandlerData::AddData(const LineKey& line, const LocationKey& location, std::shared_ptr<IActiveEffect> effect) {
    // Checked before the search, so a null effect leaves an existing bank untouched.
    if (!effect) {
        engine::Debug::LogError("PiggyBankEffectHandlerData >> IActiveEffect is null, at AddData");
        return;
    }
    if (auto existing = GetLineData(line, location)) {
        engine::Debug::Log("PiggyBankEffectHandlerData >> data with line " + line.ToString() + " and location " + location.ToString() +
                           " already exist");
        // Without this the search would keep finding the old bank first. Its collected amount is
        // not carried over to the new one.
        RemoveData(existing);
    }
    m_Lines.push_back(std::make_shared<PiggyBankLineData>(line, location, std::move(effect)));
}

std::shared_ptr<PiggyBankLineData> PiggyBankEffectHandlerData::GetLineData(const LineKey& line, const LocationKey& location) const {
    for (const auto& record : m_Lines)
        if (record->Location() == location && record->Line() == line) return record;
    return nullptr;
}

void PiggyBankEffectHandlerData::RemoveData(const std::shared_ptr<PiggyBankLineData>& data) {
    if (!data) {
        engine::Debug::LogError("PiggyBankEffectHandlerData >> data is null at RemoveData");
        return;
    }
    // Compares pointers, so it removes this very record, not one with an equal line and location.
    std::erase(m_Lines, data);
}

bool PiggyBankEffectHandlerData::TryAddValue(const Utility::Datas::IReadOnlyBigIntegerWrapper& cash, const LineKey& line,
                                             const LocationKey& location) {
    auto record = GetLineData(line, location);
    if (!record) return false;
    // Assigns through the reference into the shared amount instead of swapping the pointer, so
    // holders of GetValue's result see the growth: 100 plus 50 reads as 150 for them too.
    record->Data() = record->Data() + Utility::Datas::BigIntegerWrapper(cash);
    return true;
}

std::shared_ptr<Utility::Datas::BigIntegerWrapper> PiggyBankEffectHandlerData::GetValue(const LineKey& line, const LocationKey& location) const {
    auto record = GetLineData(line, location);
    return record ? record->SharedData() : nullptr;
}
