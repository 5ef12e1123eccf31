#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/values/random.h"

namespace TansyBrook {

namespace {

/// Keeps its node on a curve between two of its siblings, as far along as a timeline says. Each flight bows
/// differently, so that a handful of icons fans out.
class FlightPath final : public Component {
public:
    Weak<SceneObject> From;
    Weak<SceneObject> To;
    float Progress = 0;
    /// The farthest that the curve is pulled to either side, as a share of the distance.
    float Bow = 0.35f;
    /// Also goes from the scale of one end to that of the other, but never above its own size.
    bool ScalesAlong = false;

private:
    void OnEnable() override { _bow = Bow * Random::Shared().Range(-1.0f, 1.0f); }

    void LateUpdate() override {
        const Vector2 from = From->LocalPosition();
        const Vector2 to = To->LocalPosition();
        const Vector2 pull = glm::mix(from, to, 0.25f) + Vector2(to.y - from.y, from.x - to.x) * _bow;
        Node()->SetLocalPosition({glm::mix(glm::mix(from, pull, Progress), glm::mix(pull, to, Progress), Progress), 0});
        if (ScalesAlong) {
            const auto scaleOf = [](const SceneObject& end) { return std::min(end.LocalScale().x, 1.0f); };
            Node()->SetLocalScale(Vector3(glm::mix(scaleOf(*From), scaleOf(*To), Progress)));
        }
    }

    float _bow = 0;
};

} // namespace

DESCRIBE(FlightPath, Component) {
    FIELD(From);
    FIELD(To);
    FIELD(Progress);
    FIELD(Bow);
    FIELD(ScalesAlong);
}

} // namespace TansyBrook
