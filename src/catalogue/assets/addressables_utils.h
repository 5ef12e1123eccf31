#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/template.h"

namespace TansyBrook {

/// An object made from a template, with the handle that keeps the template loaded.
class OptimizedLoadingResult : public virtual Object {
public:
    OptimizedLoadingResult(AssetHandle<Template> handle, const Ref<SceneObject>& instance)
        : Handle(std::move(handle)), Instance(instance) {}

    /// Destroys the instance and releases the template.
    void Dispose() override;

    AssetHandle<Template> Handle;
    Weak<SceneObject> Instance;
};

/// Loads assets and makes objects by key, from the content bundles or else from what is built in. Except in the two
/// optimised forms, a failure is logged and gives none.
namespace AddressablesUtils {

namespace Detail {
Ref<Object> Load(TypeId type, std::string_view key);
Task<Ref<Object>> LoadAsync(TypeId type, std::string key);
void ReportCacheMiss(const std::function<DownloadStatus()>& status, std::string_view key);
} // namespace Detail

/// Whether the key, or label, is in the bundles; false for what is built in.
bool CheckKeyExists(std::string_view key);
Task<bool> CheckKeyExistsAsync(std::string key);

/// Logs an error when the load that was just started needs a download.
template <class T>
AssetHandle<T> CheckCacheMiss(AssetHandle<T> handle, std::string_view key) {
    Detail::ReportCacheMiss([&] { return handle.GetDownloadStatus(); }, key);
    return handle;
}

template <class T>
Ref<T> Load(std::string_view key) {
    return Detail::Load(TypeId::Of<T>(), key).template As<T>();
}
template <class T>
Task<Ref<T>> LoadAsync(std::string key) {
    const Ref<Object> asset = co_await Detail::LoadAsync(TypeId::Of<T>(), key);
    co_return asset.As<T>();
}
/// Gives up the caller's hold on an asset, which is unloaded once nobody has one.
template <class T>
void Unload(Ref<T>& asset) {
    asset = nullptr;
}

/// The components are made in `container`, by default the parent's.
Ref<SceneObject> Instantiate(std::string_view key, const Ref<SceneObject>& parent = nullptr,
                             const Ref<Container>& container = nullptr);
/// The component T of the new object.
template <class T>
Ref<T> Instantiate(std::string_view key, const Ref<SceneObject>& parent = nullptr,
                   const Ref<Container>& container = nullptr) {
    const Ref<SceneObject> instance = Instantiate(key, parent, container);
    return instance ? instance->GetComponent<T>() : nullptr;
}
/// Takes at least a frame. Gives none, silently, when the parent is destroyed meanwhile.
Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent, Ref<Container> container);
Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<Container> container);

/// Throws when the template is missing or faulty.
Ref<OptimizedLoadingResult> InstantiateOptimized(std::string_view key, const Ref<Container>& container,
                                                 const Ref<SceneObject>& parent);
/// Fails likewise, and ends as cancelled when the parent is destroyed meanwhile. `isCompressed` is for a bundle that
/// the load has to download.
Task<Ref<OptimizedLoadingResult>> InstantiateOptimizedAsync(std::string key, Ref<Container> container,
                                                            Ref<SceneObject> parent, bool isAsync = true,
                                                            bool isCompressed = true);

void Destroy(const Ref<SceneObject>& instance);
void RemoveCloneEnding(SceneObject& instance);

/// "0B", "1023.0 B", "4.8 MB".
std::string FormatBytes(int64_t count);

} // namespace AddressablesUtils
} // namespace TansyBrook
