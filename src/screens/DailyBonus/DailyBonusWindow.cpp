/*
 * Lays the day cards out in rows and carries out the taking of today's card. CreateReward gives
 * each day a card, reusing those already made, and arms the two take buttons only when a new day
 * can be claimed. Either button ends in ListenTakeReward, directly or after a successful video,
 * which disarms the buttons, closes the window, shows the pop-up and raises the collected event
 * with the factor. SetTakeable holds the armed state, and the video path reads it back from the
 * button.
 */
#include "screens/DailyBonus/DailyBonusWindow.h"

#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/services/IRewardedAds.h"
#include "platform/services/ISoundPlayer.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/WindowClose.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "ui/Windows/WindowController.h"
#include "ads/NoAds/VideoAdsReport.h"

using DailyBonusBalance::DailyBonusConfig;
using DailyBonusBalance::DailyRewardConfig;

void DailyBonusWindow::AtInit() {
    if (WindowController* windows = WindowController::Instance()) m_PopUp = windows->GetWindow<GetDailyRewardPopap>();
    // Callbacks hold a Ref and test it before use, because the pop-up, a button or a video may
    // call back after this window is gone.
    engine::Ref<DailyBonusWindow> self(this);
    if (GetDailyRewardPopap* popUp = m_PopUp.Get())
        m_PopUpClose = popUp->onCloseWindows.Subscribe([self] {
            if (self) self->CloseBehindPopUp();
        });
    if (ADSButtonDailyBonus* look = m_ADSButtonDailyBonus.Get())
        look->Init(
            [self] {
                if (self && self->m_GetRewardAdsOnClick) self->m_GetRewardAdsOnClick();
            },
            m_Tickets.Get());
    m_CloseClick = WindowClose::WhileHeld(m_CloseButton, this);
    SetTakeable(false);
    // Laid out before the window manager registered it: the pools are already there.
    if (m_Pool) return;
    m_Pool = std::make_unique<SmartPool<DailyBonusCard>>(m_DailyBonusCardPrefab.Get(), m_StartPoolBuffer.Get());
    m_PoolX2 = std::make_unique<SmartPool<DailyBonusCard>>(m_DailyBonusCardPrefabX2.Get(), m_StartPoolBuffer.Get());
    m_PoolX4 = std::make_unique<SmartPool<DailyBonusCard>>(m_DailyBonusCardPrefabX4.Get(), m_StartPoolBuffer.Get());
    for (auto* pool : {m_Pool.get(), m_PoolX2.get(), m_PoolX4.get()}) pool->ActivateDefaultTransformValidation();
}

void DailyBonusWindow::CloseBehindPopUp() {
    // The pop-up opened while this window was still on its way out, so the window manager
    // put it aside to bring back: it must not come back once the pop-up closes.
    WindowController* windows = WindowController::Instance();
    if (windows && windows->HasWindowInStack<DailyBonusWindow>()) windows->RemoveWindowFromStack(this);
    else if (IsOpen()) Close();
}

void DailyBonusWindow::SetTakeable(bool takeable) {
    if (m_GetReward) m_GetReward->interactable = takeable;
    if (m_GetRewardAds) m_GetRewardAds->interactable = takeable;
    if (!takeable) {
        // Disarming also drops both handlers, so a later layout starts without those bound to the
        // previous card.
        m_Take = {};
        m_GetRewardAdsOnClick = nullptr;
    }
}

SmartPool<DailyBonusCard>* DailyBonusWindow::PoolOf(int cellSize) {
    switch (cellSize) {
        case 1: return m_Pool.get();
        case 2: return m_PoolX2.get();
        case 4: return m_PoolX4.get();
        default:
            // An unknown size falls back to a single-cell card; CreateReward counts it as one cell
            // too, and the two must agree or the card would not fit its place.
            engine::Debug::LogError("DailyBonusWindow >> CellSize != 1 or 2 or 4");
            return m_Pool.get();
    }
}

