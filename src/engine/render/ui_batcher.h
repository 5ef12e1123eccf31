#pragma once

#include <memory>
#include <optional>

#include "engine/render/gl/gl_geometry.h"
#include "engine/render/ui_mesh.h"

namespace Engine {

class Material;
class Sprite;

/// The outline that a mask cuts its children to.
struct UiMask {
    /// From canvas space to the space of `Area`.
    Matrix4 FromCanvas{1};
    Rect Area;
    float Radius = 0;
    /// When set, its alpha stretched over the area is the outline.
    Ref<Sprite> Stencil;
};

/// Where and how one mesh is drawn on its canvas.
struct UiPlacement {
    Matrix4 ToCanvas{1};
    /// Around the mesh, in canvas space.
    Rect Bounds;
    Color Tint = Color::White();
    Ref<Material> Surface;
    /// In canvas space.
    std::optional<Rect> Clip;
    /// The width of the fade inside the clip's left, bottom, right and top.
    Vector4 ClipSoftness;
    std::shared_ptr<const UiMask> Mask;
    /// In canvas space: where graphics drawn later hide this one, so that its plain middle may leave it out.
    std::optional<Rect> Hidden;

    /// Whether the mesh keeps its sides parallel to the canvas's: only moved and scaled, neither turned nor flattened.
    bool IsUpright() const {
        return ToCanvas[0].y == 0 && ToCanvas[1].x == 0 && ToCanvas[2].x == 0 && ToCanvas[2].y == 0 &&
               ToCanvas[0].x != 0 && ToCanvas[1].y != 0;
    }
};

/// Joins UI meshes, in the order given, into as few draw calls as their materials and textures allow.
class UiBatcher {
public:
    UiBatcher(const Matrix4& canvasToClip, Vector2Int targetSize, bool depthTest);

    void Add(const UiMesh& mesh, const UiPlacement& placement);
    /// Draws what is waiting; call it after the last mesh.
    void Flush();

private:
    struct Vertex {
        /// The fourth number is the paint's code in the shader.
        float Position[4];
        float Uv[2];
        Color32 Tint;
        Color32 Edge;
        float Outer[4];
        float Inner[4];
        float Clip[4];
        float MaskPoint[2];
        float MaskBox[4];

        static std::span<const GlGeometry::Attribute> Layout();
    };
    /// What the waiting triangles need of the shader.
    struct Needs {
        Ref<Material> Surface;
        Ref<Texture> Textures[2];
        Ref<Texture> Glyphs;
        Ref<Texture> Stencil;
        bool Shapes = false;
        bool RoundMask = false;
        bool Clip = false;
    };

    void AddRuns(const UiMesh& mesh, const UiPlacement& placement);
    void AddRun(const UiMesh& mesh, std::span<const uint32_t> indices, const UiPaint& paint,
                const UiPlacement& placement);
    /// Makes room in the batch for the paint and gives its code; none when it does not fit.
    std::optional<int> Admit(const UiPaint& paint, const UiPlacement& placement);

    Matrix4 _canvasToClip;
    bool _depthTest;
    float _pixelsPerUnit;
    /// In square canvas units.
    float _largeArea;
    Needs _needs;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
};

} // namespace Engine
