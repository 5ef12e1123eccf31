// Birds that change their perch while nobody is looking.
#include "engine/render/camera.h"
#include "engine/render/component_roster.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "runtime/objects/event.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {
namespace {

/// Tells when the renderers on and below its node come into the view of a camera, and when they have left all.
class Bird final : public Component {
public:
    Event<bool> VisibilityChanged;

private:
    void LateUpdate() override {
        if (const bool isSeen = IsSeen(); std::exchange(_wasSeen, isSeen) != isSeen)
            VisibilityChanged.Raise(isSeen);
    }

    bool IsSeen() const {
        for (const Ref<Renderer>& renderer : Node()->GetComponentsInChildren<Renderer>()) {
            for (const Ref<Camera>& camera : Camera::All()) {
                if (renderer->IsRunning() && camera->SeesLayer(renderer->Node()->Layer()) &&
                    IsInView(camera->ViewProjection(), renderer->WorldBounds()))
                    return true;
            }
        }
        return false;
    }

    bool _wasSeen = false;
};
DESCRIBE(Bird, Component) {}

/// A perch. When its bird goes out of sight, it turns up on another, empty one.
class BirdSlot final : public Component {
public:
    void ActivateSlot() {
        DeactivateSlot();
        CurrentObject = Template->Instantiate(Node());
        Watch();
    }

    void DeactivateSlot() {
        if (CurrentObject)
            std::exchange(CurrentObject, nullptr)->Destroy();
    }

    Ref<Engine::Template> Template;
    /// The bird that sits here, if any.
    Weak<SceneObject> CurrentObject;

private:
    void OnStart() override {
        ComponentRoster<BirdSlot>::Add(this);
        if (CurrentObject)
            Watch();
    }

    void Watch() {
        CurrentObject->GetComponentInChildren<Bird>(true)->VisibilityChanged.Subscribe(this, &BirdSlot::SetVisible);
    }

    void SetVisible(bool isVisible) {
        if (isVisible)
            return;
        std::vector<Ref<BirdSlot>> free = ComponentRoster<BirdSlot>::Running();
        std::erase_if(free, [](const Ref<BirdSlot>& slot) { return static_cast<bool>(slot->CurrentObject); });
        DeactivateSlot();
        if (!free.empty())
            Random::Shared().Pick(free)->ActivateSlot();
    }
};
DESCRIBE(BirdSlot, Component) {
    FIELD(Template);
    FIELD(CurrentObject);
    COMMAND(ActivateSlot);
    COMMAND(DeactivateSlot);
}

} // namespace
} // namespace TansyBrook
