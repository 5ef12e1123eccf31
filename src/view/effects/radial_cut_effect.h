#pragma once

#include "engine/ui/graphics/graphic.h"

namespace TansyBrook {

/// Keeps only the part of its graphic that lies within `Radius` of `Center`, both measured in the graphic's uv, for a
/// shader whose paint fades out by that distance: the pixels beyond would cost the rasteriser and show nothing. The
/// edge is a polygon round the circle, so that every pixel inside it is kept.
class RadialCutEffect final : public MeshModifier {
public:
    void ModifyMesh(UiMesh& mesh) override;

    Vector2 Center;
    float Radius = 1;
    /// The sides of the polygon in each quarter turn.
    int Segments = 8;
};

} // namespace TansyBrook
