/*
 * Indexes the injected makers by kind, so that Create is one map lookup; before Init has run, the
 * map is empty and Create returns null.
 */
#include "ads/TimeService/ContainerTimeDataCreators.h"

namespace Core::Ads::TimeService {

void ContainerTimeDataCreators::Init() { Init(m_Creators.Items()); }

void ContainerTimeDataCreators::Init(const std::vector<ITimeCreator*>& creators) {
    m_Map.clear();
    // emplace keeps the first maker of a kind and ignores later ones.
    for (ITimeCreator* creator : creators)
        if (creator) m_Map.emplace(creator->GetTimeType(), creator);
}

std::shared_ptr<ISimpleTime> ContainerTimeDataCreators::Create(TimeType kind, const std::string& id, int seconds) const {
    auto found = m_Map.find(kind);
    return found == m_Map.end() ? nullptr : found->second->CreateTime(id, seconds);
}

}  // namespace Core::Ads::TimeService
