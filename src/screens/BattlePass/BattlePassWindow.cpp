/*
 * Fills the window with one pass at a time and keeps its rows, progress line, shadow and buy
 * button in step with the levels reached. Init makes the two row pools, InitBattlePass stores the
 * settings and callbacks of the pass, SetSkinConfig paints the window and builds the rows, and
 * UpdateViewStatuses then puts statuses on them. That order matters: rows are built only once
 * settings and pools exist, and statuses are dropped while the window is not marked open. Row i of
 * a pool stands for level i throughout, and the shadow is worked out from the rows' own positions.
 */
#include "screens/BattlePass/BattlePassWindow.h"

#include <algorithm>
#include <cmath>

#include "core/Tweens/TweenHelper.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "screens/BattlePass/PassPaint.h"
#include "screens/Common/WindowClose.h"

void BattlePassWindow::Init(std::function<void(const std::string&)> onEnableCallback, std::function<void()> onStartCloseCallback) {
    m_OnEnableCallback = std::move(onEnableCallback);
    m_OnStartClose = std::move(onStartCloseCallback);
    // A repeated call replaces the callbacks but keeps the pools, and with them the rows already
    // built. Each builder numbers its rows with its own counter, which runs on across passes
    // because the pool calls the builder only when no hidden row is free.
    if (!m_LevelsPool)
        m_LevelsPool = std::make_unique<BuiltPool<LotLevelView>>(
            [this](engine::GameObject* parent) { return m_LotLevelViewPrefab ? m_LotLevelViewPrefab(parent, m_FreeMade++) : nullptr; }, m_LevelsRoot.Get());
    if (!m_PremiumLotsPool)
        m_PremiumLotsPool = std::make_unique<BuiltPool<LotLevelView>>(
            [this](engine::GameObject* parent) { return m_PremiumLotLevelViewPrefab ? m_PremiumLotLevelViewPrefab(parent, m_PremiumMade++) : nullptr; },
            m_PremiumLevelsRoot.Get());
}

void BattlePassWindow::AtInit() {
    m_BeginClose = OnBeginClose.Subscribe([this](Window*) {
        if (m_OnStartClose) m_OnStartClose();
    });
}

void BattlePassWindow::AtShow() {
    GetGameObject()->SetActive(true);
    // Statuses that came in while the object was inactive left the shadow alone, so it is brought
    // up to date here from the stored level.
    UpdateBottomShadow(m_LastReachedLevel, false);
}

// A null argument is logged and leaves the previous pass in place. The window keeps the bare
// pointer and reads it again for the offer button, the collect actions and the ownership check, so
// the parameters must live as long as the window uses them.
void BattlePassWindow::InitBattlePass(const IBattlePassViewParameters* parameters, std::function<bool(const std::string&)> checkBuyPass) {
    if (!parameters) {
        engine::Debug::LogError("BattlePass >> BattlePassViewSettings is null");
        return;
    }
    m_CheckBuyPass = std::move(checkBuyPass);
    m_BattlePassViewParameters = parameters;
    m_IsBuyLevel = parameters->IsBuyLevel();
    m_BuyLevel = parameters->BuyLevel();
    m_ViewSettings = parameters->ViewSettings();
    WindowClose::OnlyOnTap(m_CloseButton, this);
    // The line gets the address of the window's own copy. A pass set later overwrites the value
    // inside the optional, so that address stays the same.
    if (m_ProgressLine) m_ProgressLine->Init(&*m_ViewSettings);
    if (m_OfferButton)
        m_OfferButton->Init([this] {
            // Read at the moment of the press, so the button opens the offer of the pass set last;
            // without an offer action the press does nothing.
            if (m_BattlePassViewParameters && m_BattlePassViewParameters->OpenOffer())
                m_BattlePassViewParameters->OpenOffer()(m_BattlePassViewParameters->BattlePassReward());
        });
}

