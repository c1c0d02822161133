#pragma once
// The object tree of a window made at run time. A prefab is a builder registered under its
// asset name; it makes the tree under a parent and sets what an editor would have set (the
// window's settings, its animator and the widgets' references). Window assets in content
// bundles name the builder they stand for.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "data/Utility/IDataLoader.h"

class WindowPrefab {
public:
    using Builder = std::function<engine::GameObject*(engine::GameObject* parent)>;

    WindowPrefab(std::string name, Builder builder) : m_Name(std::move(name)), m_Builder(std::move(builder)) {}

    const std::string& Name() const { return m_Name; }
    // A new copy of the tree under `parent`.
    engine::GameObject* Instantiate(engine::GameObject* parent) const { return m_Builder ? m_Builder(parent) : nullptr; }

    // Builders live for the whole program; a second one under a name already taken is refused.
    static bool Register(std::string name, Builder builder);
    static std::shared_ptr<const WindowPrefab> Find(std::string_view name);

    // A bundle asset: {"prefab": "<builder name>"}. Null, with the error logged, when the text
    // is broken or names no registered builder.
    static std::shared_ptr<WindowPrefab> FromAsset(const std::string& assetName, const std::string& text);
    // The window asset `name` of a bundle; null when the bundle has none or it does not read.
    static std::shared_ptr<WindowPrefab> Load(Utility::IDataLoader& loader, const std::string& name);

private:
    std::string m_Name;
    Builder m_Builder;
};

struct WindowPrefabRegistrar {
    WindowPrefabRegistrar(std::string name, WindowPrefab::Builder builder) { WindowPrefab::Register(std::move(name), std::move(builder)); }
};

// Next to a window's builder:  WINDOW_PREFAB(NotificationWindow, "NotificationWindow", BuildNotificationWindow);
#define WINDOW_PREFAB(Tag, Name, Builder) inline const ::WindowPrefabRegistrar Tag##_WindowPrefab{Name, Builder}
