/*
 * Paints a manager banner from its settings, or as an empty place when there are none. StyleIndex
 * turns the settings into one index that picks both the colour and the rarity text. The info
 * button and the scale pulse are separate steps, which ApplyView does not start.
 */
#include "screens/Managers/BannerBase.h"

#include "core/TextLocalizer.h"
#include "core/Tweens/TweenHelper.h"

namespace Windows::Managers {

int BannerBase::StyleIndex(const ManagerViewSettings& settings) {
    // A special state wins over rarity, and its index is used unchecked, so it must fit both the
    // colours and the texts.
    if (settings.SpecialButtonState()) return m_SuperManagerIndexStyle;
    const int rarity = static_cast<int>(settings.ManagerRarity());
    // A rarity outside the list falls back to style 0: with four texts, 3 stays 3 and 4 becomes 0.
    return rarity < 0 || rarity >= static_cast<int>(m_RarityLocalizations.size()) ? 0 : rarity;
}

void BannerBase::ShowInfoButton(ui::Button* info, const ManagerViewSettings& settings) {
    if (!info) return;
    info->onClick.RemoveAllListeners();
    const auto& state = settings.SpecialButtonState();
    info->GetGameObject()->SetActive(state.has_value());
    if (state)
        info->onClick.AddListener([callback = state->InfoCallback()] {
            if (callback) callback();
        });
}

void BannerBase::ApplyView(const ManagerViewSettings* settings) {
    if (!settings) {
        if (auto* name = lbl_name.Get()) name->SetText(TextLocalizer::Localize("MineOverview_Status_NoManager"));
        // Only the label is switched off here, which is why the filled case below has to switch it
        // on again.
        if (auto* rare = lbl_rare.Get()) rare->GetGameObject()->SetActive(false);
        if (auto* icon = manager_icon.Get()) icon->sprite = empty_manager_sprite;
        if (auto* back = banner_back.Get()) back->color = rarity_colors[0];
        return;
    }
    const int style = StyleIndex(*settings);
    const ui::Color color = rarity_colors[static_cast<std::size_t>(style)];
    if (auto* icon = manager_icon.Get()) icon->sprite = settings->Icon();
    if (auto* name = lbl_name.Get()) name->SetText(settings->Name());
    if (auto* rare = lbl_rare.Get()) {
        rare->GetGameObject()->SetActive(true);
        rare->SetText(TextLocalizer::Localize(m_RarityLocalizations[static_cast<std::size_t>(style)]));
        rare->color = color;
    }
    GetGameObject()->SetActive(true);
    if (auto* back = banner_back.Get()) back->color = color;
}

void BannerBase::ScaleAnimation() {
    // Two sequences would fight over the same scale. The new one grows to 1.1 and returns to 1.0
    // in 0.4 seconds, wherever the old one stopped.
    if (m_ScaleSequence) m_ScaleSequence->Kill();
    engine::GameObject* self = GetGameObject();
    m_ScaleSequence = tween::Sequence::Create();
    m_ScaleSequence->Append(TweenHelper::TweenDoScale(self, 1.1f, 0.2f));
    m_ScaleSequence->Append(TweenHelper::TweenDoScale(self, 1.0f, 0.2f));
    m_ScaleSequence->SetTarget(self);
}

void BannerBase::OnDestroy() {
    // Stops a running pulse from scaling an object that is being destroyed.
    if (m_ScaleSequence) m_ScaleSequence->Kill();
}

}  // namespace Windows::Managers
