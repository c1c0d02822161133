/*
 * Completes at once when the location is already open, otherwise whenever a purchase event carries
 * that same key. Without the purchase event it stays unmet.
 */
#include "tutorial/Content/Conditions/InstantCollectionCondition.h"

#include "platform/engine/Log.h"

namespace Content::Conditions {

void InstantCollectionCondition::Initialize() {
    if (m_IsOpen && m_IsOpen(_mineKey)) return ForceComplete();
    if (!m_Bought) return;
    m_LocationBought = m_Bought->Subscribe([this](LocationKey key) {
        if (key == _mineKey) ForceComplete();
    });
}

void InstantCollectionCondition::ForceComplete() {
    engine::Debug::Log("collection force completed");
    ConditionBase::ForceComplete();
}

}  // namespace Content::Conditions
