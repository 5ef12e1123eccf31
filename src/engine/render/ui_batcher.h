#pragma once

#include <memory>
#include <optional>
#include <vector>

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
    /// In canvas space: where graphics drawn later hide this one, so that its plain middle may leave those parts out.
    /// They may overlap one another.
    std::vector<Rect> Hidden;

    /// Whether the mesh keeps its sides parallel to the canvas's: only moved and scaled, neither turned nor flattened.
    bool IsUpright() const {
        return ToCanvas[0].y == 0 && ToCanvas[1].x == 0 && ToCanvas[2].x == 0 && ToCanvas[2].y == 0 &&
               ToCanvas[0].x != 0 && ToCanvas[1].y != 0;
    }
};

/// Joins UI meshes into as few draw calls as their materials and textures allow. A mesh may be drawn with an earlier
/// batch than the one before it when it shares no pixel with any batch in between, so the result is as if they were
/// drawn in the order given.
class UiBatcher {
public:
    UiBatcher(const Matrix4& canvasToClip, Vector2Int targetSize, bool depthTest);

    void Add(const UiMesh& mesh, const UiPlacement& placement);
    /// Draws what is waiting; call it after the last mesh.
    void Flush();

    /// Where a mesh that ends with a shape on one quad of one colour shows that colour alone, with the colour, in the
    /// mesh's own space; `pixel` is the size of a pixel there.
    static std::optional<std::pair<Rect, Color32>> PlainMiddleOf(const UiMesh& mesh, float pixel);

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
    /// What triangles need of the shader.
    struct Needs {
        Ref<Material> Surface;
        Ref<Texture> Textures[2];
        Ref<Texture> Glyphs;
        Ref<Texture> Stencil;
        bool Shapes = false;
        bool RoundMask = false;
        bool Clip = false;

        /// The shader's dear features, one bit each.
        unsigned Features() const;
        /// How many kinds of paint make the shader work at each pixel: shapes, glyphs and each texture.
        int Paints() const;
    };
    /// Triangles that are drawn together, in the order they came.
    struct Batch {
        UiBatcher::Needs Needs;
        /// It covers a large share of the target, so that nothing may join it that makes its shader dearer.
        bool Large = false;
        /// Every pixel it draws has full alpha, so that it needs no blending.
        bool Opaque = true;
        /// Around all its meshes, and around each, in canvas space.
        Rect Area;
        std::vector<Rect> Parts;
        /// The sum of the parts' areas, in square canvas units.
        float Covered = 0;
        std::vector<Vertex> Vertices;
        std::vector<uint32_t> Indices;
    };

    void AddRuns(const UiMesh& mesh, const UiPlacement& placement, bool large);
    void AddRun(const UiMesh& mesh, std::span<const uint32_t> indices, const UiPaint& paint,
                const UiPlacement& placement, bool large);
    /// The batch that the run can join, with the paint's code there; none when it needs a batch of its own.
    std::optional<std::pair<Batch*, int>> FindBatch(const Needs& run, UiPaint::Kind kind, const Ref<Texture>& texture,
                                                    const Rect& bounds, bool large);
    /// Makes room in the batch's needs for the run's and gives the paint's code; none when they do not fit.
    static std::optional<int> Admit(Needs& batch, const Needs& run, UiPaint::Kind kind, const Ref<Texture>& texture);
    void Draw(const Batch& batch);

    Matrix4 _canvasToClip;
    bool _depthTest;
    /// Whether meshes apart on the canvas are apart on the target too, so that their order between them does not show.
    bool _mayReorder;
    float _pixelsPerUnit;
    /// In square canvas units.
    float _largeArea;
    /// In square canvas units: MixedPaintPixels.
    float _mixedPaintArea;
    std::vector<Batch> _batches;
    /// The vertices of all batches.
    size_t _waiting = 0;
    /// The run being added, before it knows its batch.
    std::vector<Vertex> _run;
};

} // namespace Engine
