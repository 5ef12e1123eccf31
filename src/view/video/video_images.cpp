// Components that show a video in a raw image.
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/video/video_player.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {
namespace {

constexpr int MaxTextureSide = 4096;

/// A black one, until the first frame comes.
Ref<RenderTexture> MakeVideoTexture(Vector2 size) {
    const Vector2Int texels(RoundToInt(size.x), RoundToInt(size.y));
    const auto texture = New<RenderTexture>(glm::clamp(texels, 1, MaxTextureSide));
    texture->Clear(Color::Black());
    return texture;
}

/// Through a texture of a set size, which exists while the component runs.
class RenderTextureVideoPlayer final : public Component {
public:
    Weak<Engine::RawImage> RawImage;
    Weak<Engine::VideoPlayer> VideoPlayer;
    Vector2 Resolution{540, 960};

private:
    void OnEnable() override { Use(MakeVideoTexture(Resolution)); }
    void OnDisable() override { Use(nullptr); }

    void Use(const Ref<RenderTexture>& texture) const {
        if (RawImage)
            RawImage->SetTexture(texture);
        if (VideoPlayer)
            VideoPlayer->TargetTexture = texture;
    }
};
DESCRIBE(RenderTextureVideoPlayer, Component) {
    FIELD(RawImage);
    FIELD(VideoPlayer);
    FIELD(Resolution);
}

/// The video of its own node, through a texture as large as the image is at the start.
class RenderToRawImage final : public Component {
public:
    Weak<RawImage> Target;

private:
    void OnStart() override {
        const Ref<RenderTexture> texture = MakeVideoTexture(Target->Node()->Size());
        Node()->GetComponent<VideoPlayer>()->TargetTexture = texture;
        Target->SetTexture(texture);
    }
};
DESCRIBE(RenderToRawImage, Component) {
    FIELD(Target);
}

} // namespace
} // namespace TansyBrook
