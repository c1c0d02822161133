/*
 * Runs the gem ladder behind the progress slider. The saved count of paid rows doubles as the
 * index of the current row: Show draws that row, its button calls GetReward, and GetReward takes
 * the gems, hands out the reward, raises the count and shows the next row. Past the last row, or
 * without a ladder, Show draws a full bar with no button action. Init has to come first, as it
 * supplies the services.
 */
#include "continents/ContinentSliderController.h"

#include "platform/engine/Log.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

ContinentSliderDataController::ContinentSliderDataController() : m_Data(std::make_unique<ContinentSliderData>()) {}

// A null record quietly gives defaults, while one of another type is logged first. Either way
// m_Data ends up non-null, which Data() and GetSave() rely on.
void ContinentSliderDataController::Load(std::unique_ptr<::Data> data) {
    auto* record = dynamic_cast<ContinentSliderData*>(data.get());
    if (data && !record) engine::Debug::LogError(std::string("ContinentSliderDataController >>> unexpected record ") + data->RecordTypeName() + ", defaults used");
    if (record) {
        // Ownership moves from data to m_Data; without the release both would delete the same
        // record.
        data.release();
        m_Data.reset(record);
    } else {
        m_Data = std::make_unique<ContinentSliderData>();
    }
}

MasterFSM::OperationStatus ContinentSliderDataController::PreInit() {
    SetInstance(this);
    return MasterFSM::kDone;
}

void ContinentSliderController::Init(const Services& services) {
    if (m_Inited) return;
    m_Inited = true;
    m_Services = services;
    if (!m_Services.ladder) engine::Debug::LogError("ContinentSliderController >> result.Success == false");
}

// With three rows, a count of 2 selects the last row and a count of 3 means the ladder is
// finished.
int ContinentSliderController::PaidRows() const { return m_Services.data ? m_Services.data->Data().CountGetReward() : 0; }

void ContinentSliderController::Show(ISuperManagerSlider* slider) {
    const int n = PaidRows();
    const auto* ladder = m_Services.ladder.get();
    if (ladder && n >= 0 && n < static_cast<int>(ladder->ContinentRewardsConfigsList.size())) {
        // Remembered so that UpdateSlider and GetReward can redraw the same widget later; it must
        // outlive those calls.
        m_LastSuperManagerSlider = slider;
        m_SliderSettings = Configure([this] { GetReward(); }, nullptr, ladder->ContinentRewardsConfigsList[static_cast<std::size_t>(n)]);
    } else {
        m_SliderSettings = Configure();
    }
    // The widget gets a pointer to the member, not a copy, so the next Show changes what it points
    // at. The settings are rebuilt even when there is no widget.
    if (slider) slider->SetSettings(&m_SliderSettings);
}

SliderSettings ContinentSliderController::Configure(std::function<void()> onGetReward, std::function<void()> onBack,
                                                    const ContinentRewardsConfig& row) const {
    SliderSettings settings;
    if (m_Services.gems) settings.CurrentAmountValue = Utility::Datas::BigIntegerWrapper(*m_Services.gems->GetCurrencyValue(row.GemType));
    settings.TargetAmountValue = row.Price;
    // A price of 0 shows an empty bar and never divides.
    if (row.Price <= 0 || settings.CurrentAmountValue <= 0) settings.SliderValue = 0;
    else if (settings.CurrentAmountValue >= row.Price) settings.SliderValue = 1;
    else settings.SliderValue = static_cast<float>(Utility::Datas::BigIntegerWrapper::Divide(settings.CurrentAmountValue, row.Price));
    if (m_Services.configureReward) settings.Reward = m_Services.configureReward(row.Reward);
    if (settings.Reward && m_Services.configureView) settings.RewardView = m_Services.configureView(*settings.Reward);
    if (m_Services.gems) settings.CurrencyIcon = m_Services.gems->GetIcon(row.GemType);
    settings.IsActive = row.Price > 0;
    settings.OnGetReward = std::move(onGetReward);
    settings.OnBack = std::move(onBack);
    return settings;
}

// The end of the ladder: the target equals the blue gems held and the bar is full. Both callbacks
// stay empty, so a widget has to test them before calling.
SliderSettings ContinentSliderController::Configure() const {
    SliderSettings settings;
    if (m_Services.gems) settings.CurrentAmountValue = Utility::Datas::BigIntegerWrapper(*m_Services.gems->GetCurrencyValue(ContinentCurrencyType::BlueGems));
    settings.TargetAmountValue = settings.CurrentAmountValue;
    settings.SliderValue = 1;
    settings.IsActive = true;
    return settings;
}

void ContinentSliderController::GetReward() {
    const auto* ladder = m_Services.ladder.get();
    const int n = PaidRows();
    // The row is looked up again at each press, so a press after the last row was paid does
    // nothing.
    if (!ladder || !m_Services.gems || !m_Services.data || n < 0 || n >= static_cast<int>(ladder->ContinentRewardsConfigsList.size())) return;
    const ContinentRewardsConfig& row = ladder->ContinentRewardsConfigsList[static_cast<std::size_t>(n)];
    // The row's own price, not what the widget showed last: a stale widget can't buy cheaper.
    if (!m_Services.gems->TryBuy(row.Price, row.GemType, [this] { UpdateSlider(); })) return;
    // Built only for its reward and view; with null callbacks it stays local and leaves the shown
    // settings alone.
    const SliderSettings paid = Configure(nullptr, nullptr, row);
    if (paid.Reward && m_Services.collectors) m_Services.collectors->CollectReward(paid.Reward.get());
    else engine::Debug::LogError("ContinentSliderController >> the reward of row " + std::to_string(n) + " couldn't be built");
    if (paid.RewardView && m_Services.showRewardWindow) m_Services.showRewardWindow(*paid.RewardView);
    // Must come before Show, which picks its row by this count: going from 2 to 3 moves the slider
    // to row 3.
    m_Services.data->Data().AddCountGetReward();
    Show(m_LastSuperManagerSlider);
}
