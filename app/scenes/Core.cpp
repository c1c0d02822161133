#include "scenes/Core.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/SceneStart/PrivacyPopup.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "services/Settings/LinkSettings.h"
#include "core/Controllers/DontDesctroyObject.h"
#include "core/Hollin/ClassInfo.h"

namespace game::scenes {

namespace {
// The privacy policy's address, beside the other links of "Data/Settings/Links"; empty (and
// logged) when it is not there.
std::string PrivacyPolicyUrl() {
    auto text = engine::Resources::LoadText("Data/Settings/Links");
    auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (json.is_object() && json.contains("privacyPolicy") && json["privacyPolicy"].is_string()) return json["privacyPolicy"].get<std::string>();
    engine::Debug::LogError("Scenes >>> Data/Settings/Links: \"privacyPolicy\" missing or not text");
    return {};
}
}  // namespace

// What this subsystem adds to the scenes (its prefabs' classes too) and the plain beans and
// configurators the container makes, in the container's scan order. Only what is listed here
// is in the container's table.
void CoreClasses() {
    Hollin::Register<::DontDesctroyObject, ::PrivacyPopup>();
}

void CoreStartScene(engine::Scene&) {
    // The privacy terms' popup is ready on the start screen; nothing asks the player yet.
    PrivacyPopup* privacy = PrivacyPopup::Create();
    privacy->m_TermsOfUseUrl = LinkSettings::Current().termsOfUse;
    privacy->m_PrivacyPolicyUrl = PrivacyPolicyUrl();
}

}  // namespace game::scenes
