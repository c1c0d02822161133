/*
 * Draws a scrolled road of mine panels, theme titles and theme reward panels from one settings
 * object, and wires the buttons around it. Init binds the window's fixed buttons; SetSettings then
 * returns the pooled items, fills fresh ones in road order, sorts them as siblings and measures
 * the rebuilt layout to decide which scroll buttons to show. Settings flow down from the window
 * into the items, and taps come back through the callbacks those settings carry. Pooled items are
 * reused between drawings, so their setters must overwrite what the last drawing left. Within an
 * item the theme is applied first and the state after it, because the state adjusts colours and
 * sprites the theme has just set.
 */
#include "screens/Continents/ContinentMinesWindow.h"

#include <algorithm>
#include <cmath>

#include "core/TextLocalizer.h"
#include "core/Tweens/TweenHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace {
// A button without an action is hidden; the tap area of a whole panel just stops answering.
void BindOrHide(ui::Button* button, const std::function<void()>& action, bool hide = true) {
    // Old listeners are dropped before the new one is added, so a button can be bound again on
    // each redraw and a tap still runs one action. An empty action therefore also unbinds the
    // button.
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The two modes touch different switches: hiding changes only the active flag, the other mode
    // only `interactable`. A button should stay with one mode, since neither undoes the other.
    if (hide) button->GetGameObject()->SetActive(static_cast<bool>(action));
    else button->interactable = static_cast<bool>(action);
    if (action) button->onClick.AddListener([action] { action(); });
}
void SetAlpha(ui::Button* button, float alpha) {
    if (!button) return;
    // Fades only the Image on the button's own object; child texts and icons keep their alpha, and
    // a button without an Image is left as it is.
    if (auto* image = button->GetGameObject()->GetComponent<ui::Image>()) image->color.a = alpha;
}
}  // namespace

void SuperManagerSlider::SetSettings(const SliderSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("SuperManagerSlider >> settings is null");
        return;
    }
    GetGameObject()->SetActive(settings->IsActive);
    if (m_SliderProgress) m_SliderProgress->SetFillAmount(settings->SliderValue);
    if (m_ValueText) m_ValueText->SetText(settings->CurrentAmountValue.ToShortValue() + "/" + settings->TargetAmountValue.ToShortValue());
    if (m_RewardIcon) {
        m_RewardIcon->GetGameObject()->SetActive(settings->RewardView.has_value());
        if (settings->RewardView) {
            m_RewardIcon->sprite = settings->RewardView->RewardIcon();
            // The comparison is exact: a bar at 0.99 still shows the not-yet colour, and only a
            // value of precisely 1 lights the reward up.
            m_RewardIcon->color = settings->SliderValue == 1.f ? m_CanBuyColor : m_NotYetColor;
        }
    }
    if (m_CurrencyIcon && !settings->CurrencyIcon.empty()) m_CurrencyIcon->sprite = settings->CurrencyIcon;
    if (m_GetRewardButton) {
        m_GetRewardButton->onClick.RemoveAllListeners();
        // The callback is copied out so that the listener doesn't hold the settings pointer, which
        // may be gone by the time of the tap. The button stays visible without a callback, and a
        // tap then does nothing.
        auto action = settings->OnGetReward;
        m_GetRewardButton->onClick.AddListener([action] {
            if (action) action();
        });
    }
}

void ContinentTasksReward::SetRewardView(const RewardView* rewardView, const std::string& rewardBackground) {
    if (!rewardView) {
        engine::Debug::LogError("ContinentTasksReward >> reward view is null");
        return;
    }
    // Fills in the picture and amount only. The tick and the tint depend on the mine's state and
    // are set afterwards by one of SetCollected, SetNotCollected or SetDisable.
    for (ui::Image* icon : {m_Icon.Get(), m_IconInText.Get()})
        if (icon) icon->sprite = rewardView->RewardIcon();
    if (m_AmountText) m_AmountText->SetText(rewardView->Value().ToShortValue());
    if (m_Background && !rewardBackground.empty()) m_Background->sprite = rewardBackground;
}

