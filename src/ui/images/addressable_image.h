#pragma once

#include "engine/assets/asset_handle.h"
#include "engine/ui/graphics/image.h"

namespace TansyBrook {

/// An image whose sprite is loaded by key, and released when it is replaced or the image goes away.
class AddressableImage : public Image {
public:
    /// A developer's switch, kept in the stored settings; without it loads block.
    static bool LoadAsync();
    static void SetLoadAsync(bool isAsync);

    /// Of several requests that overlap, the last is shown. `nativeSize` also gives the object the sprite's size.
    void ReplaceSprite(const std::string& key, bool nativeSize = false);
    void Validate() const override;

    /// The key of the sprite to start with, if any.
    std::string SpriteReference;
    /// Holds SpriteReference only while enabled, instead of from creation to destruction.
    bool OptimizeMemoryOnActivitySwitches = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// One requested sprite and its load.
    struct LoadedSpriteData {
        /// Empty for the SpriteReference.
        std::string Path;
        AssetHandle<Engine::Sprite> Handle;
        bool NativeSize = false;
    };

    void ShowReference();
    void Request(const std::string& key, LoadedSpriteData data);
    Task<> ShowWhenLoaded(LoadedSpriteData data);
    void Show(LoadedSpriteData data);
    void ReleaseSprite();

    LoadedSpriteData _current;
    AssetHandle<Engine::Sprite> _pending;
};

} // namespace TansyBrook
