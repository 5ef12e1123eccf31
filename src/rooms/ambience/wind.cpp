/*
 * Writes the wind's scale and speed to the shader globals at once and its power map when the load
 * ends. SetParameters runs on creation and may be called again to publish changed fields.
 */
#include "rooms/ambience/wind.h"

#include "core/logging/log.h"
#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(WindGlobalParameters, Component) {
    FIELD(WindTexture);
    FIELD(WorldScale);
    FIELD(Speed);
}

void WindGlobalParameters::OnCreate() {
    SetParameters();
}

void WindGlobalParameters::OnDestroy() {
    _windTexture.Release();
}

void WindGlobalParameters::SetParameters() {
    MaterialValues& globals = Shader::Globals();
    globals.SetFloat(std::string(WorldScaleId), WorldScale);
    globals.SetVector(std::string(SpeedId), {Speed.x, Speed.y, 0, 0});
    // Released before the empty check, so clearing the key lets go of the earlier map too.
    _windTexture.Release();
    if (WindTexture.empty())
        return;
    if (!_windTexture.IsValid()) {
        _windTexture = Assets::Current().LoadAsync<Texture>(WindTexture);
        PublishTexture(_windTexture);
    }
}

Task<> WindGlobalParameters::PublishTexture(AssetHandle<Texture> handle) {
    try {
        const Ref<Texture> texture = co_await handle.GetTask();
        // A newer call may have replaced the handle during the wait; a late result is then
        // dropped.
        if (handle == _windTexture)
            Shader::Globals().SetTexture(std::string(PowerMapId), texture);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        // SetParameters doesn't await this task, so a failure is logged here.
        Log::Exception(error);
    }
}

} // namespace TansyBrook
