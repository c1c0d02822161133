/*
 * Readies a pooled card while it is hidden and hands back the sequence of its jump; the pool is
 * made on first use and kept for later cards.
 */
#include "screens/Shop/TweenAnimFlyerCard.h"

#include "core/Tweens/TweenHelper.h"

std::shared_ptr<tween::Sequence> TweenAnimFlyerCard::FlyCard(const CardProgressResult& result) {
    CardsCard* prefab = card.Get();
    if (!prefab) return nullptr;
    engine::GameObject* parent = prefab->GetGameObject()->GetParent();
    if (!m_Pool) {
        prefab->GetGameObject()->SetActive(false);
        m_Pool = std::make_unique<SmartPool<CardsCard>>(prefab, parent);
    }
    CardsCard* view = m_Pool->Pop();
    engine::GameObject* object = view->GetGameObject();
    // Hidden until filled and placed, so the card is not seen with former content or at a former
    // place.
    object->SetActive(false);
    view->SetGetCardState(result);
    if (startPosition) object->SetPosition(startPosition->GetPosition());
    const engine::Vector3 middle = parent ? parent->GetPosition() : engine::Vector3{};
    auto s = tween::Sequence::Create();
    s->Append(TweenHelper::TweenDOJump(object, middle, m_JumpPower, m_NumJumps, m_Duration));
    object->SetActive(true);
    return s;
}
