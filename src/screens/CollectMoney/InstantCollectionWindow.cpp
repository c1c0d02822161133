#include "screens/CollectMoney/InstantCollectionWindow.h"

#include "ads/AdsBonus/IAdsBonusViews.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Files.h"
#include "platform/engine/Resources.h"
#include "platform/services/IRewardedAds.h"
#include "platform/ui/RectTransform.h"
#include "production/Services/IAdsBonusSpeedUp.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "world/Locations/LocationsController.h"
#include "ads/NoAds/VideoAdsReport.h"

namespace {

// The location's own picture when it has one drawn, else the coin of its island.
std::string RowIcon(const LocationsController& locations, const LocationKey& key, const std::string& mini) {
    if (!mini.empty() && engine::IsSafeRelativePath(mini) && engine::Resources::Resolve("Sprites/" + mini + ".png")) return mini;
    return locations.GetSpriteCurrency(key);
}

}  // namespace

void InstantCollectionWindow::AtInit() {
    engine::Ref<InstantCollectionWindow> self(this);
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    if (speedup_all)
        speedup_all->onClick.AddListener([self] {
            if (self) self->RequestVideo("SpeedUpAllButton", [self] {
                    if (self) self->SpeedUpAll();
                });
        });
    if (collect_all)
        collect_all->onClick.AddListener([self] {
            if (self) self->RequestVideo("CollectAllButton", [self] {
                    if (self) self->CollectAll();
                });
        });
    moneyIslands.clear();
}

double InstantCollectionWindow::CurrencyMul() const { return CollectMoneyWindow::CurrencyMul(); }

void InstantCollectionWindow::AtShow() {
    GetGameObject()->SetActive(true);
    if (_recall) _recall->Kill(false);
    engine::Ref<InstantCollectionWindow> self(this);
    // Real time: the sums keep counting while a video or a pause slows the game's time.
    _recall = tween::Tween::Float(0, 1, m_RefreshSeconds, {})
                  ->SetLoops(-1)
                  ->SetEase(tween::Ease::Linear)
                  ->SetIgnoreTimeScale(true)
                  ->SetTarget(this)
                  ->OnStepComplete([self] {
                      if (self) self->SetWindow(self->_mapislands);
                  });
}

void InstantCollectionWindow::AtClose() {
    if (_recall) _recall->Kill(false);
    _recall.reset();
    GetGameObject()->SetActive(false);
}

InstantCollectionWindow& InstantCollectionWindow::SetWindow(const std::vector<Island>& mapislands) {
    _mapislands = mapislands;
    moneyIslands.clear();
    _collectSum = BigIntegerWrapper();
    if (const LocationsController* locations = LocationsController::Instance(); locations && locations->Data()) {
        for (Island island : _mapislands)
            for (const LocationData& record : locations->Data()->datas) {
                if (record.key.island != island || !locations->IsLocationOpen(record.key) || locations->IsCurrentLocation(record.key)) continue;
                BigIntegerWrapper earned = locations->GetLocationPassiveCollected(record.key);
                _collectSum += earned;
                moneyIslands.push_back({std::move(earned), record.key});
            }
    }
    FillGrid();
    if (collect_all_lbl) collect_all_lbl->SetText("+" + (_collectSum * CurrencyMul()).ToShortValue());
    return *this;
}

void InstantCollectionWindow::FillGrid() {
    const LocationsController* locations = LocationsController::Instance();
    if (!locations || !locations->Data() || !gridMineInfo || !m_RowTemplate) return;
    const auto* boosts = Hollin::Beans::Find<IAdsBonusSpeedUp>();
    std::size_t index = 0;
    for (Island island : _mapislands)
        for (const LocationData& record : locations->Data()->datas) {
            if (record.key.island != island || !locations->IsLocationOpen(record.key)) continue;
            if (index == m_Rows.size()) {
                MineInfoRow* made = m_RowTemplate(gridMineInfo.Get());
                if (!made) return;
                m_Rows.emplace_back(made);
            }
            MineInfoRow* row = m_Rows[index].Get();
            ++index;
            if (!row) continue;
            row->GetGameObject()->SetActive(true);
            if (auto* rect = row->GetGameObject()->GetComponent<ui::RectTransform>())
                rect->SetAnchoredPosition({0, -static_cast<float>(index - 1) * m_RowStep});
            auto config = locations->GetLocationConfig(record.key);
            if (row->icon) row->icon->sprite = RowIcon(*locations, record.key, config ? config->MiniIcon() : std::string());
            if (row->title_lbl) row->title_lbl->SetText(config ? config->Title() : record.key.ToString());
            if (row->money_lbl)
                row->money_lbl->SetText(locations->IsCurrentLocation(record.key) ? TextLocalizer::Localize(m_CurrentLocationKey)
                                                                                 : locations->GetLocationPassiveCollected(record.key).ToShortValue());
            const float left = boosts ? boosts->GetLocationTimeLeft(record.key) : 0.0f;
            if (row->boost_lbl) row->boost_lbl->SetText(left > 0 ? TextLib::ToDaysTime(left) : std::string());
        }
    // The content is as tall as its rows, so the grid scrolls to the last one and no further.
    if (auto* content = gridMineInfo->GetComponent<ui::RectTransform>())
        content->SetSizeDelta({content->GetSizeDelta().x, static_cast<float>(index) * m_RowStep});
    for (; index < m_Rows.size(); ++index)
        if (MineInfoRow* row = m_Rows[index].Get()) row->GetGameObject()->SetActive(false);
}

void InstantCollectionWindow::RequestVideo(const std::string& button, std::function<void()> onReward) {
    if (m_AdShowing) return;
    auto* ads = Hollin::Beans::Find<services::IRewardedAds>();
    if (!ads) {
        DebugExtension::LogError(*this, "no rewarded advertisements in this build");
        return;
    }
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
    if (auto* boosts = Hollin::Beans::Find<IAdsBonusSpeedUp>()) boosts->SpeedUpAll();
    FillGrid();
    if (auto* confirmation = Hollin::Beans::Find<IAdsFinalWindow>()) confirmation->ShowForLocation(TextLocalizer::Localize(m_AllLocationsKey));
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
    SetWindow(_mapislands);
}

void InstantCollectionWindow::LogRewardAds(const std::string& source) const {
    LogVideoAds(source);
}
