// Effects that resize the border of a sliced image; any other mesh is left alone.
#include "engine/ui/graphics/graphic.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// The margins are those at the left and the bottom, and at the right and the top.
void MoveSliceLines(UiMesh& mesh, Vector2 lowMargin, Vector2 highMargin) {
    constexpr size_t Quads = 9, Corners = 4;
    if (mesh.Vertices.size() != Quads * Corners)
        return;
    const Rect area = mesh.Bounds();
    const std::array lines{area.Min(), area.Min() + lowMargin, area.Max() - highMargin, area.Max()};
    for (size_t index = 0; index < mesh.Vertices.size(); ++index) {
        const size_t quad = index / Corners, corner = index % Corners;
        Vector3& position = mesh.Vertices[index].Position;
        position.x = lines[quad / 3 + (corner >= 2)].x;
        position.y = lines[quad % 3 + (corner == 1 || corner == 2)].y;
    }
}

struct CustomBorderEffect final : MeshModifier {
    void ModifyMesh(UiMesh& mesh) override { MoveSliceLines(mesh, {Left, Bottom}, {Right, Top}); }

    float Top = 0, Bottom = 0, Left = 0, Right = 0;
};
DESCRIBE(CustomBorderEffect, MeshModifier) {
    FIELD(Top);
    FIELD(Bottom);
    FIELD(Left);
    FIELD(Right);
}

struct RadiusEffect final : MeshModifier {
    void ModifyMesh(UiMesh& mesh) override { MoveSliceLines(mesh, Vector2(Raduis), Vector2(Raduis)); }

    float Raduis = 0;
};
DESCRIBE(RadiusEffect, MeshModifier) {
    FIELD(Raduis);
}

} // namespace
} // namespace TansyBrook
