/*
 * Simulates particles and turns them into tinted quads for whatever draws them. Advance moves and
 * ages the live particles, drops the dead, emits by distance and then by time, and raises Changed.
 * Births go through Spawn, which draws place and heading in the node's space and converts them if
 * the system is simulated in the world. StartCycle resets what the two emitters carry between
 * steps: the clock, the owed fractions and the last position.
 */
#include "engine/animation/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"
#include "runtime/values/numbers.h"
#include "runtime/values/random.h"

namespace Engine {
namespace {

constexpr Vector3 Forward(0, 0, 1);

Vector3 Turned(Vector3 vector, Vector3 axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), axis) * vector;
}

Vector3 AnyDirectionInPlane() {
    return Turned({1, 0, 0}, Forward, Random::Shared().Range(0.0f, 360.0f));
}

/// Takes the whole particles out of a running total.
int TakeWhole(float& owed) {
    // The fraction stays owed. At 10 particles a second, steps of 0.016 s add 0.16 each, so the
    // seventh reaches 1.12: one is born and 0.12 is kept.
    const float whole = std::floor(owed);
    owed -= whole;
    return SaturatingCast<int>(whole);
}

} // namespace

DESCRIBE_ENUM(ParticleShape, Point, Circle, Ring, Sphere, Box, Rect, Renderer);

DESCRIBE(ParticleBurst) {
    FIELD(Time);
    FIELD(Count);
    CONVERTER([](const Json& count) { return ParticleBurst{0, count.AsInt()}; });
}

DESCRIBE(ParticleSystem, AnimatedComponent) {
    FIELD(PlayAutomatically);
    FIELD(Duration);
    FIELD(Looping);
    FIELD(StartDelay);
    FIELD(EmissionEnabled);
    FIELD(Rate);
    FIELD(RateOverDistance);
    FIELD(Bursts);
    FIELD(MaxParticles);
    FIELD(Shape);
    FIELD(Radius);
    FIELD(BoxSize);
    FIELD(ShapeRenderer);
    FIELD(Direction);
    FIELD(Spread);
    FIELD(Lifetime);
    FIELD(Speed);
    FIELD(Size);
    FIELD(Rotation);
    FIELD(Spin);
    FIELD(StartColor);
    FIELD(Colors);
    FIELD(Sprites);
    FIELD(WorldSpace);
    FIELD(Gravity);
    FIELD(Drag);
    FIELD(SizeOverLife);
    FIELD(AlphaOverLife);
    FIELD(ColorOverLife);
    COMMAND(Play);
    COMMAND(Stop);
    COMMAND(Clear);
    COMMAND(Emit);
}

ParticleRange ParticleRange::FromJson(const Json& json) {
    const auto ends = Engine::FromJson<Vector2>(json);
    return {ends.x, ends.y};
}

Json ParticleRange::ToJson() const {
    return Json::Array({Min, Max});
}

float ParticleRange::Draw() const {
    return Min == Max ? Min : Lerp(Min, Max, Random::Shared().Value());
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Node()->GetComponentsInChildren<ParticleSystem>()) {
        // A system that does not loop begins again even in mid-cycle, and its live particles stay.
        if (!system->Looping || !system->_isEmitting)
            system->StartCycle();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Node()->GetComponentsInChildren<ParticleSystem>(true))
        system->_isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Node()->GetComponentsInChildren<ParticleSystem>(true)) {
        system->_particles.clear();
        system->Changed.Raise();
    }
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
    Changed.Raise();
}

bool ParticleSystem::HasWork() const {
    return std::ranges::any_of(Node()->GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->IsPlaying(); });
}

Vector3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    return WorldSpace ? particle.Position : Node()->TransformPoint(particle.Position);
}

