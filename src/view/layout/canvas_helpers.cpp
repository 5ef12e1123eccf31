// Components that decide where the canvas of their node is drawn.
#include <stdexcept>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_tag.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/video/video_player.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Gives the canvas on its node, or else the video, to the camera whose object has the tag.
struct InstallCamera final : Component {
    void OnCreate() override {
        const Ref<SceneObject> tagged = SceneTag::Find(CameraTag);
        if (!tagged)
            return;
        if (const Ref<Canvas> canvas = Node()->GetComponent<Canvas>()) {
            canvas->SetMode(CanvasMode::Camera);
            canvas->SetWorldCamera(tagged->GetComponent<Camera>());
        } else if (const Ref<VideoPlayer> video = Node()->GetComponent<VideoPlayer>()) {
            video->TargetCamera = tagged->GetComponent<Camera>();
        }
    }

    std::string CameraTag;
};
DESCRIBE(InstallCamera, Component) {
    FIELD(CameraTag);
}

/// Draws its node Delta orders above the canvas it is on, for as long as it runs.
class OverrideSortingOrderOnEnable final : public Component {
public:
    int Delta = 1;

private:
    void OnEnable() override {
        const int order = Node()->Parent()->GetComponentInParent<Canvas>()->EffectiveSortingOrder();
        _canvas = Node()->GetOrAddComponent<Canvas>();
        _canvas->SetOverrideSorting(true);
        _canvas->SetSortingOrder(order + Delta);
    }

    // The canvas stays, without effect: one destroyed at the end of the frame could be taken up again before that.
    void OnDisable() override {
        if (_canvas)
            _canvas->SetOverrideSorting(false);
    }

    Weak<Canvas> _canvas;
};
DESCRIBE(OverrideSortingOrderOnEnable, Component) {
    FIELD(Delta);
}

/// Makes the canvas on its node lay out for the screen's own size in pixels.
struct TargetResolutionSetter final : Component {
    void OnCreate() override {
        const Ref<Canvas> canvas = Node()->GetComponent<Canvas>();
        if (!canvas)
            throw std::logic_error("TargetResolutionSetter on '" + Node()->Name() + "' has no canvas to set.");
        canvas->SetReferenceResolution(Vector2(Screen::Size()));
    }
};
DESCRIBE(TargetResolutionSetter, Component) {}

} // namespace
} // namespace TansyBrook
