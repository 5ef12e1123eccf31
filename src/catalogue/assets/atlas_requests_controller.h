#pragma once

#include "engine/assets/assets.h"
#include "runtime/types/inject.h"

#include <map>

namespace TansyBrook {

/// Keeps sprite atlases loaded and answers the engine's requests for them. A failed load is logged, never thrown.
class IAtlasRequestsController : public virtual Object {
public:
    virtual void RegisterSelf() = 0;
    /// Makes the atlas known by its name and hands it to those who wait for it.
    virtual void AddAtlas(const Ref<SpriteAtlas>& atlas) = 0;
    /// Loads an atlas, such as "Atlas/Common", for the rest of the run.
    virtual Task<> LoadAtlasAsync(std::string key) = 0;
    /// Loads an atlas until UnloadAtlas. A requester holds one atlas at a time.
    virtual Task<> LoadAtlasAsync(std::string key, Ref<Object> requester) = 0;
    virtual void LoadAtlasSync(std::string_view key, const Ref<Object>& requester) = 0;
    virtual void UnloadAtlas(const Ref<Object>& requester) = 0;
};

class AtlasRequestsController final : public IAtlasRequestsController {
public:
    explicit AtlasRequestsController(bool useLog) : _useLog(useLog) {}

    bool IsRegistered() const { return _isRegistered; }

    void RegisterSelf() override;
    void AddAtlas(const Ref<SpriteAtlas>& atlas) override;
    Task<> LoadAtlasAsync(std::string key) override;
    Task<> LoadAtlasAsync(std::string key, Ref<Object> requester) override;
    void LoadAtlasSync(std::string_view key, const Ref<Object>& requester) override;
    void UnloadAtlas(const Ref<Object>& requester) override;
    void Dispose() override;

private:
    using Handle = AssetHandle<SpriteAtlas>;

    void OnAtlasRequested(const std::string& name, const Assets::AtlasCallback& callback);
    Handle StartLoad(std::string_view key);
    Handle StartLoadFor(const Ref<Object>& requester, std::string_view key);
    void Trace(std::string_view message) const;

    Inject<Assets> _assets;
    bool _useLog;
    bool _isRegistered = false;
    /// The callbacks that wait for each atlas that is not loaded.
    std::map<std::string, std::vector<Assets::AtlasCallback>> _atlasRequests;
    std::map<std::string, Ref<SpriteAtlas>> _spriteAtlases;
    std::vector<std::pair<Weak<Object>, Handle>> _addressablesHandles;
};

} // namespace TansyBrook
