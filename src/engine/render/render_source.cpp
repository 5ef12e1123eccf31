#include "engine/render/render_source.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/host/screen.h"
#include "engine/render/component_roster.h"
#include "engine/render/render_device.h"
#include "engine/render/surface_batcher.h"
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

RenderPass::RenderPass(const RenderView& view) : _viewProjection(view.ViewProjection) {
    for (const Ref<RenderSource>& source : RenderSource::Running())
        Console::Guard([&] { source->Submit(view, _items); });
    std::ranges::stable_sort(_items, {}, [](const RenderItem& item) {
        return std::tuple(!item.Opaque, item.SortingOrder, item.Opaque ? item.Distance : -item.Distance);
    });
    if (const auto cover = std::ranges::find_if(_items.rbegin(), _items.rend(), &RenderItem::HidesView);
        cover != _items.rend())
        // Opaque things stay, since their depth may put them in front of it.
        _items.erase(std::ranges::find(_items, false, &RenderItem::Opaque), std::prev(cover.base()));
}

std::optional<Rect> RenderPass::Cover() const {
    // Within a pass that tests depth, the depth of what came before may hide the cover after all.
    if (TestsDepth())
        return std::nullopt;
    std::optional<Rect> largest;
    for (const RenderItem& item : _items)
        if (item.Cover && (!largest || item.Cover->width * item.Cover->height > largest->width * largest->height))
            largest = item.Cover;
    return largest;
}

void RenderPass::Draw(const std::optional<Rect>& hidden) const {
    if (hidden && TestsDepth())
        RenderDevice::Get().HideFromDepthTest(*hidden);
    SurfaceBatcher batcher(_viewProjection, TestsDepth());
    for (const RenderItem& item : _items)
        Console::Guard([&] { item.Draw(batcher); });
    batcher.Flush();
    // An item may have left the rest of the view out.
    RenderDevice::Get().LimitDrawing(std::nullopt);
}

} // namespace Engine
