/*
 * Guards a process-wide set of tags: waking up claims a tag, destruction gives it back, and SetTag
 * swaps one claim for another. Whoever claims first wins.
 */
#include "content/bundles/UniqueComponent.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Common::AssetBundles {

std::set<std::string>& UniqueComponent::Tags() {
    // Shared by every instance for the run; a reset engine starts with none held.
    static std::set<std::string> tags;
    // Static, so the subscription is made once, on first use, and lasts for the run.
    static engine::Subscription reset = engine::Engine::Get().OnReset().Subscribe([] { tags.clear(); });
    return tags;
}

void UniqueComponent::Log(const std::string& message) const {
    if (m_EnableLog) engine::Debug::Log("Uniqie component: " + message);
}

void UniqueComponent::Awake() {
    DeleteIfNotUnique();
    AddTag(m_UniquenessTag);
}

void UniqueComponent::OnDestroy() { RemoveTag(m_UniquenessTag); }

void UniqueComponent::DeleteIfNotUnique() {
    if (m_Destroyed || !Tags().contains(m_UniquenessTag)) return;
    // Set before the destroy call, so that OnDestroy's RemoveTag leaves the set alone: the tag
    // belongs to the first copy.
    m_Destroyed = true;
    engine::Object::DestroyImmediate(GetGameObject());
    Log("Destroyed");
}

void UniqueComponent::AddTag(const std::string& tag) {
    if (m_Destroyed || Tags().contains(tag)) return;
    Tags().insert(tag);
    Log("Add tag " + tag);
}

void UniqueComponent::RemoveTag(const std::string& tag) {
    if (m_Destroyed || !Tags().contains(tag)) return;
    Tags().erase(tag);
    Log("Remove tag " + tag);
}

void UniqueComponent::SetTag(const std::string& tag) {
    // The old tag goes first, while the member still names it. Setting the same tag again would
    // otherwise find it held and destroy this object.
    RemoveTag(m_UniquenessTag);
    m_UniquenessTag = tag;
    DeleteIfNotUnique();
    AddTag(tag);
    Log("Set tag " + tag);
}

}  // namespace Common::AssetBundles
