#pragma once
// Keeps one live object per tag: an object whose tag is already held destroys itself, with
// everything on it, as soon as it is made, so a scene loaded twice keeps its first copy.
#include <set>
#include <string>

#include "platform/engine/Component.h"

namespace Common::AssetBundles {

class UniqueComponent final : public engine::Component {
public:
    ENGINE_CLONEABLE(UniqueComponent)
    UniqueComponent() = default;
    UniqueComponent(const UniqueComponent& other) : engine::Component(other), m_UniquenessTag(other.m_UniquenessTag), m_EnableLog(other.m_EnableLog) {}

    // ---- set in the scene ----
    std::string m_UniquenessTag;
    bool m_EnableLog = false;

    const std::string& uniquenessTag() const { return m_UniquenessTag; }
    void SetTag(const std::string& tag);
    bool IsDestroyedAsDuplicate() const { return m_Destroyed; }
    // Whether a live object holds `tag`.
    static bool IsHeld(const std::string& tag) { return Tags().contains(tag); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void DeleteIfNotUnique();
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);
    void Log(const std::string& message) const;
    static std::set<std::string>& Tags();

    bool m_Destroyed = false;
};

}  // namespace Common::AssetBundles
