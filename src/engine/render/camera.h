#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/kept_view.h"
#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {

class RenderPass;
class RenderTexture;
struct Bounds;
struct RenderView;

struct Ray {
    Vector3 Origin;
    Vector3 Direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
    /// Where it meets a plane; none when it runs along it or away from it.
    std::optional<Vector3> HitPlane(Vector3 pointOnPlane, Vector3 normal) const;
};

enum class CameraClear { Color, Depth, Nothing };

/// The textures a camera is asked to keep of what it draws, for shaders that read them: flags.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

/// Shows the scene along its object's +z axis. Screen points are pixels from the lower left of the camera's target and
/// viewport points run from 0 to 1 across it; the z of both is the distance in front of the camera.
class Camera : public Component {
public:
    /// The running cameras, in the order they draw.
    static std::vector<Ref<Camera>> All();
    /// The last of those that are marked IsMain.
    static Ref<Camera> Main();

    Vector2Int PixelSize() const;
    float Aspect() const;
    /// The height of what it sees at a distance, in world units.
    float ViewHeightAt(float distance) const;
    bool SeesLayer(int layer) const { return (CullingMask >> layer & 1) != 0; }
    Matrix4 ViewProjection() const;
    RenderView View();

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return screen / Vector3(PixelSize(), 1); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const { return viewport * Vector3(PixelSize(), 1); }
    /// Rays start on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(screen / Vector2(PixelSize())); }

    /// Draws into Target now, whether or not the camera is enabled.
    void Render();
    /// Clears and draws into the device's current target.
    void Draw();
    /// Clears and draws `pass`, made of its View(), into the device's current target, leaving out what draws that test
    /// depth would put in `hidden`, areas that a later view paints over. When `keep`, a view that clears its colour
    /// and draws as it did in the frames before costs a copy of what it drew then (see KeptView); nothing drawn after
    /// it may find the depth it leaves.
    void Draw(const RenderPass& pass, std::span<const Rect> hidden, bool keep = false);
    /// What it keeps of a still view of the screen.
    const KeptView& Kept() const { return _kept; }

    bool Orthographic = true;
    /// Half the height of the view, in world units.
    float OrthographicSize = 5;
    /// From the bottom of the view to its top, in degrees.
    float FieldOfView = 60;
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000;
    /// Cameras of lower depth draw first.
    float Depth = 0;
    CameraClear Clear = CameraClear::Color;
    Color BackgroundColor = Color::Black();
    /// A bit for each layer that it draws.
    int32_t CullingMask = -1;
    bool IsMain = false;
    /// None is the screen.
    Ref<RenderTexture> Target;
    /// A bit of DepthTextureMode for each texture asked for. TODO(engine/render): no pass fills a depth texture yet;
    /// the flags record what the scene asks for.
    int DepthTextureModeFlags = 0;

protected:
    void Setup() override;
    /// A camera that is off keeps no copy of its view: a world behind a picture holds no texture of the screen's size.
    void OnDisable() override { _kept.Release(); }

private:
    KeptView _kept;
};

/// False when the box lies wholly outside what the matrix shows.
bool IsInView(const Matrix4& viewProjection, const Bounds& bounds);

} // namespace Engine
