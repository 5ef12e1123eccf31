/*
 * Matches atlas requests, which come by name, with atlases, which are loaded by key, in either
 * order. A request for an unknown name waits in `_atlasRequests`; each successful load ends in
 * AddAtlas, which records the atlas and answers those who wait. A load made for a requester also
 * keeps its handle in `_addressablesHandles`, so that UnloadAtlas can find and release it.
 */
#include "catalogue/assets/atlas_requests_controller.h"

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/render/sprite.h"

#include <algorithm>

#include <fmt/format.h>

namespace TansyBrook {

namespace {

// An exception_ptr can be read only by rethrowing it. It must not be null, so the caller checks
// for the Failed status first.
std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return Log::Describe(error);
    }
}

} // namespace

void AtlasRequestsController::RegisterSelf() {
    // The flag is set as it is tested, so a repeated call does not subscribe twice and each
    // request is answered once.
    if (!std::exchange(_isRegistered, true))
        _assets->OnAtlasRequested.Subscribe(this, &AtlasRequestsController::OnAtlasRequested);
}

void AtlasRequestsController::Dispose() {
    if (std::exchange(_isRegistered, false) && _assets)
        _assets->OnAtlasRequested.UnsubscribeAll(this);
}

void AtlasRequestsController::OnAtlasRequested(const std::string& name, const Assets::AtlasCallback& callback) {
    if (const auto atlas = _spriteAtlases.find(name); atlas != _spriteAtlases.end()) {
        Trace(fmt::format("Sprite atlas '{}' requested and returned immediately (already downloaded).", name));
        callback(atlas->second);
        return;
    }
    // Two requests for one name before its atlas arrives share an entry with two callbacks, and
    // only the first is traced.
    const auto [requests, isFirst] = _atlasRequests.try_emplace(name);
    if (isFirst)
        Trace(fmt::format("Sprite atlas '{}' requested.\nAwaited atlases count: {}", name, _atlasRequests.size()));
    requests->second.push_back(callback);
}

void AtlasRequestsController::AddAtlas(const Ref<SpriteAtlas>& atlas) {
    const std::string& name = atlas->Name();
    _spriteAtlases.try_emplace(name, atlas);
    // The list is taken out of the map before the callbacks run, so a callback that requests
    // another atlas cannot disturb the loop. One that asks for this atlas again is answered at
    // once, since it is recorded above.
    const auto requests = _atlasRequests.extract(name);
    if (!requests) {
        Trace(fmt::format("Atlas '{}' was added.\nNot awaited.", name));
        return;
    }
    for (const Assets::AtlasCallback& callback : requests.mapped())
        callback(atlas);
    Trace(fmt::format("Atlas '{}' was added.\nAwaited by {} sources.", name, requests.mapped().size()));
}

Task<> AtlasRequestsController::LoadAtlasAsync(std::string key) {
    try {
        const Handle handle = StartLoad(key);
        if (handle.Status() == OperationStatus::Failed)
            Log::Error(
                fmt::format("Failed to load atlas: {}: AddressableAsset not found.\n{}", key, Describe(handle.Error())),
                LogMessageImportance::Low);
        else
            AddAtlas(co_await handle.GetTask());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> AtlasRequestsController::LoadAtlasAsync(std::string key, Ref<Object> requester) {
    try {
        AddAtlas(co_await StartLoadFor(requester, key).GetTask());
    } catch (const OperationCancelled&) {
        // The requester unloaded it before it arrived.
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void AtlasRequestsController::LoadAtlasSync(std::string_view key, const Ref<Object>& requester) {
    Log::Guard([&] { AddAtlas(StartLoadFor(requester, key).WaitForCompletion()); });
}

void AtlasRequestsController::UnloadAtlas(const Ref<Object>& requester) {
    const auto held = std::ranges::find_if(_addressablesHandles, [&](auto& entry) { return entry.first == requester; });
    if (held == _addressablesHandles.end())
        return;
    // The handle is copied because erasing the entry destroys the one held there.
    const Handle handle = held->second;
    _addressablesHandles.erase(held);
    // There is no atlas to forget if the load has not delivered one. Otherwise its name goes
    // before the release, so later requests wait for a new load.
    if (const Ref<SpriteAtlas> atlas = handle.Result())
        _spriteAtlases.erase(atlas->Name());
    handle.Release();
}

AtlasRequestsController::Handle AtlasRequestsController::StartLoad(std::string_view key) {
    return AddressablesUtils::CheckCacheMiss(_assets->LoadAsync<SpriteAtlas>(key), key);
}

AtlasRequestsController::Handle AtlasRequestsController::StartLoadFor(const Ref<Object>& requester,
                                                                      std::string_view key) {
    // Checked before StartLoad, so a refused call starts nothing. The entry is made while the load
    // is still under way, which lets UnloadAtlas cancel it.
    if (std::ranges::any_of(_addressablesHandles, [&](auto& entry) { return entry.first == requester; }))
        throw std::logic_error(
            fmt::format("{} holds an atlas already and cannot load '{}'", requester->ToString(), key));
    return _addressablesHandles.emplace_back(requester, StartLoad(key)).second;
}

void AtlasRequestsController::Trace(std::string_view message) const {
    if (_useLog)
        Log::Trace(fmt::format("[Addressable Atlases] {}", message));
}

} // namespace TansyBrook