namespace {
// Paint and Write pass over references that are not set, so a scene may lack some of the skinned
// pieces.
void Paint(const engine::Ref<ui::Image>& image, engine::Color color) {
    if (image) image->color = color;
}
using PassPaint::Gradient;
using PassPaint::Sprite;
void Write(const engine::Ref<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// Does all its work before it returns, so the task handed back is already complete.
tasks::Task<> BattlePassWindow::SetSkinConfig(const BattlePassSkin& skin) {
    // Marked open before it shows, so that the status update that follows is applied.
    SetIsOpen(true);
    Paint(m_Back, skin.BackColor());
    if (m_CloseButton)
        if (auto* image = m_CloseButton->GetGameObject()->GetComponent<ui::Image>()) image->color = skin.TitleColor();
    if (m_InfoButton)
        if (auto* image = m_InfoButton->GetGameObject()->GetComponent<ui::Image>()) image->color = skin.TitleColor();
    Gradient(m_TitleImage, skin.TitleGradientTopColor(), skin.TitleGradientBottomColor());
    Gradient(m_TopImage, skin.TopGradientTopColor(), skin.TopGradientBottomColor());
    Gradient(m_DarkImage, skin.BottomGradientTopColor(), skin.BottomGradientBottomColor());
    Gradient(m_LeftGradient, skin.LeftGradientTopColor(), skin.LeftGradientBottomColor());
    Gradient(m_RightGradient, skin.RightGradientTopColor(), skin.RightGradientBottomColor());
    Gradient(m_CenterLeftGradient, skin.CenterLeftGradientTopColor(), skin.CenterLeftGradientBottomColor());
    Gradient(m_CenterRightGradient, skin.CenterRightGradientTopColor(), skin.CenterRightGradientBottomColor());
    if (m_TitleDescription) m_TitleDescription->color = skin.TitleDescriptionColor();
    Paint(m_ScrollBack, skin.BackColorScroll());
    if (m_TimerText) m_TimerText->color = skin.TimerOutlineColor();
    Paint(m_Border, skin.BorderColor());
    Paint(m_BorderLine, skin.BorderLineColor());
    Paint(m_Icon, skin.IconColor());
    Sprite(m_TopImage, skin.GeneralTopSprite());
    Sprite(m_FreeFlag, skin.FreeFlagSprite());
    Sprite(m_PremiumFlag, skin.PremiumFlagSprite());
    Sprite(m_TitleImage, skin.TitleBackShadowSprite());
    Sprite(m_ScrollPattern, skin.BackScrollPatternSprite());
    if (m_ScrollPattern) m_ScrollPattern->GetGameObject()->SetActive(skin.IsUserPattern());
    if (m_ProgressLine) {
        Sprite(m_ProgressLine->m_Back, skin.ProgressLineBackSprite());
        Sprite(m_ProgressLine->m_Progress, skin.ProgressLineFillSprite());
    }
    Sprite(m_Icon, skin.Icon());
    Write(m_TitleText, skin.BattlePassWindowHeaderText());
    Write(m_TitleDescription, skin.BattlePassWindowDescriptionText());
    Write(m_FreeFlagText, skin.BattlePassWindowHeader2Text());
    Write(m_PremiumFlagText, skin.BattlePassWindowPremiumText());
    Write(m_OfferButtonText, skin.BattlePassWindowUpgradeText());

    // Without settings or pools the colours, sprites and texts above are still applied, but no
    // rows or points are built.
    if (!m_ViewSettings || !m_BattlePassViewParameters || !m_LevelsPool) return tasks::CompletedTask();
    const ProgressPointConfig config(skin.BackStepCollected(), skin.BackStepUncollected(), skin.StepAchievedOutlineColor(), skin.StepUnachievedOutlineColor(),
                                     skin.StepAchievedColor(), skin.StepUnachievedColor());
    // The rects get their height from the level count first, so the points and rows go into
    // containers that already have their size.
    RefreshVerticalLayoutGroups();
    if (m_ProgressLine) m_ProgressLine->CreatePoints(config);
    GeneratePass(m_ViewSettings->LevelSettings(), RewardViewSettings(skin.RewardOutlineColor(), skin.RewardShineColor()), skin.IsShowShineLevel(), *m_LevelsPool,
                 m_BattlePassViewParameters->Collect());
    GeneratePass(m_ViewSettings->PremiumLevelSettings(), RewardViewSettings(skin.RewardPremiumOutlineColor(), skin.RewardPremiumShineColor()), true,
                 *m_PremiumLotsPool, m_BattlePassViewParameters->CollectPremium());
    // Only the free rows take these cell sprites, and the call must follow GeneratePass because it
    // reaches just the rows now in use.
    SetBackSprite(skin.CellFree(), skin.CellFreeShine(), *m_LevelsPool);
    return tasks::CompletedTask();
}

// Rebuilds one column of rows. Since all rows are returned first and Pop hands out the first free
// one, level i gets the i-th row again, which ApplyStatuses and ShadowHeight rely on. After a pass
// of 30 levels, one of 20 reuses the first 20 rows and leaves 10 hidden.
void BattlePassWindow::GeneratePass(const std::vector<BattlePassLevelViewSettings>& settings, const RewardViewSettings& rewardViewSettings,
                                    bool isShowShineLevel, BuiltPool<LotLevelView>& pool, const IBattlePassViewParameters::CollectAction& collectCallback) {
    pool.ReturnAllItems();
    const BattlePassViewLevelStatus blank(false, false, false, 0);
    for (std::size_t i = 0; i < settings.size(); ++i) {
        LotLevelView* lot = pool.Pop();
        // A builder that makes nothing ends the column early. With one status per level the counts
        // then differ, and ApplyStatuses turns down the whole list.
        if (!lot) break;
        const int index = static_cast<int>(i);
        engine::Ref<LotLevelView> ref(lot);
        lot->Init(
            &settings[i].RewardViews(), rewardViewSettings,
            [this, collectCallback, index] {
                // The pass shown when the button is pressed.
                if (collectCallback) collectCallback(m_IndexActiveBattlePass, index);
            },
            [this, ref] {
                if (ref) ShowInfoReward(ref.Get());
            },
            index, isShowShineLevel);
        // Rows are placed by hand, each half a row below its upper edge: with a height of 230 they
        // sit at -115, -345, -575 and so on.
        if (auto* rect = lot->GetGameObject()->GetComponent<ui::RectTransform>())
            rect->SetAnchoredPosition({0, -(static_cast<float>(i) * m_RowHeight + m_RowHeight / 2)});
        // A reused row may still show the state of the previous pass, so it is blanked until the
        // real statuses arrive.
        lot->SetStatus(&blank);
    }
}

void BattlePassWindow::SetBackSprite(const std::string& back, const std::string& shine, BuiltPool<LotLevelView>& pool) {
    for (LotLevelView* lot : pool.Active()) lot->SetBackSprite(back, shine);
}

// Gives the content room for all free levels plus the padding at both ends: 10 levels of 230 with
// a padding of 40 make rows of 2300 and a content of 2380. The callback, if there is one, runs
// before the method returns.
void BattlePassWindow::RefreshVerticalLayoutGroups(std::function<void()> callback) {
    const float rows = static_cast<float>(FreeLevelCount()) * m_RowHeight;
    if (m_Content) m_Content->SetSizeDelta({m_Content->GetSizeDelta().x, rows + 2 * m_ContentPadding});
    for (auto& rect : m_VerticalLayoutGroupsRefresh) {
        if (!rect) continue;
        // With both vertical anchors on the parent's top edge the rect does not stretch, so the
        // size set below is its real height and a negative y moves it down. The pivot at the top
        // makes it reach downwards from the padding.
        rect->SetAnchors({rect->GetAnchorMin().x, 1}, {rect->GetAnchorMax().x, 1});
        rect->SetPivot({rect->GetPivot().x, 1});
        rect->SetSizeDelta({rect->GetSizeDelta().x, rows});
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, -m_ContentPadding});
    }
    if (callback) callback();
}

