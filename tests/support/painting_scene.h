#pragma once

#include "catalogue/formats/painting_file.h"
#include "catalogue/pictures/level_data.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "painting/surface/pixel_image_view.h"
#include "painting/view/pixel_image_controller.h"
#include "painting/view/pixel_image_placement.h"
#include "runtime/types/container.h"

namespace TansyBrook {

/// A picture on its easel with no screen around it, and the simplest of tools: it paints what is touched with `Brush`.
class PaintingScene : public virtual Object {
public:
    static Ref<LevelData> PictureOf(const CellImage& image) {
        const auto def = New<LevelDef>();
        def->Id = "Picture";
        return New<LevelData>(0, def, BinaryPaintingSerializer::TrySerialize({}, image).value());
    }

    /// Ends with the whole picture in view.
    Task<> Open(Ref<LevelData> picture) {
        View = co_await New<PixelImageView::Factory>()->Create(picture);
        Placement =
            Template::Load(PixelImagePlacement::TemplateKey)->Instantiate()->GetComponent<PixelImagePlacement>();
        co_await Placement->InitializeAsync(View, 1, {this, [this] { ++TimesFinished; }});
        Controller = View->Node()->AddComponent<PixelImageController>();
        Controller->Initialize(View, Placement->Camera());
        Controller->OnPaintEvent.Subscribe(this, [this](std::span<const int> ids, const Ref<PointerEventData>&) {
            for (const int id : ids)
                View->Paint(id, Brush.has_value(), true, {PaintContext::SourceType::UserInput}, Brush);
        });
        co_await Placement->FocusOutAsync(0);
    }

    Vector2 OnScreen(Vector2Int cell) const {
        return Placement->Camera()->WorldToScreenPoint({Placement->ConvertPixelPositionToWorld(cell), 0});
    }

    Weak<PixelImageView> View;
    Weak<PixelImagePlacement> Placement;
    Weak<PixelImageController> Controller;
    /// None is right for every cell.
    std::optional<Color> Brush;
    int TimesFinished = 0;
};

} // namespace TansyBrook
