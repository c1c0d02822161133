/*
 * Implements the one-time completion shared by the asset, label and object handles: callbacks wait
 * in a list until a result arrives, then run in the order they were added.
 */
#include "content/assets/Asset.h"

namespace Common::Assets {

template <typename Self, typename TResult>
void CompletingHandle<Self, TResult>::OnCompleted(std::function<void(Self&)> callback) {
    if (!callback) return;
    if (m_Done) {
        callback(static_cast<Self&>(*this));
        return;
    }
    m_Waiting.push_back(std::move(callback));
}

template <typename Self, typename TResult>
void CompletingHandle<Self, TResult>::Complete(TResult result, std::string error) {
    if (m_Done) return;
    m_Done = true;
    m_Result = std::move(result);
    m_Error = std::move(error);
    // The list is moved out and m_Done set before any callback runs, so one that registers another
    // gets it called at once and does not disturb this loop.
    auto waiting = std::move(m_Waiting);
    m_Waiting.clear();
    for (auto& callback : waiting) callback(static_cast<Self&>(*this));
}

// The template bodies are visible only here, so a new handle type needs its own line in this list
// to link.
template class CompletingHandle<AssetHandle, std::shared_ptr<const Asset>>;
template class CompletingHandle<LabelHandle, std::vector<std::shared_ptr<AssetHandle>>>;
template class CompletingHandle<ObjectHandle, engine::Ref<engine::GameObject>>;

}  // namespace Common::Assets
