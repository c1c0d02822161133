/*
 * Reads the "MinimalVersion" value into a ForceUpdateDataInfo, then copies its contents into the
 * feature and signals the owner through GetDataCallback.
 */
#include "content/liveops/ForceUpdateData.h"

#include <limits>

namespace ForceUpdate {

std::unique_ptr<ForceUpdateDataInfo> ForceUpdateDataInfo::Read(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "ForceUpdateDataInfo (an object)";
        return nullptr;
    }
    auto info = std::make_unique<ForceUpdateDataInfo>();
    // A min_version that is not a string counts as missing and is no error; Validate then answers
    // false.
    if (auto it = value.find("min_version"); it != value.end() && it->is_string()) info->m_Version = it->get<std::string>();
    if (auto it = value.find("bundle"); it != value.end()) {
        // The range is tested as long long before narrowing to int. A null bundle leaves 0, while
        // -1, 1.5 or "12" rejects the whole object.
        if (it->is_number_integer() && it->get<long long>() >= 0 && it->get<long long>() <= std::numeric_limits<int>::max())
            info->m_Bundle = it->get<int>();
        else if (!it->is_null()) {
            error = "ForceUpdateDataInfo (\"bundle\" must be a whole number)";
            return nullptr;
        }
    }
    return info;
}

void ForceUpdateData::UpdateParameters(const VexPlugins::LiveOps::ILiveOpsParams& parameters) {
    // A cast across to the second base class; parameters of another type change nothing and do not
    // run the callback.
    const auto* info = dynamic_cast<const IForceUpdateDataInfo*>(&parameters);
    if (!info) return;
    m_Version = info->Version();
    m_Bundle = info->Bundle();
    // Must come after both fields are set, since the callback may read them straight away.
    if (GetDataCallback) GetDataCallback();
}

void ForceUpdateData::SetDefaultParameters() {
    m_Version.reset();
    m_Bundle = 0;
    // A reply without a usable minimal version is an answer too: nothing demands an update.
    if (GetDataCallback) GetDataCallback();
}

std::unique_ptr<VexPlugins::LiveOps::ILiveOpsParams> ForceUpdateData::ReadParameters(const nlohmann::json& value, std::string& error) const {
    return ForceUpdateDataInfo::Read(value, error);
}

}  // namespace ForceUpdate
