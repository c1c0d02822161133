#pragma once
// The registry of progress sources: the observer of a target key, from the creator the
// container registered for it.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "progression/PlayerTasks/IPlayerTaskObserver.h"

namespace PlayerTask {

class PlayerTaskObserversController final : public Hollin::Injectable {
public:
    // Keys are matched exactly, letter case included; an unknown key is logged and gives null.
    IPlayerTaskObserver* GetObserver(const std::string& targetKey);

private:
    Hollin::InjectList<IPlayerTaskObserverCreator> m_ObserverCreators{this};
};

HOLLIN_CLASS(PlayerTaskObserversController, .Controller());

}  // namespace PlayerTask
