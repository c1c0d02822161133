/*
 * Draws the card of a sealed booster and takes the payment for it; opening the box is left to
 * whoever listens to OnBuyClick. SetConfig and Start may come in either order, as both end in
 * Refresh, which draws nothing until a config is set. A buy tap runs payment, sound, event and
 * analytics in that order, and a failed payment ends it at the first step. The info tap hands the
 * same config to the odds window.
 */
#include "screens/Shop/SuperBoosterCard.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"
#include "platform/services/ISoundPlayer.h"
#include "screens/Shop/SuperBoosterInfoWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"

const char* SuperBoosterCard::AnalyticsName(int id) {
    switch (id) {
        case 1: return "SecretBoost";
        case 2: return "SuperSecretBoost";
        case 3: return "SuperSecretBoostTutor";
        default: return nullptr;
    }
}

void SuperBoosterCard::Start() {
    // A repeated Start must not add the listeners again, or one tap would run Buy twice and charge
    // twice. The listeners test their reference to the card before they use it.
    if (!m_Bound) {
        m_Bound = true;
        engine::Ref<SuperBoosterCard> self(this);
        if (ui::Button* buy = button.Get())
            buy->onClick.AddListener([self] {
                if (self) self->Buy();
            });
        if (ui::Button* info = info_button.Get())
            info->onClick.AddListener([self] {
                if (self) self->ShowInfo();
            });
    }
    Refresh();
}

void SuperBoosterCard::SetConfig(std::shared_ptr<const SuperBoosterConfig> config) {
    reward = std::move(config);
    Refresh();
}

void SuperBoosterCard::Refresh() {
    if (!reward) return;
    if (ui::Image* picture = icon.Get()) picture->sprite = reward->Icon();
    const std::vector<BoosterConfigPtr> all = reward->AllConfigs();
    if (ui::Text* value = value_text.Get()) {
        const auto byValue = [](const BoosterConfigPtr& a, const BoosterConfigPtr& b) { return static_cast<int>(a->value) < static_cast<int>(b->value); };
        std::vector<BoosterConfigPtr> known;
        // Empty entries are dropped first because byValue reads through both pointers.
        for (const BoosterConfigPtr& config : all)
            if (config) known.push_back(config);
        // With no boosters minmax_element would return the end of the list, which must not be
        // read, so the text is cleared instead.
        if (known.empty()) value->SetText({});
        else {
            const auto [low, high] = std::minmax_element(known.begin(), known.end(), byValue);
            value->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_ChanceKey), {ToString((*low)->value), ToString((*high)->value)}));
        }
    }
    if (ui::Text* price = price_text.Get()) price->SetText(std::to_string(static_cast<long long>(reward->Price())));
}

void SuperBoosterCard::Buy() {
    if (!reward) return;
    HardCurrencyController* hard = HardCurrencyController::Instance();
    if (!hard) return engine::Debug::LogError("SuperBoosterCard >> no hard currency: " + reward->BoostName() + " is not bought");
    // A failed payment opens the top-up window through the currency's shortage.
    if (!hard->TryBuy(Utility::Datas::BigIntegerWrapper(static_cast<int>(reward->Price())), "BuyingStore", reward->BoostName())) return;
    if (auto* player = Hollin::Beans::Find<services::ISoundPlayer>()) player->PlaySoudByType(services::SoundType::popup_reward);
    engine::Ref<SuperBoosterCard> self(this);
    // Listeners may give the card another config, so the id is read before they run and the
    // analytics below use only this copy.
    const int id = reward->ID();
    OnBuyClick.Invoke(this);
    // Id 2 logs the event ShopSuperSecretBoost with the parameter SuperSecretBoost set to true; an
    // id with no name logs nothing.
    if (const char* name = AnalyticsName(id))
        if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
            analytics->LogEvent(std::string("Shop") + name, {{name, true}}, services::AnalyticType::ProductAnalytics);
}

void SuperBoosterCard::ShowInfo() {
    WindowController* windows = WindowController::Instance();
    SuperBoosterInfoWindow* window = windows ? windows->GetWindow<SuperBoosterInfoWindow>() : nullptr;
    if (!window || !reward) return engine::Debug::LogError("SuperBoosterCard >> no odds window");
    window->SetConfig(reward)->Show();
}
