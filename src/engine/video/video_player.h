#pragma once

#include "engine/assets/asset_handle.h"
#include "engine/scene/component.h"
#include "runtime/objects/event.h"

namespace Engine {

class Camera;
class RawImage;
class RenderTexture;
class Texture;

/// Plays a sequence of pictures, on real time, into a texture or over all that a camera sees. The last one shown stays.
class VideoPlayer final : public Component {
public:
    /// Starts loading the frames.
    void Prepare();
    /// Throws when a frame could not be loaded.
    bool IsPrepared() const;
    /// From the start; what has not been prepared is loaded now.
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    void Validate() const override;

    /// The keys of textures.
    std::vector<std::string> Frames;
    float FramesPerSecond = 12;
    bool Loop = false;
    bool PlayAutomatically = false;
    Ref<RenderTexture> TargetTexture;
    Weak<Camera> TargetCamera;

    /// Raised when the last frame is over, unless it loops.
    Event<> Ended;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Show(const Ref<Texture>& frame);

    std::vector<AssetHandle<Texture>> _loads;
    double _startTime = 0;
    bool _isPlaying = false;
    Weak<Texture> _shown;
    Weak<RenderTexture> _shownIn;
    Weak<RawImage> _cameraImage;
};

} // namespace Engine
