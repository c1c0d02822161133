/*
 * Shows expressions on a figure by swapping the sprite of one renderer. FillFields finds that
 * renderer below the object and picks the sprite container by the sex of the Character at or above
 * it. Both must be set before SelectFace, which otherwise logs an error and changes nothing.
 */
#include "production/Characters/Face.h"

#include "core/DebugExtension.h"
#include "production/Characters/Character.h"
#include "production/Views/ViewAssets.h"

void Face::SelectFace(FaceExpression expression) {
    auto* renderer = _face.Get();
    if (!renderer || !_faceContainer) {
        DebugExtension::LogError(*this, "face renderer or face container is missing");
        return;
    }
    renderer->sprite = _faceContainer->GetFaceSpriteForExpression(expression);
}

void Face::FillFields() {
    FindFaceTransform();
    FindContainer();
}

namespace {
engine::GameObject* FindByName(engine::GameObject* object, const std::string& name) {
    if (!object) return nullptr;
    // The object itself is tested before its children.
    if (object->GetName() == name) return object;
    for (std::size_t i = 0; i < object->GetChildCount(); ++i)
        if (auto* found = FindByName(object->GetChild(i), name)) return found;
    return nullptr;
}
}  // namespace

void Face::FindFaceTransform() {
    engine::GameObject* node = FindByName(GetGameObject(), "face1");
    // Only the first match counts: if it has no sprite renderer, the face stays null.
    _face = node ? node->GetComponent<ui::SpriteRenderer>() : nullptr;
}

void Face::FindContainer() {
    const Character* character = nullptr;
    // Starts at this object, so a Character beside the Face is found first.
    for (engine::GameObject* object = GetGameObject(); object && !character; object = object->GetParent())
        character = object->GetComponent<Character>();
    bool female = character && character->SexCharacter() == Sex::Female;
    _faceContainer = ViewAssets::Load<FaceContainer>(female ? FaceContainer::FemalePath : FaceContainer::MalePath);
}
