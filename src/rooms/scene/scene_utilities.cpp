/*
 * Turns single presses into events, and lays out a picture frame from its widths, colours and
 * size. The scales of FrameRoot and of the mount's node are the shared state: the width setters
 * write them, and SetSize and the width getters read them back. Widths therefore have to be set
 * before SetSize, the order that Apply follows.
 */
#include "rooms/scene/scene_utilities.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/text.h"
#include "runtime/types/describe.h"
#include "services/localization/localization_service.h"

namespace TansyBrook {

DESCRIBE(PressDetector, Component) {}

DESCRIBE(CanvasFrameEditor, Component) {
    FIELD(FrameColor);
    FIELD(FrameWidth);
    FIELD(PasspartoutColor);
    FIELD(PasspartoutWidth);
    FIELD(BackgroundColor);
    FIELD(Size);
    FIELD(AutoUpdate);
    FIELD(DefaultFrameWidth);
    FIELD(DefaultPasspartoutWidth);
    FIELD(Background);
    FIELD(Image);
    FIELD(Passepartout);
    FIELD(Glass);
    FIELD(NumberText);
    FIELD(FrameRenderer);
    FIELD(TopOffset);
    FIELD(LeftOffset);
    FIELD(FrameRoot);
    FIELD(LeftDown);
    FIELD(LeftUp);
    FIELD(RightDown);
    FIELD(RightUp);
    COMMAND(Apply);
}

namespace {

/// A second finger, or a drag, makes a press something else.
bool IsSinglePress(const PointerEventData& event) {
    // Zero touches pass as well, so a press made without a finger still counts.
    return Input::TouchCount() <= 1 && !event.Dragging;
}

} // namespace

void PressDetector::OnPointerDown(const Ref<PointerEventData>& event) {
    if (IsSinglePress(*event))
        OnPress.Raise(event);
}

void CanvasFrameEditor::OnCreate() {
    if (AutoUpdate)
        Apply();
    else
        SetFrameColor(FrameColor);
}

void CanvasFrameEditor::Apply() {
    SetFrameColor(FrameColor);
    FrameWidth = SetFrameWidth(FrameWidth);
    SetPasspartoutColor(PasspartoutColor);
    // The clamped width is not stored, unlike the frame's: a PasspartoutWidth of 0 would turn into
    // 0.0294, and the next Apply would show the mount.
    SetPasspartoutWidth(PasspartoutWidth);
    SetBackgroundColor(BackgroundColor);
    SetSize(Size);
}

void CanvasFrameEditor::SetFrameColor(Engine::Color color) {
    FrameColor = color;
    if (FrameRenderer)
        FrameRenderer->Values.SetColor("_Color", color);
}

float CanvasFrameEditor::SetFrameWidth(float width) {
    if (DefaultFrameWidth == 0)
        throw std::logic_error("DefaultFrameWidth == 0");
    // With the default of 0.038, a width of 0.076 gives a scale of 2, while 1 is cut to 0.38, a
    // scale of 10.
    width = std::clamp(width, DefaultFrameWidth * 0.5f, DefaultFrameWidth * 10);
    const float scale = width / DefaultFrameWidth;
    FrameRoot->SetLocalScale({scale, scale, 1});
    return width;
}

void CanvasFrameEditor::SetPasspartoutColor(Engine::Color color) {
    PasspartoutColor = color;
    Passepartout->Color = color;
}

float CanvasFrameEditor::SetPasspartoutWidth(float width) {
    if (DefaultPasspartoutWidth == 0)
        throw std::logic_error("DefaultPasspartoutWidth == 0");
    // Tested before the clamp, which lifts 0 to a tenth of the default.
    Passepartout->SetEnabled(width > 0);
    width = std::clamp(width, DefaultPasspartoutWidth * 0.1f, DefaultPasspartoutWidth * 10);
    Passepartout->Node()->SetLocalScale(Vector3(width / DefaultPasspartoutWidth));
    return width;
}

void CanvasFrameEditor::SetBackgroundColor(Engine::Color color) {
    BackgroundColor = color;
    Background->Color = color;
    if (NumberText)
        NumberText->SetColor(color);
}

void CanvasFrameEditor::SetSize(Vector2 size) {
    Size = size;
    const Vector3 scale = FrameRoot->LocalScale();
    // Divided by the root's scale, which multiplies the corners' positions again: a width of 1 at
    // scale 2 gives 0.25 here and 0.5 on screen. The offsets are added undivided, so they grow
    // with the frame.
    const float halfWidth = size.x * 0.5f / scale.x, halfHeight = size.y * 0.5f / scale.y;
    LeftDown->SetLocalPosition({halfWidth + LeftOffset, 0, -halfHeight});
    LeftUp->SetLocalPosition({halfWidth + LeftOffset, 0, halfHeight + TopOffset});
    RightDown->SetLocalPosition({-halfWidth, 0, -halfHeight});
    RightUp->SetLocalPosition({-halfWidth, 0, halfHeight + TopOffset});
    const float frame = DefaultFrameWidth * scale.x;
    // For a size of 1 and the default widths, the inner area is 1 - 0.076 = 0.924 and the picture
    // 1 - 0.664 = 0.336.
    const Vector2 inner = size - Vector2(2 * frame);
    Background->Size = inner;
    Glass->Size = inner;
    Image->Size = size - Vector2(2 * (frame + GetPasspartoutWidth()));
    // The node's own scale enlarges the mount again, so at scale 2 it gets half the inner size.
    Passepartout->Size = inner / Passepartout->Node()->LocalScale().x;
}

float CanvasFrameEditor::GetFrameWidth() const {
    return DefaultFrameWidth * FrameRoot->LocalScale().x;
}

float CanvasFrameEditor::GetPasspartoutWidth() const {
    return Passepartout->Enabled() ? DefaultPasspartoutWidth * Passepartout->Node()->LocalScale().x : 0;
}

} // namespace TansyBrook