void ContinentTasksReward::Tint(const ui::Color& color) {
    // The small icon beside the amount isn't tinted, so it keeps its own colour in each state.
    if (m_Icon) m_Icon->color = color;
    if (m_Background) m_Background->color = color;
}

void ContinentTasksReward::SetCollected() {
    if (m_CollectedMark) m_CollectedMark->SetActive(true);
    Tint(m_IconColors.LowerValue());
}

void ContinentTasksReward::SetNotCollected() {
    if (m_CollectedMark) m_CollectedMark->SetActive(false);
    Tint(m_IconColors.UpperValue());
}

void ContinentTasksReward::SetDisable() {
    // Shares the dim tint with SetCollected; the missing tick is what tells an unreachable reward
    // from a paid one.
    if (m_CollectedMark) m_CollectedMark->SetActive(false);
    Tint(m_IconColors.LowerValue());
}

namespace {
void ApplyFont(ui::Text* text, const ContinentMinesView::LevelFontMaterial& font) {
    if (!text) return;
    text->color = font.color;
    text->bold = font.bold;
}
void SetSprite(ui::Image* image, const std::string& sprite) {
    // An empty sprite name means "keep the current one". On a pooled item that is whatever the
    // previous drawing put there.
    if (image && !sprite.empty()) image->sprite = sprite;
}
}  // namespace

void MinePanel::SetSettings(const ContinentMineSettings* settings, const ContinentMinesView::ContinentMineThemeConfig* themeConfig, bool direction, bool isOpenCheats) {
    if (!settings) {
        engine::Debug::LogError("MinePanel >> settings is null");
        return;
    }
    if (!themeConfig) {
        engine::Debug::LogError("MinePanel >> theme config is null is null");
        return;
    }
    if (!settings->ViewSettings) {
        engine::Debug::LogError("MinePanel >> ViewSettings is null");
        return;
    }
    // The null checks come before this line, so a refused call leaves the panel as it was last
    // drawn. From here on the old rewards are put away, and UpdateView takes new ones from the
    // pool.
    m_RewardsPool.ReturnAll();
    // Must be set before SetConfig and UpdateView, which both read the theme through this pointer
    // without a check. UpdateState has to come after UpdateView, because it goes through the
    // reward views that UpdateView has just taken from the pool.
    m_ThemeConfig = themeConfig;
    SetConfig(*settings, direction);
    UpdateView(*settings->ViewSettings);
    UpdateState(settings->StateSettings);
    // Narrows what UpdateState has just done: there the button shows whenever it has a callback,
    // here it also needs cheats to be on. Run before UpdateState, this line would be overwritten.
    if (m_OpenLevelButton) m_OpenLevelButton->GetGameObject()->SetActive(isOpenCheats && settings->StateSettings.TestFreeOpenButton);
}

