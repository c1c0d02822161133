/*
 * Keeps one table per polymorphic base that ties a derived class to its stored name, and plugs it
 * into nlohmann's conversion of shared_ptr members. Writing goes through Write, which finds the
 * entry by the object's dynamic type; reading goes through Read, which finds it by name. The
 * entry's two functions do the actual conversion of the derived class. A class must be registered
 * before the first conversion that needs it, and the settings current in JsonConvert decide
 * whether names are written or looked at.
 */
#pragma once
// Polymorphic members: a std::shared_ptr<Base> member may hold a derived object. With
// TypeNameHandling::Auto its JSON carries "$type" (the registered name) whenever the object
// is not a plain Base, and reading makes the class that name stands for.
//
//   template <> struct Common::Serialization::Json::JsonPolymorphic<RewardBase> : std::true_type {};
//   JsonTypeNames<RewardBase>::Register<CurrencyReward>("Rewards.CurrencyReward");
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <deque>

#include <nlohmann/json.hpp>

#include "data/Common/Serialization/Json/JsonConvert.h"
#include "data/Common/Serialization/Json/JsonPolymorphic.h"

namespace Common::Serialization::Json {

inline constexpr const char* kTypeMember = "$type";

template <typename Base>
class JsonTypeNames {
public:
    template <typename Derived>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived>);
        std::lock_guard lock(Mutex());
        // These two functions are all that still knows Derived afterwards. The unchecked downcast
        // holds because Write picks an entry only when its type equals the object's typeid.
        Entries().push_back(Entry{std::move(name), std::type_index(typeid(Derived)),
                                  [](const Base& value) { return nlohmann::json(static_cast<const Derived&>(value)); },
                                  [](const nlohmann::json& tree) {
                                      auto made = std::make_shared<Derived>();
                                      tree.get_to(*made);
                                      return std::shared_ptr<Base>(std::move(made));
                                  }});
    }

    static nlohmann::json Write(const Base& value) {
        std::type_index type(typeid(value));
        // An object that is exactly a Base skips the table, so it needs no registration and gets
        // no "$type".
        if (type == std::type_index(typeid(Base))) {
            if constexpr (std::is_abstract_v<Base>) throw std::logic_error("unreachable");
            else return nlohmann::json(value);
        }
        // The match is exact: a class derived from a registered one needs its own entry.
        const Entry* entry = Find([&](const Entry& e) { return e.type == type; });
        if (!entry) throw std::invalid_argument("no JSON type name registered for " + std::string(type.name()));
        nlohmann::json tree = entry->write(value);
        if (JsonConvert::Current().TypeNames == TypeNameHandling::Auto) {
            // On a null tree operator[] would quietly make an object, so anything but an object is
            // refused before the name goes in.
            if (!tree.is_object()) throw std::invalid_argument("a typed object must be a JSON object: " + entry->name);
            tree[kTypeMember] = entry->name;
        }
        return tree;
    }

    static std::shared_ptr<Base> Read(const nlohmann::json& tree) {
        if (tree.is_null()) return nullptr;
        if (JsonConvert::Current().TypeNames == TypeNameHandling::Auto && tree.is_object()) {
            if (auto it = tree.find(kTypeMember); it != tree.end()) {
                auto name = it->template get<std::string>();
                const Entry* entry = Find([&](const Entry& e) { return e.name == name; });
                if (!entry) throw std::invalid_argument("unknown JSON type name '" + name + "'");
                // The tree is const, so the name is taken out of a copy; the derived class then
                // sees only its own fields.
                nlohmann::json fields = tree;
                fields.erase(kTypeMember);
                return entry->read(fields);
            }
        }
        // Reached without a "$type", or with type names switched off, in which case a "$type" in
        // the tree is not looked at and a plain Base is made.
        if constexpr (std::is_abstract_v<Base>) {
            throw std::invalid_argument("JSON object without a type name for an abstract type");
        } else {
            auto made = std::make_shared<Base>();
            tree.get_to(*made);
            return made;
        }
    }

private:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<nlohmann::json(const Base&)> write;
        std::function<std::shared_ptr<Base>(const nlohmann::json&)> read;
    };
    static std::deque<Entry>& Entries() {
        static std::deque<Entry> entries;  // stable addresses for Find
        return entries;
    }
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }
    // The first match wins, so of two entries with one name the earlier is used. The pointer
    // outlives the lock because entries are only ever appended. The predicate runs under the lock
    // and must not call Register or Find, while the entry's functions run outside it, so nested
    // members of the same Base can be converted.
    template <typename Pred>
    static const Entry* Find(Pred pred) {
        std::lock_guard lock(Mutex());
        for (const Entry& e : Entries())
            if (pred(e)) return &e;
        return nullptr;
    }
};

}  // namespace Common::Serialization::Json

namespace nlohmann {
// Chosen only for a T marked with JsonPolymorphic; a null pointer and a JSON null stand for each
// other.
template <typename T>
struct adl_serializer<std::shared_ptr<T>, std::enable_if_t<Common::Serialization::Json::JsonPolymorphic<T>::value>> {
    static void to_json(json& j, const std::shared_ptr<T>& value) {
        j = value ? Common::Serialization::Json::JsonTypeNames<T>::Write(*value) : json(nullptr);
    }
    static void from_json(const json& j, std::shared_ptr<T>& value) { value = Common::Serialization::Json::JsonTypeNames<T>::Read(j); }
};
}  // namespace nlohmann
