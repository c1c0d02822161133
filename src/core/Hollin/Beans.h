#pragma once
// The container's type index: every bean it holds, under its own type and each interface its
// class registration lists, and the scene controllers that enter themselves when they preload
// (SoloController). `Beans::Find<IFoo>()` is the typed lookup for code that is not itself a
// bean: one hash-table read, null on a miss, never an exception. Two tiers answer it: the
// live objects (scene controllers from their preload on, and whatever `Provide` was given),
// the last entered first; then the beans the container built or took in at its boot steps,
// the last entered first. So a scene's own controller shadows the neutral stand-in the
// composition root registered whether or not the container has booted, and a test's fake
// stays in place while a container boots around it. Cleared when the engine resets.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Hollin/BeanObject.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace Hollin {

class Beans {
public:
    template <typename T>
    static T* Find() {
        return static_cast<T*>(FindRaw(typeid(T)));
    }

    // Whether Find<T> would answer, without counting a miss.
    template <typename T>
    static bool Offers() {
        return AnsweredBy(typeid(T)) != std::type_index(typeid(void));
    }

    // Offers `bean` as T until the subscription ends: a test's fake, or an object of the
    // composition root that is not a scene component.
    template <typename T>
    [[nodiscard]] static engine::Subscription Provide(T* bean) {
        if (!bean) return {};
        return Enter({{typeid(T), static_cast<void*>(const_cast<std::remove_const_t<T>*>(bean))}}, LifeOf(bean), true,
                     typeid(*bean));
    }

    // Enters an object under its own type and every interface of its class's description.
    template <typename T>
    [[nodiscard]] static engine::Subscription EnterObject(T* self) {
        if (!self) return {};
        std::vector<std::pair<std::type_index, void*>> types{{typeid(T), static_cast<void*>(self)}};
        if (auto info = ClassOf<T>())
            for (auto& cast : info->casts) types.emplace_back(cast.type, cast.fn(static_cast<void*>(self)));
        return Enter(std::move(types), LifeOf(self), true, typeid(T));
    }

    // A bean of the container, under the types its class entry names.
    [[nodiscard]] static engine::Subscription EnterBean(const BeanObject& bean);

    // Diagnostics for the wiring tests: the type of the object that answers a lookup of
    // `type` (void when none), and every type a lookup missed since the engine reset.
    static std::type_index AnsweredBy(std::type_index type);
    static std::vector<std::type_index> Missed();

private:
    struct Life {
        const engine::Object* object = nullptr;
        std::weak_ptr<const engine::Object> weak;
    };
    template <typename T>
    static Life LifeOf(T* self) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            const engine::Object* object = self;
            return {object, object->weak_from_this()};
        } else {
            return {};
        }
    }
    static void* FindRaw(std::type_index type);
    static engine::Subscription Enter(std::vector<std::pair<std::type_index, void*>> types, Life life, bool live,
                                      std::type_index owner);
};

}  // namespace Hollin
