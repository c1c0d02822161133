/*
 * Keeps a registry of builder functions by name and wraps what they build in an asset that owns
 * the object, so destroying the asset destroys the object too, if it still exists.
 */
#include "content/assets/TemplateAsset.h"

#include "platform/engine/Engine.h"

namespace Common::Assets {

TemplateAsset::TemplateAsset(std::string name, std::string bundlePath, engine::GameObject* templateObject)
    : Asset(std::move(name), std::move(bundlePath)), m_Template(templateObject) {}

TemplateAsset::~TemplateAsset() {
    if (engine::GameObject* object = m_Template.Get()) engine::Object::Destroy(object);
}

std::map<std::string, TemplateAsset::Builder>& TemplateAsset::Builders() {
    // Made at the first call, so a builder registered during static initialisation in another
    // source file still finds the map ready.
    static std::map<std::string, Builder> builders;
    return builders;
}

void TemplateAsset::RegisterBuilder(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool TemplateAsset::HasBuilder(const std::string& name) { return Builders().count(name) > 0; }

engine::GameObject* TemplateAsset::Build(const std::string& name) {
    auto it = Builders().find(name);
    if (it == Builders().end() || !it->second) return nullptr;
    engine::GameObject* object = it->second(nullptr);
    if (!object) return nullptr;
    object->SetActive(false);
    object->DontDestroyOnLoad();
    return object;
}

}  // namespace Common::Assets
