/*
 * Holds the push token in memory with a copy in the preferences. Reading loads the stored token
 * into memory, and from then on a new token is refused.
 */
#include "services/Server/Push/MessagingDataController.h"

#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

namespace Server::Push {

std::optional<std::string> MessagingDataController::DataToken() {
    if (m_MessagingData) return m_MessagingData->m_Token;
    std::string stored = engine::PlayerPrefs::GetString(m_TokenPrefsKey);
    if (stored.empty()) {
        engine::Debug::LogError("MessagingDataController >>> Token is null");
        return std::nullopt;
    }
    m_MessagingData = MessagingData{stored};
    return stored;
}

void MessagingDataController::SetDataToken(const std::string& token) {
    // Only the token in memory blocks a new one: a stored token not yet read by DataToken is
    // overwritten.
    if (m_MessagingData) {
        engine::Debug::LogError("MessagingDataController >>> Token already exist");
        return;
    }
    m_MessagingData = MessagingData{token};
    engine::PlayerPrefs::SetString(m_TokenPrefsKey, token);
    engine::PlayerPrefs::Save();
}

}  // namespace Server::Push
