/*
 * Gathers what the upgrade window shows of one super manager and carries out the purchase of a
 * level. GetSettings takes a snapshot of the manager, price and wallet, and attaches callbacks
 * that lead back to Update, SendAnalytic and m_UpdateWindow. A purchase changes the manager's
 * record, not the level already copied into a snapshot, so the window needs new settings
 * afterwards. The free functions turn effect table rows into numbers and text.
 */
#include "screens/SuperManagers/UpGradeManagerSettingsConfigurator.h"

#include <cfenv>
#include <cmath>

#include <fmt/format.h>

#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "supermanagers/SuperManagersController.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace SuperManagerEffectValues {

// Gives nothing for a null table, a missing row or an empty one, so callers can tell an absent
// value from a real 0.
std::optional<float> FirstValue(const SuperManagersEffectsConfig* config, const ActiveEffectSuperManager& effect, int level, int stars) {
    if (!config) return std::nullopt;
    const auto row = config->FindValueRow(effect.IndexEffect, effect.Rarity, level, stars);
    if (!row || row->empty()) return std::nullopt;
    return row->front();
}

// Both values are read at the same level, so only the stars differ. A base of 8 and a value of 9
// give 112.5, which rounds to 112.
int StarPercentage(const UpGradeManagerSettings& settings, int stars) {
    const auto& effects = settings.SuperManagerConfig.m_ActiveEffects;
    if (effects.empty()) return 100;
    const auto* table = settings.SuperManagersEffectsConfig.get();
    const std::optional<float> base = FirstValue(table, effects.front(), settings.Level, 0);
    const std::optional<float> value = FirstValue(table, effects.front(), settings.Level, stars);
    if (!base || !value) return 100;
    const double ratio = static_cast<double>(*value) / static_cast<double>(*base) * 100.0;
    // A base of 0 gives an infinity or no number, which has no integer.
    if (!std::isfinite(ratio) || std::fabs(ratio) > 1e9) {
        engine::Debug::LogError("UpGradeManagerWindow >>> effect " + effects.front().IndexEffect + " has the base value " + fmt::format("{}", *base) +
                                " at level " + std::to_string(settings.Level) + ": its star share is shown as 100%");
        return 100;
    }
    // nearbyint follows the current rounding mode, so ties go to even only with this mode set.
    std::fesetround(FE_TONEAREST);
    return static_cast<int>(std::nearbyint(ratio));
}