void MinePanel::SetConfig(const ContinentMineSettings& settings, bool direction) {
    const ContinentMinesView::MineViewConfig& v = m_ThemeConfig->MineViewConfig();
    const ContinentMineViewSettings& view = *settings.ViewSettings;
    const ContinentMineStateSettings& state = settings.StateSettings;
    // The number of rewards on the mine is what Pick gets to choose the background and the opened
    // mine's picture.
    const std::size_t kinds = view.Rewards.size();
    SetSprite(m_Background.Get(), ContinentMinesView::MineViewConfig::Pick(v.Backgrounds(), kinds));
    // The background isn't moved to another parent like the parts below; it is mirrored in place
    // by a negative x scale, and the even side sets +1 again for reused panels.
    if (m_Background) m_Background->GetGameObject()->localScale = {direction ? 1.f : -1.f, 1, 1};
    SetSprite(m_Road.Get(), v.Road());
    SetSprite(m_LittleRoad.Get(), v.LittleRoad());
    SetSprite(m_LevelBackground.Get(), v.LevelBackOpen());
    // Mines alternate sides of the road: odd ones take the mirrored layout.
    const auto place = [direction](engine::GameObject* part, const TwoSidedParent& parents) {
        engine::GameObject* parent = direction ? parents.upper.Get() : parents.lower.Get();
        if (!part || !parent) return;
        if (part->GetParent() != parent) part->SetParent(parent);
        // Scale and position are reset even when the parent stays the same, so the part sits at
        // its parent's anchor with no offset left over from the other side.
        part->localScale = {1, 1, 1};
        if (auto* rect = part->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    };
    place(m_Road ? m_Road->GetGameObject() : nullptr, m_RoadRoots);
    place(m_LittleRoad ? m_LittleRoad->GetGameObject() : nullptr, m_LittleRoadRoots);
    place(m_RewardsRoot, m_RewardsRoots);
    place(m_Mine ? m_Mine->GetGameObject() : nullptr, m_MineRoots);
    ApplyFont(m_LevelText.Get(), v.LevelFontMaterial());
    // An opened mine gets an empty action, which switches the panel-wide tap area off but leaves
    // it visible, as it is bound with `hide` false.
    BindOrHide(m_BackButton.Get(), state.IsAlreadyOpenedMine ? std::function<void()>() : state.BackButtonCallback, false);
    const auto paint = [](const ui::Color& color, std::initializer_list<ui::Image*> images) {
        for (ui::Image* image : images)
            if (image) image->color = color;
    };
    if (state.IsAlreadyOpenedMine) {
        paint(v.BackgroundColors().UpperValue(), {m_Background.Get(), m_Road.Get(), m_LittleRoad.Get()});
        // A finished chain with the mine still to open again shows the worked-out mine.
        const bool emptied = state.IsAlreadyCollectedRewards && state.OpenMineCallback && !v.IconEmptyMine().empty();
        SetSprite(m_Mine.Get(), emptied ? v.IconEmptyMine() : ContinentMinesView::MineViewConfig::Pick(v.MineIcons(), kinds));
    } else {
        SetSprite(m_Mine.Get(), v.IconClosedMine());
        // Replaces the open plate set earlier in this method; if the theme names no closed plate,
        // the open one remains.
        SetSprite(m_LevelBackground.Get(), v.LevelBackClosed());
        paint(v.BackgroundColors().LowerValue(), {m_Background.Get(), m_Road.Get(), m_LittleRoad.Get()});
    }
}

void MinePanel::UpdateView(const ContinentMineViewSettings& view) {
    const std::string& plate = m_ThemeConfig->MineViewConfig().RewardBackground();
    // One view is taken per reward, and the tick and tint are left to UpdateState. Without a ready
    // pool the panel is drawn with no rewards at all.
    if (m_RewardsPool.IsReady())
        for (const auto& reward : view.Rewards) m_RewardsPool.Get()->SetRewardView(&reward, plate);
    if (m_IconCurrency) m_IconCurrency->sprite = view.CurrencyIcon;
    if (m_LevelText) m_LevelText->SetText(TextLocalizer::Localize(m_LevelKey) + " " + std::to_string(view.Level));
    if (m_PriceCurrencyIcon) m_PriceCurrencyIcon->sprite = view.PriceCurrencyIsland;
    const std::string price = view.Price.ToShortValue();
    if (m_PriceText) m_PriceText->SetText(price);
    if (m_ButtonPriceText) m_ButtonPriceText->SetText(price);
}

void MinePanel::UpdateState(const ContinentMineStateSettings& state) {
    if (m_PriceRoot) m_PriceRoot->SetActive(!state.IsAlreadyOpenedMine);
    BindOrHide(m_RestartButton.Get(), state.RestartButtonCallback);
    SetAlpha(m_RestartButton.Get(), state.AlreadyOpenOtherContinentMine ? 1.f : m_OpenedAlpha);
    // Collected is tested first, so a mine that is both opened and collected shows ticks. For
    // example, opened but unpaid gives bright icons without ticks, and unopened gives dim ones.
    for (ContinentTasksReward* reward : m_RewardsPool.Shown()) {
        if (state.IsAlreadyCollectedRewards) reward->SetCollected();
        else if (state.IsAlreadyOpenedMine) reward->SetNotCollected();
        else reward->SetDisable();
    }
    BindOrHide(m_TasksButton.Get(), state.TasksButtonCallback);
    BindOrHide(m_OpenButton.Get(), state.OpenMineCallback);
    SetAlpha(m_OpenButton.Get(), state.AlreadyOpenOtherContinentMine ? 1.f : m_OpenedAlpha);
    BindOrHide(m_EnterButton.Get(), state.EnterButtonCallback);
    BindOrHide(m_BuyButton.Get(), state.BuyButtonCallback);
    BindOrHide(m_OpenLevelButton.Get(), state.TestFreeOpenButton);
}

void ThemesSeparator::SetView(const ContinentMinesView::ContinentMineThemeConfig* themeConfig) {
    if (!themeConfig) {
        engine::Debug::LogError("ThemesSeparator >> theme config is null");
        return;
    }
    SetSprite(m_Background.Get(), themeConfig->TitleBackground());
    SetSprite(m_Ribbon.Get(), themeConfig->Ribbon());
    if (m_RibbonText) {
        m_RibbonText->SetText(TextLocalizer::Localize(themeConfig->TitleLocalizeKey()));
        // Sets the ribbon's colour outright. SetSettings multiplies that colour by its tint, so
        // SetView has to run first on each redraw to give it a fresh base.
        ApplyFont(m_RibbonText.Get(), themeConfig->MineViewConfig().LevelFontMaterial());
    }
    SetSprite(m_Road.Get(), themeConfig->MineViewConfig().LargeRoad());
}

void ThemesSeparator::SetSettings(const ContinentTitleSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("ThemesSeparator >> settings is null");
        return;
    }
    if (m_Road) m_Road->GetGameObject()->SetActive(settings->IsAvailable);
    if (m_Lock) m_Lock->SetActive(!settings->IsAvailable);
    const ui::Color& tint = settings->IsAvailable ? m_Colors.UpperValue() : m_Colors.LowerValue();
    for (ui::Image* image : {m_Background.Get(), m_Ribbon.Get()})
        if (image) image->color = tint;
    // Multiplies rather than replaces, to keep the theme's own text colour visible under the lock
    // tint. With the default 0.6, a red of 1.0 becomes 0.6; a second call without SetView in
    // between would take it to 0.36.
    if (m_RibbonText) m_RibbonText->color = ui::Color{m_RibbonText->color.r * tint.r, m_RibbonText->color.g * tint.g, m_RibbonText->color.b * tint.b, m_RibbonText->color.a * tint.a};
    // Clears the mark that a reused title may carry from an earlier drawing. SetComingSoon(true)
    // must therefore be called after SetSettings, not before.
    SetComingSoon(false);
}

