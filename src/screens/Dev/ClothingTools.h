#pragma once
// Developer tools for the worker figures: one dresses figures in cold-weather clothes
// (scarf, hat, two gloves) fixed to their rigs and registers them, with the apron the rig
// already carries, as the figures' extra clothes; one makes every figure under it walk; one
// says whether an object has a certain child.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Renderer.h"
#include "production/Characters/Character.h"

class AddHatAndAddedClothes final : public engine::Component {
public:
    static constexpr const char* kRightHandBone = "bone_5";
    static constexpr const char* kLeftHandBone = "bone_8";
    static constexpr const char* kApron = "mens apron(Clone)";

    std::vector<engine::Ref<Character>> characters;
    engine::Ref<ui::SpriteRenderer> Scarf, GlovesRight, GlovesLeft, Hat;
    engine::Ref<ui::SpriteRenderer> WomenScarf, WomenGlovesRight, WomenGlovesLeft, WomenHat;
    // Not used: the apron is the one the rig already has.
    engine::Ref<ui::SpriteRenderer> WomenApron, ManApron;
    // The objects the last search went through.
    std::vector<engine::Ref<engine::GameObject>> transforms;

    void AddAll() { AddExtraClothes(); }
    void AddExtraClothes();

    // The first object of that name below `root`: a direct child of a child is taken before
    // the search goes down into that child; children are tried in order.
    engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name);

private:
    struct Garment {
        ui::SpriteRenderer* source;
        engine::GameObject* anchor;
        float x, y, radians;
        int order;
        ExtraClothes kind;
        const char* anchorName;
    };
    void Dress(Character& character);
    void Place(Character& character, const Garment& garment);
};

class TestAnimationWalk final : public engine::Component {
public:
    engine::Ref<ui::Button> PlayWalkAnimation;
    // Every direct child's figure plays Walk, in child order.
    static void PlayWalk(const engine::GameObject& root);

protected:
    void Start() override;
    void OnDestroy() override { m_Click = {}; }

private:
    engine::Subscription m_Click;
};

class test final : public engine::Component {
public:
    static constexpr const char* kChild = "ASD";
    // Writes "True" or "False" for a direct child named "ASD"; returns the same.
    bool Find();
};
