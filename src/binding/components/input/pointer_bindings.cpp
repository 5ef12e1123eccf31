// Bindings that tell the view-model about presses, drags and hovering.
#include "binding/scene/binding.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/handlers.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

using PointerEvent = Ref<PointerEventData>;

struct OnPressBinding final : CommandBinding, IPointerDownHandler {
    void OnPointerDown(const PointerEvent&) override { _command(); }
};
DESCRIBE(OnPressBinding, CommandBinding) {}

struct OnBeginDragBinding final : CommandBinding, IBeginDragHandler, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { _command(); }
    void OnDrag(const PointerEvent&) override {}
};
DESCRIBE(OnBeginDragBinding, CommandBinding) {}

struct OnDragBinding final : CommandBinding, IDragHandler {
    void OnDrag(const PointerEvent&) override { _command(); }
};
DESCRIBE(OnDragBinding, CommandBinding) {}

/// Does not take drags itself, so it belongs beside something that does, such as a scroll view.
struct OnEndDragBinding final : CommandBinding, IEndDragHandler {
    void OnEndDrag(const PointerEvent&) override { _command(); }
};
DESCRIBE(OnEndDragBinding, CommandBinding) {}

struct OnDropBinding final : CommandBinding, IDropHandler {
    void OnDrop(const PointerEvent&) override { _command(); }
};
DESCRIBE(OnDropBinding, CommandBinding) {}

/// Takes a drag that starts upwards, and passes any other on to the ancestors.
class OnBeginDragFromAngleBinding final : public CommandBinding,
                                          public IBeginDragHandler,
                                          public IDragHandler,
                                          public IEndDragHandler {
public:
    /// How many degrees from straight up still count.
    float DraggingAngle = 0;

private:
    void OnBeginDrag(const PointerEvent& event) override {
        if (!_command)
            return;
        _isTaken = glm::degrees(std::atan2(std::abs(event->Delta.x), event->Delta.y)) <= DraggingAngle;
        if (_isTaken)
            _command();
        else
            Dispatch::Bubble(Node()->Parent(), &IBeginDragHandler::OnBeginDrag, event);
    }
    void OnDrag(const PointerEvent& event) override {
        if (!_isTaken)
            Dispatch::Bubble(Node()->Parent(), &IDragHandler::OnDrag, event);
    }
    void OnEndDrag(const PointerEvent& event) override {
        if (!std::exchange(_isTaken, false))
            Dispatch::Bubble(Node()->Parent(), &IEndDragHandler::OnEndDrag, event);
    }

    bool _isTaken = false;
};
DESCRIBE(OnBeginDragFromAngleBinding, CommandBinding) {
    FIELD(DraggingAngle);
}

/// Writes a bool property, and never reads it.
class FlagWritingBinding : public Binding {
protected:
    void Write(bool value) const {
        if (const Ref<Property<bool>> flag = _flag)
            flag->SetValue(value);
    }
    void Bind() override { _flag = FindProperty<bool>(Path); }
    void Unbind() override { _flag = nullptr; }

    Ref<Property<bool>> _flag;
};

/// The ancestors see the drag begin and end at its first move, which stops a scroll view without moving it.
struct IsDraggingBinding final : FlagWritingBinding, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(const PointerEvent& event) override {
        if (!_flag)
            return;
        Write(true);
        Dispatch::Bubble(Node()->Parent(), &IBeginDragHandler::OnBeginDrag, event);
    }
    void OnDrag(const PointerEvent& event) override {
        Dispatch::Bubble(Node()->Parent(), &IEndDragHandler::OnEndDrag, event);
    }
    void OnEndDrag(const PointerEvent&) override { Write(false); }
};
DESCRIBE(IsDraggingBinding, Binding) {}

struct IsMouseOverBinding final : FlagWritingBinding, IPointerEnterHandler, IPointerExitHandler {
    void OnPointerEnter(const PointerEvent&) override { Write(true); }
    void OnPointerExit(const PointerEvent&) override { Write(false); }
    void OnDisable() override { Write(false); }
};
DESCRIBE(IsMouseOverBinding, Binding) {}

} // namespace
} // namespace TansyBrook
