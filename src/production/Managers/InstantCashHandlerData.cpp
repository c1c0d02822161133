/*
 * Converts instant-cash entries to and from JSON and manages the list that holds them. Writing and
 * reading mirror each other: the entry functions handle the plain fields and pass the effect to a
 * pair of helpers that keep its concrete class. The handler and the list share each entry by
 * pointer, so a change made through a pointer from AddData is what the next save sees. Copying the
 * whole record breaks that link.
 */
#include "production/Managers/InstantCashHandlerData.h"

#include <stdexcept>
#include <string>

#include "core/Timer/RefTimer.h"
#include "platform/engine/Log.h"
#include "production/Effects/ProductionEffectTemp.h"

namespace {

// Accepts 0 up to count - 1: with a count of 2, the values 0 and 1 pass while 2 and -1 throw. A
// missing key throws too, from at().
template <typename E>
E EnumAt(const nlohmann::json& j, const char* key, int count) {
    const int value = j.at(key).get<int>();
    if (value < 0 || value >= count) throw std::out_of_range(std::string("InstantCashLineData >> ") + key + " out of range");
    return static_cast<E>(value);
}

nlohmann::json EffectToJson(const ProductionEffect& effect) {
    nlohmann::json j{{"source", static_cast<int>(effect.source)},
                     {"type", static_cast<int>(effect.type)},
                     {"influence", static_cast<int>(effect.influence)},
                     {"value", effect.value}};
    // The key is written for timed effects only, and its presence is all that tells EffectFromJson
    // which class to build.
    if (auto* timed = dynamic_cast<const ProductionEffectTemp*>(&effect)) j["timer"] = timed->timer;
    return j;
}

std::shared_ptr<ProductionEffect> EffectFromJson(const nlohmann::json& j) {
    const auto source = EnumAt<EffectSource>(j, "source", 2);
    const auto type = EnumAt<ProdParamType>(j, "type", kProdParamTypeCount);
    const auto influence = EnumAt<EffectInfluence>(j, "influence", 2);
    const double value = j.at("value").get<double>();
    if (auto it = j.find("timer"); it != j.end())
        return std::make_shared<ProductionEffectTemp>(source, type, influence, value, it->get<RefTimer>());
    return std::make_shared<ProductionEffect>(source, type, influence, value);
}

// Copies by concrete class, since copying a timed effect as its base would slice off the timer.
std::shared_ptr<ProductionEffect> CopyEffect(const std::shared_ptr<ProductionEffect>& effect) {
    if (!effect) return nullptr;
    if (auto* timed = dynamic_cast<const ProductionEffectTemp*>(effect.get())) return std::make_shared<ProductionEffectTemp>(*timed);
    return std::make_shared<ProductionEffect>(*effect);
}

}  // namespace

void to_json(nlohmann::json& j, const InstantCashLineData& value) {
    j = nlohmann::json{{"m_Line", value.m_Line},
                       {"m_Location", value.m_Location},
                       {"m_StartTime", value.m_StartTime},
                       {"m_MaxCountRewards", value.m_MaxCountRewards},
                       {"m_CountGotRewards", value.m_CountGotRewards}};
    if (value.m_Effect) j["m_Effect"] = EffectToJson(*value.m_Effect);
}

void from_json(const nlohmann::json& j, InstantCashLineData& value) {
    // Starts from defaults, so an optional key that is absent gives its default and not whatever
    // the target held before.
    value = InstantCashLineData();
    j.at("m_Line").get_to(value.m_Line);
    j.at("m_Location").get_to(value.m_Location);
    // An absent or null effect leaves the pointer empty, so users of Effect() have to expect null
    // after a load.
    if (auto it = j.find("m_Effect"); it != j.end() && !it->is_null()) value.m_Effect = EffectFromJson(*it);
    if (auto it = j.find("m_StartTime"); it != j.end()) it->get_to(value.m_StartTime);
    if (auto it = j.find("m_MaxCountRewards"); it != j.end()) it->get_to(value.m_MaxCountRewards);
    if (auto it = j.find("m_CountGotRewards"); it != j.end()) it->get_to(value.m_CountGotRewards);
}

InstantCashHandlerData::InstantCashHandlerData(const InstantCashHandlerData& other) : Data(other) { *this = other; }

InstantCashHandlerData& InstantCashHandlerData::operator=(const InstantCashHandlerData& other) {
    if (this == &other) return *this;
    // Copies are the save's own: the handler goes on changing its entries (the effects stay
    // as they were made and can be shared).
    std::vector<std::shared_ptr<InstantCashLineData>> lines;
    // Each entry is dereferenced, so the list must hold no null. The new list is complete before
    // m_Lines is touched.
    for (const auto& line : other.m_Lines) lines.push_back(std::make_shared<InstantCashLineData>(*line));
    m_Lines = std::move(lines);
    return *this;
}

std::shared_ptr<InstantCashLineData> InstantCashHandlerData::AddData(const LineKey& line, const LocationKey& location,
                                                                     std::shared_ptr<ProductionEffect> effect, DateTime start,
                                                                     int maxCountRewards) {
    if (!effect) {
        engine::Debug::LogError("InstantCashHandlerData >> ProductionEffect is null, at AddData");
        return nullptr;
    }
    if (auto existing = GetLineData(line, location)) {
        engine::Debug::Log("InstantCashHandlerData >> data with line " + line.ToString() + " and location " + location.ToString() +
                           " already exist");
        // Dropping the old entry keeps one entry per line and location. The new one counts its
        // paid rewards from 0, and a pointer still held to the old one no longer reaches the save.
        RemoveData(existing);
    }
    auto record = std::make_shared<InstantCashLineData>(line, location, CopyEffect(effect), start, maxCountRewards);
    m_Lines.push_back(record);
    return record;
}

std::shared_ptr<InstantCashLineData> InstantCashHandlerData::GetLineData(const LineKey& line, const LocationKey& location) const {
    for (const auto& record : m_Lines)
        if (record->Line() == line && record->Location() == location) return record;
    return nullptr;
}

// Matches by pointer, not by line and location: an equal copy removes nothing, and neither does an
// entry that is already gone.
void InstantCashHandlerData::RemoveData(const std::shared_ptr<InstantCashLineData>& data) { std::erase(m_Lines, data); }
