/*
 * Walks through the unwatched letters of a list owned elsewhere, with two callbacks supplied by
 * SetSetting: one turns a letter into reward views, the other collects it. AtShow picks the first
 * unwatched letter and fills the texts and the reward row; OnClick collects that letter and
 * searches again. The walk moves on only because collecting marks the letter as watched, otherwise
 * the same one would be shown again. Reward cells are hidden and reused between letters, not
 * destroyed.
 */
#include "services/SupportMail/SupportMailWindow.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "screens/Common/ScreenBuilder.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace Meta::SupportMail {

namespace {
constexpr float kCellSize = 170;
constexpr float kCellGap = 20;
}  // namespace

SupportMailWindow* SupportMailWindow::SetSetting(PlayerRemoteData* remoteData, GetReward getReward, GetRewardViews getRewardViews) {
    // The list is kept by pointer, not copied, so it must outlive the window's use of it, and
    // later changes to it are seen here.
    m_PlayerRemoteData = remoteData;
    m_GetReward = std::move(getReward);
    m_GetRewardViews = std::move(getRewardViews);
    return this;
}

void SupportMailWindow::AtInit() {
    if (!m_OkButton) return;
    // Should this run twice, a second listener would make one press collect the next letter as
    // well, before the player has read it.
    m_OkButton->onClick.RemoveAllListeners();
    m_OkButton->onClick.AddListener([this] { OnClick(); });
}

int SupportMailWindow::FirstWaiting() const {
    if (!m_PlayerRemoteData) return -1;
    // The search starts from the front each time: for watched, unwatched, unwatched it gives 1,
    // and after that letter is collected, 2.
    for (std::size_t i = 0; i < m_PlayerRemoteData->m_Letters.size(); ++i)
        if (!m_PlayerRemoteData->m_Letters[i].IsWatched()) return static_cast<int>(i);
    return -1;
}

void SupportMailWindow::AtShow() {
    m_IndexMailMessage = FirstWaiting();
    // Nothing is filled or activated when no letter waits.
    if (m_IndexMailMessage < 0) return;
    const PlayerRemoteDataMessage& letter = m_PlayerRemoteData->m_Letters[static_cast<std::size_t>(m_IndexMailMessage)];
    if (m_Title) m_Title->SetText(letter.Title());
    if (m_Message) m_Message->SetText(letter.Message());
    SetGetRewardViews();
    if (m_OkButton) {
        // OnClick disabled the button for the previous letter.
        m_OkButton->interactable = true;
        m_OkButton->RefreshTint();
    }
    GetGameObject()->SetActive(true);
}

