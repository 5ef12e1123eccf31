#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"
#include "painting/view/paint_mode.h"
#include "ui/elements/element.h"

namespace TansyBrook {

class ElementManager;
class LongTapDetector;
class PixelImageView;

/// Added to the surface's object, it sorts touches into taps, drag painting (hold, then drag) and gestures that it
/// passes up to the camera. It paints nothing itself: the tools listen to its events.
class PixelImageController final : public Component,
                                   public IImageEventProvider,
                                   public IElement,
                                   public ILockable,
                                   public IPointerClickHandler,
                                   public IPointerUpHandler,
                                   public IBeginDragHandler,
                                   public IDragHandler,
                                   public IEndDragHandler {
public:
    struct AnyActionEventData {
        /// This answer stands, and nobody further is asked.
        bool InterruptHandle = false;
        bool AllowPaintEvent = true;
    };
    /// Asked before each click, begin of a drag and drag step.
    class IAnyActionEventHandler : public virtual Object {
    public:
        virtual AnyActionEventData HandleAnyAction(const Ref<PointerEventData>& event) = 0;
    };
    struct VisiblePixelsBounds {
        Vector2Int ViewCenter;
        /// The cells across the whole screen, whether or not the picture reaches that far.
        Vector2Int Extents;
    };

    static float DefaultLongTapDuration();
    /// Takes effect in every living controller, whatever the remote configuration says.
    static void SetDefaultLongTapDuration(float seconds);
    /// How long a finger rests before it paints by dragging.
    static float LongTapDuration();

    void Initialize(const Ref<PixelImageView>& image, const Ref<Engine::Camera>& targetCamera);
    const Weak<Engine::Camera>& Camera() const { return _camera; }

    std::string Id() const override { return "ImageController"; }
    /// Locks nest. A locked controller raises no paint events; gestures go on.
    void SetLocked(bool locked) override;
    bool IsLocked() const override { return _locks > 0; }

    void SetPaintMode(TansyBrook::PaintMode mode);
    TansyBrook::PaintMode AvailablePaintModes() const { return _availableModes; }
    void SetAvailablePaintModes(TansyBrook::PaintMode modes) { _availableModes = modes; }
    void SetLongTapDuration(float seconds);
    void ResetLongTapDuration() { SetLongTapDuration(LongTapDuration()); }

    /// Handlers are held weakly.
    void AddAnyActionListener(const Ref<IAnyActionEventHandler>& handler);
    void RemoveAnyActionListener(const Ref<IAnyActionEventHandler>& handler);

    VisiblePixelsBounds GetVisiblePixelsBounds() const;

    void OnPointerClick(const Ref<PointerEventData>& event) override;
    void OnPointerUp(const Ref<PointerEventData>& event) override;
    void OnBeginDrag(const Ref<PointerEventData>& event) override;
    void OnDrag(const Ref<PointerEventData>& event) override;
    void OnEndDrag(const Ref<PointerEventData>& event) override;

    /// The world point and the cell position, just before each paint event.
    Event<Vector2, Vector2Int> OnPrePaintWorldPosEvent;
    /// Any drag, painting or not.
    Event<const Ref<PointerEventData>&> OnStartDragEvent;
    /// The finger lifted from drag painting.
    Event<const Ref<PointerEventData>&> OnEndDragEvent;
    Event<const Ref<PointerEventData>&> OnPointerUpEvent;

private:
    void OnDestroy() override;

    bool IsAvailable(TansyBrook::PaintMode mode) const;
    bool IsDragPainting() const { return PaintMode() == TansyBrook::PaintMode::Dragging; }
    bool HandleAnyActionEvent(const Ref<PointerEventData>& event);
    void SendPaintEvent(const Ref<PointerEventData>& event);
    Vector2 ScreenToWorld(Vector2 screenPoint) const;
    Vector2Int WorldToCell(Vector2 worldPoint) const;

    Inject<ElementManager> _elements;
    Weak<PixelImageView> _image;
    Weak<Engine::Camera> _camera;
    Weak<LongTapDetector> _longTap;
    std::vector<Weak<IAnyActionEventHandler>> _anyActionHandlers;
    TansyBrook::PaintMode _availableModes = TansyBrook::PaintMode::All;
    int _drags = 0;
    int _locks = 0;
};

} // namespace TansyBrook
