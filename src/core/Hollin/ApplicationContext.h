#pragma once
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "core/Hollin/IApplicationContext.h"
#include "core/Hollin/SimpleObjectFactory.h"

namespace Hollin {

class ApplicationContext final : public IApplicationContext {
public:
    // The container's own namespace, always examined when namespaces are given.
    static constexpr const char* OwnNamespace = "Hollin";

    // Makes a container and makes it the current one. The classes of the table form two
    // modules, the game's and the container's own; with `fastSearchNamespacesByClasses` the
    // module of each listed type is scanned, then the container's own. `isIgnoreNamespaces`
    // examines every scanned class, otherwise only those whose namespace is in `namespaces`.
    static std::shared_ptr<ApplicationContext> Create(std::optional<std::unordered_set<std::string>> namespaces,
                                                      std::optional<std::vector<std::type_index>> fastSearchNamespacesByClasses = std::nullopt,
                                                      bool isIgnoreNamespaces = false);
    // The current container: the last one made; null before the first, and after an engine reset.
    static IApplicationContext* GetContext();

    using IApplicationContext::GetBean;
    BeanObject GetBean(const std::string& name, const std::string& qualifier = {}) override;
    void InitContext(const std::vector<engine::Component*>& components) override;
    void AddVeltrixsToBeans(const std::vector<engine::Component*>* components) override;
    BeanObject ConfigureObject(engine::Component* component) override;
    void ConfigureBeansInContext(ContextType context) override;
    void ClearBeansFromContext(ContextType context) override;
    IObjectFactory& GetObjectFactory() override { return *m_ObjectFactory; }
    SimpleObjectFactory& GetSimpleObjectFactory() { return *m_ObjectFactory; }
    void AddScope(const std::string& name, std::shared_ptr<IScope> scope);

private:
    ApplicationContext() = default;
    std::vector<std::shared_ptr<const ClassInfo>> ScanTypes() const;
    void HandleController(const ClassInfo& info);
    void HandleConfigurator(const ClassInfo& info);

    static inline std::shared_ptr<IApplicationContext> s_CurrentApplicationContext;
    std::optional<std::vector<std::type_index>> m_FastSearchNamespacesByClasses;
    bool m_IsIgnoreNamspaces = false;
    std::unique_ptr<SimpleObjectFactory> m_ObjectFactory;
    std::optional<std::unordered_set<std::string>> m_Namespaces;
};

}  // namespace Hollin