// Scales by 100, rounds and scales back: 0.125 becomes 12.5, then 12, and prints as 0.12.
std::string TwoDecimals(float value) {
    std::fesetround(FE_TONEAREST);
    return fmt::format("{}", std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

}  // namespace SuperManagerEffectValues

SuperManagersController* UpGradeManagerSettingsConfigurator::Controller() { return SuperManagersController::Instance(); }

// Returns nothing without a controller or a manager for the index. Without a price, the price text
// stays empty, IsEnoughCurrency false and Update an empty function, so test it before calling. The
// callbacks capture this, so the configurator must outlive them.
std::optional<UpGradeManagerSettings> UpGradeManagerSettingsConfigurator::GetSettings(
    int index, std::shared_ptr<const SuperManagersEffectsConfig> superManagersEffectsConfig, const FragmentsCount& getFragmentsCount) {
    SuperManagersController* controller = Controller();
    if (!controller) return std::nullopt;
    auto manager = controller->GetSuperManager(index);
    if (!manager) return std::nullopt;
    const std::shared_ptr<SuperManagerData>& data = manager->Data();
    auto* gems = ContinentCurrencyController::Instance();
    std::shared_ptr<const ContinentCurrencyPrice> price = controller->GetUpdatePrice(data->Level(), data->Rarity());

    UpGradeManagerSettings settings;
    settings.SuperManagerConfig = manager->ManagerConfig();
    settings.SuperManagerData = data;
    if (price) {
        settings.PriceChange = price->Value.ToShortValue();
        if (gems) {
            settings.CurrencyTypeIcon = gems->GetIcon(price->Type);
            settings.IsEnoughCurrency = gems->CanBuy(price->Value, price->Type);
        }
        // Copied so that the callback charges the price put into these settings, even if the
        // controller would quote another by then.
        const ContinentCurrencyPrice paid = *price;
        const ManagerRarity rarity = data->Rarity();
        std::weak_ptr<SuperManagerData> weak = data;
        settings.Update = [this, paid, index, rarity, weak] {
            Update(
                [weak] {
                    if (auto record = weak.lock()) record->AddLevel();
                },
                paid, index, rarity);
        };
    }
    settings.UpdateView = [this, index] {
        if (m_UpdateWindow) m_UpdateWindow(index);
    };
    const ManagerRarity rarity = data->Rarity();
    settings.SendAnalytic = [this, index, rarity] { SendAnalytic(ContinentCurrencyPrice{ContinentCurrencyType::BlueGems, {}}, index, rarity); };
    settings.Photo = controller->GetImage(index);
    settings.ClosePhoto = controller->GetCloseImage(index);
    settings.MiniPortrait = controller->GetMiniIcon(data.get());
    settings.ActiveEffectIcon = controller->GetActiveEffectIcon(data.get());
    settings.Descriptions = controller->GetActiveEffectDescription(manager.get());
    settings.InterestingFact = TextLocalizer::Localize("supermanager_desc_" + std::to_string(index));
    settings.Level = data->Level();
    settings.Stars = std::as_const(*data).Stars();
    settings.Buy = manager->IsBuy();
    settings.PiecesNow = getFragmentsCount ? getFragmentsCount(index) : 0;
    // An owned manager with 2 stars needs entry 2 of m_PiecesToUp; the clamp makes 7 stars read
    // entry 5. One not yet owned needs the unlock count instead.
    settings.PiecesForUP = settings.Buy ? m_PiecesToUp[static_cast<std::size_t>(std::clamp(settings.Stars, 0, 5))] : SuperManagerConstant::FragmentsToUnlock;
    settings.SuperManagersEffectsConfig = std::move(superManagersEffectsConfig);
    return settings;
}

void UpGradeManagerSettingsConfigurator::Update(const std::function<void()>& update, const ContinentCurrencyPrice& continentCurrencyPrice, int index,
                                                ManagerRarity rarity) {
    auto* gems = ContinentCurrencyController::Instance();
    if (!gems) {
        engine::Debug::LogError("UpGradeManagerSettingsConfigurator >>> no gem wallets, the level is not bought");
        return;
    }
    auto refresh = [this, index] {
        if (m_UpdateWindow) m_UpdateWindow(index);
    };
    // A refused payment leaves here, before the level, the analytics or m_LevelUp are touched.
    if (!gems->TryBuy(continentCurrencyPrice.Value, continentCurrencyPrice.Type, refresh)) return;
    if (update) update();
    // Runs after the level is added, so a window that rebuilds its settings here reads the record
    // as the purchase left it.
    if (m_UpdateWindow) m_UpdateWindow(index);
    SendAnalytic(continentCurrencyPrice, index, rarity);
    if (m_LevelUp) m_LevelUp();
}

// Looks the manager up again, so level and stars are those at the time of the call, while rarity
// and price are the caller's.
void UpGradeManagerSettingsConfigurator::SendAnalytic(const ContinentCurrencyPrice& continentCurrencyPrice, int index, ManagerRarity rarity) {
    SuperManagersController* controller = Controller();
    if (!controller) return;
    auto manager = controller->GetSuperManager(index);
    if (!manager) return;
    if (!m_SuperManagerAnalytic) m_SuperManagerAnalytic.emplace();
    const SuperManagerData& data = *manager->Data();
    m_SuperManagerAnalytic->LogUpgradePaid(index, rarity, continentCurrencyPrice, data.Level(), data.Stars());
}
