/*
 * Holds a view's priority and lens and stamps its activation order, which CameraBrain uses to
 * settle ties. The brain is not stored but looked up on each call.
 */
#include "engine/cameras/virtual_camera.h"

#include "engine/cameras/camera_brain.h"
#include "engine/render/component_roster.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

struct Activations {
    int64_t Count = 0;
};

} // namespace

DESCRIBE(VirtualCamera, Component) {
    FIELD(Priority);
    FIELD(FieldOfView);
    FIELD(OrthographicSize);
    PROPERTY(IsLive);
}

void VirtualCamera::Setup() {
    ComponentRoster<VirtualCamera>::Add(this);
}

void VirtualCamera::OnEnable() {
    // Switching a camera off and on again gives it a higher number, so it then wins over others of
    // its priority.
    _activationOrder = ++GameLocal<Activations>().Count;
}

Ref<CameraBrain> VirtualCamera::Brain() const {
    // If several brains drive it, the oldest one answers, for IsLive as well.
    for (const Ref<CameraBrain>& brain : CameraBrain::All()) {
        if (brain->Drives(*this))
            return brain;
    }
    return nullptr;
}

bool VirtualCamera::IsLive() const {
    const Ref<CameraBrain> brain = Brain();
    return brain && brain->LiveCamera() == this;
}

} // namespace Engine