void ThemesSeparator::SetComingSoon(bool isActive) {
    if (m_ComingSoonImage) m_ComingSoonImage->SetActive(isActive);
    // Turning the mark on also removes the lock and the background's locked tint; the ribbon and
    // its text keep theirs. Turning it off restores neither, which is left to SetSettings.
    if (isActive && m_Lock) m_Lock->SetActive(false);
    if (isActive && m_Background) m_Background->color = ui::Color{1, 1, 1, 1};
}

void CompleteThemePanel::SetViewConfig(const ContinentMinesView::MineViewConfig* mineViewConfig) {
    if (!mineViewConfig) {
        engine::Debug::LogError("CompleteThemePanel >> view config is null");
        return;
    }
    SetSprite(m_Background.Get(), mineViewConfig->StepBackground());
    SetSprite(m_RewardBackground.Get(), mineViewConfig->RewardBackground());
    SetSprite(m_Road.Get(), mineViewConfig->LargeRoad());
}

void CompleteThemePanel::SetSettings(const CompleteThemePanelSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("CompleteThemePanel >> settings is null");
        return;
    }
    if (m_RewardIcon && settings->RewardView) m_RewardIcon->sprite = settings->RewardView->RewardIcon();
    // Without a reward view the amount reads "x0", while the icon keeps its previous sprite.
    if (m_AmountText) m_AmountText->SetText("x" + (settings->RewardView ? settings->RewardView->Value().ToString() : std::string("0")));
    std::string text = TextLocalizer::Localize(m_CompleteKey);
    // Only the first "{0}" is replaced: "Complete {0} levels" with 15 becomes "Complete 15
    // levels". A translation without the placeholder is shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(settings->ThemeLevels));
    if (m_DescriptionText) m_DescriptionText->SetText(text);
    // A present collect callback is what marks the theme as finished but unpaid. Both finished
    // cases share the bright look and hide the description; only the unpaid one shows the collect
    // button.
    const bool reached = settings->IsCollected || settings->CompleteButtonCallback;
    BindOrHide(m_CollectButton.Get(), settings->IsCollected ? std::function<void()>() : settings->CompleteButtonCallback);
    // Without a separate root for the description, the text's own object is switched instead.
    engine::GameObject* description = m_DescriptionRoot ? m_DescriptionRoot.Get() : m_DescriptionText ? m_DescriptionText->GetGameObject() : nullptr;
    if (description) description->SetActive(!reached);
    const ui::Color& alpha = reached ? m_AlphaColors.UpperValue() : m_AlphaColors.LowerValue();
    const ui::Color& dark = reached ? m_DarkColors.UpperValue() : m_DarkColors.LowerValue();
    for (ui::Image* image : {m_RewardIcon.Get(), m_RewardBackground.Get()})
        if (image) image->color = alpha;
    if (m_AmountText) m_AmountText->color.a = alpha.a;
    for (ui::Image* image : {m_Background.Get(), m_Road.Get()})
        if (image) image->color = dark;
    BindOrHide(m_BackButton.Get(), reached ? std::function<void()>() : settings->BackButtonCallback, false);
    if (m_Road) m_Road->GetGameObject()->SetActive(true);
}

