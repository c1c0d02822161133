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
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (hide) button->GetGameObject()->SetActive(static_cast<bool>(action));
    else button->interactable = static_cast<bool>(action);
    if (action) button->onClick.AddListener([action] { action(); });
}
void SetAlpha(ui::Button* button, float alpha) {
    if (!button) return;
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
            m_RewardIcon->color = settings->SliderValue == 1.f ? m_CanBuyColor : m_NotYetColor;
        }
    }
    if (m_CurrencyIcon && !settings->CurrencyIcon.empty()) m_CurrencyIcon->sprite = settings->CurrencyIcon;
    if (m_GetRewardButton) {
        m_GetRewardButton->onClick.RemoveAllListeners();
        auto action = settings->OnGetReward;
        m_GetRewardButton->onClick.AddListener([action] {
            if (action) action();
        });
    }
}

void MinePanel::SetSettings(const ContinentMineSettings* settings, bool direction, bool isOpenCheats) {
    if (!settings) {
        engine::Debug::LogError("MinePanel >> settings is null");
        return;
    }
    if (!settings->ViewSettings) {
        engine::Debug::LogError("MinePanel >> ViewSettings is null");
        return;
    }
    const ContinentMineViewSettings& view = *settings->ViewSettings;
    const ContinentMineStateSettings& state = settings->StateSettings;
    const bool bought = state.IsAlreadyOpenedMine;
    // Mines alternate sides of the road: odd ones take the mirrored layout.
    const auto place = [direction](engine::GameObject* part, const TwoSidedParent& parents) {
        engine::GameObject* parent = direction ? parents.upper.Get() : parents.lower.Get();
        if (!part || !parent) return;
        if (part->GetParent() != parent) part->SetParent(parent);
        part->localScale = {1, 1, 1};
        if (auto* rect = part->GetComponent<ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    };
    if (m_Background) m_Background->GetGameObject()->localScale = {direction ? 1.f : -1.f, 1, 1};
    if (m_Mine) {
        place(m_Mine->GetGameObject(), m_MineRoots);
        const std::size_t kinds = std::min<std::size_t>(view.Rewards.size(), 3);
        m_Mine->sprite = bought ? "Icons/MineIcons/" + std::to_string(kinds) : "cards_locked_mine";
    }
    place(m_RewardsRoot, m_RewardsRoots);
    if (m_Background) m_Background->color = bought ? ui::Color{1, 1, 1, 1} : ui::Color{0.75f, 0.75f, 0.75f, 1};
    if (m_RewardsPool.IsReady()) {
        m_RewardsPool.ReturnAll();
        for (const auto& reward : view.Rewards) {
            TaskRewardView* shown = m_RewardsPool.Get();
            shown->SetConfig(&reward);
            const ui::Color tint = state.IsAlreadyCollectedRewards ? ui::Color{0.6f, 0.6f, 0.6f, 1} : bought ? ui::Color{1, 1, 1, 1} : ui::Color{0.6f, 0.6f, 0.6f, 1};
            if (shown->m_Icon) shown->m_Icon->color = tint;
        }
    }
    if (m_IconCurrency) m_IconCurrency->sprite = view.CurrencyIcon;
    if (m_LevelText) m_LevelText->SetText(TextLocalizer::Localize(m_LevelKey) + " " + std::to_string(view.Level));
    if (m_PriceCurrencyIcon) m_PriceCurrencyIcon->sprite = view.PriceCurrencyIsland;
    if (m_PriceText) m_PriceText->SetText(view.Price.ToShortValue());
    if (m_PriceRoot) m_PriceRoot->SetActive(!bought);
    BindOrHide(m_BackButton.Get(), bought ? std::function<void()>() : state.BackButtonCallback, false);
    BindOrHide(m_RestartButton.Get(), state.RestartButtonCallback);
    SetAlpha(m_RestartButton.Get(), state.AlreadyOpenOtherContinentMine ? 1.f : m_OpenedAlpha);
    BindOrHide(m_TasksButton.Get(), state.TasksButtonCallback);
    BindOrHide(m_OpenButton.Get(), state.OpenMineCallback);
    SetAlpha(m_OpenButton.Get(), state.AlreadyOpenOtherContinentMine ? 1.f : m_OpenedAlpha);
    BindOrHide(m_EnterButton.Get(), state.EnterButtonCallback);
    BindOrHide(m_BuyButton.Get(), state.BuyButtonCallback);
    BindOrHide(m_OpenLevelButton.Get(), state.TestFreeOpenButton);
    if (m_OpenLevelButton) m_OpenLevelButton->GetGameObject()->SetActive(isOpenCheats && state.TestFreeOpenButton);
}

void ThemesSeparator::SetSettings(const ContinentTitleSettings* settings, int theme) {
    if (!settings) {
        engine::Debug::LogError("ThemesSeparator >> settings is null");
        return;
    }
    if (m_RibbonText) {
        m_RibbonText->SetText(TextLocalizer::Localize("mainland/theme_" + std::to_string(theme + 1)));
        m_RibbonText->color = settings->IsAvailable ? ui::Color{1, 1, 1, 1} : ui::Color{0.7f, 0.7f, 0.7f, 1};
    }
    if (m_Lock) m_Lock->SetActive(!settings->IsAvailable);
    SetComingSoon(false);
}

void ThemesSeparator::SetComingSoon(bool isActive) {
    if (m_ComingSoonImage) m_ComingSoonImage->SetActive(isActive);
    if (isActive && m_Lock) m_Lock->SetActive(false);
}

void CompleteThemePanel::SetSettings(const CompleteThemePanelSettings* settings) {
    if (!settings) {
        engine::Debug::LogError("CompleteThemePanel >> settings is null");
        return;
    }
    if (m_RewardIcon && settings->RewardView) m_RewardIcon->sprite = settings->RewardView->RewardIcon();
    if (m_AmountText) m_AmountText->SetText("x" + (settings->RewardView ? settings->RewardView->Value().ToString() : std::string("0")));
    const bool reached = settings->IsCollected || settings->CompleteButtonCallback;
    if (m_DescriptionText) {
        std::string text = TextLocalizer::Localize("mainland/complete_lvl_n");
        const auto at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, std::to_string(settings->ThemeLevels));
        m_DescriptionText->SetText(text);
        m_DescriptionText->GetGameObject()->SetActive(!reached);
    }
    BindOrHide(m_CollectButton.Get(), settings->IsCollected ? std::function<void()>() : settings->CompleteButtonCallback);
    BindOrHide(m_BackButton.Get(), reached ? std::function<void()>() : settings->BackButtonCallback, false);
    if (m_RewardIcon) m_RewardIcon->color = reached ? ui::Color{1, 1, 1, 1} : ui::Color{1, 1, 1, 0.5f};
}

