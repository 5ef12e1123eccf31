/*
 * Turns an everyday animation into a call of To, which pairs a getter and a setter of the animated
 * object with an end value. The getter's return type, not the end value's, decides how the values
 * are interpolated. The object is read when the tween begins, so a delayed tween starts from what
 * it finds after the delay.
 */
#include "engine/animation/tweens.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine::Tweens {

Tweener Move(const Ref<SceneObject>& node, Vector3 worldPosition, float duration) {
    return To(node, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, duration);
}

Tweener MoveLocal(const Ref<SceneObject>& node, Vector3 localPosition, float duration) {
    return To(node, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, duration);
}

Tweener MoveAnchored(const Ref<SceneObject>& node, Vector2 anchoredPosition, float duration) {
    return To(node, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, anchoredPosition, duration);
}

Tweener Scale(const Ref<SceneObject>& node, Vector3 scale, float duration) {
    return To(node, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, duration);
}

Tweener Scale(const Ref<SceneObject>& node, float scale, float duration) {
    return Scale(node, Vector3(scale), duration);
}

// Interpolated with slerp, so a turn of 360 degrees ends where it starts and shows no motion.
Tweener Rotate(const Ref<SceneObject>& node, Quaternion worldRotation, float duration) {
    return To(node, &SceneObject::Rotation, &SceneObject::SetRotation, worldRotation, duration);
}

// Each angle runs as a plain number: from 350 to 10 it passes 180 halfway instead of crossing 360.
Tweener RotateLocal(const Ref<SceneObject>& node, Vector3 degrees, float duration) {
    return To(node, &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles, degrees, duration);
}

Tweener Resize(const Ref<SceneObject>& node, Vector2 sizeDelta, float duration) {
    return To(node, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, sizeDelta, duration);
}

// Progress is not clamped, so an ease that overshoots to 1.1 on the way from 0 to 1 hands SetAlpha
// 1.1.
Tweener Fade(const Ref<CanvasGroup>& group, float alpha, float duration) {
    return To(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tweener Fade(const Ref<Graphic>& graphic, float alpha, float duration) {
    return To(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tweener Recolor(const Ref<Graphic>& graphic, Color color, float duration) {
    return To(graphic, &Graphic::Color, &Graphic::SetColor, color, duration);
}

} // namespace Engine::Tweens