void AlertTape::Show(const std::string& text) {
    m_Last = text;
    if (m_Text) m_Text->SetText(text);
    GetGameObject()->SetActive(true);
    // The previous run is stopped before the start values are set; otherwise it would go on
    // writing alpha and scale, and its completion would hide the new banner early.
    if (m_Tween) m_Tween->Kill();
    engine::Ref<ui::Image> back(m_BackImage.Get());
    engine::Ref<engine::GameObject> scalable(m_ScalableTransform.Get());
    if (back) back->color.a = 0;
    if (scalable) scalable->localScale = {0, 0, 0};
    const auto fade = [back](float from, float to, float time) {
        return tween::Tween::Float(from, to, time, [back](float a) {
            if (back) back->color.a = a;
        });
    };
    const auto grow = [scalable](float from, float to, float time) {
        return tween::Tween::Float(from, to, time, [scalable](float k) {
            if (scalable) scalable->localScale = {k, k, k};
        });
    };
    engine::Ref<engine::GameObject> self(GetGameObject());
    auto sequence = tween::Sequence::Create();
    // Each Join runs alongside the Append before it, so fading and growing take the same time.
    // With the default times the banner lasts 0.25 + 1.5 + 0.25 = 2 seconds.
    sequence->Append(fade(0, m_DefaultAlpha, m_ShowTime))
        ->Join(grow(0, 1, m_ShowTime))
        ->AppendInterval(m_WaitTime)
        ->Append(fade(m_DefaultAlpha, 0, m_ShowTime))
        ->Join(grow(1, 0, m_ShowTime))
        ->OnComplete([self] {
            // The object is only deactivated, so the next Show can turn it on again.
            if (self) self->SetActive(false);
        });
    sequence->SetTarget(GetGameObject());
    m_Tween = sequence;
    sequence->Play();
}

void AlertTape::OnDestroy() {
    if (m_Tween) m_Tween->Kill();
}

