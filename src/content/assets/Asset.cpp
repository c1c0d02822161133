#include "content/assets/Asset.h"

namespace Common::Assets {

void AssetHandle::OnCompleted(std::function<void(AssetHandle&)> callback) {
    if (!callback) return;
    if (m_Done) {
        callback(*this);
        return;
    }
    m_Waiting.push_back(std::move(callback));
}

void AssetHandle::Complete(std::shared_ptr<const Asset> result, std::string error) {
    if (m_Done) return;
    m_Done = true;
    m_Result = std::move(result);
    m_Error = std::move(error);
    auto waiting = std::move(m_Waiting);
    m_Waiting.clear();
    for (auto& callback : waiting) callback(*this);
}

void LabelHandle::OnCompleted(std::function<void(LabelHandle&)> callback) {
    if (!callback) return;
    if (m_Done) {
        callback(*this);
        return;
    }
    m_Waiting.push_back(std::move(callback));
}

void LabelHandle::Complete(std::vector<std::shared_ptr<AssetHandle>> result, std::string error) {
    if (m_Done) return;
    m_Done = true;
    m_Result = std::move(result);
    m_Error = std::move(error);
    auto waiting = std::move(m_Waiting);
    m_Waiting.clear();
    for (auto& callback : waiting) callback(*this);
}

}  // namespace Common::Assets
