#pragma once
// A worker figure template: its object tree and which of its nodes are the parts the
// Character component drives. Data assets "Data/Characters/{Miners,Lifters,Traders}/CardN.json":
//   {"root": {scene tree},
//    "character": {"sex": "Male", "animator": "Miner", "hair": "Body/Head/Hair_1", "beard": "...",
//                  "equipment": "...", "hat": "...", "aura": "...", "cart_root": "...",
//                  "skin": ["Body/B_Body", ...], "extra_clothes": [{"renderer": "...", "type": "Apron"}]},
//    "face": true}
// Part paths name nodes below the root ("" is the root); every renderer part must carry a
// sprite renderer. "animator" names the controller asset "Data/Animators/<name>.json".
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"
#include "production/Characters/CharacterEnums.h"
#include "production/Views/SceneTemplate.h"

class Character;

class FigureTemplate {
public:
    static constexpr const char* AssetKind = "figure template";

    struct ClothesSlot {
        std::string renderer;
        ExtraClothes type = ExtraClothes::Apron;
    };

    SceneTemplate tree;
    Sex sex = Sex::Male;
    std::string animator;
    std::string hair, beard, equipment, hat, aura, cart_root;
    std::vector<std::string> skin;
    std::vector<ClothesSlot> extraClothes;
    bool face = false;

    // A new figure under `parent`; its Character, Animator and Face sit on the root.
    Character* Build(engine::GameObject* parent = nullptr) const;

    static std::shared_ptr<FigureTemplate> FromJson(const nlohmann::json& json, const std::string& where);
};
