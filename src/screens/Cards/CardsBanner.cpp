/*
 * Fills the banner from one card description and puts a new worker of that card into the room.
 * SetDescription sets the texts, colours and level bar, and calls SetActor, which also chooses the
 * equipment picture and schedules the walk animation.
 */
#include "screens/Cards/CardsBanner.h"

#include "core/TextLocalizer.h"
#include "production/Characters/CharacterController.h"
#include "screens/Cards/CardsCard.h"

void CardsBanner::SetDescription(CardDescription& desc) {
    // Only the address is kept, so the description must live as long as Desc is used.
    Desc = &desc;
    SetActor(desc);
    const ui::Color color = colors_config ? colors_config->GetColor(static_cast<int>(desc.Config().rarity)) : ui::Color{1, 1, 1, 1};
    if (level_progress) level_progress->SetValues(desc.Level(), desc.Progress(), desc.Treshold(), color);
    if (background) background->color = color;
    if (character_view) character_view->sprite = desc.Config().preview;
    if (name_lbl) name_lbl->SetText(TextLocalizer::Localize(desc.Config().Card_name()));
    if (rarity_lbl) {
        rarity_lbl->SetText(TextLocalizer::Localize(std::string(ManagersType) + ToString(desc.Config().rarity)));
        rarity_lbl->color = color;
    }
    if (hint_box) hint_box->SetGroup(desc.Config().Group());
    if (value_lbl) value_lbl->SetText(CardsCard::ValueText(desc.Value()));
    if (bonus_block) bonus_block->SetActive(false);
}

void CardsBanner::SetActor(CardDescription& desc) {
    // A delayed start still waiting for the previous worker is dropped before that worker is
    // replaced.
    if (m_Walk) m_Walk->Kill();
    m_Walk = nullptr;
    const ProductionGroup group = desc.Config().Group();
    CharacterController* characters = CharacterController::Instance();
    Character* worker = characters ? characters->GenerateRandomWorker(desc.Config().key) : nullptr;
    character = worker ? worker->GetGameObject() : nullptr;
    if (worker) {
        engine::Ref<Character> ref(worker);
        m_Walk = tween::Tween::DelayedCall(0.1f, [ref] {
            if (ref) ref->PlayAnimation(WalkAnimation);
        });
    }
    if (equipment_back) {
        // Lift and trade workers show equipment; for other groups the picture is hidden and its
        // sprite no longer matters.
        const bool carries = group == ProductionGroup::Lift || group == ProductionGroup::Trade;
        equipment_back->GetGameObject()->SetActive(carries);
        for (const GroupSprite& entry : group_sprites)
            if (entry.gr == group) {
                equipment_back->sprite = entry.sprt;
                break;
            }
    }
    // The room destroys the previous worker. Without a controller or a worker this passes null and
    // leaves the room empty.
    if (room) room->SetActor(character.Get());
}

void CardsBanner::OnDestroy() {
    if (m_Walk) m_Walk->Kill();
}
