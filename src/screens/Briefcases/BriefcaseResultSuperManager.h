#pragma once
// One slot of the briefcase results: the fragment picture with its amount, and the card of
// the super manager it belongs to.
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Briefcases/ResultAnimationInfo.h"
#include "screens/SuperManagers/SuperManagerCards.h"

class BriefcaseResultSuperManager final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> m_Fragment;
    engine::Ref<ui::Text> m_Text;
    engine::Ref<engine::GameObject> m_FragmentCounter;
    engine::Ref<SuperManagerCardWithPieces> m_SuperManagerView;
    engine::Vector3 m_LocalPosition{}, m_LocalPositionManager{};
    // The card's full size in the layout: a slot of five results holds a smaller card than the
    // slot of one, and the card grows to it, not past it over its neighbours.
    float m_CardScale = 1;

    // Shows that result; the settings must outlive the slot's use of them.
    void Set(const ResultAnimationInfo& info);
    // Fragment shown at home and full size with its amount; the card at home, scale 0.
    void Reset();
    // Takes where the fragment and the card stand now, and the card's size, as their homes.
    void SetLocalPosition();
    float CardScale() const { return m_CardScale; }
    int ManagerId() const { return m_ManagerId; }

private:
    int m_ManagerId = -1;
};
