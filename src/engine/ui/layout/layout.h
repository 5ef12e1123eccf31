#pragma once

#include "runtime/objects/object.h"

namespace Engine {

class SceneObject;

/// Unscoped, because it also indexes vectors.
enum LayoutAxis : int { Horizontal, Vertical };

/// How much room an object wants along one axis. A negative value means "no opinion".
struct LayoutSizes {
    float Min = -1;
    float Preferred = -1;
    /// Its share of the room that is left over.
    float Flexible = -1;

    bool HasOpinion() const { return Min >= 0 || Preferred >= 0 || Flexible >= 0; }
};

/// Layout groups and fitters run once a frame, just before drawing, and only where something has changed.
namespace Layout {

/// Says that the room the node wants has changed.
void MarkDirty(SceneObject& node);
/// Carries out all pending layout now.
void Flush();
/// Lays out everything within the node now, whether it changed or not.
void Rebuild(SceneObject& node);
/// What the node's running components ask for. The preferred size is never below the minimum.
LayoutSizes Measure(const SceneObject& node, LayoutAxis axis);
/// Sets the width or the height, whatever the anchors are.
void SetSize(SceneObject& node, LayoutAxis axis, float size);

} // namespace Layout

/// The service that flushes the layout in each frame.
class LayoutSystem : public virtual Object {
    void Setup() override;
};

} // namespace Engine
