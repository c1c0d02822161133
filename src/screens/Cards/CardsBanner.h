#pragma once
// The large view of one card at the top of the cards window: its picture and worker, name,
// rarity, level bar, what it boosts and its line multiplier.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Cards/CardDescription.h"
#include "screens/Cards/CameraRoom.h"
#include "screens/Cards/CardsLevelProgressView.h"
#include "screens/Cards/HintBox.h"
#include "screens/Views/ColoredEnumsConfig.h"
#include "platform/tween/Tween.h"

struct GroupSprite {
    ProductionGroup gr = ProductionGroup::Mine;
    std::string sprt;
};

class CardsBanner final : public engine::Component {
public:
    static constexpr const char* ManagersType = "Managers_Type_";
    static constexpr const char* WalkAnimation = "Walk";

    // ---- set in the scene ----
    std::shared_ptr<const ColoredEnumsConfig> colors_config;
    engine::Ref<CardsLevelProgressView> level_progress;
    engine::Ref<ui::Image> character_view;
    engine::Ref<ui::Image> background;
    engine::Ref<ui::Text> name_lbl;
    engine::Ref<ui::Text> rarity_lbl;
    engine::Ref<HintBox> hint_box;
    engine::Ref<ui::Text> value_lbl;
    engine::Ref<engine::GameObject> bonus_block;
    engine::Ref<ui::Text> bonus_desc_lbl;
    engine::Ref<ui::Text> bonus_value_lbl;
    engine::Ref<CameraRoom> room;
    engine::Ref<ui::Image> equipment_back;
    std::vector<GroupSprite> group_sprites;

    CardDescription* Desc = nullptr;

    void SetDescription(CardDescription& desc);
    // A fresh worker of the card's figure into the room; shaft, lift and warehouse workers walk.
    void SetActor(CardDescription& desc);
    engine::GameObject* Worker() const { return character.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::GameObject> character;
    tween::TweenPtr m_Walk;
};
