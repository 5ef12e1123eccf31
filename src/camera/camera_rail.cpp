/*
 * Maps a world x to a point on a line of scene objects and eases an object towards it. On each
 * update the mover asks the rail for the position beside the followed object and takes over its y
 * and z.
 */
#include "camera/camera_rail.h"

#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(CameraRail, Component) {
    FIELD(Points);
}

DESCRIBE(CameraRailMover, Component) {
    FIELD(PositionProvider);
    FIELD(Rail);
    FIELD(LerpFactor);
}

void CameraRail::OnCreate() {
    // Points that were set beforehand are kept.
    if (Points.empty())
        Points.assign(Node()->Children().begin(), Node()->Children().end());
}

CameraRail::Neighbours CameraRail::FindNeighbours(float x) const {
    const auto xOf = [this](int index) { return Points[index]->Position().x; };
    const int count = static_cast<int>(Points.size());
    for (int right = 0; right < count; ++right) {
        // The scan stops at the first point beyond x, which is why the points must ascend. With
        // points at 0, 10 and 20, an x of 12 gives 1, 2 and 0.2.
        if (xOf(right) > x)
            return right == 0 ? Neighbours() : Neighbours{right - 1, right, InverseLerp(xOf(right - 1), xOf(right), x)};
    }
    return {count - 1, count - 1, 1};
}

Vector3 CameraRail::GetPosition(float x) const {
    // A rail without points gives the index -1, on which at() throws.
    const auto [left, right, fraction] = FindNeighbours(x);
    return Lerp(Points.at(left)->Position(), Points.at(right)->Position(), fraction);
}

void CameraRailMover::Update() {
    const Vector3 onRail = Rail->GetPosition(PositionProvider->Position().x);
    Node()->SetPosition(Lerp(Node()->Position(), {0, onRail.y, onRail.z}, LerpFactor * Time::Delta()));
}

} // namespace TansyBrook
