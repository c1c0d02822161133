/*
 * Shows progress as two fills, a separator and a reward block, and animates the bar and its flying
 * gems. SetProgress and SetMaxLevel set the two resting states, and SetProgress brings back the
 * separator that the maximum state hides. The pulse is kept in m_Scale so that it can be restarted
 * or killed, while each flying gem's tween goes to the caller and m_Flying only tracks the copies.
 */
#include "screens/Upgrade/LevelProgress.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "screens/Common/ScreenHelpers.h"
#include "world/Locations/LocationsController.h"

namespace Windows::Upgrade {

void LevelProgress::SetProgress(float nextPercent, float realPercent, bool hasReward, int reward, int nextLevel) {
    if (real_progress_fill) real_progress_fill->SetFillAmount(realPercent);
    if (next_progress_fill) next_progress_fill->SetFillAmount(nextPercent);
    if (separator) {
        // Both anchors share the x of the real fill and the x offset is zeroed, so the separator
        // stays on the fill's edge at any width: 0.4 on a parent 500 wide puts it 200 from the
        // left. Its own y offset is kept.
        separator->SetAnchors({realPercent, 0}, {realPercent, 1});
        const ui::Vector2 at = separator->GetAnchoredPosition();
        separator->SetAnchoredPosition({0, at.y});
        separator->GetGameObject()->SetActive(true);
    }
    // Without a reward block the label and the value are left untouched too.
    if (!reward_block) return;
    if (ScreenHelpers::OnContinent()) {
        reward_block->SetActive(false);
        if (next_upgrade_lbl) next_upgrade_lbl->GetGameObject()->SetActive(false);
        return;
    }
    // A boost that pays no gems offers none: never "+0".
    reward_block->SetActive(hasReward && reward > 0);
    if (next_upgrade_lbl) {
        next_upgrade_lbl->GetGameObject()->SetActive(nextLevel > 0);
        next_upgrade_lbl->SetText(CompositeFormat::Format(TextLocalizer::Localize(kNextBoostKey), {std::to_string(nextLevel)}));
    }
    if (reward_value) reward_value->SetText("+" + std::to_string(reward));
}

void LevelProgress::SetMaxLevel() {
    if (reward_block) {
        if (next_upgrade_lbl) next_upgrade_lbl->GetGameObject()->SetActive(false);
        reward_block->SetActive(false);
    }
    if (real_progress_fill) real_progress_fill->SetFillAmount(1);
    if (next_progress_fill) next_progress_fill->SetFillAmount(1);
    if (separator) separator->GetGameObject()->SetActive(false);
}

void LevelProgress::PlayBigUpdateAnimation() {
    if (m_Scale) m_Scale->Kill();
    engine::Ref<engine::GameObject> self(GetGameObject());
    auto scale = [self](float s) {
        if (self) self->localScale = {s, s, 1};
    };
    // A pulse killed midway leaves the object enlarged, so the scale returns to 1 before the new
    // one, which lasts 0.25 s in all.
    scale(1);
    m_Scale = tween::Sequence::Create()
                  ->Append(tween::Tween::Float(1, _animationScale, _animationStep1Duration, scale))
                  ->Append(tween::Tween::Float(_animationScale, 1, _animationStep2Duration, scale))
                  ->SetTarget(GetGameObject());
}

tween::TweenPtr LevelProgress::DoFly() {
    if (!dollar_fly) return nullptr;
    // Drops references to gems already destroyed, so the list does not grow with every flight.
    std::erase_if(m_Flying, [](const auto& gem) { return !gem; });
    // The copy shares the template's parent, so the anchored position read below means the same
    // place for both.
    engine::GameObject* gem = engine::GameObject::Instantiate(*dollar_fly.Get(), dollar_fly->GetParent());
    gem->SetActive(true);
    auto* rect = gem->GetComponent<ui::RectTransform>();
    auto* image = gem->GetComponent<ui::Image>();
    const ui::Vector2 start = rect ? rect->GetAnchoredPosition() : ui::Vector2{};
    engine::Ref<ui::RectTransform> rectRef(rect);
    engine::Ref<ui::Image> imageRef(image);
    engine::Ref<engine::GameObject> gemRef(gem);
    m_Flying.emplace_back(gem);
    return tween::Tween::Float(0, 1, kFlySeconds,
                               [rectRef, imageRef, start](float t) {
                                   // t arrives already eased: halfway through the 0.6 s it is
                                   // 0.75, so the gem is 135 units up with alpha about 0.44.
                                   // Squaring t keeps the gem solid early on and fades it mostly
                                   // near the end.
                                   if (rectRef) rectRef->SetAnchoredPosition({start.x, start.y + kFlyHeight * t});
                                   if (imageRef) imageRef->color.a = 1 - t * t;
                               })
        ->SetEase(tween::Ease::OutQuad)
        ->SetTarget(gem)
        ->OnComplete([gemRef] {
            if (gemRef) engine::Object::Destroy(gemRef.Get());
        });
}

// Counts live references, since entries of destroyed gems stay in the list until the next DoFly.
int LevelProgress::FlyingCount() const {
    return static_cast<int>(std::count_if(m_Flying.begin(), m_Flying.end(), [](const auto& gem) { return static_cast<bool>(gem); }));
}

void LevelProgress::OnDestroy() {
    if (m_Scale) m_Scale->Kill();
}

}  // namespace Windows::Upgrade
