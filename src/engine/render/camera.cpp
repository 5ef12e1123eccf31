/*
 * Turns an object's position and rotation and the lens fields into a matrix, rays and point
 * conversions, and runs the clearing and drawing of a view. The projection, the conversions and
 * the rays all size the view by ViewHeightAt, so they agree with one another. Setup enters the
 * camera in a roster, which All sorts by Depth and Main searches. Render sets the device's target
 * and goes through the Draw overloads to a RenderPass made of View.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/host/screen.h"
#include "engine/render/component_roster.h"
#include "engine/render/mesh.h"
#include "engine/render/render_device.h"
#include "engine/render/render_source.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

constexpr float Tiny = 1e-6f;

} // namespace

DESCRIBE_ENUM(CameraClear, Color, Depth, Nothing);

DESCRIBE(Camera, Component) {
    FIELD(Orthographic);
    FIELD(OrthographicSize);
    FIELD(FieldOfView);
    FIELD(NearClipPlane);
    FIELD(FarClipPlane);
    FIELD(Depth);
    FIELD(Clear);
    FIELD(BackgroundColor);
    FIELD(CullingMask);
    FIELD(IsMain);
}

std::optional<Vector3> Ray::HitPlane(Vector3 pointOnPlane, Vector3 normal) const {
    // Counted in lengths of Direction: from the origin along (0, 0, 2), a plane at z = 5 is at
    // 2.5. A ray along the plane divides by zero, and the infinity or NaN fails the finite test.
    const float distance = glm::dot(pointOnPlane - Origin, normal) / glm::dot(Direction, normal);
    return std::isfinite(distance) && distance >= 0 ? std::optional(PointAt(distance)) : std::nullopt;
}

void Camera::Setup() {
    ComponentRoster<Camera>::Add(this);
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = ComponentRoster<Camera>::Running();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Depth; });
    return cameras;
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    // All runs by rising Depth, so the last marked camera has the greatest; none marked gives
    // null.
    for (const Ref<Camera>& camera : All())
        if (camera->IsMain)
            main = camera;
    return main;
}

Vector2Int Camera::PixelSize() const {
    return Target ? Target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

float Camera::ViewHeightAt(float distance) const {
    // A 60 degree view is about 11.55 high at distance 10; an orthographic one ignores the
    // distance.
    return 2 * (Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2));
}

Matrix4 Camera::ViewProjection() const {
    const float top = std::max(ViewHeightAt(NearClipPlane) / 2, Tiny), right = top * Aspect();
    const Matrix4 projection = Orthographic ? glm::ortho(-right, right, -top, top, NearClipPlane, FarClipPlane)
                                            : glm::frustum(-right, right, -top, top, NearClipPlane, FarClipPlane);
    // The object's scale is left out, so scaling a camera's object doesn't change its view.
    return projection * glm::translate(glm::mat4_cast(glm::inverse(Node()->Rotation())), -Node()->Position());
}

RenderView Camera::View() {
    return {this, ViewProjection(), PixelSize(), Node()->Position(), Node()->Rotation()};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = glm::inverse(Node()->Rotation()) * (world - Node()->Position());
    const float height = ViewHeightAt(local.z);
    // At the eye's own depth a perspective view has no height, and Tiny avoids dividing by zero. A
    // negative height behind the eye stays, so such points come out mirrored with a negative z.
    const Vector2 view = Vector2(Aspect(), 1) * (std::abs(height) > Tiny ? height : Tiny);
    return {Vector2(local) / view + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 across = (Vector2(viewport) - 0.5f) * Vector2(Aspect(), 1) * ViewHeightAt(viewport.z);
    return Node()->Position() + Node()->Rotation() * Vector3(across, viewport.z);
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // The growth in height per unit of distance: zero for orthographic, which makes the rays
    // parallel, and about 1.155 at 60 degrees.
    const Vector2 spread = (viewport - 0.5f) * Vector2(Aspect(), 1) * (ViewHeightAt(1) - ViewHeightAt(0));
    return {ViewportToWorldPoint({viewport, NearClipPlane}), Node()->Rotation() * glm::normalize(Vector3(spread, 1))};
}

void Camera::Render() {
    if (!Target)
        throw std::logic_error("The camera " + Node()->Path() + " has no target to render into");
    RenderDevice::Get().SetTarget(Target);
    Draw();
}

void Camera::Draw() {
    Draw(RenderPass(View()), {});
}

void Camera::Draw(const RenderPass& pass, std::span<const Rect> hidden, bool keep) {
    RenderDevice& device = RenderDevice::Get();
    const auto draw = [&] {
        if (Clear != CameraClear::Nothing)
            device.Clear(Clear == CameraClear::Color ? std::optional(BackgroundColor) : std::nullopt);
        pass.Draw(hidden);
    };
    // Without a colour clear the picture also depends on what was drawn beneath it, so it can't be
    // kept.
    if (keep && Clear == CameraClear::Color)
        device.DrawKept(_kept, draw, hidden);
    else
        draw();
}

bool IsInView(const Matrix4& viewProjection, const Bounds& bounds) {
    // One bit for each clip plane that all corners so far lie beyond. Corners with 0b110 and 0b010
    // leave 0b010, so the box is out of view. A box beyond no single plane counts as in view, even
    // if it misses the frustum near an edge.
    unsigned sidesPassedByAll = ~0u;
    for (int corner = 0; corner < 8 && sidesPassedByAll != 0; ++corner) {
        const Vector4 p = viewProjection * Vector4(bounds.Corner(corner), 1);
        sidesPassedByAll &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4 |
                            (p.z > p.w) << 5;
    }
    return sidesPassedByAll == 0;
}

} // namespace Engine
