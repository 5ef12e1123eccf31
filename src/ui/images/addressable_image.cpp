/*
 * Shows a sprite loaded by key and holds its handle for as long as it is in use. Requests from
 * SpriteReference or ReplaceSprite go through Request, which shows a finished load at once and
 * leaves any other to ShowWhenLoaded. _current holds what is on screen and _pending a load under
 * way; a new request releases the pending one, and Show releases the former sprite.
 */
#include "ui/images/addressable_image.h"

#include "catalogue/assets/addressables_utils.h"
#include "core/logging/log.h"
#include "engine/host/stored_settings.h"
#include "engine/render/sprite.h"
#include "runtime/types/describe.h"

#include <fmt/format.h>

namespace TansyBrook {

namespace {

constexpr std::string_view LoadAsyncKey = "dev.addressableimage.loadasync";

} // namespace

DESCRIBE(AddressableImage, Image) {
    FIELD(SpriteReference);
    FIELD(OptimizeMemoryOnActivitySwitches);
}

bool AddressableImage::LoadAsync() {
    // Request reads this each time, so a change applies from the next load on. SetLoadAsync stores
    // 1 or 0.
    return StoredSettings::Current().GetInt(LoadAsyncKey) > 0;
}

void AddressableImage::SetLoadAsync(bool isAsync) {
    StoredSettings::Current().SetInt(LoadAsyncKey, isAsync);
}

void AddressableImage::Validate() const {
    Image::Validate();
    if (!SpriteReference.empty())
        Assets::Current().Load<Engine::Sprite>(SpriteReference);
}

void AddressableImage::OnCreate() {
    Image::OnCreate();
    // A list may have bound its element, and so replaced the sprite, before the element was ever active.
    if (!OptimizeMemoryOnActivitySwitches && !_current.Handle.IsValid() && !_pending.IsValid())
        ShowReference();
}

void AddressableImage::OnEnable() {
    Image::OnEnable();
    // With this option the sprite is held only while the image is enabled, and each enabling
    // requests SpriteReference anew. Without it OnCreate makes the request, and the sprite stays
    // until it is replaced or the image destroyed.
    if (OptimizeMemoryOnActivitySwitches)
        ShowReference();
}

void AddressableImage::OnDisable() {
    Image::OnDisable();
    if (OptimizeMemoryOnActivitySwitches)
        ReleaseSprite();
}

void AddressableImage::OnDestroy() {
    ReleaseSprite();
    Image::OnDestroy();
}

void AddressableImage::ShowReference() {
    if (!SpriteReference.empty())
        Request(SpriteReference, {});
}

void AddressableImage::ReplaceSprite(const std::string& key, bool nativeSize) {
    // The key is already on screen, so only a load that would replace it is dropped. An empty key
    // must not count as a match, since the Path of a sprite from SpriteReference is empty too.
    if (!key.empty() && key == _current.Path)
        _pending.Release();
    else
        Request(key, {.Path = key, .NativeSize = nativeSize});
}

void AddressableImage::Request(const std::string& key, LoadedSpriteData data) {
    _pending.Release();
    Assets& assets = Assets::Current();
    data.Handle = AddressablesUtils::CheckCacheMiss(
        LoadAsync() ? assets.LoadAsync<Engine::Sprite>(key) : assets.LoadNow<Engine::Sprite>(key), key);
    if (data.Handle.Status() == OperationStatus::Failed) {
        Log::Error(fmt::format("Failed to load sprite with key '{}'.", key), LogMessageImportance::Low);
        // The cause is logged only for a key that exists; for an unknown key the message above
        // says enough.
        if (assets.Exists<Engine::Sprite>(key))
            Log::Exception(data.Handle.Error());
    }
    if (data.Handle.IsDone())
        Show(std::move(data));
    else
        ShowWhenLoaded(std::move(data));
}

Task<> AddressableImage::ShowWhenLoaded(LoadedSpriteData data) {
    // With no sprite yet, the image would be a plain rectangle for the time of the load.
    const bool isBlank = !_current.Handle.IsValid();
    const Engine::Color color = Color();
    if (isBlank)
        SetColor(Engine::Color::White().WithAlpha(0));
    // Gives the colour back however the wait ends, but leaves a destroyed image alone.
    const Finally restore([&] {
        if (isBlank && IsAlive())
            SetColor(color);
    });

    _pending = data.Handle;
    co_await data.Handle.GetTask();
    _pending = {};
    // The image may have been destroyed during the wait.
    if (IsAlive())
        Show(std::move(data));
}

void AddressableImage::Show(LoadedSpriteData data) {
    SetOverrideSprite(data.Handle.Result());
    if (data.NativeSize && OverrideSprite())
        SetNativeSize();
    // The old handle is released last, when the new sprite has already taken its place.
    std::exchange(_current, std::move(data)).Handle.Release();
}

void AddressableImage::ReleaseSprite() {
    _pending.Release();
    std::exchange(_current, {}).Handle.Release();
    SetOverrideSprite(nullptr);
}

} // namespace TansyBrook
