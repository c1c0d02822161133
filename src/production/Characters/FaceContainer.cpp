/*
 * Reads the faces of one sex and answers which sprite shows an expression. The lookup has a sprite
 * to return for any expression because the default face steps in.
 */
#include "production/Characters/FaceContainer.h"

#include "production/Views/AssetJson.h"

using namespace AssetJson;

const std::string& FaceContainer::GetFaceSpriteForExpression(FaceExpression expression) const {
    // The returned reference points into this container. Among duplicates the earliest entry wins.
    for (const auto& face : _faces)
        if (face.Expression() == expression) return face.Sprite();
    // The default face's own expression is not compared.
    return _defaultFace.Sprite();
}

namespace {
CharacterFace ReadFace(const nlohmann::json& j, const std::string& where) {
    Object(j, where);
    return {Enum<FaceExpression>(j, "expression", where, ParseFaceExpression), String(j, "sprite", where)};
}
}  // namespace

std::shared_ptr<FaceContainer> FaceContainer::FromJson(const nlohmann::json& json, const std::string& where) {
    Object(json, where);
    auto container = std::make_shared<FaceContainer>();
    const auto& faces = Array(json, "faces", where);
    for (std::size_t i = 0; i < faces.size(); ++i) container->_faces.push_back(ReadFace(faces[i], Item(Member(where, "faces"), i)));
    // Required, since the lookup falls back on it.
    if (!Has(json, "defaultFace")) Fail(where, "\"defaultFace\" missing");
    container->_defaultFace = ReadFace(json.at("defaultFace"), Member(where, "defaultFace"));
    return container;
}