void ContinentInfoWindow::InitWindow() {
    BindOrHide(m_CloseButton.Get(), [this] { Close(); });
    // The order must match `m_Keys`: top takes body_1, middle body_2 and bottom body_3.
    ui::Text* texts[] = {m_DescriptionsTop.Get(), m_DescriptionsMiddle.Get(), m_DescriptionsBottom.Get()};
    for (int i = 0; i < 3; ++i)
        if (texts[i]) texts[i]->SetText(TextLocalizer::Localize(m_Keys[i]));
}

void ContinentMinesWindow::Init(std::function<void()> openManager, std::function<void()> openBriefcase, std::function<void()> openEquipment) {
    if (m_TouchArea) m_TouchArea->SetActive(false);
    if (m_InfoWindow) {
        m_InfoWindow->InitWindow();
        engine::Ref<ContinentInfoWindow> info = m_InfoWindow;
        BindOrHide(m_Info.Get(), [info] {
            if (info) info->Show();
        });
    }
    BindOrHide(m_CloseButton.Get(), [this] { Close(); });
    // These two are bound without hiding because OnScrollValueChange decides whether they are
    // visible, from the road's position.
    BindOrHide(m_ToUpperButton.Get(), [this] { ToUpper(); }, false);
    BindOrHide(m_ToLowerButton.Get(), [this] { ToLower(); }, false);
    if (m_Scroll) m_ScrollListener = m_Scroll->onValueChanged.Subscribe([this](ui::Vector2) { OnScrollValueChange(); });
    for (auto& indicator : m_Indicators)
        if (indicator) indicator->Init();
    // The tabs stay on screen; one without an action is greyed and inert.
    for (auto [tab, action] : {std::pair{m_ManagerTab.Get(), openManager}, std::pair{m_BriefcaseTab.Get(), openBriefcase},
                               std::pair{m_EquipmentTab.Get(), openEquipment}}) {
        if (!tab) continue;
        tab->onClick.RemoveAllListeners();
        tab->interactable = static_cast<bool>(action);
        if (action) tab->onClick.AddListener([action] { action(); });
    }
}

void ContinentMinesWindow::SetSettings(const ContinentMinesWindowSettings* settings, bool isOpenCheats) {
    if (!settings) {
        engine::Debug::LogError("ContinentMinesWindow >> settings is null");
        return;
    }
    // Order matters from here: the old items go back to the pools before UpdatePanels takes new
    // ones, the cloud is placed once the panels have their sibling order, and the layout is
    // rebuilt before positions are read.
    InitPools();
    UpdatePanels(*settings, isOpenCheats);
    if (settings->ContinentSliderController && m_Slider) settings->ContinentSliderController->Show(m_Slider.Get());
    else if (m_Slider) m_Slider->GetGameObject()->SetActive(false);
    UpdateCloudState(*settings);
    // The buttons to the ends measure the laid-out road.
    if (m_MinePanelsRoot)
        if (auto* rect = m_MinePanelsRoot->GetComponent<ui::RectTransform>()) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    OnScrollValueChange();
}

void ContinentMinesWindow::InitPools() {
    // Without returning the items first, each redraw would add another set on top of those already
    // shown.
    m_PanelsPool.ReturnAll();
    m_ThemesPool.ReturnAll();
    m_CompleteThemePanelsPool.ReturnAll();
    m_CompleteSpacePool.ReturnAll();
}

void ContinentMinesWindow::UpdateCloudState(const ContinentMinesWindowSettings& settings) {
    if (!m_Cloud) return;
    m_Cloud->SetActive(!settings.AllMinesCompleted);
    // The road's far end is its top: the cloud lies over it, above the last item drawn.
    if (m_Cloud->GetParent() == m_MinePanelsRoot.Get()) m_Cloud->SetSiblingIndex(0);
}

namespace {
// The road as drawn: pooled items put away are not part of it.
std::vector<engine::GameObject*> ShownChildren(engine::GameObject* root) {
    std::vector<engine::GameObject*> shown;
    if (root)
        for (std::size_t i = 0; i < root->GetChildCount(); ++i)
            if (root->GetChild(i)->ActiveSelf()) shown.push_back(root->GetChild(i));
    return shown;
}
}  // namespace

