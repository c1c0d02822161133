#pragma once
#include <optional>
#include <string>

namespace Hollin {

struct BeanDefinition {
    static constexpr const char* SingeltonScope = "Singelton";
    static constexpr const char* PrototypeScope = "Prototype";

    // None for a bean that a configurator method makes.
    std::optional<std::string> BeanClassName;
    // The container records no destroy methods.
    std::optional<std::string> DestroyMethodName;
    std::optional<std::string> InitMethodName;
    std::string Scope;
    std::string BeanName;
};

}  // namespace Hollin
