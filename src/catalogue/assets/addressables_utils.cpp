/*
 * Loads assets by key and makes scene objects from templates, in two styles of failure. Load,
 * Instantiate and their async forms go through StartLoad and ResultOf, which log a missing key and
 * give null. The optimized forms let errors reach the caller and return the instance together with
 * its handle, so that Dispose can end both. The async forms that wait check the parent and
 * container again afterwards, as either may have been destroyed meanwhile.
 */
#include "catalogue/assets/addressables_utils.h"

#include "core/logging/log.h"
#include "engine/assets/content_bundles.h"
#include "runtime/types/container.h"

#include <cmath>

#include <fmt/format.h>

namespace TansyBrook {

void OptimizedLoadingResult::Dispose() {
    // The instance goes before the handle, so its template is still held while it is destroyed.
    // The handle is released even when there is no instance.
    if (Instance)
        Instance->Destroy();
    Handle.Release();
}

namespace AddressablesUtils {

namespace {

constexpr std::string_view LoadFailure = "Failed to load asset with key";
constexpr std::string_view InstantiateFailure = "Failed to instantiate object with key";

/// An empty handle, with the failure logged, when the key is neither in the bundles nor built in.
AssetHandle<Object> StartLoad(TypeId type, std::string_view key, bool inBackground, std::string_view failure) {
    Assets& assets = Assets::Current();
    // The second test takes no type, so a key found in the bundles goes on to the load even when
    // Locate finds nothing for this type.
    if (assets.Locate(type, key) || CheckKeyExists(key))
        return CheckCacheMiss(AssetHandle<Object>(assets.StartLoad(type, key, inBackground)), key);
    Log::Error(fmt::format("{} '{}'. Not found in bundles and resources.", failure, key), LogMessageImportance::Low);
    return {};
}

Ref<Object> ResultOf(const AssetHandle<Object>& handle) {
    // Declared outside the guarded call so that it stays null when the wait fails. An empty handle
    // needs no message here, as StartLoad has logged it.
    Ref<Object> asset;
    if (handle.IsValid())
        Log::Guard([&] { asset = handle.WaitForCompletion(); });
    return asset;
}

// The handle is taken by value so that the coroutine keeps its own copy while suspended. Only an
// AssetError becomes null; other exceptions pass to the awaiter.
Task<Ref<Object>> ResultOfAsync(AssetHandle<Object> handle) {
    try {
        if (handle.IsValid())
            co_return co_await handle.GetTask();
    } catch (const AssetError& error) {
        Log::Exception(error);
    }
    co_return nullptr;
}

Ref<SceneObject> InstantiateLoaded(std::string_view key, const Ref<SceneObject>& parent,
                                   const Ref<Container>& container) {
    Ref<SceneObject> instance;
    Log::Guard([&] { instance = Assets::Current().Instantiate(key, parent, container); });
    return instance;
}

template <class T>
bool IsGone(const Ref<T>& object) {
    // Tells a reference whose object was destroyed from one that was never set, so a null parent
    // does not count as gone.
    return object.Identity() && !object;
}

} // namespace

Ref<Object> Detail::Load(TypeId type, std::string_view key) {
    return ResultOf(StartLoad(type, key, false, LoadFailure));
}

Task<Ref<Object>> Detail::LoadAsync(TypeId type, std::string key) {
    // StartLoad runs during this call, so a missing key is logged before the task is awaited.
    return ResultOfAsync(StartLoad(type, key, true, LoadFailure));
}

void Detail::ReportCacheMiss(const std::function<DownloadStatus()>& status, std::string_view key) {
    Log::Guard([&] {
        // Unequal numbers mean that part of the content still has to be downloaded: 120 of 300 is
        // a miss, 300 of 300 is not.
        if (const auto [total, downloaded] = status(); total != downloaded)
            Log::Error(fmt::format("Cache miss: {}", key), LogMessageImportance::Low);
    });
}

bool CheckKeyExists(std::string_view key) {
    const std::vector<AssetLocation> locations = Assets::Current().Locations(key);
    // Only the first location decides: if that one is built in, the key counts as absent.
    return !locations.empty() && !locations.front().BuiltIn;
}

Task<bool> CheckKeyExistsAsync(std::string key) {
    co_return CheckKeyExists(key);
}

Ref<SceneObject> Instantiate(std::string_view key, const Ref<SceneObject>& parent, const Ref<Container>& container) {
    // The load proves that the key works, and the local reference holds the template while the
    // instance is made from the key.
    const Ref<Object> source = ResultOf(StartLoad(TypeId::Of<Template>(), key, false, InstantiateFailure));
    return source ? InstantiateLoaded(key, parent, container) : nullptr;
}

Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent, Ref<Container> container) {
    if (!container) {
        Log::Exception(std::invalid_argument(fmt::format("Cannot instantiate '{}' without a container", key)));
        co_return nullptr;
    }
    // The template is read at once, so that the wait is one frame whether or not it was loaded before.
    const Ref<Object> source = ResultOf(StartLoad(TypeId::Of<Template>(), key, false, InstantiateFailure));
    if (!source)
        co_return nullptr;
    co_await NextFrame();
    // The wait gives other code a frame to destroy either object; the result is then null, with
    // nothing logged.
    if (IsGone(parent) || IsGone(container))
        co_return nullptr;
    const Ref<SceneObject> instance = InstantiateLoaded(key, parent, container);
    if (instance)
        RemoveCloneEnding(*instance);
    co_return instance;
}

Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<Container> container) {
    return InstantiateAsync(std::move(key), nullptr, std::move(container));
}

