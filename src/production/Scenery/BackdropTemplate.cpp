/*
 * Parses a backdrop asset into a template and makes live backdrops from it. Build leaves the
 * template unchanged, so it can serve repeatedly, and each new LocationBack gets its own copy of
 * the cloud ids.
 */
#include "production/Scenery/BackdropTemplate.h"

#include "production/Views/AssetJson.h"

using namespace AssetJson;

LocationBack* BackdropTemplate::Build(engine::GameObject* parent) const {
    engine::GameObject* root = tree.Build(parent);
    auto* back = root->AddComponent<LocationBack>();
    back->posibleIDCloud = posibleIDCloud;
    return back;
}

std::shared_ptr<BackdropTemplate> BackdropTemplate::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto t = std::make_shared<BackdropTemplate>();
    if (!Has(json, "root")) Fail(where, "\"root\" missing");
    t->tree = SceneTemplate::FromJson(json.at("root"), Member(where, "root"));
    const auto& ids = Array(json, "posibleIDCloud", where);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Checked before the conversion, since get<int> would quietly cut 1.5 down to 1.
        if (!ids[i].is_number_integer()) Fail(Item(Member(where, "posibleIDCloud"), i), "not a whole number");
        t->posibleIDCloud.push_back(ids[i].get<int>());
    }
    return t;
}