void BattlePassWindow::ApplyStatuses(const BattlePassViewLevelsStatuses* statuses, BuiltPool<LotLevelView>* pool) {
    if (!statuses) {
        engine::Debug::LogError("BattlePass >> View level statuses is null");
        return;
    }
    if (!pool) return;
    const auto lots = pool->Active();
    // All or nothing: on a mismatch no row changes, since statuses are matched to rows by position
    // alone.
    if (lots.size() != statuses->Statuses().size()) {
        engine::Debug::LogError("BattlePass >> levels statuses and active elements of lot view level is not equal amount");
        return;
    }
    for (std::size_t i = 0; i < lots.size(); ++i) lots[i]->SetStatus(&statuses->Statuses()[i]);
}

// Does nothing while the window is not marked open, which SetSkinConfig does before it builds the
// rows. Missing premium statuses are logged by ApplyStatuses and leave the premium rows as they
// were, while the rest is still updated.
void BattlePassWindow::UpdateViewStatuses(const BattlePassViewLevelsStatuses* statuses, const BattlePassViewLevelsStatuses* premiumStatuses,
                                          int lastReachedLevel) {
    if (!IsOpen()) return;
    if (!statuses) {
        engine::Debug::LogError("BattlePass >> BattlePassViewLevelsStatuses is null");
        return;
    }
    m_Statuses = *statuses;
    m_LastReachedLevel = lastReachedLevel;
    ApplyStatuses(statuses, m_LevelsPool.get());
    ApplyStatuses(premiumStatuses, m_PremiumLotsPool.get());
    if (m_OfferButton && m_BattlePassViewParameters) {
        // Without an ownership check the pass counts as not bought, and the offer stays available.
        const bool owned = m_CheckBuyPass && m_CheckBuyPass(m_BattlePassViewParameters->BattlePassReward().IndexBattlePass());
        owned ? m_OfferButton->SetInactive() : m_OfferButton->SetActive();
    }
    // The line takes the new status first, because the shadow update asks it for the point that
    // the buy button is attached to.
    if (m_ProgressLine) m_ProgressLine->SetStatus(statuses->CurrentPoints(), lastReachedLevel);
    if (GetGameObject()->ActiveSelf()) UpdateBottomShadow(m_LastReachedLevel, false);
}

