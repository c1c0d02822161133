#pragma once
// What the asset controller hands out: an asset of a loaded content bundle, found by its name
// in that bundle's index. A text asset is a table or config entry of the bundle; a sprite is
// one of the names the bundle's "sprites.json" lists, drawn by the renderer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Common::Assets {

class Asset {
public:
    Asset(std::string name, std::string bundlePath) : m_Name(std::move(name)), m_BundlePath(std::move(bundlePath)) {}
    virtual ~Asset() = default;
    // The object's name: the address it was found under.
    const std::string& Name() const { return m_Name; }
    const std::string& BundlePath() const { return m_BundlePath; }

private:
    std::string m_Name;
    std::string m_BundlePath;
};

class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string bundlePath, std::string text) : Asset(std::move(name), std::move(bundlePath)), m_Text(std::move(text)) {}
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

class SpriteAsset final : public Asset {
public:
    using Asset::Asset;
    // The sprite the renderer draws: the asset's own name.
    const std::string& Sprite() const { return Name(); }
};

// One load: it completes once, with the asset or with a null result and an error text.
class AssetHandle {
public:
    explicit AssetHandle(std::string key) : m_Key(std::move(key)) {}
    const std::string& Key() const { return m_Key; }
    bool IsDone() const { return m_Done; }
    bool IsReleased() const { return m_Released; }
    const std::shared_ptr<const Asset>& Result() const { return m_Result; }
    const std::string& Error() const { return m_Error; }
    // The result as T; null when it is none or another kind of asset.
    template <typename T>
    std::shared_ptr<const T> As() const {
        return std::dynamic_pointer_cast<const T>(m_Result);
    }
    // Runs `callback` when the load completes; at once when it has.
    void OnCompleted(std::function<void(AssetHandle&)> callback);

    void Complete(std::shared_ptr<const Asset> result, std::string error);
    void Release() { m_Released = true; }

private:
    std::string m_Key;
    bool m_Done = false;
    bool m_Released = false;
    std::shared_ptr<const Asset> m_Result;
    std::string m_Error;
    std::vector<std::function<void(AssetHandle&)>> m_Waiting;
};

// A label's combined load: completes when every asset of the label has.
class LabelHandle {
public:
    bool IsDone() const { return m_Done; }
    const std::vector<std::shared_ptr<AssetHandle>>& Result() const { return m_Result; }
    const std::string& Error() const { return m_Error; }
    void OnCompleted(std::function<void(LabelHandle&)> callback);
    void Complete(std::vector<std::shared_ptr<AssetHandle>> result, std::string error);

private:
    bool m_Done = false;
    std::vector<std::shared_ptr<AssetHandle>> m_Result;
    std::string m_Error;
    std::vector<std::function<void(LabelHandle&)>> m_Waiting;
};

}  // namespace Common::Assets
