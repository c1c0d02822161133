/*
 * Collects user properties through SetJsonProperty and turns them, with the two ids, into one of
 * three request bodies in ToJson. The bodies differ in how they treat a repeated key and in what
 * they write when no property was set.
 */
#include "content/liveops/LiveOpsRequestJson.h"

namespace VexPlugins::LiveOps {

namespace {
nlohmann::json OrNull(const std::optional<std::string>& text) { return text ? nlohmann::json(*text) : nlohmann::json(nullptr); }

template <typename Pairs>
nlohmann::json ListOrNull(const std::optional<Pairs>& pairs) {
    // None gives null, while a present but empty list gives [], since the array exists before the
    // loop.
    if (!pairs) return nullptr;
    nlohmann::json list = nlohmann::json::array();
    for (const auto& pair : *pairs) list.push_back({{"key", pair.key}, {"value", pair.value}});
    return list;
}
}  // namespace

void KorvaneLiveOpsRequestJson::SetJsonProperty(const std::string& key, const std::string& value) {
    if (!m_Parameters) m_Parameters.emplace();
    m_Parameters->push_back({key, value});
}

nlohmann::json KorvaneLiveOpsRequestJson::ToJson() const {
    return {{"m_PlayerId", OrNull(m_PlayerId)}, {"m_ApsFlyerId", OrNull(m_ApsFlyerId)}, {"m_Parameters", ListOrNull(m_Parameters)}};
}

nlohmann::json LiveOpsRequestJson::ToJson() const {
    // Created as an object so that an empty map is written as {} and not as null.
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [key, value] : m_Parameters) parameters[key] = value;
    return {{"m_PlayerId", OrNull(m_PlayerId)}, {"m_ApsFlyerId", OrNull(m_ApsFlyerId)}, {"m_Parameters", parameters}};
}

void LiveOpsRequestJsonLegacy::SetJsonProperty(const std::string& key, const std::string& value) {
    if (!m_Parameters) m_Parameters.emplace();
    // Setting "a" to "1" and then to "2" leaves one entry holding "2"; the Korvane body would list
    // both.
    for (Parameter& parameter : *m_Parameters)
        if (parameter.key == key) {
            parameter.value = value;
            return;
        }
    m_Parameters->push_back({key, value});
}

nlohmann::json LiveOpsRequestJsonLegacy::ToJson() const {
    return {{"m_PlayerId", OrNull(m_PlayerId)}, {"m_ApsFlyerId", OrNull(m_ApsFlyerId)}, {"m_Parameters", ListOrNull(m_Parameters)}};
}

}  // namespace VexPlugins::LiveOps
