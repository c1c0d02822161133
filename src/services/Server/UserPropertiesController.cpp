#include "services/Server/UserPropertiesController.h"

#include "core/Hollin/Beans.h"

std::map<std::string, nlohmann::json>& UserPropertiesController::GetUserProperties() {
    IUserIdController* users = m_UserIdController ? m_UserIdController.Get() : Hollin::Beans::Find<IUserIdController>();
    m_CachedProperties["player_id"] = users ? users->GetUserId() : std::string();
    return m_CachedProperties;
}
