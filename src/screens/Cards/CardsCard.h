#pragma once
// One card slot of the cards window: an owned card with its picture, level bar and line
// multiplier, or a locked card under its group's cover. After a chest it also shows the
// copies gained.
#include <functional>
#include <memory>
#include <string>

#include "core/CustomEventTrigger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Cards/CardDescription.h"
#include "screens/Cards/CardsLevelProgressView.h"
#include "screens/Views/ColoredEnumsConfig.h"

class CardsCard : public engine::Component {
public:
    CardsCard() = default;
    // A copy of the scene's parts (what a pool clones); listeners and state are not copied.
    CardsCard(const CardsCard& other);
    std::shared_ptr<engine::Component> Clone() const override { return std::make_shared<CardsCard>(*this); }

    engine::Event<CardsCard*> OnClick;
    std::function<void(CardsCard*)> ReturnInPool;

    // ---- set in the scene ----
    engine::Ref<ui::Image> background;
    engine::Ref<engine::GameObject> check;
    engine::Ref<engine::GameObject> active_part;
    engine::Ref<ui::Image> passive_image;
    engine::Ref<ui::Image> character_preview;
    engine::Ref<CardsLevelProgressView> level_progress;
    engine::Ref<ui::Text> value_lbl;
    std::shared_ptr<const ColoredEnumsConfig> colors_config;
    engine::Ref<engine::GameObject> openCard;
    engine::Ref<engine::GameObject> newTextCard;
    engine::Ref<ui::Text> plusAmountCard;
    engine::Ref<ui::Text> lblLvlArrow;
    engine::Ref<engine::GameObject> arrowLvlUp;
    engine::Ref<Utility::UIElements::CustomEventTrigger> click_catcher;

    CardDescription* Desc = nullptr;
    bool IsActive = false;
    bool m_Selected = false;

    // Binds the tap, once.
    void Init();
    void SetActiveState(CardDescription& desc);
    void SetPassiveState(const std::string& sprt, CardDescription& desc);
    void SetGetCardState(const CardProgressResult& result);
    void SetNeededCard(CardsCard& neededCard);
    void SetSelected(bool selected);
    bool Selected() const { return m_Selected; }
    void SetHideCard(bool hide);
    void SetPlusAmountCard() {}
    void CatchClick() { OnClick.Invoke(this); }

    // "x1.5": the multiplier as the player reads it.
    static std::string ValueText(float value);

protected:
    void OnCloned(const engine::CloneMap& map) override;
    ui::Color RarityColor(const CardDescription& desc) const;

private:
    bool m_Bound = false;
};
