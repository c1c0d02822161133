#pragma once
// What the asset controller hands out: an asset of a loaded content bundle, found by its name
// in that bundle's index. A text asset is a table or config entry of the bundle; a sprite is
// one of the names the bundle's "sprites.json" lists, drawn by the renderer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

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

// What both handles share: a load completes once, and whoever waits on it hears of it then,
// or at once when it already has. `Self` is the handle the callbacks are given.
template <typename Self, typename TResult>
class CompletingHandle {
public:
    bool IsDone() const { return m_Done; }
    const TResult& Result() const { return m_Result; }
    const std::string& Error() const { return m_Error; }
    // Runs `callback` when the load completes; at once when it has.
    void OnCompleted(std::function<void(Self&)> callback);
    // Only the first completion counts.
    void Complete(TResult result, std::string error);

protected:
    bool m_Done = false;
    TResult m_Result;
    std::string m_Error;

private:
    std::vector<std::function<void(Self&)>> m_Waiting;
};

// One load: it completes once, with the asset or with a null result and an error text.
class AssetHandle : public CompletingHandle<AssetHandle, std::shared_ptr<const Asset>> {
public:
    explicit AssetHandle(std::string key) : m_Key(std::move(key)) {}
    const std::string& Key() const { return m_Key; }
    bool IsReleased() const { return m_Released; }
    // The result as T; null when it is none or another kind of asset.
    template <typename T>
    std::shared_ptr<const T> As() const {
        return std::dynamic_pointer_cast<const T>(m_Result);
    }
    void Release() { m_Released = true; }

private:
    std::string m_Key;
    bool m_Released = false;
};

// A label's combined load: completes when every asset of the label has.
class LabelHandle : public CompletingHandle<LabelHandle, std::vector<std::shared_ptr<AssetHandle>>> {};

// A scene object the controller hands out: a template's, or one it instantiated. It
// completes once, with the object or with none and an error text.
class ObjectHandle : public CompletingHandle<ObjectHandle, engine::Ref<engine::GameObject>> {
public:
    engine::GameObject* Object() const { return m_Result.Get(); }
    // The object's component T; null when there is none.
    template <typename T>
    T* Component() const {
        engine::GameObject* object = m_Result.Get();
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// All three are built once, in Asset.cpp.
extern template class CompletingHandle<AssetHandle, std::shared_ptr<const Asset>>;
extern template class CompletingHandle<LabelHandle, std::vector<std::shared_ptr<AssetHandle>>>;
extern template class CompletingHandle<ObjectHandle, engine::Ref<engine::GameObject>>;

}  // namespace Common::Assets
