/*
 * Stores beans and their bookkeeping in string-keyed maps. A bean's object, definition and context
 * sit in separate maps, so code that adds or removes a bean has to keep them in step. Definitions,
 * recipes, scopes and class infos are registered through their own methods, apart from the calls
 * that create and configure beans.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Hollin/Beans.h"
#include "core/Hollin/IObjectFactory.h"
#include "core/Hollin/SlotMap.h"

namespace Hollin {

struct BeanRecipeObject {
    BeanObject m_Configurator;
    BeanMethodInfo m_Method;
    // Runs the method on the held configurator at each call; nothing is cached here, so keeping
    // the returned bean is up to the caller.
    BeanObject Invoke() const { return m_Method.Invoke(m_Configurator.Raw()); }
};

class SimpleObjectFactory final : public IObjectFactory {
public:
    SimpleObjectFactory();
    using IObjectFactory::GetBean;
    using IObjectFactory::GetBeansByInterface;

    // Declaring this override would hide the interface's other GetBean overloads from callers that
    // hold a SimpleObjectFactory; the using lines above keep them visible.
    BeanObject GetBean(const std::string& name, const std::string& qualifier = {}) override;
    std::optional<std::vector<BeanObject>> GetBeansByInterface(const std::string& key) override;
    void CreateBeans() override;
    void ConfigureBeans() override;
    BeanObject ConfigureBean(const std::string& name, BeanObject bean) override;
    void AddBeanDefinition(const std::string& name, const std::optional<std::string>& implementation, const std::string& scope,
                           const std::optional<std::string>& initMethod = std::nullopt,
                           const std::optional<std::string>& destroyMethod = std::nullopt) override;
    void AddBeanRecipe(BeanObject configurator, const BeanMethodInfo& method, const std::string& name) override;
    void AddVeltrixsToBeans(const std::vector<engine::Component*>* components) override;
    void ConfigureBeansInContext(ContextType context) override;
    void ClearBeansFromContext(ContextType context) override;
    void FoundInitAndDestroyMethods(const ClassInfo& type, std::optional<std::string>& initMethod,
                                    std::optional<std::string>& destroyMethod) override;
    std::string GetNameFromMonoController(const MonoControllerSettings& marker, engine::Component& component) override;
    void AddScope(const std::string& name, std::shared_ptr<IScope> scope) override;
    BeanObject GetNewObject(const BeanDefinition& definition) override;
    void SaveBeanInjectPath(const std::string& beanName, const std::string& key) override;
    void KnowClass(std::shared_ptr<const ClassInfo> info) override;

    // Read access for diagnostics and tests, in enumeration order.
    std::vector<std::string> GetBeanNames() const { return m_BeansContainer.Keys(); }
    std::vector<std::string> GetInterfaceBeanNames(const std::string& key) const;
    // Null for an unknown name. The pointer reaches into the SlotMap's vector, so adding a
    // definition can move the entry and removing this one destroys it; don't keep the pointer
    // across such changes.
    const BeanDefinition* GetBeanDefinition(const std::string& name) const { return m_BeanDefinitionsContainer.Find(name); }
    std::optional<ContextType> GetBeanContext(const std::string& name) const;

private:
    BeanObject Hand(const std::string& beanName, const std::string& requestedName);
    void ConfigureKeys(const std::vector<std::string>& names);
    BeanObject Before(BeanObject bean, const std::string& name);
    BeanObject After(BeanObject bean, const std::string& name);
    void RunInitMethod(const std::string& name, const BeanObject& bean);
    std::shared_ptr<const ClassInfo> ResolveClass(const std::string& qualifiedName) const;
    std::vector<std::string> NamesInContext(ContextType context) const;

    // Position, not age, sets the order of a walk. With a, b, c at 0, 1, 2, removing a and then b
    // frees 0 and 1; a new d takes 1, the next e takes 0, and the walk gives e, d, c.
    SlotMap<std::string, BeanObject> m_BeansContainer;
    SlotMap<std::string, BeanDefinition> m_BeanDefinitionsContainer;
    SlotMap<std::string, SlotMap<std::string, std::string>> m_MapInterfaceToBeans;
    SlotMap<std::string, BeanRecipeObject> m_BeanRecipes;
    SlotMap<std::string, ContextType> m_BeansContext;
    SlotMap<std::string, std::shared_ptr<IScope>> m_Scopes;

    // No set and an empty set are different states here, so test the optional before reading it.
    std::optional<std::unordered_set<std::string>> m_BeansToReInject;
    std::unordered_map<std::string, std::vector<std::string>> m_CachedBeansInjectToBeans;
    std::unordered_set<std::string> m_NeedReInjectBeans;
    std::vector<BeanObject> postProcessors;

    // Prototype instances handed out; the container keeps them alive for the run.
    std::vector<BeanObject> m_Prototypes;
    std::unordered_map<std::string, std::shared_ptr<const ClassInfo>> m_KnownClasses;

    // Each stored bean's entry in the type index; the last member, so it leaves the index
    // before the beans it points at are released.
    void Index(const std::string& name);
    // Members are destroyed in reverse order of declaration, so a new member that holds beans
    // belongs above this one.
    std::unordered_map<std::string, engine::Subscription> m_Indexed;
};

}  // namespace Hollin