void AlertTape::Show(const std::string& text) {
    m_Last = text;
    if (m_Text) m_Text->SetText(text);
    GetGameObject()->SetActive(true);
    m_Left = 2 * m_ShowTime + m_WaitTime;
}

void AlertTape::Update() {
    if (m_Left <= 0) return;
    m_Left -= static_cast<float>(engine::Time::DeltaTime());
    if (m_Left <= 0) GetGameObject()->SetActive(false);
}

void ContinentInfoWindow::InitWindow() {
    BindOrHide(m_CloseButton.Get(), [this] { Close(); });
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
    m_PanelsPool.ReturnAll();
    m_ThemesPool.ReturnAll();
    m_CompleteThemePanelsPool.ReturnAll();
    UpdatePanels(*settings, isOpenCheats);
    if (settings->ContinentSliderController && m_Slider) settings->ContinentSliderController->Show(m_Slider.Get());
    else if (m_Slider) m_Slider->GetGameObject()->SetActive(false);
    UpdateCloudState(*settings);
    // The buttons to the ends measure the laid-out road.
    if (m_MinePanelsRoot)
        if (auto* rect = m_MinePanelsRoot->GetComponent<ui::RectTransform>()) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    OnScrollValueChange();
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
    const int index = static_cast<int>(shown.size()) - m_DeltaUpperChilds;
    return index >= 0 ? shown[static_cast<std::size_t>(index)] : nullptr;
}

