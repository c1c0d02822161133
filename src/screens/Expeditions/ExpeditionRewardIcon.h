#pragma once
// One reward slot of an expedition card or of the reward popup: a coloured back, the reward's
// picture (in colour, as a dark silhouette, or a question mark) and its amount above one.
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Expeditions/BigExpeditionConfig.h"

class ExpeditionRewardIcon final : public engine::Component {
public:
    enum class Look { Shown, Silhouette, Hidden };

    // ---- set in the scene ----
    engine::Ref<ui::Image> background;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> quastionMark;
    engine::Ref<ui::Text> amount;

    void SetRewardIcon(const ExpeditionRewards& config, const std::string& sprite, int count, Look look);
    // The popup's slot: the reward itself, always in colour.
    void SetRewardPopap(const ExpeditionRewards* config, const std::string& sprite, int count);
    // Halves the slot's strength on the card of the running expedition.
    void Dim(bool backOnly);
};