engine::GameObject* ContinentMinesWindow::UpperTarget() const {
    const auto shown = ShownChildren(m_MinePanelsRoot.Get());
    // Counts back from the end of the sibling order: with 10 children shown the target is index 7.
    // With 3 shown it is index 0, and with fewer there is none.
    const int index = static_cast<int>(shown.size()) - m_DeltaUpperChilds;
    return index >= 0 ? shown[static_cast<std::size_t>(index)] : nullptr;
}

engine::GameObject* ContinentMinesWindow::LowerTarget() const {
    const auto shown = ShownChildren(m_MinePanelsRoot.Get());
    // Counts from the start of the sibling order and also needs at least three shown children, the
    // target being index 2.
    return static_cast<int>(shown.size()) > m_DeltaLowerChilds ? shown[static_cast<std::size_t>(m_DeltaLowerChilds)] : nullptr;
}

void ContinentMinesWindow::StopAnimation() {
    if (m_ScrollAnimation) m_ScrollAnimation->Kill();
    m_ScrollAnimation.reset();
    if (m_TouchArea) m_TouchArea->SetActive(false);
}

void ContinentMinesWindow::ScrollTo(engine::GameObject* target) {
    // Stops a scroll still under way, so that two tweens don't pull the road's y to different
    // targets.
    StopAnimation();
    // The road moves opposite to the target's own offset: a target at local y 1200 sends the road
    // to y -1200.
    m_ScrollAnimation = TweenHelper::TweenDOLocalMoveY(m_MinePanelsRoot.Get(), -target->localPosition.y, m_ScrollTime);
    if (m_TouchArea) m_TouchArea->SetActive(true);
}

void ContinentMinesWindow::ToUpper() {
    engine::GameObject* target = UpperTarget();
    if (!target) return engine::Debug::LogError("ContinentMinesWindow >>> upper child is null");
    ScrollTo(target);
}

void ContinentMinesWindow::ToLower() {
    engine::GameObject* target = LowerTarget();
    if (!target) return engine::Debug::LogError("ContinentMinesWindow >>> lower child is null");
    ScrollTo(target);
}

void ContinentMinesWindow::OnScrollValueChange() {
    engine::GameObject* content = m_MinePanelsRoot.Get();
    ui::RectTransform* view = m_Scroll ? m_Scroll->GetGameObject()->GetComponent<ui::RectTransform>() : nullptr;
    if (!content || !view) return;
    // Half the height of the visible area with the present divider, used below as the distance
    // within which a target counts as reached.
    const float half = view->GetSize().y / m_HeightDivider;
    const std::pair<engine::GameObject*, ui::Button*> targets[] = {{UpperTarget(), m_ToUpperButton.Get()}, {LowerTarget(), m_ToLowerButton.Get()}};
    const char* missing[] = {"ContinentMinesWindow >>> upper child is null", "ContinentMinesWindow >>> lower child is null"};
    for (int i = 0; i < 2; ++i) {
        auto [target, button] = targets[i];
        if (!target) {
            engine::Debug::LogError(missing[i]);
            // A missing target leaves its button as it was, and the other button is still updated.
            continue;
        }
        // Magnitudes are compared because the road's y is the negative of the target's when the
        // target is reached. In a view 800 high, road y -1000 and target y 900 are 100 apart,
        // under the limit of 400, so the button is hidden.
        if (button) button->GetGameObject()->SetActive(std::abs(std::abs(content->localPosition.y) - std::abs(target->localPosition.y)) > half);
    }
}

