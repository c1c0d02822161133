#pragma once
// The cool-down makers by kind, from every maker the container holds.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/TimeService/ITimeCreator.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"

namespace Core::Ads::TimeService {

class ContainerTimeDataCreators final : public Hollin::Injectable {
public:
    // Builds the map; runs after injection (tests call it with their own makers).
    void Init();
    void Init(const std::vector<ITimeCreator*>& creators);
    // A new cool-down of that kind starting now, or null when no maker makes the kind.
    std::shared_ptr<ISimpleTime> Create(TimeType kind, const std::string& id, int seconds) const;

private:
    Hollin::InjectList<ITimeCreator> m_Creators{this};
    std::map<TimeType, ITimeCreator*> m_Map;
};

HOLLIN_CLASS(ContainerTimeDataCreators, .Controller("", "Init").Method("Init", static_cast<void (ContainerTimeDataCreators::*)()>(&ContainerTimeDataCreators::Init)));

}  // namespace Core::Ads::TimeService
