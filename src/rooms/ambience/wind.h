#pragma once

#include <string>

#include "engine/assets/asset_handle.h"
#include "engine/scene/scene_object.h"

namespace Engine {
class Texture;
}

namespace TansyBrook {

/// Publishes the scene's wind to every shader: "_WindWorldScale", "_WindSpeed" and, once loaded, the power map
/// "_WindPowerMap".
class WindGlobalParameters final : public Component {
public:
    static constexpr std::string_view WorldScaleId = "_WindWorldScale";
    static constexpr std::string_view SpeedId = "_WindSpeed";
    static constexpr std::string_view PowerMapId = "_WindPowerMap";

    void SetParameters();

    /// The key of the power map.
    std::string WindTexture;
    float WorldScale = 1;
    /// In world units a second, across and in depth.
    Vector2 Speed;

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> PublishTexture(AssetHandle<Texture> handle);

    AssetHandle<Texture> _windTexture;
};

} // namespace TansyBrook
