/*
 * Moves each butterfly round its own ellipse by setting its position outright from an angle.
 * OnStart fills Butterflies in the order of Settings, and Update pairs them by index and advances
 * the angle kept in the settings.
 */
#include "rooms/ambience/butterflies.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "rooms/ambience/ambience_math.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {

DESCRIBE(ButterflySettings) {
    FIELD(Angle);
    FIELD(EllipseRadiusX);
    FIELD(EllipseRadiusZ);
    FIELD(Amplitude);
    FIELD(Frequency);
    FIELD(Speed);
    FIELD(Color1);
    FIELD(Color2);
}

DESCRIBE(ButterflySwarm, Component) {
    FIELD(ButterflyTemplate);
    FIELD(Settings);
}

// The height follows the shared clock, not the angle, so butterflies with equal frequencies rise
// and fall together.
Vector3 ButterflySwarm::CirclePosition(float angle, float radiusX, float radiusZ, float amplitude,
                                       float frequency) const {
    const Vector3 centre = Node()->Position();
    const float radians = glm::radians(angle);
    return {centre.x + std::sin(radians) * radiusX,
            centre.y + std::sin(static_cast<float>(Time::Now()) * frequency) * amplitude,
            centre.z + std::cos(radians) * radiusZ};
}

void ButterflySwarm::OnStart() {
    for (ButterflySettings& settings : Settings) {
        const Ref<SceneObject> butterfly = ButterflyTemplate->Instantiate(Node());
        if (const Ref<Renderer> renderer = butterfly->GetComponentInChildren<Renderer>()) {
            renderer->Values.SetColor("_Color_1", settings.Color1);
            renderer->Values.SetColor("_Color_2", settings.Color2);
            renderer->Values.SetFloat("_Offcet", static_cast<float>(Random::Shared().Range(1, 60)));
        }
        // Replaces any angle set beforehand, so that the butterflies start spread out.
        settings.Angle = Random::Shared().Range(0.0f, 360.0f);
        Butterflies.emplace_back(butterfly);
    }
}

void ButterflySwarm::Update() {
    // Both lists are public and may differ in length; the shorter one bounds the loop.
    const size_t count = std::min(Butterflies.size(), Settings.size());
    for (size_t index = 0; index < count; ++index) {
        const Ref<SceneObject> butterfly = Butterflies[index];
        if (!butterfly)
            continue;
        ButterflySettings& settings = Settings[index];
        const Vector3 point = CirclePosition(settings.Angle, settings.EllipseRadiusX, settings.EllipseRadiusZ,
                                             settings.Amplitude, settings.Frequency);
        // Taken before the move, as it points from the old position to the new.
        const Vector3 heading = NormalizedOrZero(point - butterfly->Position());
        // A butterfly that hasn't moved keeps its rotation. Its front is its +x axis.
        if (heading != Vector3(0))
            butterfly->SetRotation(FromToRotation(Vector3(1, 0, 0), heading));
        butterfly->SetPosition(point);
        // Wraps the angle: 359 plus a step of 3 becomes 2.
        settings.Angle = std::fmod(settings.Angle + settings.Speed * Time::Delta(), 360.0f);
    }
}

} // namespace TansyBrook
