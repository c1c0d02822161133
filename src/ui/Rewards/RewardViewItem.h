#pragma once
// One reward on a card, as windows list them (daily bonus days, pass levels, mail, offers):
// its icon, its amount in short notation ("250T") and, when the view has one, its text line.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Rewards/Views/RewardView.h"

class RewardViewItem final : public engine::Component {
public:
    ENGINE_CLONEABLE(RewardViewItem)

    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Amount;
    engine::Ref<ui::Text> m_Description;

    // A missing view leaves the card as it is (with an error); a view without an icon hides it.
    void SetRewardView(const RewardView* view);
    void SetRewardView(const RewardView& view) { SetRewardView(&view); }

    // A card of `size` canvas units under `parent`, empty until a view is set.
    static RewardViewItem* Build(engine::GameObject* parent, float size = 180);
};
