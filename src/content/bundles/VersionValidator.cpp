/*
 * Compares the running version with the one in the preferences and tells the caller whether it
 * changed and whether a connection is needed. A first run gives false and no need, a changed
 * version true and a need, an unchanged one false and a need.
 */
#include "content/bundles/VersionValidator.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

namespace Common::AssetBundles {

std::string VersionValidator::SavedVersion() {
    // The empty default stands for "never saved".
    std::string value = engine::PlayerPrefs::GetString(AppVersionKey, "");
    engine::Debug::Log("load saved_version: " + value);
    return value;
}

void VersionValidator::SetSavedVersion(const std::string& version) {
    engine::PlayerPrefs::SetString(AppVersionKey, version);
    engine::PlayerPrefs::Save();
}

bool VersionValidator::CheckVersionChange(bool& mustHaveInternet) {
    mustHaveInternet = false;
    const std::string saved = SavedVersion();
    const std::string& current = engine::Application::Version();
    if (saved.empty()) {
        engine::Debug::Log("AssetBundles: Its new user");
        SetSavedVersion(current);
        return false;
    }
    engine::Debug::Log("saved: " + saved + " ApplicationHelper.Version: " + current);
    // Any difference counts, a lower version too. The saved value stays: with "1.2" saved and
    // "1.3" running, each check returns true until SetSavedVersion is called.
    if (saved != current) {
        engine::Debug::Log("AssetBundles: Its old user, but must have internet to update");
        mustHaveInternet = true;
        engine::Debug::Log("AssetBundles: Update from " + saved);
        return true;
    }
    engine::Debug::Log("currentRoom: 0");
    engine::Debug::Log("AssetBundles: its normal run for user. [Have current room in cache: False]");
    mustHaveInternet = true;
    engine::Debug::Log("AssetBundles: Its old user: True");
    return false;
}

}  // namespace Common::AssetBundles