// Countdown texts for the other passes are dropped, so only the active pass can write here.
void BattlePassWindow::SetTimerText(const std::string& indexBattlePass, const std::string& timeLeft) {
    if (indexBattlePass == m_IndexActiveBattlePass && m_TimerText) m_TimerText->SetText(timeLeft);
}

// Gives the shadow's upper edge as a share of the content height, counted from the bottom. The
// edge lies midway between the last reached row and the next. With 10 rows of 230, a padding of 40
// and level 2 reached, the rows are at -575 and -805, the midpoint is 690 down plus 40, and 1 -
// 730 / 2380 gives about 0.69. No value means that one of the two rows is not there.
std::optional<float> BattlePassWindow::ShadowHeight(int lastReachedLevel) const {
    const auto lots = LevelLots();
    const int next = lastReachedLevel + 1;
    if (lastReachedLevel < 0 || next >= static_cast<int>(lots.size())) return std::nullopt;
    const float y1 = lots[static_cast<std::size_t>(next)]->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchoredPosition().y;
    const float y0 = lots[static_cast<std::size_t>(lastReachedLevel)]->GetGameObject()->GetComponent<ui::RectTransform>()->GetAnchoredPosition().y;
    // The level area is the content's height; measured from its top.
    const float height = m_Content ? m_Content->GetSizeDelta().y : 0;
    // Guards the division below when there is no content or it has no height yet.
    if (height <= 0) return 0.f;
    const float mid = std::fabs((y1 - y0) * 0.5f + y0) + m_ContentPadding;
    return std::clamp(1 - mid / height, 0.f, 1.f);
}

