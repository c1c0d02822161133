/*
 * Paints the active-effects panel and the window by rarity, and runs the timed cloud that explains
 * a boost. Both SetSettings methods turn the rarity into an index through Index and copy colours
 * and sprites from four-entry tables into widgets, skipping those that are not set. The cloud
 * keeps its running animation in m_Sequence: Show replaces it, Hide cuts it short, and normal
 * completion or Hide clears it. Callbacks hold engine references and test them, because the
 * animation can still run after its objects are gone.
 */
#include "screens/SuperManagers/UpGradeManagerWidgets.h"

#include <algorithm>

#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/LayoutRebuilder.h"

namespace {
// Clamps to 0..3, so an out-of-range rarity still indexes the four-entry tables: -1 gives 0 and 7
// gives 3.
std::size_t Index(ManagerRarity rarity) { return static_cast<std::size_t>(std::clamp(static_cast<int>(rarity), 0, 3)); }

// Reads x alone as the current scale, which works because the setter writes the same value to all
// three axes. A destroyed cloud reads as 0 and ignores writes.
tween::TweenPtr CloudScale(engine::Ref<engine::GameObject> cloud, float to, float seconds) {
    return tween::Tween::To<float>([cloud] { return cloud ? cloud->localScale.x : 0.f; }, [cloud](float s) {
        if (cloud) cloud->localScale = {s, s, s};
    }, to, seconds);
}
}  // namespace

void ActiveEffectsInfoManagerWindow::SetSettings(const UpGradeManagerSettings& settings) {
    const std::size_t r = Index(settings.SuperManagerConfig.m_Rarity);
    if (m_Gradient) {
        m_Gradient->m_Color1 = m_TopColors[r];
        m_Gradient->m_Color2 = m_BottomColors[r];
    }
    if (m_Back) {
        // Both the sprite and the tint depend on ownership: an owned manager gets its rarity's
        // panel colour, another one the flat grey. The gradient above follows the rarity in either
        // case.
        m_Back->sprite = m_BackSprites[settings.Buy ? 1 : 0];
        m_Back->color = settings.Buy ? m_PanelColors[r] : m_WhiteBlack;
    }
    const GreyOut greyOut = settings.Buy ? GreyOut() : GreyOut(m_WhiteBlack);
    if (m_ActiveDescription) m_ActiveDescription->SetSetting(settings, greyOut, m_BackSprites[settings.Buy ? 1 : 0], m_PanelColors[r]);
    if (m_UpgradePanels) m_UpgradePanels->SetSetting(settings, m_PanelColors[r]);
}

ui::Color RarityUpGradeManagerWindow::GetGeneralSpriteColor(ManagerRarity rarity) const { return m_Settings[Index(rarity)].GeneralSpriteColor; }

void RarityUpGradeManagerWindow::SetSettings(ManagerRarity rarity) {
    const ColoringUpGradeManagerWindowSettings& s = m_Settings[Index(rarity)];
    if (m_WindowImage) m_WindowImage->sprite = s.BackImage;
    if (m_InfoGradient) {
        m_InfoGradient->m_Color1 = s.InfoGradientColor1;
        m_InfoGradient->m_Color2 = s.InfoGradientColor2;
    }
    for (const auto* image : {&m_Header, &m_CloseImage})
        if (*image) (*image)->color = s.GeneralSpriteColor;
    for (const auto* text : {&m_RarityText, &m_InterestingFactText})
        if (*text) (*text)->color = s.GeneralSpriteColor;
    if (m_RarityText) m_RarityText->SetText(TextLocalizer::Localize(m_KeysNameType[Index(rarity)]));
    for (const auto& image : m_SliderImages)
        if (image) image->color = SetColorWithoutAlpha(image->color, s.GeneralSpriteColor);
    for (const auto* image : {&m_ShineCircle, &m_Bottom})
        if (*image) (*image)->color = SetColorWithoutAlpha((*image)->color, s.GeneralSpriteColor);
    // The shine takes the circle's alpha, not its own, so both images must be set.
    if (m_Shine && m_ShineCircle) m_Shine->color = SetColorWithoutAlpha(m_ShineCircle->color, s.GeneralSpriteColor);
    for (const auto& gradient : m_StarGradients)
        if (gradient) {
            gradient->m_Color1 = s.GeneralSpriteColor;
            gradient->m_Color2 = s.GeneralSpriteBlackColor;
        }
}

void InfoUpGradeManagerCloud::OnDestroy() {
    if (m_Sequence) m_Sequence->Kill();
}

void InfoUpGradeManagerCloud::Show(ui::RectTransform* rectTransform, const std::string& description, const std::string& sprite) {
    if (!rectTransform) {
        engine::Debug::LogError("InfoUpGradeManagerCloud >>> rectTransform == null");
        return;
    }
    // Without a separate cloud object the component's own object is scaled and moved.
    const engine::Ref<engine::GameObject> cloud = m_Cloud ? m_Cloud : engine::Ref<engine::GameObject>(GetGameObject());
    auto seq = tween::Sequence::Create();
    if (m_Sequence) {
        m_Sequence->Kill();
        // A cloud still on show shrinks away first, so the callback that follows swaps its text,
        // icon and place while it is at scale zero.
        seq->Append(CloudScale(cloud, 0, m_Fast));
    }
    engine::Ref<InfoUpGradeManagerCloud> self(this);
    const engine::Ref<ui::RectTransform> target(rectTransform);
    seq->AppendCallback([self, cloud, target, description, sprite] {
        if (!self || !cloud) return;
        cloud->SetActive(true);
        if (self->m_Text) {
            self->m_Text->SetText(description);
            // The text starts transparent, and the fade joined to the growth below brings it in
            // over 0.4 s, against 0.2 s for the scale.
            self->m_Text->color.a = 0;
        }
        if (target) cloud->SetPosition(target->GetGameObject()->GetPosition());
        if (self->m_Icon) self->m_Icon->sprite = sprite;
    });
    seq->AppendInterval(0.05f);
    seq->AppendCallback([cloud] {
        // The layout is rebuilt after the new text is in and before the cloud grows, so it opens
        // at the size that fits this text.
        if (cloud) ui::LayoutRebuilder::ForceRebuildLayoutImmediate(ui::GetOrAddRect(cloud.Get()));
    });
    seq->Append(CloudScale(cloud, 1, m_Normal));
    const engine::Ref<ui::Text> text = m_Text;
    seq->Join(tween::Tween::To<float>([text] { return text ? text->color.a : 0.f; }, [text](float a) {
        if (text) text->color.a = a;
    }, 1, m_Slow));
    seq->AppendInterval(m_Hold);
    seq->Append(CloudScale(cloud, 0, m_Normal));
    seq->OnComplete([self] {
        // Dropping the finished sequence makes IsShown false again and spares the next Show the
        // extra shrink.
        if (self) self->m_Sequence.reset();
    });
    m_Sequence = seq;
    seq->Play();
}

void InfoUpGradeManagerCloud::Hide() {
    if (!m_Sequence) return;
    m_Sequence->Kill();
    m_Sequence.reset();
    const engine::Ref<engine::GameObject> cloud = m_Cloud ? m_Cloud : engine::Ref<engine::GameObject>(GetGameObject());
    // The closing shrink is not stored in m_Sequence, so IsShown is already false while the cloud
    // is still getting smaller.
    CloudScale(cloud, 0, m_Fast)->Play();
}
