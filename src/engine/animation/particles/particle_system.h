#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/animated_component.h"
#include "engine/animation/animation_curve.h"
#include "runtime/objects/event.h"
#include "runtime/values/math.h"

namespace Engine {

class Renderer;
class Sprite;

/// A number drawn anew for each particle. Its JSON is one number or [min, max].
struct ParticleRange {
    ParticleRange(float value = 0) : Min(value), Max(value) {}
    ParticleRange(float min, float max) : Min(min), Max(max) {}

    static ParticleRange FromJson(const Json& json);
    Json ToJson() const;
    float Draw() const;

    float Min;
    float Max;
};

/// The colour at a position from 0 to 1 among evenly spaced ones; white when there are none.
Color EvaluateGradient(const std::vector<Color>& colors, float position);

struct ParticleBurst {
    /// In seconds from the start of each cycle.
    float Time = 0;
    int Count = 0;
};

/// Where particles are born. Circle and Ring (its edge) lie in the xy plane, Rect is the node's own rectangle, and
/// Renderer is the surface of whatever `ShapeRenderer` draws.
enum class ParticleShape { Point, Circle, Ring, Sphere, Box, Rect, Renderer };

struct Particle {
    // In the node's space, or in the world's when the system is simulated there.
    Vector3 Position{0};
    Vector3 Velocity{0};
    float Size = 0;
    /// Degrees, and degrees a second.
    float Rotation = 0;
    float Spin = 0;
    float Age = 0;
    float Lifetime = 0;
    Color Tint;
    size_t SpriteIndex = 0;
};

/// Emits and moves particles (docs/animation.md); a UiParticles or a ParticleRenderer on the same node draws them.
/// Lengths are in the node's own units. Deactivation stops it and clears its particles. Play, Stop, Clear and HasWork
/// take in the systems below the node too.
class ParticleSystem final : public AnimatedComponent {
public:
    /// A particle as it is drawn: the corners run lower left, upper left, upper right, lower right, in the world.
    struct Quad {
        std::array<Vector3, 4> Corners;
        Color Tint;
        /// None is a plain square.
        const Sprite* Picture;
    };

    /// Starts a new cycle of emission; a looping system that is emitting already carries on.
    void Play();
    /// Stops emitting, and lets the particles live out their lives.
    void Stop();
    void Clear();
    /// Adds particles at once, whether or not the system plays.
    void Emit(int count);

    /// Still emitting, or with particles alive.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    /// Whether this system or one below it is playing.
    bool HasWork() const;
    /// Oldest first.
    const std::vector<Particle>& Particles() const { return _particles; }
    Vector3 WorldPositionOf(const Particle& particle) const;
    /// The particles as quads that lie in the xy plane of `facing`.
    std::vector<Quad> Quads(Quaternion facing) const;

    void Advance(float seconds) override;

    // Emission.
    bool PlayAutomatically = true;
    /// Of one cycle, in seconds.
    float Duration = 1;
    bool Looping = false;
    float StartDelay = 0;
    bool EmissionEnabled = true;
    /// Particles a second, and particles for each unit that the node moves.
    float Rate = 0;
    float RateOverDistance = 0;
    std::vector<ParticleBurst> Bursts;
    int MaxParticles = 500;

    // Birth.
    ParticleShape Shape = ParticleShape::Point;
    float Radius = 1;
    Vector3 BoxSize{1};
    /// For the Renderer shape; while it is gone particles are born at the node.
    Weak<Engine::Renderer> ShapeRenderer;
    /// Zero is away from the centre.
    Vector3 Direction{0};
    /// How far from Direction a particle may head, in degrees: within the xy plane, or in a cone for a Sphere or a Box.
    float Spread = 0;
    ParticleRange Lifetime = 1;
    ParticleRange Speed;
    /// The width; the height follows from the sprite.
    ParticleRange Size = 1;
    ParticleRange Rotation;
    ParticleRange Spin;
    Color StartColor = Color::White();
    /// Each particle takes one of these, times StartColor, and one of the sprites.
    std::vector<Color> Colors;
    std::vector<Ref<Sprite>> Sprites;

    // Life. The curves run from 0 at birth to 1 at death, and multiply.
    /// Leaves the particles behind when the node moves. It must not change while any are alive.
    bool WorldSpace = false;
    Vector3 Gravity{0};
    /// How quickly speed is lost: each second divides it by e to this power.
    float Drag = 0;
    AnimationCurve SizeOverLife = AnimationCurve::Constant(1);
    AnimationCurve AlphaOverLife = AnimationCurve::Constant(1);
    /// Evenly spaced.
    std::vector<Color> ColorOverLife;

    /// The particles have changed.
    Event<> Changed;

private:
    void OnEnable() override;
    void OnDisable() override;

    void StartCycle();
    void MoveParticles(float seconds);
    void EmitOverTime(float seconds);
    void EmitOverDistance();
    /// `worldShift` is for a particle born where the node was earlier in the frame.
    void Spawn(int count, Vector3 worldShift = Vector3(0));
    Vector3 DrawPosition() const;
    Vector3 DrawDirection(Vector3 position) const;
    Color ColorAt(float life) const;
    float UnitInWorld() const;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    double _time = 0;
    /// The fractions of a particle that the two rates still owe.
    float _owedByTime = 0;
    float _owedByDistance = 0;
    std::optional<Vector3> _lastPosition;
};

} // namespace Engine