std::vector<ParticleSystem::Quad> ParticleSystem::Quads(Quaternion facing) const {
    // Spawn has already scaled the sizes of world particles, so the node's scale is applied here
    // only to local ones.
    const float unit = WorldSpace ? 1 : UnitInWorld();
    const Vector3 right = facing * Vector3(1, 0, 0), up = facing * Vector3(0, 1, 0);
    std::vector<Quad> quads;
    quads.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        // Stays below 1 without dividing by zero: Spawn keeps only positive lifetimes, and
        // MoveParticles removes particles that reach theirs.
        const float life = particle.Age / particle.Lifetime;
        const Sprite* sprite = particle.SpriteIndex < Sprites.size() ? Sprites[particle.SpriteIndex].Get() : nullptr;
        const float halfWidth = particle.Size * SizeOverLife.Evaluate(life) * unit / 2;
        const float halfHeight = sprite ? halfWidth * sprite->Size().y / sprite->Size().x : halfWidth;
        const float cosine = std::cos(glm::radians(particle.Rotation)),
                    sine = std::sin(glm::radians(particle.Rotation));
        const Vector3 x = (right * cosine + up * sine) * halfWidth, y = (up * cosine - right * sine) * halfHeight;
        const Vector3 centre = WorldPositionOf(particle);
        quads.push_back(
            {{centre - x - y, centre - x + y, centre + x + y, centre + x - y}, particle.Tint * ColorAt(life), sprite});
    }
    return quads;
}

void ParticleSystem::Advance(float seconds) {
    if (!IsPlaying() || seconds <= 0)
        return;
    MoveParticles(seconds);
    if (_isEmitting) {
        // Distance goes before time, because EmitOverTime moves the clock that EmitOverDistance
        // checks. Both follow the move, so newborn particles are first shown at age 0.
        EmitOverDistance();
        EmitOverTime(seconds);
    }
    Changed.Raise();
}

void ParticleSystem::OnEnable() {
    AnimatedComponent::OnEnable();
    if (PlayAutomatically)
        StartCycle();
}

void ParticleSystem::OnDisable() {
    AnimatedComponent::OnDisable();
    _isEmitting = false;
    _particles.clear();
    Changed.Raise();
}

void ParticleSystem::StartCycle() {
    _isEmitting = true;
    _time = -StartDelay;
    _owedByTime = _owedByDistance = 0;
    // The caller usually places an effect after activating it, which must not leave a trail.
    _lastPosition.reset();
}

void ParticleSystem::MoveParticles(float seconds) {
    // World particles have velocities in world units, so gravity takes on the node's scale there,
    // but not its rotation: it pulls along the world's axes.
    const Vector3 gain = Gravity * (WorldSpace ? UnitInWorld() : 1) * seconds;
    // The exponential makes the loss independent of the step: at a drag of 1, two steps of 0.5 s
    // keep about 0.37, as one of 1 s does.
    const float kept = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity + gain) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    const double cycle = std::max<double>(Duration, TimeTolerance);
    // Cuts the delay out of the step: from -0.1, a step of 0.3 s emits for 0 to 0.2.
    const double from = std::max(_time, 0.0);
    _time += seconds;
    if (_time <= 0)
        return;
    const double to = Looping ? _time : std::min(_time, cycle);
    // Cleared before the last stretch is emitted, so the step that crosses the end still gives
    // what is due. The cycle also runs out while EmissionEnabled is false.
    _isEmitting = Looping || _time < cycle;
    if (!EmissionEnabled)
        return;

    for (const ParticleBurst& burst : Bursts) {
        // Counts the firings strictly before a time, one a cycle. With a cycle of 1 s and a burst
        // at 0.25, a step from 0.2 to 1.3 gives 2 - 0: the firings at 0.25 and 1.25.
        const auto timesBefore = [&](double time) { return std::ceil((time - burst.Time) / cycle); };
        // Without this check a looping system with a 1 s cycle would also fire a burst set for 1.5
        // at 0.5.
        if (burst.Time < cycle)
            Spawn(SaturatingCast<int>((timesBefore(to) - timesBefore(from)) * burst.Count));
    }
    _owedByTime += Rate * static_cast<float>(to - from);
    Spawn(TakeWhole(_owedByTime));
}

void ParticleSystem::EmitOverDistance() {
    const Vector3 here = Node()->Position();
    // Recorded before the checks below, so that movement during the delay or with emission off
    // leaves no trail later. The first step of a cycle has no earlier position and yields zero.
    const Vector3 back = std::exchange(_lastPosition, here).value_or(here) - here;
    if (!EmissionEnabled || RateOverDistance <= 0 || _time < 0 || UnitInWorld() <= 0)
        return;
    _owedByDistance += RateOverDistance * glm::length(back) / UnitInWorld();
    const int count = std::min(TakeWhole(_owedByDistance), MaxParticles);
    // Spreads the births along the path, oldest first: 4 particles lie 3/4, 1/2, 1/4 and 0 of the
    // way back. Spawn applies the shift only in world space.
    for (int left = count - 1; left >= 0; --left)
        Spawn(1, back * (static_cast<float>(left) / static_cast<float>(count)));
}

