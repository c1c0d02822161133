/*
 * Dresses figures by copying template sprites onto points of their rigs. AddExtraClothes sends
 * each figure through Dress, which finds the anchors, picks the garment table for the figure's sex
 * and lets Place attach and register each piece, then registers the rig's own apron. The named
 * bones and the apron are found by FindDeep, which records the objects it visits in transforms.
 * The two small components at the end start walk animations and look for a named child.
 */
#include "screens/Dev/ClothingTools.h"

#include <array>

#include "platform/engine/Log.h"

using engine::GameObject;

GameObject* AddHatAndAddedClothes::FindDeep(GameObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.GetChildCount(); ++i) {
        GameObject* child = root.GetChild(i);
        transforms.emplace_back(child);
        for (std::size_t j = 0; j < child->GetChildCount(); ++j)
            if (child->GetChild(j)->GetName() == name) return child->GetChild(j);
        if (GameObject* deeper = FindDeep(*child, name)) return deeper;
    }
    return nullptr;
}

void AddHatAndAddedClothes::AddExtraClothes() {
    for (auto& ref : characters)
        if (Character* character = ref.Get()) Dress(*character);
}

void AddHatAndAddedClothes::Dress(Character& character) {
    // FindDeep only appends, so the list is emptied once per figure and gathers the objects of all
    // three searches below, repeats included.
    transforms.clear();
    GameObject* root = character.GetGameObject();
    ui::SpriteRenderer* hair = character.Hair();
    // The hat hangs on the hair's parent and the scarf one level higher, so neither needs a bone
    // name. Without a hair renderer both anchors are null and Place leaves the two garments off.
    GameObject* b = hair ? hair->GetGameObject()->GetParent() : nullptr;
    GameObject* a = b ? b->GetParent() : nullptr;
    GameObject* c = FindDeep(*root, kRightHandBone);
    GameObject* d = FindDeep(*root, kLeftHandBone);
    // The list is rebuilt from empty: the garments that could be placed, in table order, then the
    // apron, so five entries at most.
    character.characterExtraClothes.clear();
    const bool female = character.SexCharacter() == Sex::Female;
    // A row holds the template, its anchor, the x and y offset from that anchor, the turn in
    // radians, the sorting order, the kind, and the anchor's name for the error line. Both tables
    // list the same four kinds and differ in templates, offsets, turns and some sorting orders.
    const std::array<Garment, 4> garments = female ? std::to_array<Garment>({
                                        {WomenScarf.Get(), a, 0.96f, -0.06f, -1.6353735f, 90, ExtraClothes::Scarf, "the hair's grandparent"},
                                        {WomenHat.Get(), b, 1.62f, 0.24f, -1.4922565f, 63, ExtraClothes::Hat, "the hair's parent"},
                                        {WomenGlovesRight.Get(), c, 0.106f, 0.022f, 1.4032447f, 96, ExtraClothes::GlovesRight, kRightHandBone},
                                        {WomenGlovesLeft.Get(), d, 0.08f, -0.01f, 1.1285648f, 38, ExtraClothes::GlovesLeft, kLeftHandBone},
                                    })
                                  : std::to_array<Garment>({
                                        {Scarf.Get(), a, 1.1f, 0.07f, -1.6371189f, 88, ExtraClothes::Scarf, "the hair's grandparent"},
                                        {Hat.Get(), b, 1.879f, 0.272f, -1.4922565f, 63, ExtraClothes::Hat, "the hair's parent"},
                                        {GlovesRight.Get(), c, 0.111f, 0.017f, 1.3461725f, 96, ExtraClothes::GlovesRight, kRightHandBone},
                                        {GlovesLeft.Get(), d, 0.179f, 0.009f, 1.3274974f, 37, ExtraClothes::GlovesLeft, kLeftHandBone},
                                    });
    for (const Garment& garment : garments) Place(character, garment);
    // The apron is already part of the rig, so its renderer is registered as it is, with no copy
    // made.
    if (GameObject* apron = FindDeep(*root, kApron)) {
        if (auto* renderer = apron->GetComponent<ui::SpriteRenderer>()) character.characterExtraClothes.push_back({renderer, ExtraClothes::Apron});
    } else {
        engine::Debug::LogError("AddHatAndAddedClothes >> " + root->GetName() + " has no \"" + kApron + "\"");
    }
}

void AddHatAndAddedClothes::Place(Character& character, const Garment& garment) {
    // A rig without the bone, or a missing template, leaves that garment off; the rest is dressed.
    if (!garment.anchor || !garment.source) {
        // When both template and anchor are missing, the line names the template.
        engine::Debug::LogError("AddHatAndAddedClothes >> " + character.GetGameObject()->GetName() + ": no " +
                                (garment.source ? std::string(garment.anchorName) : std::string("template")) + " for the " + ToString(garment.kind));
        return;
    }
    // The copy becomes a child of the anchor, so it follows that bone through the animations and
    // its offsets are local to it.
    GameObject* copy = GameObject::Instantiate(*garment.source->GetGameObject(), garment.anchor);
    copy->localPosition = {garment.x, garment.y, 0};
    // The factor is 180 divided by pi, since localRotation takes degrees: the women's scarf at
    // -1.6353735 radians is turned by about -93.7 degrees.
    copy->localRotation = garment.radians * 57.29577951308232f;
    auto* renderer = copy->GetComponent<ui::SpriteRenderer>();
    renderer->sortingOrder = garment.order;
    character.characterExtraClothes.push_back({renderer, garment.kind});
}

void TestAnimationWalk::PlayWalk(const GameObject& root) {
    // Children without a Character are passed over, and deeper descendants are not looked at.
    for (std::size_t i = 0; i < root.GetChildCount(); ++i)
        if (auto* character = root.GetChild(i)->GetComponent<Character>()) character->SetMinerAnim(MinerAnims::Walk);
}

void TestAnimationWalk::Start() {
    if (ui::Button* button = PlayWalkAnimation.Get()) m_Click = button->onClick.Subscribe([this] { PlayWalk(*GetGameObject()); });
}

bool test::Find() {
    bool found = false;
    // The loop condition includes found, so a match ends the search and is not overwritten by the
    // next child.
    for (std::size_t i = 0; i < GetGameObject()->GetChildCount() && !found; ++i) found = GetGameObject()->GetChild(i)->GetName() == kChild;
    engine::Debug::Log(found ? "True" : "False");
    return found;
}