DailyBonusWindow* DailyBonusWindow::CreateReward(const DailyBonusConfig& config, int day, bool newDay) {
    // SetDay may come before the window is initialised, and the loop below needs the pools.
    if (!m_Pool) AtInit();
    SetTakeable(false);
    const auto& days = config.GetValue();
    int row = 0;
    int usedCells = 0;
    m_CardRows.assign(days.size(), 0);
    for (std::size_t i = 0; i < days.size(); ++i) {
        const DailyRewardConfig& entry = days[i];
        const int index = static_cast<int>(i);
        // Cards are kept by day index, so a second call fills the same ones and takes from the
        // pool only for an empty slot.
        if (i >= m_DailyBonusCards.size() || !m_DailyBonusCards[i]) {
            SmartPool<DailyBonusCard>* pool = PoolOf(entry.CellSize());
            DailyBonusCard* made = pool ? pool->Pop() : nullptr;
            if (!made) {
                engine::Debug::LogError("DailyBonusWindow >> no card template for " + std::to_string(entry.CellSize()) + " cells");
                continue;
            }
            if (i >= m_DailyBonusCards.size()) m_DailyBonusCards.resize(i + 1);
            m_DailyBonusCards[i] = made;
        }
        DailyBonusCard* card = m_DailyBonusCards[i].Get();
        // day counts from 1 and index from 0: with day 3, indexes 0 and 1 are Passed and 2 onwards
        // are Future. Index 2 turns to Enable below only if newDay is true.
        card->SetConfig(entry, index < day - 1 ? RewardState::Passed : RewardState::Future);

        const int cells = entry.CellSize() == 2 || entry.CellSize() == 4 ? entry.CellSize() : 1;
        // A card is not split between rows: with 5 of 6 cells used, a 2-cell card makes 7, so it
        // opens the next row and usedCells restarts at 2.
        if (cells + usedCells > m_CellsInRow) {
            if (row + 1 < static_cast<int>(m_Rows.size())) ++row;
            usedCells = cells;
        } else {
            usedCells += cells;
        }
        m_CardRows[i] = row;
        if (row < static_cast<int>(m_Rows.size()) && m_Rows[static_cast<std::size_t>(row)]) {
            engine::GameObject* rowObject = m_Rows[static_cast<std::size_t>(row)].Get();
            if (card->GetGameObject()->GetParent() != rowObject) card->GetGameObject()->SetParent(rowObject);
            // Cards sit from the row's left edge, each after the cells before it.
            const float width = static_cast<float>(cells) * m_CellWidth + static_cast<float>(cells - 1) * m_CellSpacing;
            const float rowWidth = static_cast<float>(m_CellsInRow) * m_CellWidth + static_cast<float>(m_CellsInRow - 1) * m_CellSpacing;
            // usedCells already includes this card, so its own cells are taken off first. A 2-cell
            // card after two single ones gets left = 2 * 150 = 300 and width 290, and in a row 890
            // wide its centre falls at -445 + 300 + 145 = 0.
            const float left = static_cast<float>(usedCells - cells) * (m_CellWidth + m_CellSpacing);
            if (auto* rect = card->GetGameObject()->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({-rowWidth / 2 + left + width / 2, 0});
        }

        if (index + 1 == day && newDay) {
            SetTakeable(true);
            card->SetConfig(entry, RewardState::Enable);
            engine::Ref<DailyBonusWindow> self(this);
            engine::Ref<DailyBonusCard> today(card);
            if (m_GetReward) {
                m_Take = m_GetReward->onClick.Subscribe([self, today] {
                    if (self && today) self->ListenTakeReward(today.Get(), m_FactorNormalReward);
                });
            }
            m_GetRewardAdsOnClick = [self, today] {
                if (self) self->TakeByVideo(today);
            };
        }
    }
    return this;
}

void DailyBonusWindow::TakeByVideo(const engine::Ref<DailyBonusCard>& card) {
    // One video at a time: a second tap while one plays asks for nothing.
    if (m_VideoRunning) return;
    auto* ads = Hollin::Beans::Find<services::IRewardedAds>();
    if (!ads) {
        DebugExtension::LogError(*this, "no rewarded advertisements in this build");
        return;
    }
    // Set before the request, so that an answer arriving during the call itself still leaves the
    // flag cleared.
    m_VideoRunning = true;
    engine::Ref<DailyBonusWindow> self(this);
    ads->ShowRewarded(m_AnalyticKey, [self, card](bool success) {
        if (!self) return;
        self->m_VideoRunning = false;
        // Failed or closed early: the card stays takeable and nothing is sent.
        if (!success || !card) return;
        // Taken another way while the video played.
        if (!self->m_GetRewardAds || !self->m_GetRewardAds->interactable) return;
        self->ListenTakeReward(card.Get(), m_FactorAdsReward);
        self->LogRewardAds();
    });
}

void DailyBonusWindow::ListenTakeReward(DailyBonusCard* card, int factor) {
    if (!card) return;
    // Disarmed first, so a second tap, or a video that finishes later, does not take the card
    // again. The window closes before the pop-up shows, and the event goes out even when there is
    // no pop-up.
    SetTakeable(false);
    if (IsOpen()) Close();
    if (GetDailyRewardPopap* popUp = m_PopUp.Get()) popUp->Set(*card, factor)->Show();
    m_OnRewardCollected.Invoke(factor);
    if (auto* sound = Hollin::Beans::Find<services::ISoundPlayer>()) sound->PlaySoudByType(services::SoundType::daily_collection);
}

void DailyBonusWindow::LogRewardAds() const {
    LogVideoAds(m_AnalyticKey);
}
