/*
 * Returns the cached dictionary itself, so what a caller changes in it stays.
 */
#include "services/Server/UserPropertiesController.h"

std::map<std::string, nlohmann::json>& UserPropertiesController::GetUserProperties() {
    IUserIdController* users = m_UserIdController.Get();
    // Without an id controller the entry becomes empty text, not null.
    m_CachedProperties["player_id"] = users ? users->GetUserId() : std::string();
    return m_CachedProperties;
}
