#pragma once
// Random looks for simple figures: a body colour, a hair colour, a hair and a head showing an
// emotion, drawn from the shared random source. The look tables are a data asset,
// "Data/Characters/PersLooks.json":
//   {"body_colors": [{"id": 0, "color": [1, 0.8, 0.6]}], "hair_colors": [{"id": 0, "color": [0.2, 0.1, 0]}],
//    "heads": [{"emotion_id": 0, "sprite": "head_calm"}], "hairs": [{"id": 0, "sprite": "hair_short"}]}
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

struct ColorInfo {
    int id = 0;
    engine::Color color;
};
struct HeadInfo {
    int emotion_id = 0;
    std::string sprite;
};
struct HairInfo {
    int id = 0;
    std::string sprite;
};

struct PersCustomize {
    std::string head;
    std::string hair;
    engine::Color hair_color;
    engine::Color body_color;
};

class PersLooks {
public:
    static constexpr const char* AssetKind = "look tables";
    static constexpr const char* DefaultPath = "Characters/PersLooks";

    std::vector<ColorInfo> body_colors;
    std::vector<ColorInfo> hair_colors;
    std::vector<HeadInfo> heads;
    std::vector<HairInfo> hairs;

    static std::shared_ptr<PersLooks> FromJson(const nlohmann::json& json, const std::string& where);
};

class PersController final : public engine::Component {
public:
    ENGINE_CLONEABLE(PersController)

    std::vector<ColorInfo> body_colors;
    std::vector<ColorInfo> hair_colors;
    std::vector<HeadInfo> heads;
    std::vector<HairInfo> hairs;
    // The smallest and largest emotion of the heads, found when the component starts.
    int min_emo = 0;
    int max_emo = 0;

    void SetLooks(const PersLooks& looks);
    // Body colour, hair colour, hair, then an emotion from min_emo up to but not including
    // max_emo, whose first head is taken. A missing part is left empty (and logged).
    PersCustomize GetRndCustomize();
    int GetRndEmotion();
    void FindEmotionRange();

protected:
    void Start() override { FindEmotionRange(); }
};
