#pragma once
// The continent button of the world map: locked with its unlock price until the continent is
// bought, then the way into the continent mines window. The price turns red while the
// island's coins can't pay it.
#include <functional>
#include <optional>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"

class ContinentButtonManager final : public engine::Component {
public:
    ui::Color m_LockedMineColor{0.5f, 0.5f, 0.5f, 1};
    ui::Color m_OpenMineColor{1, 1, 1, 1};
    ui::Color m_CannotPayColor{0.9f, 0.2f, 0.2f, 1};
    ui::Color m_CanPayColor{1, 1, 1, 1};
    engine::Ref<ui::Text> m_PriceText;
    engine::Ref<ui::Text> m_NameText;
    engine::Ref<ui::Image> m_PriceIcon;
    engine::Ref<ui::Image> m_MineIcon;
    engine::Ref<engine::GameObject> m_OpenPart;
    engine::Ref<engine::GameObject> m_LockedPart;
    engine::Ref<ui::Button> m_OpenButton;

    // `isOpen` answers whether the continent is unlocked.
    void Init(std::function<void()> onClick, std::function<bool()> isOpen, Island priceType, double price);
    void ShowButton();
    void ValidateStatusButton();
    void ValidateValuePrice(Island island);
    void CloseMapWindow() { m_Added.reset(); }
    void OnClick() {
        if (m_OnClick) m_OnClick();
        ValidateStatusButton();
    }

    // Puts the button on the map window once.
    static ContinentButtonManager* Build(engine::GameObject* mapWindow);

protected:
    void OnDestroy() override { m_Added.reset(); }

private:
    std::function<void()> m_OnClick;
    std::function<bool()> m_IsOpen;
    Island m_PriceType = Island::Island1;
    Utility::Datas::BigIntegerWrapper m_PriceToOpen;
    std::optional<engine::Subscription> m_Added;
};
