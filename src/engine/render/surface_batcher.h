#pragma once

#include <span>

#include "engine/render/mesh.h"
#include "engine/render/occlusion.h"
#include "engine/render/render_device.h"

namespace Engine {

/// What triangles in the world are drawn with.
struct SurfaceLook {
    Ref<Material> Surface;
    /// Stands in for the material's _MainTex.
    Ref<Texture> MainTexture;
    /// A renderer's own values, which keep it from sharing a draw call.
    const MaterialValues* Values = nullptr;
};

/// Draws sprites and meshes for one camera, joining neighbours that look alike into one draw call.
class SurfaceBatcher {
public:
    SurfaceBatcher(const Matrix4& viewProjection, bool depthTest)
        : _viewProjection(viewProjection), _depthTest(depthTest) {}

    /// The corners are in world space and run lower left, upper left, upper right, lower right.
    void AddQuad(const SurfaceLook& look, const std::array<Vector3, 4>& corners, const Rect& uv, Color tint);
    /// The vertices are in world space.
    void AddTriangles(const SurfaceLook& look, std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);
    /// Draws them at once, only within these areas of the view, in its pixels: in each only the triangles that reach
    /// into it.
    void AddTrianglesWithin(const SurfaceLook& look, const std::vector<MeshVertex>& vertices,
                            std::span<const uint32_t> indices, std::span<const Rect> areas, Vector2Int viewSize);
    void AddMesh(const SurfaceLook& look, Mesh& mesh, const Matrix4& toWorld);
    void Flush();

    /// Whether something opaque has been drawn that later things can hide behind.
    bool DepthTest() const { return _depthTest; }
    const Matrix4& ViewProjection() const { return _viewProjection; }
    /// What the opaque surfaces drawn so far paint over.
    Engine::Occlusion& Occlusion() { return _occlusion; }
    /// Leaves out triangles that lie wholly within one of these areas of the view, in its pixels, which a later view
    /// paints over.
    void Hide(std::span<const Rect> areas, Vector2Int viewSize);

private:
    DrawCall CallFor(const SurfaceLook& look) const;
    /// Whether every pixel of the triangles lies in an area that a later view paints over.
    bool IsHidden(std::span<const MeshVertex> vertices) const;
    /// The box in the view's pixels round the points, none if one lies behind the eye, where the projection folds.
    std::optional<Rect> PixelBox(std::span<const MeshVertex> vertices, Vector2Int viewSize) const;

    Matrix4 _viewProjection;
    bool _depthTest;
    SurfaceLook _look;
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Engine::Occlusion _occlusion;
    std::vector<Rect> _hidden;
    Vector2Int _viewSize{0};
};

} // namespace Engine