Ref<OptimizedLoadingResult> InstantiateOptimized(std::string_view key, const Ref<Container>& container,
                                                 const Ref<SceneObject>& parent) {
    const auto handle = CheckCacheMiss(Assets::Current().LoadNow<Template>(key), key);
    return New<OptimizedLoadingResult>(handle, handle.WaitForCompletion()->Instantiate(parent, container));
}

Task<Ref<OptimizedLoadingResult>> InstantiateOptimizedAsync(std::string key, Ref<Container> container,
                                                            Ref<SceneObject> parent, bool isAsync, bool isCompressed) {
    // The immediate path returns before the compression setting is touched, so isCompressed has no
    // effect on it.
    if (!isAsync)
        co_return InstantiateOptimized(key, container, parent);
    // A download takes the setting when it starts, so it need not stay changed while other loads run.
    bool& compression = ContentBundles::Current().CompressionEnabled;
    // The request can switch compression off but never on: true with isCompressed false gives
    // false for this load, and false stays false.
    const bool usual = std::exchange(compression, compression && isCompressed);
    const auto handle = CheckCacheMiss(Assets::Current().LoadAsync<Template>(key), key);
    compression = usual;
    const Ref<Template> source = co_await handle.GetTask();
    // A vanished parent or container ends in an exception here, where InstantiateAsync returns
    // null.
    if (IsGone(parent) || IsGone(container))
        throw OperationCancelled();
    co_return New<OptimizedLoadingResult>(handle, source->Instantiate(parent, container));
}

void Destroy(const Ref<SceneObject>& instance) {
    // Only an instance that Assets does not release is destroyed directly.
    if (instance && !Assets::Current().ReleaseInstance(instance))
        instance->Destroy();
}

void RemoveCloneEnding(SceneObject& instance) {
    constexpr std::string_view Ending = "(Clone)";
    // Takes off one ending: "Lamp(Clone)" becomes "Lamp", while a doubled ending keeps its first
    // half.
    if (const std::string& name = instance.Name(); name.ends_with(Ending))
        instance.SetName(name.substr(0, name.size() - Ending.size()));
}

std::string FormatBytes(int64_t count) {
    constexpr std::array Units{"B", "KB", "MB", "GB", "TB", "PB", "EB"};
    // Zero is answered apart because its logarithm is not finite.
    if (count == 0)
        return "0B";
    // Converting before abs keeps the lowest int64_t from overflowing when negated.
    const double magnitude = std::abs(static_cast<double>(count));
    const int place = static_cast<int>(std::log(magnitude) / std::log(1024.0));
    // Rounds to one decimal: 1536 has place 1 and gives 1.5 KB, and -1536 gives -1.5 KB. The
    // largest int64_t is about 8 EB, so place stays within Units.
    const double value = std::nearbyint(magnitude / std::pow(1024.0, place) * 10) / 10;
    return fmt::format("{:.1f} {}", count < 0 ? -value : value, Units.at(place));
}

} // namespace AddressablesUtils
} // namespace TansyBrook