void ParticleSystem::Spawn(int count, Vector3 worldShift) {
    Random& random = Random::Shared();
    for (; count > 0 && std::ssize(_particles) < MaxParticles; --count) {
        const Vector3 position = DrawPosition();
        const Vector3 direction = DrawDirection(position);
        Particle particle{.Position = position,
                          .Velocity = direction * Speed.Draw(),
                          .Size = Size.Draw(),
                          .Rotation = Rotation.Draw(),
                          .Spin = Spin.Draw(),
                          .Lifetime = Lifetime.Draw(),
                          .Tint = Colors.empty() ? StartColor : StartColor * random.Pick(Colors),
                          .SpriteIndex = Sprites.empty() ? 0 : random.Index(Sprites.size())};
        if (WorldSpace) {
            particle.Position = Node()->TransformPoint(position) + worldShift;
            particle.Velocity = Node()->LocalToWorld() * Vector4(particle.Velocity, 0);
            particle.Size *= UnitInWorld();
        }
        // A range from -1 to 1 loses the particles drawn at 0 or below, which still use up the
        // count. If neither end is positive no draw can succeed, so the loop ends at once.
        if (particle.Lifetime > 0)
            _particles.push_back(particle);
        else if (Lifetime.Min <= 0 && Lifetime.Max <= 0)
            return;
    }
}

Vector3 ParticleSystem::DrawPosition() const {
    Random& random = Random::Shared();
    switch (Shape) {
    case ParticleShape::Circle: return {random.InsideUnitCircle() * Radius, 0};
    case ParticleShape::Ring: return AnyDirectionInPlane() * Radius;
    case ParticleShape::Sphere: return random.InsideUnitSphere() * Radius;
    case ParticleShape::Box: return (Vector3{random.Value(), random.Value(), random.Value()} - 0.5f) * BoxSize;
    case ParticleShape::Rect: return {(Vector2{random.Value(), random.Value()} - Node()->Pivot()) * Node()->Size(), 0};
    case ParticleShape::Renderer:
        return ShapeRenderer ? Node()->InverseTransformPoint(RandomSurfacePoint(*ShapeRenderer)) : Vector3(0);
    default: return Vector3(0);
    }
}

Vector3 ParticleSystem::DrawDirection(Vector3 position) const {
    // A particle born at the centre has no outward direction, and normalizing zero would give NaN.
    if (Direction == Vector3(0))
        return position == Vector3(0) ? AnyDirectionInPlane() : glm::normalize(position);
    const Vector3 heading = glm::normalize(Direction);
    // Turning about z keeps a flat heading in the xy plane but would hardly tilt one that lies
    // along z, so that one turns about x.
    const Vector3 axis = std::abs(heading.z) < 0.99f ? Forward : Vector3(1, 0, 0);
    const Vector3 tilted = Turned(heading, axis, Random::Shared().Range(-Spread, Spread));
    const bool isSolid = Shape == ParticleShape::Sphere || Shape == ParticleShape::Box;
    return isSolid ? Turned(tilted, heading, Random::Shared().Range(0.0f, 360.0f)) : tilted;
}

Color EvaluateGradient(const std::vector<Color>& colors, float position) {
    if (colors.empty())
        return Color::White();
    // Three colours at 0.75 give a place of 1.5, halfway between the second and the third. At 1
    // the index is the last, and so is its neighbour.
    const size_t last = colors.size() - 1;
    const float place = Clamp01(position) * static_cast<float>(last);
    const auto index = static_cast<size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, last)], place - std::floor(place));
}

Color ParticleSystem::ColorAt(float life) const {
    const Color color = EvaluateGradient(ColorOverLife, life);
    return color.WithAlpha(color.a * AlphaOverLife.Evaluate(life));
}

float ParticleSystem::UnitInWorld() const {
    // The length of the node's x axis in the world; under an uneven scale, y and z have no say.
    return glm::length(Vector3(Node()->LocalToWorld()[0]));
}

} // namespace Engine
