#pragma once
// The game server's paths under its base address. The hosts and the delete-save segment are
// settings: the game server's host comes from the server settings, the other two are given
// (empty: that address is empty too, and nothing in the game asks for it).
#include <string>

#include "services/Server/IServerApiConstants.h"

namespace Server {

class ServerApiConstants final : public IServerApiConstants {
public:
    static constexpr const char* m_GetSave = "/data/get";
    static constexpr const char* m_SetSave = "/data/set";
    static constexpr const char* m_DeleteSavePrefix = "/data/";
    static constexpr const char* m_WatchUserDataUrl = "/mail/seen";
    static constexpr const char* m_UserDataUrl = "/mail";
    static constexpr const char* m_BugReportPath = "/api/logs/new";

    // The game server of the server settings.
    ServerApiConstants();
    ServerApiConstants(std::string gameHost, std::string supportLogHost = {}, std::string deleteSaveSegment = {});

    std::string ServerUrl() const override { return m_Url; }
    std::string GetUserSave() const override { return Under(m_GetSave); }
    std::string SetUserSave() const override { return Under(m_SetSave); }
    std::string GetDeleteSave() const override;
    std::string GetUserDataUrl() const override { return Under(m_UserDataUrl); }
    std::string GetWatchUserDataUrl() const override { return Under(m_WatchUserDataUrl); }
    std::string GetBugReport() const override;

private:
    std::string Under(const char* path) const { return m_Url.empty() ? std::string() : m_Url + path; }

    std::string m_Url;  // ends in "/api"; empty without a game server
    std::string m_SupportLogHost;
    std::string m_DeleteSaveSegment;
};

}  // namespace Server
