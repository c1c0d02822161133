/*
 * Couples one bundle's loading info with the callbacks, hash and reload mark its download needs;
 * the pump stamps the hash before the download and the callbacks are read when it ends.
 */
#pragma once
// One entry of the component download queue: the bundle and every callback waiting for it.
#include "content/bundles/BundleTypes.h"
#include "content/bundles/QueueHolder.h"

namespace Common::AssetBundles {

class BundleLoadContainer {
public:
    BundleLoadContainer(BundleLoadingInfo info, BundleComplete callback) : m_BundleLoadingInfo(std::move(info)), m_BundleComplete(std::move(callback)) {}

    const BundleLoadingInfo& GetBundleLoadingInfo() const { return m_BundleLoadingInfo; }
    const BundleComplete& GetBundleComplete() const { return m_BundleComplete; }
    // Joined rather than replaced: with A held and B added, the finished download calls A, then B.
    void AddCallback(BundleComplete callback) { m_BundleComplete = Combine(std::move(m_BundleComplete), std::move(callback)); }
    int ErrorsCount() const { return m_ErrorsCount; }
    void SetErrorsCount(int value) { m_ErrorsCount = value; }
    const Hash128& Hash() const { return m_Hash; }
    void SetHash(const Hash128& value) { m_Hash = value; }
    bool IsReload() const { return m_IsReload; }
    void SetIsReload(bool value) { m_IsReload = value; }

private:
    BundleLoadingInfo m_BundleLoadingInfo;
    BundleComplete m_BundleComplete;
    int m_ErrorsCount = 0;
    Hash128 m_Hash;
    // When true, DownloadBundle passes by a copy already held in the collection and asks the
    // server.
    bool m_IsReload = false;
};

}  // namespace Common::AssetBundles
