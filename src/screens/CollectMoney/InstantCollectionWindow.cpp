/*
 * Rebuilds a list of what the map's other open locations have earned and gates two rewards behind
 * a video. SetWindow is the one place where the list, the sum, the label and the button state are
 * set: the caller runs it first, a looping tween repeats it while the window is open, and
 * CollectAll runs it again after paying. Both reward buttons go through RequestVideo, which lets
 * one video run at a time and calls the reward on success.
 */
#include "screens/CollectMoney/InstantCollectionWindow.h"

#include "ads/AdsBonus/IAdsBonusViews.h"
#include "core/DebugExtension.h"
#include "core/TextLocalizer.h"
#include "platform/services/IRewardedAds.h"
#include "production/Interfaces/IAdsBonusSpeedUp.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "screens/Common/WindowClose.h"
#include "world/Locations/LocationsController.h"
#include "ads/NoAds/VideoAdsReport.h"

void InstantCollectionWindow::AtInit() {
    // The listeners keep a Ref and test it before use, so a tap or a video that ends after the
    // window is gone does nothing.
    engine::Ref<InstantCollectionWindow> self(this);
    WindowClose::OnTap(closeButton, this);
    if (speedup_all)
        speedup_all->onClick.AddListener([self] {
            if (self) self->RequestVideo("SpeedUpAllButton", [self] {
                    if (self) self->SpeedUpAll();
                });
        });
    if (collect_all)
        collect_all->onClick.AddListener([self] {
            // No video for nothing: with no other mine earning there is nothing to collect.
            if (self && self->_collectSum.Sign() <= 0) {
                DebugExtension::Log(*self.Get(), "nothing earned elsewhere to collect");
                return;
            }
            if (self) self->RequestVideo("CollectAllButton", [self] {
                    if (self) self->CollectAll();
                });
        });
    moneyIslands.clear();
}

// Taken from CollectMoneyWindow so that the two windows cannot drift apart in their multiplier.
double InstantCollectionWindow::CurrencyMul() const { return CollectMoneyWindow::CurrencyMul(m_Research.Get()); }

void InstantCollectionWindow::AtShow() {
    GetGameObject()->SetActive(true);
    // A second show without a close between would otherwise leave two refresh loops running.
    if (_recall) _recall->Kill(false);
    engine::Ref<InstantCollectionWindow> self(this);
    // Real time: the sums keep counting while a video or a pause slows the game's time.
    _recall = tween::Tween::Float(0, 1, m_RefreshSeconds, {})
                  ->SetLoops(-1)
                  ->SetEase(tween::Ease::Linear)
                  ->SetIgnoreTimeScale(true)
                  ->SetTarget(this)
                  ->OnStepComplete([self] {
                      // The tween's value goes nowhere; each finished step is just one tick of the
                      // clock.
                      if (self) self->SetWindow(self->_mapislands);
                  });
}

void InstantCollectionWindow::AtClose() {
    if (_recall) _recall->Kill(false);
    _recall.reset();
    GetGameObject()->SetActive(false);
}

InstantCollectionWindow& InstantCollectionWindow::SetWindow(const std::vector<Island>& mapislands) {
    // The refresh and CollectAll pass _mapislands itself, and assigning a vector to itself keeps
    // its content. Clearing it before the copy would empty the window at the first refresh.
    _mapislands = mapislands;
    moneyIslands.clear();
    _collectSum = BigIntegerWrapper();
    if (const LocationsController* locations = LocationsController::Instance(); locations && locations->Data()) {
        for (Island island : _mapislands)
            for (const LocationData& record : locations->Data()->datas) {
                if (record.key.island != island || !locations->IsLocationOpen(record.key) || locations->IsCurrentLocation(record.key)) continue;
                BigIntegerWrapper earned = locations->GetLocationPassiveCollected(record.key);
                // The sum must come before the push, which moves the amount out of earned.
                _collectSum += earned;
                moneyIslands.push_back({std::move(earned), record.key});
            }
    }
    if (GridMineInfo* grid = gridMineInfo.Get()) grid->Set(_mapislands);
    // The sum is kept unmultiplied and the factor is applied for display: 500 earned at a factor
    // of 2 is shown as 1000, in short form.
    if (collect_all_lbl) collect_all_lbl->SetText("+" + (_collectSum * CurrencyMul()).ToShortValue());
    // The button waits, greyed, while no other mine has earned anything (a game with one mine,
    // or the others just collected), and wakes at the refresh that finds an amount.
    if (ui::Button* button = collect_all.Get(); button && button->interactable != (_collectSum.Sign() > 0)) {
        button->interactable = _collectSum.Sign() > 0;
        button->RefreshTint();
    }
    return *this;
}

void InstantCollectionWindow::RequestVideo(const std::string& button, std::function<void()> onReward) {
    if (m_AdShowing) return;
    services::IRewardedAds* ads = m_RewardedAds.Get();
    if (!ads) {
        DebugExtension::LogError(*this, "no rewarded advertisements in this build");
        return;
    }
    // Raised before the call, so a callback that runs inside ShowRewarded still has the last word.
    // The callback lowers it on failure too, or both buttons would stay dead.
    m_AdShowing = true;
    engine::Ref<InstantCollectionWindow> self(this);
    ads->ShowRewarded(m_Collectmoneywindow, [self, button, onReward = std::move(onReward)](bool success) {
        if (!self) return;
        self->m_AdShowing = false;
        if (!success) return;
        onReward();
        self->LogRewardAds(std::string(m_SourcePrefix) + button);
    });
}

void InstantCollectionWindow::SpeedUpAll() {
    if (m_Boosts) m_Boosts->SpeedUpAll();
    // Shows the longer boosts at once instead of at the next tick.
    if (GridMineInfo* grid = gridMineInfo.Get()) grid->Set(_mapislands);
    if (m_BoostConfirmation) m_BoostConfirmation->ShowForLocation(TextLocalizer::Localize(m_AllLocationsKey));
}

void InstantCollectionWindow::CollectAll() {
    LocationsController* locations = LocationsController::Instance();
    if (!locations) return;
    // The list of the latest refresh says which locations are paid; each is paid what it has
    // earned by now, into its own island's wallet, and only those start earning again.
    std::vector<LocationKey> keys;
    keys.reserve(moneyIslands.size());
    for (const MoneyIsland& entry : moneyIslands) keys.push_back(entry.Key);
    locations->CollectPassive(keys, CurrencyMul());
    // Reads the earnings again after the payment, so the label and the button follow without
    // waiting for a refresh.
    SetWindow(_mapislands);
}

void InstantCollectionWindow::LogRewardAds(const std::string& source) const {
    LogVideoAds(source);
}
