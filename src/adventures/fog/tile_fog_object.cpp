#include "adventures/fog/tile_fog_object.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include <fmt/format.h>

#include "core/logging/log.h"
#include "engine/render/cut_out.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "services/sound/sound_engine.h"
#include "services/sound/sound_ids.h"

namespace TansyBrook {

DESCRIBE(TileFogObject, Component) {
    FIELD(AppearTime);
    FIELD(DisappearTime);
    FIELD(TopOpacityEffector);
    FIELD(SideOpacityEffector);
    FIELD(OpacityEffector);
    FIELD(TopSprites);
    FIELD(EdgeSprites);
    FIELD(WispSprites);
    FIELD(ScaleRange);
    FIELD(LiftRise);
    FIELD(LiftSpread);
    FIELD(LiftDrift);
}

namespace {

/// A number from 0 to 1 that a point of the ground always gives, and the next points another.
float PlaceNoise(Vector3 position, std::uint32_t salt) {
    auto hash = static_cast<std::uint32_t>(std::lround(position.x * 100)) * 73856093u ^
                static_cast<std::uint32_t>(std::lround(position.z * 100)) * 19349663u ^ salt * 83492791u;
    hash ^= hash >> 13;
    hash *= 0x5bd1e995u;
    hash ^= hash >> 15;
    return static_cast<float>(hash % 10007u) / 10006.0f;
}

/// The renderer that draws a top: on its own object, or below it.
Ref<Renderer> TopRenderer(const Ref<SceneObject>& top) {
    if (Ref<Renderer> own = top->GetComponent<Renderer>())
        return own;
    return top->GetComponentInChildren<Renderer>(true);
}

} // namespace

TileFogObject::Look TileFogObject::LookHere() const {
    const Vector3 place = Node()->Position();
    // A turn of a sixth keeps a deep top over its hexagon.
    Look look{.Turn = std::floor(PlaceNoise(place, 1) * 6) * glm::radians(60.0f)};
    const auto pick = [&](const std::vector<Ref<Sprite>>& pictures) {
        const auto index =
            std::min(pictures.size() - 1, static_cast<std::size_t>(PlaceNoise(place, 3) * pictures.size()));
        return pictures[index];
    };
    // Clear ground on opposite sides, or on most sides, leaves no one side for the mist to thin toward.
    const float toward = glm::length(_edge.Toward);
    const bool wisps = _edge.ClearSides >= 4 || (_edge.ClearSides > 0 && toward < 0.75f);
    if (wisps && !WispSprites.empty())
        look.Picture = pick(WispSprites);
    else if (_edge.ClearSides > 0 && !EdgeSprites.empty()) {
        // The picture thins toward its right, which a turn of a about the upright brings to (cos a, -sin a) on the
        // ground; a little of the place's own turn keeps a row of edges from lining up.
        const float jitter = (PlaceNoise(place, 4) - 0.5f) * glm::radians(24.0f);
        look.Turn = toward > 0 ? std::atan2(-_edge.Toward.y, _edge.Toward.x) + jitter : look.Turn;
        look.Picture = pick(EdgeSprites);
    } else if (!TopSprites.empty())
        look.Picture = pick(TopSprites);
    return look;
}

void TileFogObject::Vary() {
    const Ref<MaterialPropertyEffector> top = TopOpacityEffector;
    if (!top || top->Node() == Node())
        return;
    const Look look = LookHere();
    top->Node()->SetLocalRotation(glm::angleAxis(look.Turn, Vector3(0, 1, 0)));
    // The tops never shrink below the size that covers the cell.
    const float scale = ScaleRange.x + (ScaleRange.y - ScaleRange.x) * PlaceNoise(Node()->Position(), 2);
    top->Node()->SetLocalScale(Vector3(scale));
    if (const Ref<PaperRenderer> paper = TopRenderer(top->Node()).As<PaperRenderer>(); paper && look.Picture)
        paper->Sprite = look.Picture;
}

void TileFogObject::SetEdge(FogEdge edge, bool animate) {
    if (edge == _edge)
        return;
    const Look was = LookHere();
    const Ref<MaterialPropertyEffector> top = TopOpacityEffector;
    const bool shown = top && top->Value() > 0 && Node()->ActiveInHierarchy();
    // The copy keeps the old look and fades over the new one; its sides would only thicken the tile's own.
    const Ref<TileFogObject> old = animate && shown ? Clone() : nullptr;
    _edge = edge;
    Vary();
    if (!old)
        return;
    if (LookHere() == was) {
        old->Destroy();
        return;
    }
    old->HideSides(true);
    old->ThinAwayAsync();
    top->SetValue(0);
    AnimateAsync(true, DisappearTime, false, Restart());
}

void TileFogObject::OnStart() {
    Vary();
    // A tile that the fog already animated or forced before its first frame keeps what it was given.
    if (_animationCts)
        return;
    if (const Ref<MaterialPropertyEffector> side = SideOpacityEffector)
        side->SetValue(0);
    if (const Ref<MaterialPropertyEffector> top = TopOpacityEffector)
        top->SetValue(1);
    AppearAsync();
}

void TileFogObject::OnDisable() {
    if (_animationCts)
        _animationCts->Cancel();
    _animationCts.reset();
}

CancellationToken TileFogObject::Restart() {
    if (_animationCts)
        _animationCts->Cancel();
    _animationCts.emplace();
    return _animationCts->Token();
}

Task<> TileFogObject::AppearAsync() {
    co_await AnimateAsync(true, AppearTime, false, Restart());
}

Task<> TileFogObject::DisappearAsync() {
    SoundEngine::PostEvent(SoundIds::EVENTS::STINGER_FOGDISAPPEAR, Node());
    co_await AnimateAsync(false, DisappearTime, true, Restart());
    Destroy();
}

Task<> TileFogObject::ThinAwayAsync() {
    co_await AnimateAsync(false, DisappearTime, false, Restart());
    Destroy();
}

Task<> TileFogObject::AnimateAsync(bool appear, float duration, bool lifts, CancellationToken token) {
    try {
        const float target = appear ? 1.0f : 0.0f;
        const Ref<MaterialPropertyEffector> top = TopOpacityEffector;
        const Ref<MaterialPropertyEffector> side = SideOpacityEffector;
        const float missing = appear ? 0.0f : 1.0f;
        const float topStart = top ? top->Value() : missing;
        const float sideStart = side ? side->Value() : missing;
        // A lifting tile rises, spreads and drifts off from where it stood, the faster at first, as mist does; each
        // drifts its own way, so that the mist over a cleared patch comes apart.
        const Ref<SceneObject> node = Node();
        const Vector3 position = node->LocalPosition();
        const Vector3 scale = node->LocalScale();
        const bool drifts = lifts && (LiftRise != 0 || LiftSpread != 0 || LiftDrift != 0);
        const float way = PlaceNoise(node->Position(), 5) * glm::radians(360.0f);
        const Vector3 drift(std::cos(way) * LiftDrift, LiftRise, std::sin(way) * LiftDrift);
        float progress = 0;
        while (progress <= 1 && !token.IsCancelled()) {
            // A time of zero or less ends at the first step.
            progress = duration > 0 ? progress + Time::Delta() / duration : 2.0f;
            co_await NextFrame(token);
            const float step = std::clamp(progress, 0.0f, 1.0f);
            // Fading out, the mist thins slowly at first and last, with no edge in time to pop at.
            const float fade = appear ? step : step * step * (3 - 2 * step);
            if (const Ref<MaterialPropertyEffector> alive = TopOpacityEffector)
                alive->SetValue(std::clamp(topStart + (target - topStart) * fade, 0.0f, 1.0f));
            if (const Ref<MaterialPropertyEffector> alive = SideOpacityEffector)
                alive->SetValue(std::clamp(sideStart + (target - sideStart) * fade, 0.0f, 1.0f));
            if (drifts) {
                const float eased = 1 - (1 - step) * (1 - step);
                node->SetLocalPosition(position + drift * eased);
                node->SetLocalScale(scale * (1 + LiftSpread * eased));
            }
        }
    } catch (const OperationCancelled&) {
        // A newer fade took over, or the tile went.
    } catch (const std::exception& error) {
        Log::Error(fmt::format("[TileFogObject] The fog tile's fade stopped: {}", error.what()));
    }
}

void TileFogObject::ForceUpdateOpacity(float value) {
    Restart();
    if (const Ref<MaterialPropertyEffector> top = TopOpacityEffector)
        top->SetValue(value);
    if (const Ref<MaterialPropertyEffector> side = SideOpacityEffector)
        side->SetValue(value);
}

void TileFogObject::UpdateOpacityMultiplier(float value) {
    if (const Ref<MaterialPropertyEffector> opacity = OpacityEffector)
        opacity->SetValue(value);
}

bool TileFogObject::IsTopOpaque() const {
    const Ref<MaterialPropertyEffector> top = TopOpacityEffector;
    const Ref<MaterialPropertyEffector> whole = OpacityEffector;
    if (!top || top->Value() < 1 || (whole && whole->Value() < 1))
        return false;
    // A top switched off, as the testers' switch of the fog does, hides nothing.
    const Ref<Renderer> renderer = TopRenderer(top->Node());
    return renderer && renderer->Enabled() && top->Node()->ActiveInHierarchy();
}

void TileFogObject::HideSides(bool hidden) {
    // The sides' own object is switched off, which leaves their renderers as the testers' switch of the fog set them.
    const Ref<MaterialPropertyEffector> side = SideOpacityEffector;
    if (side && side->Node() != Node())
        side->Node()->SetActive(!hidden);
}

Ref<TileFogObject> TileFogObject::Clone() {
    const Ref<SceneObject> node = Node();
    const Ref<SceneObject> copy = node->Clone(node->Parent());
    const Ref<TileFogObject> fog = copy->GetComponent<TileFogObject>();
    // A copy fades out as the tops round it do, and shows its sides as it goes.
    fog->HideSides(false);
    if (const Ref<MaterialPropertyEffector> opacity = OpacityEffector)
        fog->UpdateOpacityMultiplier(opacity->Value());
    fog->_edge = _edge;
    fog->Vary();
    return fog;
}

void TileFogObject::Destroy() {
    if (const Ref<SceneObject> node = Node())
        node->Destroy();
}

} // namespace TansyBrook
