#pragma once
// A dictionary of user properties for analytics, made once and handed out again each time
// with "player_id" brought up to date.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "services/Server/UserIdController.h"

class UserPropertiesController final : public engine::Component, public Hollin::Injectable {
public:
    std::map<std::string, nlohmann::json>& GetUserProperties();

private:
    Hollin::Inject<IUserIdController> m_UserIdController{this};
    // The last two keys end in a blank, as the analytics side spells them.
    std::map<std::string, nlohmann::json> m_CachedProperties{{"player_id", nullptr}, {"ad_views_counter ", nullptr}, {"in_app_counter ", nullptr}};
};

HOLLIN_CLASS(UserPropertiesController, .MonoController().InContext<Hollin::GlobalContext>());
