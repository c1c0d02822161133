#pragma once
// The face sprites of one sex. Data assets "Data/Characters/MaleFaceContainer.json" and
// "Data/Characters/FemaleFaceContainer.json":
//   {"faces": [{"expression": "Angry", "sprite": "face_m_angry"}],
//    "defaultFace": {"expression": "Relaxed", "sprite": "face_m_relaxed"}}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/Characters/CharacterFace.h"

class FaceContainer {
public:
    static constexpr const char* AssetKind = "face container";
    static constexpr const char* MalePath = "Characters/MaleFaceContainer";
    static constexpr const char* FemalePath = "Characters/FemaleFaceContainer";

    std::vector<CharacterFace> _faces;
    CharacterFace _defaultFace;

    // The sprite of the first face of that expression, else the default face's.
    const std::string& GetFaceSpriteForExpression(FaceExpression expression) const;

    static std::shared_ptr<FaceContainer> FromJson(const nlohmann::json& json, const std::string& where);
};
