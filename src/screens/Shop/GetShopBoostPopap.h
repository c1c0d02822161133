#pragma once
// The pop-up after a booster was bought in the shop: the booster's picture and what it gives,
// "Later" to keep it in the stock, "Use" to go on to the booster's activation.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/BoosterDescription.h"
#include "ui/Windows/Window.h"

class SuperBoosterCard;

class GetShopBoostPopap final : public Window {
public:
    static constexpr const char* m_InstantKey = "reward/instant_coin";
    static constexpr const char* m_BoosterKey = "reward/booster";

    engine::Event<> onCloseWindows;

    // ---- set in the scene ----
    engine::Ref<ui::Image> m_IconBooster;
    engine::Ref<ui::Text> m_Description;
    engine::Ref<ui::Button> m_LaterButton;
    engine::Ref<ui::Button> m_UseButton;

    // The back button does not close the window while set.
    bool LockExit() const { return m_LockExit; }
    const BoosterDescriptionPtr& Booster() const { return m_BoosterDescription; }

    // Ready to show, or none (logged) without a picture or a booster.
    GetShopBoostPopap* Set(const std::string& icon, BoosterDescriptionPtr description);
    // The booster a sealed box gave, with the picture of that booster.
    GetShopBoostPopap* Set(SuperBoosterCard* card, BoosterConfigPtr config, BoosterDescriptionPtr description);
    // "reward/instant_coin" with the time for instant cash, else "reward/booster" with the
    // multiplier and the time.
    static std::string DescriptionOf(const BoosterConfig& config);

protected:
    void AtInit() override;
    void AtClose() override;

private:
    void Later();
    void Use();

    bool m_LockExit = false;
    bool m_UseAfterClose = false;
    BoosterDescriptionPtr m_BoosterDescription;
};

HOLLIN_CLASS(GetShopBoostPopap, .MonoController());
