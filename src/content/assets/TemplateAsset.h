#pragma once
// A template scene object (a prefab) served by a content bundle: the bundle lists its name in
// "templates.json" and the game builds it with the builder registered under that name. The
// template is kept switched off and across scene loads; what is instantiated from it is a copy.
#include <functional>
#include <map>
#include <string>

#include "content/assets/Asset.h"
#include "platform/engine/GameObject.h"

namespace Common::Assets {

class TemplateAsset final : public Asset {
public:
    using Builder = std::function<engine::GameObject*(engine::GameObject* parent)>;

    TemplateAsset(std::string name, std::string bundlePath, engine::GameObject* templateObject);
    ~TemplateAsset() override;
    TemplateAsset(const TemplateAsset&) = delete;
    TemplateAsset& operator=(const TemplateAsset&) = delete;

    // Null once the object is gone.
    engine::GameObject* Template() const { return m_Template.Get(); }

    // The builders of the templates bundles may list, by asset name.
    static void RegisterBuilder(const std::string& name, Builder builder);
    static bool HasBuilder(const std::string& name);
    // A new template of that name; null when no builder has it or it built nothing.
    static engine::GameObject* Build(const std::string& name);

private:
    static std::map<std::string, Builder>& Builders();
    engine::Ref<engine::GameObject> m_Template;
};

}  // namespace Common::Assets
