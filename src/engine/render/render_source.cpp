#include "engine/render/render_source.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/component_roster.h"
#include "engine/render/render_device.h"
#include "engine/render/surface_batcher.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/console.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace {

/// Lets overlay graphics turn about x and y without being cut.
constexpr float OverlayDepth = 1e5f;

} // namespace

DESCRIBE(RenderSource, Component) {}

RenderView RenderView::Overlay() {
    const Vector2 size = Screen::Size();
    return {.ViewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y, -OverlayDepth, OverlayDepth), .Size = size};
}

std::vector<Ref<RenderSource>> RenderSource::Running() {
    return ComponentRoster<RenderSource>::Running();
}

void RenderSource::Setup() {
    ComponentRoster<RenderSource>::Add(this);
}

RenderPass::RenderPass(const RenderView& view) : _viewProjection(view.ViewProjection), _size(view.Size) {
    for (const Ref<RenderSource>& source : RenderSource::Running()) {
        Console::Guard([&] { source->Submit(view, _items); });
        if (Texture* shown = view.Eye ? source->ShownTexture() : nullptr;
            shown && view.Eye->SeesLayer(source->Node()->Layer())) {
            shown->NoteDrawn();
            shown->KeepFinestLevel();
        }
    }
    std::ranges::stable_sort(_items, {}, [](const RenderItem& item) {
        return std::tuple(!item.Opaque, item.SortingOrder, item.Opaque ? item.Distance : -item.Distance);
    });
    if (const auto cover = std::ranges::find_if(_items.rbegin(), _items.rend(), &RenderItem::HidesView);
        cover != _items.rend())
        // Opaque things stay, since their depth may put them in front of it.
        _items.erase(std::ranges::find(_items, false, &RenderItem::Opaque), std::prev(cover.base()));
}

std::vector<Rect> RenderPass::Covers(bool clearsDepth) const {
    // Within a pass that tests depth against what came before, that depth may hide a cover after all.
    std::vector<Rect> covers;
    if (TestsDepth() && !clearsDepth)
        return covers;
    for (const RenderItem& item : _items)
        covers.insert(covers.end(), item.Covers.begin(), item.Covers.end());
    return covers;
}

void RenderPass::Draw(std::span<const Rect> hidden) const {
    SurfaceBatcher batcher(_viewProjection, TestsDepth());
    RenderDevice& device = RenderDevice::Get();
    // A clear of the depth within an area costs the rasteriser a pass of its own, so only the largest is made nearer
    // than anything; the others leave out what lies wholly within them.
    if (TestsDepth() && !hidden.empty())
        device.HideFromDepthTest(hidden.front());
    batcher.Hide(hidden, _size);
    for (const RenderItem& item : _items)
        Console::Guard([&] { item.Draw(batcher); });
    batcher.Flush();
    // An item may have left the rest of the view out.
    RenderDevice::Get().LimitDrawing(std::nullopt);
}

} // namespace Engine
