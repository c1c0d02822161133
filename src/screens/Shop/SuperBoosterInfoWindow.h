#pragma once
// The odds of a sealed booster: one group per rank it can give, headed by the group's chance,
// listing each booster of the group with its multiplier and time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/SuperBoosterConfig.h"
#include "ui/Windows/Window.h"

class ShopChancesLine final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> label;
    engine::Ref<ui::Text> time_text;
    // Localization key with the multiplier's name and the time in hours.
    std::string localize_name = "Shop_Chances_Line";

    BoosterConfigPtr Config;
    std::function<void(ShopChancesLine*)> ReturnInPool;
    ui::RectTransform* RT() const { return GetGameObject()->GetComponent<ui::RectTransform>(); }

    void SetConfig(BoosterConfigPtr booster);
};

class ShopChancesGroup final : public engine::Component {
public:
    using LineTemplate = std::function<ShopChancesLine*(engine::GameObject* parent)>;
    using SeparatorTemplate = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // ---- set in the scene ----
    engine::Ref<ui::Text> header;
    engine::Ref<ui::RectTransform> root;
    BoosterAwesomeness awesome = BoosterAwesomeness::Poor;
    // Localization key with the group's chance in percent.
    std::string localizeName;

    BoosterAwesomeness Awesome() const { return awesome; }
    const std::vector<engine::Ref<ShopChancesLine>>& Lines() const { return lines; }
    // The shown separators between the lines.
    int Separators() const { return m_SeparatorsShown; }
    float Height() const;

    void Init(LineTemplate line, SeparatorTemplate separator);
    void SetGroup(const SuperBoosterConfig::ChanceGroup& group);

private:
    ShopChancesLine* TakeLine();
    engine::GameObject* TakeSeparator();

    LineTemplate m_LineTemplate;
    SeparatorTemplate m_SeparatorTemplate;
    std::vector<engine::Ref<ShopChancesLine>> lines;
    std::vector<engine::Ref<ShopChancesLine>> m_LinePool;
    std::vector<engine::Ref<engine::GameObject>> m_Separators;
    int m_SeparatorsShown = 0;
};

class SuperBoosterInfoWindow final : public Window {
public:
    static constexpr float kGroupSpacing = 20;

    // ---- set in the scene ----
    std::vector<engine::Ref<ShopChancesGroup>> groups;
    ShopChancesGroup::LineTemplate m_LineTemplate;
    ShopChancesGroup::SeparatorTemplate m_Separator;
    engine::Ref<ui::Button> m_CloseButton;
    // Where the first shown group's top goes; the others follow below.
    float m_Top = 0;

    std::shared_ptr<const SuperBoosterConfig> Config;

    SuperBoosterInfoWindow* SetConfig(std::shared_ptr<const SuperBoosterConfig> config);

protected:
    void AtInit() override;
};

HOLLIN_CLASS(SuperBoosterInfoWindow, .MonoController());
