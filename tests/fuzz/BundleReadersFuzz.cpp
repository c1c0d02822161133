// Random bytes into the two readers of outside bundle data: the manifest reader and the
// archive reader. The first byte picks the reader; neither may crash, leak or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/bundles/AssetBundleManifest.h"
#include "content/bundles/LoadedBundle.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetConsole(false, false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    using namespace Common::AssetBundles;
    if (data[0] % 2 == 0) {
        auto manifest = AssetBundleManifest::FromText(std::string(bytes), "fuzz");
        if (manifest) {
            manifest->InitAllObjects();
            (void)manifest->GetBundleUrl("common/balance");
            (void)manifest->GetAssetBundleHash("lifts/a/b");
            (void)manifest->ToJsonText();
        }
    } else {
        std::string error;
        if (auto bundle = LoadedBundle::Open(bytes, "fuzz", &error)) (void)bundle->LoadText("a");
    }
    return 0;
}