void ContinentMinesWindow::UpdatePanels(const ContinentMinesWindowSettings& settings, bool isOpenCheats) {
    std::vector<engine::GameObject*> placed;
    // `s` and `r` are the next unused title and reward settings, and `n` counts the mines placed
    // so far. Dividing `n` by the bundle size gives the theme index: mines 0 to 14 use theme 0,
    // mine 15 starts theme 1.
    std::size_t s = 0, r = 0;
    int n = 0;
    static const ContinentMinesView::ContinentMinesViewConfig kNoThemes;
    const ContinentMinesView::ContinentMinesViewConfig& config = m_ViewConfig ? *m_ViewConfig : kNoThemes;
    if (config.ThemeConfig().empty()) engine::Debug::LogError("ContinentMinesWindow >> view config has no themes");
    const auto theme = [&](int index) { return config.Theme(static_cast<std::size_t>(index)); };
    const auto separator = [&](int index) -> ThemesSeparator* {
        // When the title settings run out, no title is placed and the mines go on without one, so
        // callers must expect null.
        if (s >= settings.TitleSettings.size()) return nullptr;
        ThemesSeparator* title = m_ThemesPool.Get();
        title->SetView(theme(index));
        title->SetSettings(&settings.TitleSettings[s++]);
        placed.push_back(title->GetGameObject());
        return title;
    };
    bool comingSoon = false;
    for (const auto& mine : settings.Settings) {
        const ContinentMinesView::ContinentMineThemeConfig* mineTheme = theme(n / m_BundleCountElements);
        if (n % m_BundleCountElements == 0) {
            ThemesSeparator* title = separator(n / m_BundleCountElements);
            // With bundles of 15 and 2 open themes this is reached at n = 30, when a thirty-first
            // mine exists. Its title becomes the coming-soon one, a gap follows, and neither that
            // mine nor later ones are drawn.
            if (n == m_BundleCountElements * m_OpenLCountElements) {
                if (title) title->SetComingSoon(true);
                if (m_CompleteSpacePool.IsReady()) placed.push_back(m_CompleteSpacePool.Get()->GetGameObject());
                n = n + 1;
                comingSoon = true;
                break;
            }
        }
        MinePanel* panel = m_PanelsPool.Get();
        panel->SetSettings(&mine, mineTheme, n % 2 == 0, isOpenCheats);
        placed.push_back(panel->GetGameObject());
        ++n;
        // `n` is already raised, so a panel with ThemeLevels 15 lands right after the fifteenth
        // mine and still uses that mine's theme. Only the entry at `r` is compared, so the list
        // must be in ascending order: an entry that never matches holds back those after it.
        if (r < settings.CompleteThemePanelSettings.size() && n == settings.CompleteThemePanelSettings[r].ThemeLevels) {
            CompleteThemePanel* reward = m_CompleteThemePanelsPool.Get();
            reward->SetViewConfig(mineTheme ? &mineTheme->MineViewConfig() : nullptr);
            reward->SetSettings(&settings.CompleteThemePanelSettings[r++]);
            placed.push_back(reward->GetGameObject());
        }
    }
    // The title of the next theme above a finished block, locked or available.
    if (!comingSoon && n > 0 && n % m_BundleCountElements == 0 && config.ThemeConfig().size() > s) separator(n / m_BundleCountElements);
    // The road climbs: the first placed item is drawn at the bottom.
    const int m = static_cast<int>(placed.size());
    // With four placed items the indexes are given as 3, 2, 1, 0. A theme's title is placed before
    // its mines and so ends up beneath them.
    for (int k = 0; k < m; ++k) placed[static_cast<std::size_t>(k)]->SetSiblingIndex(m - 1 - k);
}

MinePanel* ContinentMinesWindow::GetElementPool(int index) const {
    auto shown = m_PanelsPool.Shown();
    // The index counts only the panels now in use, so it isn't stable across redraws with a
    // different number of mines.
    if (index < 0 || index >= static_cast<int>(shown.size())) {
        engine::Debug::LogError("index < 0 || index >= m_PanelsPool.ActiveElements.Count");
        return nullptr;
    }
    return shown[static_cast<std::size_t>(index)];
}

void ContinentMinesWindow::AtShow() {
    GetGameObject()->SetActive(true);
    // Closing can stop a scroll halfway, so the scroll buttons are worked out again from wherever
    // the road now stands.
    OnScrollValueChange();
}

void ContinentMinesWindow::AtClose() {
    // Stopped before the window is hidden, so that no tween keeps moving the road behind a closed
    // screen.
    StopAnimation();
    GetGameObject()->SetActive(false);
}
