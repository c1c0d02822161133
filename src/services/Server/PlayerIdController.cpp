/*
 * A new id goes to the preferences before memory; an empty id in memory makes reads go back to the
 * preferences.
 */
#include "services/Server/PlayerIdController.h"

#include "platform/engine/PlayerPrefs.h"

std::string PlayerIdController::GetPlayerId() const {
    return m_PlayerId.empty() ? engine::PlayerPrefs::GetString(m_PlayerIdKey) : m_PlayerId;
}

void PlayerIdController::SetPlayerId(const std::string& value) {
    engine::PlayerPrefs::SetString(m_PlayerIdKey, value);
    engine::PlayerPrefs::Save();
    m_PlayerId = value;
}
