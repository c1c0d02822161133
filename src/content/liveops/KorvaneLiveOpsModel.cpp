/*
 * Decides whether a live-ops reply counts, how long it stays fresh and what a feature gets out of
 * it. SetResponseInfoJson stores a reply and stamps the time that InfoIsOutdated measures from;
 * GetLiveOpsParameters reads from the same cache, checking the reply again with Accepts before
 * looking up the feature's key.
 */
#include "content/liveops/KorvaneLiveOpsModel.h"

#include <charconv>
#include <chrono>

#include "platform/engine/Log.h"

namespace VexPlugins::LiveOps {

KorvaneLiveOpsModel::KorvaneLiveOpsModel()
    : m_UrlBuilder(std::make_unique<LiveOpsUrlBuilder>()), m_DateHandler(std::make_unique<DefaultDateHandler>()),
      m_JsonFactory(std::make_unique<TestLiveOpsJsonFactory>()) {}

bool KorvaneLiveOpsModel::InfoIsOutdated() const {
    // The receive date lives in memory only, so a reply loaded from the preferences counts as
    // outdated until this run accepts one.
    if (m_LastInfoReceiveDate == engine::WallTime::min()) return true;
    // The comparison is strict: with 1800 seconds, a reply received at 12:00:00 is still fresh at
    // 12:30:00 and outdated just after.
    return DateTimeNow() > m_LastInfoReceiveDate + std::chrono::seconds(m_DurationOfDataObsolescence);
}

bool KorvaneLiveOpsModel::Accepts(const LiveOpsResponceJsonContainer& reply, const IStatusValidator& validator) {
    const std::string status = reply.StatusText();
    int value = 0;
    auto [end, ec] = std::from_chars(status.data(), status.data() + status.size(), value);
    // The whole text must be a number: "200" passes, while "200 OK" stops after three characters
    // and an empty status does not parse.
    return ec == std::errc() && end == status.data() + status.size() && validator.IsValid(value) && reply.Error().empty();
}

bool KorvaneLiveOpsModel::GetLiveOpsParameters(const ILiveOpsImpl* impl, std::unique_ptr<ILiveOpsParams>& parameters) {
    if (!impl) {
        engine::Debug::LogError("LiveOps Json: Can't get liveops params! Given liveOpsImpl is NULL!");
        return false;
    }
    const std::string key = impl->ImplKey();
    const LiveOpsResponceJsonContainer& reply = m_ServerResponseDataHandler.Data();
    if (!Accepts(reply, m_StatusValidator)) {
        const std::string status = reply.StatusText();
        // Status "0" without error text is only a warning; other refused replies are logged as
        // errors.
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
    // The caller's pointer is replaced even on failure, when it ends up null.
    parameters = impl->ReadParameters(*value, error);
    if (!parameters) {
        engine::Debug::LogError("LiveOps Json: Obj " + key + " type equality: False");
        engine::Debug::LogError("LiveOps Json: Obj " + key + " type: " + std::string(value->type_name()) + ", parameterType: " + error);
        return false;
    }
    return true;
}

bool KorvaneLiveOpsModel::SetResponseInfoJson(LiveOpsResponceJsonContainer reply, std::string* error) {
    // The date moves only after a successful save, so a refused reply does not make the old values
    // look fresh.
    if (!m_ServerResponseDataHandler.Save(std::move(reply), error)) return false;
    m_LastInfoReceiveDate = DateTimeNow();
    return true;
}

}  // namespace VexPlugins::LiveOps
