#include "content/liveops/KorvaneLiveOpsModel.h"

#include <charconv>
#include <chrono>

#include "content/liveops/ZedoLiveOpsUrlProvider.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace VexPlugins::LiveOps {

namespace {
// The server protocol names the platform in lower case.
const char* PlatformName() {
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::Android: return "android";
        case engine::RuntimePlatform::IPhonePlayer: return "iphoneplayer";
        case engine::RuntimePlatform::OSXPlayer: return "osxplayer";
        case engine::RuntimePlatform::WindowsPlayer: return "windowsplayer";
        case engine::RuntimePlatform::LinuxPlayer: return "linuxplayer";
        case engine::RuntimePlatform::WebGLPlayer: return "webglplayer";
        case engine::RuntimePlatform::tvOS: return "tvos";
        case engine::RuntimePlatform::LinuxEditor: return "linuxeditor";
    }
    return "android";
}
}  // namespace

std::string KorvaneLiveOpsModel::RequestUrl() const {
    const std::string base = Common::LiveOps::ZedoLiveOpsUrlProvider(m_Region.value_or("")).GetServerUrl();
    if (base.empty()) return {};
    return base + "/" + ProductionAppId + "/" + PlatformName() + "/" + engine::Application::Version() + "/live";
}

bool KorvaneLiveOpsModel::InfoIsOutdated() const {
    if (m_LastInfoReceiveDate == engine::WallTime::min()) return true;
    return DateTimeNow() > m_LastInfoReceiveDate + std::chrono::seconds(m_DurationOfDataObsolescence);
}

bool KorvaneLiveOpsModel::StatusValidator(const LiveOpsResponceJsonContainer& reply) {
    const std::string status = reply.StatusText();
    int value = 0;
    auto [end, ec] = std::from_chars(status.data(), status.data() + status.size(), value);
    return ec == std::errc() && end == status.data() + status.size() && value == 200 && reply.Error().empty();
}

bool KorvaneLiveOpsModel::GetLiveOpsParameters(const ILiveOpsImpl* impl, std::unique_ptr<ILiveOpsParams>& parameters) {
    if (!impl) {
        engine::Debug::LogError("LiveOps Json: Can't get liveops params! Given liveOpsImpl is NULL!");
        return false;
    }
    const std::string key = impl->ImplKey();
    const LiveOpsResponceJsonContainer& reply = m_ServerResponseDataHandler.Data();
    if (!StatusValidator(reply)) {
        const std::string status = reply.StatusText();
        if (!reply.Error().empty() || status != "0")
            engine::Debug::LogError("LiveOps Json: Can't get liveops " + key + " params with status: " + status + "; error: " + reply.Error() + ";");
        else
            engine::Debug::LogWarning("LiveOps Json: Can't get liveops " + key + " params!");
        return false;
    }
    const nlohmann::json* value = reply.Entry(key);
    if (!value) {
        engine::Debug::LogWarning("LiveOps Json: Can't get liveops params with key: " + key + ";");
        return false;
    }
    if (value->is_null()) {
        engine::Debug::LogError("LiveOps Json: Can't get liveops params!\nObject key: " + key + ";");
        return false;
    }
    std::string error;
    parameters = impl->ReadParameters(*value, error);
    if (!parameters) {
        engine::Debug::LogError("LiveOps Json: Obj " + key + " type equality: False");
        engine::Debug::LogError("LiveOps Json: Obj " + key + " type: " + std::string(value->type_name()) + ", parameterType: " + error);
        return false;
    }
    return true;
}

std::string KorvaneLiveOpsModel::CreateRequestInfoJson() const {
    // The ids are the factory's settings, which nothing fills.
    nlohmann::json body{{"m_PlayerId", nullptr}, {"m_ApsFlyerId", nullptr}, {"m_Parameters", nullptr}};
    for (const auto& [key, value] : m_Properties) {
        if (!body["m_Parameters"].is_array()) body["m_Parameters"] = nlohmann::json::array();
        body["m_Parameters"].push_back({{"key", key}, {"value", value}});
    }
    return body.dump();
}

void KorvaneLiveOpsModel::SetResponseInfoJson(LiveOpsResponceJsonContainer reply) {
    m_LastInfoReceiveDate = DateTimeNow();
    m_ServerResponseDataHandler.Save(std::move(reply));
}

}  // namespace VexPlugins::LiveOps
