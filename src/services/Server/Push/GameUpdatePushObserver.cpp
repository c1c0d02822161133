/*
 * Handles two kinds of push without reading their data fields: one opens the store link, the other
 * just writes to the log.
 */
#include "services/Server/Push/GameUpdatePushObserver.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/services/IUrlOpener.h"
#include "services/Settings/LinkSettings.h"

namespace Server::Push {

void GameUpdatePushObserver::Invoke(const std::map<std::string, std::string>&) {
    const std::string link = LinkSettings::Current().storePage;
    engine::Debug::Log("Open URL " + link);
    // The opener is looked up at each push; when none is registered, the push ends with a logged
    // error.
    if (auto* opener = Hollin::Beans::Find<services::IUrlOpener>()) opener->OpenURL(link);
    else engine::Debug::LogError("GameUpdatePushObserver >>> no address opener: the store page stays closed");
}

void TestPushObserver::Invoke(const std::map<std::string, std::string>&) { engine::Debug::Log("Test server push is success"); }

}  // namespace Server::Push
