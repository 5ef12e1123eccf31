#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {

class Camera;
class SurfaceBatcher;
class Texture;

/// The point of view of one pass over the scene.
struct RenderView {
    /// None for the overlay, which is drawn over all cameras and measured in screen pixels.
    Ref<Camera> Eye;
    Matrix4 ViewProjection{1};
    Vector2Int Size;
    Vector3 Position;
    Quaternion Rotation{1, 0, 0, 0};

    static RenderView Overlay();

    /// How far in front of the eye a point is.
    float DistanceTo(Vector3 point) const { return glm::dot(point - Position, Rotation * Vector3(0, 0, 1)); }
};

/// Something to draw, with its place in the order: opaque things first, then by sorting order, then from far to near.
struct RenderItem {
    bool Opaque = false;
    int SortingOrder = 0;
    float Distance = 0;
    /// Nothing drawn before it can be seen.
    bool HidesView = false;
    /// In whole pixels of the target: areas where it paints every pixel opaquely, drawn without a depth test.
    std::vector<Rect> Covers;
    std::function<void(SurfaceBatcher&)> Draw;
};

/// A component that has something to draw while it runs.
class RenderSource : public Component {
public:
    /// The running ones, oldest first.
    static std::vector<Ref<RenderSource>> Running();

    /// Adds what `view` sees of it.
    virtual void Submit(const RenderView& view, std::vector<RenderItem>& items) = 0;
    /// The texture it draws with, which stays on the device while it runs under a camera that sees its layer, in that
    /// camera's view or out of it, so that a pan brings it into sight with no wait for its texels. The camera may bring
    /// it near, so it keeps all its levels.
    virtual Texture* ShownTexture() const { return nullptr; }

protected:
    void Setup() override;
};

/// Everything that one view sees, in the order it is drawn.
class RenderPass {
public:
    explicit RenderPass(const RenderView& view);

    bool HidesView() const { return !_items.empty() && _items.front().HidesView; }
    /// Whether its draws test depth, which they do once it sees something opaque.
    bool TestsDepth() const { return !_items.empty() && _items.front().Opaque; }
    /// Areas of the target, in whole pixels, that it paints over opaquely whatever views before it drew there, each
    /// painted by one of its items. When the view starts from a depth of its own, as a camera that clears it does, what
    /// its items draw is hidden only by what it draws itself, which paints every pixel it hides.
    std::vector<Rect> Covers(bool clearsDepth) const;
    /// Draws into the device's current target, leaving out what lies wholly within `hidden`, areas of the target that a
    /// later view paints over, the largest first: draws that test depth leave out all of the largest.
    void Draw(std::span<const Rect> hidden = {}) const;

private:
    Matrix4 _viewProjection;
    Vector2Int _size;
    std::vector<RenderItem> _items;
};

} // namespace Engine
