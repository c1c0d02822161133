/*
 * Hands out queued bundles in arrival order and words their sizes for display.
 */
#include "content/bundles/QueueHolder.h"

namespace Common::AssetBundles {

// 499,999 bytes give 499.999 and "KB", 500,000 give 0.5 and "MB"; NormalizedUnit must keep the
// same limit.
double BundleLoadingInfo::NormalizedSize() const {
    const double megabytes = static_cast<double>(Size) / 1'000'000.0;
    return megabytes < 0.5 ? static_cast<double>(Size) / 1000.0 : megabytes;
}

std::string BundleLoadingInfo::NormalizedUnit() const { return static_cast<double>(Size) / 1'000'000.0 < 0.5 ? "KB" : "MB"; }

std::optional<std::optional<BundleLoadingInfo>> QueueHolder::Dequeue() {
    if (m_LoadingQueue.empty()) return std::nullopt;
    auto oldest = std::move(m_LoadingQueue.front());
    m_LoadingQueue.pop_front();
    return oldest;
}

}  // namespace Common::AssetBundles