engine::GameObject* ContinentMinesWindow::LowerTarget() const {
    const auto shown = ShownChildren(m_MinePanelsRoot.Get());
    return static_cast<int>(shown.size()) > m_DeltaLowerChilds ? shown[static_cast<std::size_t>(m_DeltaLowerChilds)] : nullptr;
}

void ContinentMinesWindow::StopAnimation() {
    if (m_ScrollAnimation) m_ScrollAnimation->Kill();
    m_ScrollAnimation.reset();
    if (m_TouchArea) m_TouchArea->SetActive(false);
}

void ContinentMinesWindow::ScrollTo(engine::GameObject* target) {
    StopAnimation();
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
    const float half = view->GetSize().y / m_HeightDivider;
    const std::pair<engine::GameObject*, ui::Button*> targets[] = {{UpperTarget(), m_ToUpperButton.Get()}, {LowerTarget(), m_ToLowerButton.Get()}};
    const char* missing[] = {"ContinentMinesWindow >>> upper child is null", "ContinentMinesWindow >>> lower child is null"};
    for (int i = 0; i < 2; ++i) {
        auto [target, button] = targets[i];
        if (!target) {
            engine::Debug::LogError(missing[i]);
            continue;
        }
        if (button) button->GetGameObject()->SetActive(std::abs(std::abs(content->localPosition.y) - std::abs(target->localPosition.y)) > half);
    }
}

void ContinentMinesWindow::UpdatePanels(const ContinentMinesWindowSettings& settings, bool isOpenCheats) {
    std::vector<engine::GameObject*> placed;
    std::size_t s = 0, r = 0;
    int n = 0;
    auto separator = [&](int theme) -> ThemesSeparator* {
        if (s >= settings.TitleSettings.size()) return nullptr;
        ThemesSeparator* title = m_ThemesPool.Get();
        title->SetSettings(&settings.TitleSettings[s++], theme);
        placed.push_back(title->GetGameObject());
        return title;
    };
    for (const auto& mine : settings.Settings) {
        if (n % m_BundleCountElements == 0) {
            ThemesSeparator* title = separator(n / m_BundleCountElements);
            if (n == m_BundleCountElements * m_OpenLCountElements) {
                if (title) title->SetComingSoon(true);
                n = n + 1;
                break;
            }
        }
        MinePanel* panel = m_PanelsPool.Get();
        panel->SetSettings(&mine, n % 2 == 0, isOpenCheats);
        placed.push_back(panel->GetGameObject());
        ++n;
        if (r < settings.CompleteThemePanelSettings.size() && n == settings.CompleteThemePanelSettings[r].ThemeLevels) {
            CompleteThemePanel* reward = m_CompleteThemePanelsPool.Get();
            reward->SetSettings(&settings.CompleteThemePanelSettings[r++]);
            placed.push_back(reward->GetGameObject());
        }
    }
    if (n > 0 && n % m_BundleCountElements == 0 && n < m_BundleCountElements * m_OpenLCountElements + 1) separator(n / m_BundleCountElements);
    // The road climbs: the first placed item is drawn at the bottom.
    const int m = static_cast<int>(placed.size());
    for (int k = 0; k < m; ++k) placed[static_cast<std::size_t>(k)]->SetSiblingIndex(m - 1 - k);
}

MinePanel* ContinentMinesWindow::GetElementPool(int index) const {
    auto shown = m_PanelsPool.Shown();
    if (index < 0 || index >= static_cast<int>(shown.size())) {
        engine::Debug::LogError("index < 0 || index >= m_PanelsPool.ActiveElements.Count");
        return nullptr;
    }
    return shown[static_cast<std::size_t>(index)];
}

void ContinentMinesWindow::AtShow() {
    GetGameObject()->SetActive(true);
    OnScrollValueChange();
}

void ContinentMinesWindow::AtClose() {
    StopAnimation();
    GetGameObject()->SetActive(false);
}
