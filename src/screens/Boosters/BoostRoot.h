#pragma once
// The row of running-booster icons on the main screen, one icon per multiplier value, the
// largest on the left with a glow. A tap on the row opens or closes the boosters window.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/IBoosterScreens.h"

namespace UI::MainScreen {

class BoostItem final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> image;
    engine::Ref<ui::Text> valueText;
    engine::Ref<ui::Canvas> canvas;

    std::function<void(BoostItem*)> ReturnInPool;
    BoosterConfigPtr boosterConfig;

    const BoosterConfigPtr& BoosterConfig() const { return boosterConfig; }
    void InitBooster(const BoosterConfigPtr& config);
};

class BoostRoot final : public engine::Component, public IBoostRoot {
public:
    using ItemTemplate = std::function<BoostItem*(engine::GameObject* parent)>;

    // ---- set in the scene ----
    float distance = 110;  // from one icon's centre to the next, leftwards
    engine::Ref<ui::Button> eventButton;
    ItemTemplate m_ItemTemplate;
    engine::Ref<engine::GameObject> m_Flare;

    void Init() override;
    void SpawnBoost(const BoosterConfigPtr& config) override;
    void ReturnInPoolBoost(const BoosterData& data) override;
    engine::Event<>& OnClick() override { return m_OnClick; }

    // Left to right on screen is the reverse of this list.
    const std::vector<engine::Ref<BoostItem>>& Items() const { return _boostItems; }

private:
    void AddBoostView(BoostItem* item, const BoosterConfigPtr& config);
    void SortBoostViews();
    void RemoveBoostView(int id);
    void HideEventButton();
    void ShowEventButton();
    void Place(BoostItem* item, std::size_t index);

    engine::Event<> m_OnClick;
    std::vector<engine::Ref<BoostItem>> _boostItems;
    std::vector<engine::Ref<BoostItem>> m_Free;
    bool m_Initialised = false;
};

HOLLIN_CLASS(BoostRoot, .MonoController().Implements<IBoostRoot>());

}  // namespace UI::MainScreen

