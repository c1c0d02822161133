/*
 * Shows a bought booster and lets the player keep it or go on to activate it. Set validates its
 * input and returns null on failure, so a caller can tell whether there is something to show.
 * Later and Use both end in Close; Use first raises m_UseAfterClose, and AtClose acts on it once
 * this window is hidden.
 */
#include "screens/Shop/GetShopBoostPopap.h"

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/Boosters/ActiveBoostPopup.h"
#include "ui/Windows/WindowController.h"

std::string GetShopBoostPopap::DescriptionOf(const BoosterConfig& config) {
    const std::string time = TextLib::ToDaysTime(config.time, true);
    // For instant cash the time fills both arguments and config.value is not shown.
    if (config.IsInstantCash()) return CompositeFormat::Format(TextLocalizer::Localize(m_InstantKey), {time, time});
    return CompositeFormat::Format(TextLocalizer::Localize(m_BoosterKey), {ToString(config.value), time});
}

void GetShopBoostPopap::AtInit() {
    engine::Ref<GetShopBoostPopap> self(this);
    if (ui::Button* later = m_LaterButton.Get())
        later->onClick.AddListener([self] {
            if (self) self->Later();
        });
    if (ui::Button* use = m_UseButton.Get())
        use->onClick.AddListener([self] {
            if (self) self->Use();
        });
}

// The checks come before any change, so a refused call leaves the earlier picture, text and
// booster in place.
GetShopBoostPopap* GetShopBoostPopap::Set(const std::string& icon, BoosterDescriptionPtr description) {
    if (icon.empty()) {
        engine::Debug::LogError("GetShopBoostPopap >> sprite == null");
        return nullptr;
    }
    if (!description || !description->config) {
        engine::Debug::LogError("GetShopBoostPopap >> boosterDescription == null");
        return nullptr;
    }
    if (ui::Image* picture = m_IconBooster.Get()) picture->sprite = icon;
    if (ui::Text* text = m_Description.Get()) text->SetText(DescriptionOf(*description->config));
    m_BoosterDescription = std::move(description);
    m_UseAfterClose = false;
    return this;
}

// The card is only checked for null: the picture comes from config, the text and the booster to
// activate from description.
GetShopBoostPopap* GetShopBoostPopap::Set(SuperBoosterCard* card, BoosterConfigPtr config, BoosterDescriptionPtr description) {
    if (!card) {
        engine::Debug::LogError("GetShopBoostPopap >> sender == null");
        return nullptr;
    }
    if (!config) {
        engine::Debug::LogError("GetShopBoostPopap >> config == null");
        return nullptr;
    }
    return Set(config->icon, std::move(description));
}

void GetShopBoostPopap::Later() { Close(); }

void GetShopBoostPopap::Use() {
    m_UseAfterClose = true;
    Close();
}

void GetShopBoostPopap::AtClose() {
    GetGameObject()->SetActive(false);
    // Listeners run before the flag is read, so one that calls Set here clears it and no
    // activation follows.
    onCloseWindows.Invoke();
    if (!m_UseAfterClose) return;
    // Lowered before the activation pop-up opens, so a later close without Use does not activate
    // again.
    m_UseAfterClose = false;
    // The activation pop-up uses the bought booster from the stock.
    WindowController* windows = WindowController::Instance();
    auto* popup = windows ? windows->GetWindow<Core::Booster::ActiveBoostPopup>() : nullptr;
    if (!popup) return engine::Debug::LogError("GetShopBoostPopap >> no booster activation pop-up: the booster stays in the stock");
    popup->SetBooster(m_BoosterDescription);
    popup->Show();
}