void BattlePassWindow::UpdateBottomShadow(int lastReachedLevel, bool /*fast*/) {
    // The rows are placed when they are built, so there is no layout to wait for.
    const int next = lastReachedLevel + 1;
    // The end is reached only when neither the settings nor the statuses hold a next level. With
    // 10 of each, level 9 hides the shadow and the buy button, while level 8 still shows the
    // shadow.
    if (next >= static_cast<int>(FreeLevelCount()) && next >= static_cast<int>(StatusCount())) {
        if (m_ShadowRoot) m_ShadowRoot->SetActive(false);
        if (m_BuyLevelComponent) m_BuyLevelComponent->SetInactive();
        return;
    }
    if (m_BuyLevelComponent) {
        ProgressPoint* last = m_ProgressLine ? m_ProgressLine->LastPoint() : nullptr;
        // The button appears only if the pass allows buying and both the point and the status are
        // there. The price is that of the next level, not of the one reached.
        if (m_IsBuyLevel && last && m_Statuses && next < static_cast<int>(StatusCount())) {
            m_BuyLevelComponent->SetActive();
            m_BuyLevelComponent->SetParent(last->GetGameObject());
            m_BuyLevelComponent->Init(std::to_string(m_Statuses->Statuses()[static_cast<std::size_t>(next)].Price()), [this] { BuyCallback(); });
        } else {
            m_BuyLevelComponent->SetInactive();
        }
    }
    // No level is reached yet, so the shadow's edge goes to the very top. ShadowHeight has no
    // value for -1, and the fallback of 0 would put the edge at the bottom instead.
    if (lastReachedLevel == -1) {
        if (m_Separator) m_Separator->SetActive(false);
        if (m_ShadowRoot) m_ShadowRoot->SetActive(true);
        if (m_ButtomShadow) m_ButtomShadow->SetAnchorMax({1, 1});
        return;
    }
    if (m_Separator) m_Separator->SetActive(true);
    if (m_ShadowRoot) m_ShadowRoot->SetActive(true);
    if (m_ButtomShadow) m_ButtomShadow->SetAnchorMax({1, ShadowHeight(lastReachedLevel).value_or(0)});
}

// Answers for the level passed in and leaves the stored one alone, yet it is more than a query:
// past the last level it also hides the shadow and the buy button. It yields 1 for level -1, 0
// past the end and the ShadowHeight value in between.
float BattlePassWindow::GetAnchorYAtReachedLevel(int level) {
    const int next = level + 1;
    if (next >= static_cast<int>(FreeLevelCount()) && next >= static_cast<int>(StatusCount())) {
        if (m_ShadowRoot) m_ShadowRoot->SetActive(false);
        if (m_BuyLevelComponent) m_BuyLevelComponent->SetInactive();
        return 0;
    }
    if (level == -1) return 1;
    return std::max(0.f, ShadowHeight(level).value_or(0));
}

// The scroll animator turns the y of this into its target. Level -1, an empty pool or a row
// without a rect gives zero.
engine::Vector3 BattlePassWindow::LastReachedPosition() const {
    const int last = m_LastReachedLevel;
    if (last < 0) return {0, 0, 0};
    const auto lots = LevelLots();
    std::size_t index = static_cast<std::size_t>(last);
    // A level beyond the built rows is logged and answered with the first row, so the caller still
    // gets a position.
    if (index >= lots.size()) {
        engine::Debug::LogError("BattlePass >> does not have active elements in pool levels with index [" + std::to_string(last) + "], levels count is [" +
                                std::to_string(lots.size()) + "]");
        if (lots.empty()) return {0, 0, 0};
        index = 0;
    }
    auto* rect = lots[index]->GetGameObject()->GetComponent<ui::RectTransform>();
    if (!rect) return {0, 0, 0};
    const engine::Vector2 at = rect->GetAnchoredPosition();
    const engine::Vector2 size = rect->GetSizeDelta();
    // Row 5 lies at -1265; with a height of 230 the y here is -1035.
    return {at.x + size.x, at.y + size.y, 0};
}

void BattlePassWindow::ShowInfoReward(LotLevelView* lot) {
    if (m_InfoRewardCloud) m_InfoRewardCloud->Show(lot);
}