// Needs a valid m_IndexMailMessage; AtShow checks it before the call.
void SupportMailWindow::SetGetRewardViews() {
    ReturnInPool();
    const PlayerRemoteDataMessage& letter = m_PlayerRemoteData->m_Letters[static_cast<std::size_t>(m_IndexMailMessage)];
    m_RewardViews = m_GetRewardViews ? m_GetRewardViews(letter) : std::vector<RewardView>();
    if (m_ScrollBar) m_ScrollBar->SetActive(m_RewardViews.size() > kCellsWithoutScroll);
    if (!m_PremiumAwardsParent) return;
    // The row is centred on its parent. Three rewards give 3 * 190 - 20 = 550, so the cells stand
    // at -190, 0 and 190.
    const float width = static_cast<float>(m_RewardViews.size()) * (kCellSize + kCellGap) - kCellGap;
    for (std::size_t i = 0; i < m_RewardViews.size(); ++i) {
        // A cell is built when the pool is used up or when the pooled reference is empty; an empty
        // slot is refilled in place, so the pool does not grow for it.
        if (m_CellsInUse == m_PoolPremiumAwards.size() || !m_PoolPremiumAwards[m_CellsInUse]) {
            auto* frame = ScreenBuilder::Picture("Cell", m_PremiumAwardsParent.Get(), "popup_plate", {kCellSize + 12, kCellSize * 1.25f + 12}, {}, false);
            frame->color = m_OutlineColor;
            RewardViewItem* cell = RewardViewItem::Build(frame->GetGameObject(), kCellSize);
            if (m_CellsInUse == m_PoolPremiumAwards.size()) m_PoolPremiumAwards.emplace_back(cell);
            else m_PoolPremiumAwards[m_CellsInUse] = cell;
        }
        RewardViewItem* cell = m_PoolPremiumAwards[m_CellsInUse++].Get();
        // The pool holds the inner cell, while position and visibility belong to the outline
        // frame, its parent.
        engine::GameObject* frame = cell->GetGameObject()->GetParent();
        frame->SetActive(true);
        frame->localScale = {1, 1, 1};
        if (auto* rect = frame->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({-width / 2 + kCellSize / 2 + static_cast<float>(i) * (kCellSize + kCellGap), 0});
        cell->SetRewardView(m_RewardViews[i]);
    }
}

void SupportMailWindow::ReturnInPool() {
    for (auto& cell : m_PoolPremiumAwards)
        if (cell) cell->GetGameObject()->GetParent()->SetActive(false);
    m_CellsInUse = 0;
}

std::vector<RewardViewItem*> SupportMailWindow::Cells() const {
    std::vector<RewardViewItem*> cells;
    for (std::size_t i = 0; i < m_CellsInUse && i < m_PoolPremiumAwards.size(); ++i)
        if (m_PoolPremiumAwards[i]) cells.push_back(m_PoolPremiumAwards[i].Get());
    return cells;
}

void SupportMailWindow::OnClick() {
    if (m_OkButton) {
        // Disabled before the reward is granted, so a further press cannot collect during the
        // callback; AtShow enables it again.
        m_OkButton->interactable = false;
        m_OkButton->RefreshTint();
    }
    // The index was chosen in AtShow and the list may have become shorter since, so the range is
    // checked again.
    if (m_IndexMailMessage >= 0 && m_PlayerRemoteData && static_cast<std::size_t>(m_IndexMailMessage) < m_PlayerRemoteData->m_Letters.size() &&
        m_GetReward)
        m_GetReward(m_PlayerRemoteData->m_Letters[static_cast<std::size_t>(m_IndexMailMessage)]);
    if (FirstWaiting() >= 0) AtShow();
    else Close();
}

void SupportMailWindow::AtClose() {
    GetGameObject()->SetActive(false);
    ReturnInPool();
}

engine::GameObject* BuildSupportMailWindow(engine::GameObject* parent) {
    using namespace ScreenBuilder;
    engine::GameObject* root = PopupRoot("SupportMailWindow", parent);
    const ui::Vector2 size{900, 980};
    engine::GameObject* panel = Picture("Panel", root, "achievement_popup_panel", size)->GetGameObject();
    auto* window = root->AddComponent<SupportMailWindow>();
    // Positions are offsets from the panel's centre: at a height of 980 the title lies at 490 - 80
    // = 410 and the button at -490 + 110 = -380.
    window->m_Title = Label("Title", panel, {size.x - 160, 90}, {0, size.y / 2 - 80}, 48);
    window->m_Message = Label("Message", panel, {size.x - 120, 330}, {0, 170}, 34);
    window->m_PremiumAwardsParent = Node("Rewards", panel, {size.x - 100, kCellSize * 1.25f + 20}, {0, -150});
    auto* bar = Picture("ScrollBar", panel, "barrier_bar_fill", {size.x - 160, 10}, {0, -270}, false);
    window->m_ScrollBar = bar->GetGameObject();
    window->m_OkButton = TextButton("OkButton", panel, "button_green", {320, 110}, {0, -size.y / 2 + 110}, TextLocalizer::Localize("SupportMail_Ok"), 44);
    FinishPopup(root);
    return root;
}

}  // namespace Meta::SupportMail
