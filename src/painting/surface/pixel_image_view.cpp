/*
 * Turns a level's picture into cells and keeps the textures that show them up to date.
 * Factory::Create instantiates the view, and InitializeAsync builds the cells, numbers their
 * colours and bakes the grid. Later changes gather in the dynamic textures until FlushTextures,
 * called once a frame by LateUpdate, sends them on and invalidates the touched parts of the draw
 * cache. The combined texture holds the fill in red, the colour's number in green and blue, and
 * the grid's sides in alpha.
 */
#include "painting/surface/pixel_image_view.h"

#include "catalogue/pictures/level_data.h"
#include "core/events/global_events.h"
#include "defs/remote/remote_value_def.h"
#include "engine/render/draw_cache.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/image.h"
#include "painting/surface/number_atlas.h"
#include "painting/surface/pixel_tweener.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_manager.h"

namespace TansyBrook {

DESCRIBE(PixelImageView, Component) {
    FIELD(InnerImage);
    FIELD(FillAnimationCurve);
    FIELD(ErrorDissolveCurve);
    FIELD(ErrorDissolveDelay);
    FIELD(ErrorDissolveDuration);
    PROPERTY(OriginalTextureProperty);
    PROPERTY(DrawingTextureProperty);
    PROPERTY(NumPaintedFragmentsProperty);
    PROPERTY(TotalNumFragmentsProperty);
    PROPERTY(CurrentData);
}

Task<Ref<PixelImageView>> PixelImageView::Factory::Create(Ref<LevelData> picture) {
    const Ref<SceneObject> node = Template::Load("Core/PixelImageView")->Instantiate(nullptr, _container.Get());
    const Ref<PixelImageView> view = node->GetComponent<PixelImageView>();
    try {
        co_await view->InitializeAsync(picture);
    } catch (...) {
        // The node already hangs in the container, so a failed start has to remove it before the
        // error goes on.
        node->DestroyNow();
        throw;
    }
    co_return view;
}

bool PixelImageView::IsGridOnPaintedPixelsHidden() {
    return Shader::IsKeywordEnabled(GridOnPaintedPixelsHidden);
}

void PixelImageView::OnCreate() {
    if (New<RemoteBoolDef>("CoreTweak_MoreAccurateCellUV", false)->Get())
        Shader::EnableKeyword("MORE_ACCURATE_CELL_UV");
    // A copy, so that this picture's textures and selected colour stay out of the template's
    // material.
    _material = InnerImage->Material()->Clone();
    _cache = _material->Cache = New<DrawCache>();
    // The painting shader gives that alpha to empty cells, and the vertex colour's to the rest.
    _cache->AlphaUniform = "_BackgroundColor";
    InnerImage->SetMaterial(_material);
}

Task<> PixelImageView::InitializeAsync(Ref<LevelData> picture) {
    OriginalTextureProperty->SetValue(picture->Texture());
    _data = picture;
    _size = OriginalTexture()->Size();
    InnerImage->SetSprite(picture->Sprite());
    InnerImage->Node()->SetSize(_size);
    Node()->SetSize(_size);

    _combined = New<DynamicTexture>(_size, TextureFormat::Rgba);
    // The order matters from here on. This call provides the mask that BuildPixels clears and the
    // fader that the saved marks need; the extractor needs the cells, and the grid needs to know
    // which of them are painted.
    FollowWorkingTextures();
    BuildPixels();
    PixelGroupExtractor extractor(*_combined, _pixels);
    _groups = std::move(extractor.PixelGroups);
    _colorsCount = extractor.ColorsCount;
    BakeGrid();
    FlushTextures();
    _material->SetTexture("_ImageCombinedTex", _combined->Texture());
    _material->SetTexture("_NumbersTex", NumberAtlas());

    // Saved marks have no fade running yet, so each is handed to the fader to disappear like a new
    // one.
    for (const PixelMispaintData& mark : picture->GetMispaintData())
        _errorFader->Add(mark.Position);

    int total = 0;
    int painted = 0;
    for (const Ref<Pixel>& pixel : _pixels) {
        if (pixel) {
            ++total;
            painted += pixel->IsPainted;
            // Goes on after the highest saved step: if that was 41, the next operation gets 42. A
            // cell that was never painted has -1 and asks for 0.
            _currentStep = std::max(_currentStep, pixel->StepIdx + 1);
        }
    }
    // Set before the painted count, whose event reports a progress divided by this total.
    TotalNumFragmentsProperty->SetValue(total);
    SetNumPaintedFragments(painted);
    co_return;
}

void PixelImageView::BuildPixels() {
    const Pixmap colors = OriginalTexture()->ReadPixels();
    const std::vector<PixelSave>& saved = _data->Pixels;
    // The mask may still show an earlier sitting that was never saved.
    DrawingTexture()->Fill(Color::Clear());
    _pixels.resize(colors.Pixels.size());
    for (int id = 0; id < std::ssize(_pixels); ++id) {
        const Color color = colors.Pixels[id].ToColor();
        // Without a save, pure white texels are the empty cells. With one, its placeholders
        // decide, and a save shorter than the picture throws.
        if (saved.empty() ? color == Color::White() : saved.at(id).IsPlaceholder())
            continue;
        // Ids run along the rows: in a picture 32 wide, id 70 is the cell at (6, 2). GetPixel
        // relies on the same order.
        const Ref<Pixel>& pixel = _pixels[id] = New<Pixel>(id, Vector2Int(id % _size.x, id / _size.x), color);
        if (!saved.empty())
            pixel->Restore(saved[id]);
        // The mask has just been cleared and the combined texture is new, so restored cells are
        // filled in both without animation.
        if (pixel->IsPainted)
            WriteFill(pixel->Position, 1);
        _elements->RegisterElement(pixel);
    }
}

// Writes into alpha which sides of each cell carry a line, as a sum of bits. A framed cell gets
// 15; an unframed one with framed neighbours on its left and above gets 1 + 8 = 9.
void PixelImageView::BakeGrid() {
    enum Side { LeftSide = 1, BottomSide = 2, RightSide = 4, TopSide = 8, AllSides = 15 };
    const bool skipPainted = IsGridOnPaintedPixelsHidden();
    const auto isFramed = [&](int x, int y) {
        // GetPixel gives none beyond the border, so cells at the edge need no special case.
        const Ref<Pixel> pixel = GetPixel(x, y);
        return pixel && !(skipPainted && pixel->IsPainted);
    };
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            // A line is centred on the border, so a cell without a frame draws its half of its neighbours' frames.
            const int sides = isFramed(x, y) ? AllSides
                                             : isFramed(x - 1, y) * LeftSide + isFramed(x, y - 1) * BottomSide +
                                                   isFramed(x + 1, y) * RightSide + isFramed(x, y + 1) * TopSide;
            // Dividing by 255 makes the sum itself the value of an eight-bit channel.
            _combined->SetPixelA({x, y}, static_cast<float>(sides) / 255);
        }
    }
}

/// Takes up the picture's mask and error texture, which it replaces when it is reset.
void PixelImageView::FollowWorkingTextures() {
    DrawingTextureProperty->SetValue(_data->DrawingTexture());
    const Ref<DynamicTexture> errors = _data->DrawingErrorTexture();
    // This runs at least once a frame, so it stops here unless the picture has changed its error
    // texture.
    if (_errorFader && _errorFader->Target() == errors)
        return;
    _material->SetTexture("_ErrorDrawingTex", errors->Texture());
    // The new texture may differ anywhere, so no cached part can be kept. The fader is replaced
    // with it, as it is bound to one texture.
    _cache->InvalidateAll();
    _errorFader = New<DynamicTexturePixelTweener>(errors, ErrorDissolveDuration, 1.0f, 0.0f);
    _errorFader->SetDelay(ErrorDissolveDelay)
        .SetEasing(ErrorDissolveCurve)
        .SetTweenFunc([this](DynamicTexture& texture, Vector2Int position, float alpha) {
            // A mark that was removed early must not come back as a white one.
            if (_data->HasMispaintAt(position))
                texture.SetPixelA(position, alpha);
        })
        .TweenFinished({this, [this](Vector2Int position) { _data->RemoveMispaintData(position); }});
}

void PixelImageView::FlushTextures() {
    // Comes first, so that the flushes below go to the picture's current textures.
    FollowWorkingTextures();
    Redraw(_combined->Flush());
    // Redraws nothing, since the fills in the mask are in the combined texture too.
    DrawingTexture()->Flush();
    Redraw(_errorFader->Target()->Flush());
    // Only a cell with a mark has a texel that is not clear, so a picture without marks is spared a read a pixel.
    if (_data->GetMispaintData().empty())
        _material->Keywords.erase(std::string(MarksShown));
    else
        _material->Keywords.emplace(MarksShown);
}

void PixelImageView::Redraw(const DynamicTexture::Flushed& changes) {
    if (changes.All)
        return _cache->InvalidateAll();
    // The cache takes areas as shares of the picture: in one of 50 by 40, cell (10, 20) is the
    // area at (0.2, 0.5) with a size of (0.02, 0.025).
    const Vector2 cell = 1.0f / Vector2(_size);
    for (const Vector2Int& position : changes.Positions)
        _cache->Invalidate({position.x * cell.x, position.y * cell.y, cell.x, cell.y});
}

// Late, so that whatever is painted in a frame is seen in that frame.
void PixelImageView::LateUpdate() {
    // The view exists before InitializeAsync gives it a picture, and until then there is nothing
    // to flush.
    if (!_data || _updateStopped)
        return;
    FlushTextures();
    // The fader writes after the flush, so its step is sent on by the next one.
    _errorFader->Update();
}

void PixelImageView::OnDestroy() {
    // Cancelled before the loop below, so that no fill overwrites the final values.
    _fillAnimations.Cancel();
    // The cache's target is as large as the screen, so it goes with the picture.
    _material->Cache = nullptr;
    // The masks are compared because a reset may have replaced the picture's mask since the last
    // flush; cells of the old state must not be written into the new one.
    for (const Ref<Pixel>& pixel : _pixels) {
        if (!pixel)
            continue;
        _elements->UnregisterElement(pixel);
        // The mask outlives the surface as the picture's thumbnail, so it is not left half filled.
        if (pixel->IsPainted && DrawingTexture() == _data->DrawingTexture())
            DrawingTexture()->SetPixelR(pixel->Position, 1);
    }
    // There is no picture when the view goes before it was initialised.
    if (_data)
        _data->DrawingTexture()->Flush();
}

std::vector<PixelSave> PixelImageView::SavePixels() const {
    std::vector<PixelSave> saves;
    saves.reserve(_pixels.size());
    for (const Ref<Pixel>& pixel : _pixels)
        saves.push_back(pixel ? pixel->Save() : PixelSave());
    return saves;
}

Ref<Pixel> PixelImageView::GetPixel(Vector2Int position) const {
    // Both axes are checked, as an index alone would wrap: in a picture 10 wide, (-1, 2) would
    // give 19, the last cell of the row below.
    const bool isInside = position.x >= 0 && position.y >= 0 && position.x < _size.x && position.y < _size.y;
    return isInside ? _pixels[position.x + position.y * _size.x] : nullptr;
}

std::array<Ref<Pixel>, 8> PixelImageView::GetPixelNeighbours(Vector2Int position) const {
    const auto at = [&](int right, int up) { return GetPixel(position + Vector2Int(right, up)); };
    // Column by column from the left, each from the bottom up, without the centre. Entries are
    // none for empty cells and beyond the border.
    return {at(-1, -1), at(-1, 0), at(-1, 1), at(0, -1), at(0, 1), at(1, -1), at(1, 0), at(1, 1)};
}

// Both corners are included, and the list holds none for empty cells. Clamping pulls an area
// outside the picture onto its edge: columns 12 to 15 of a picture 10 wide become column 9.
PixelList PixelImageView::GetRect(Vector2Int min, Vector2Int max) const {
    min = glm::clamp(min, Vector2Int(0), _size - 1);
    max = glm::clamp(max, Vector2Int(0), _size - 1);
    PixelList entries;
    for (int x = min.x; x <= max.x; ++x) {
        for (int y = min.y; y <= max.y; ++y)
            entries.push_back(GetPixel(x, y));
    }
    return entries;
}

float PixelImageView::ColoringProgress() const {
    const int painted = NumPaintedFragments();
    // The early zero also keeps a picture without cells from dividing zero by zero.
    return painted < 1 ? 0 : static_cast<float>(painted) / static_cast<float>(TotalNumFragments());
}

void PixelImageView::SetNumPaintedFragments(int count) {
    // An unchanged count raises no progress event.
    if (count == NumPaintedFragments())
        return;
    // Set before the event, because ColoringProgress reads it.
    NumPaintedFragmentsProperty->SetValue(count);
    _globalEvents->RaiseEvent(GlobalEventType::CoreProgressChanged, New<FloatGlobalEventData>(ColoringProgress()));
}

void PixelImageView::SetSelectedColor(std::optional<Color> color, bool) {
    _material->SetColor("_SelectedColor", color.value_or(Color::White()));
}

void PixelImageView::TweakMaterialValue(const std::string& name, float value) {
    _material->SetFloat(name, value);
}

void PixelImageView::SetAnimationEnabled(bool enabled) {
    InnerImage->Node()->SetActive(!enabled);
}

Ref<RenderTexture> PixelImageView::GetSnapshot(Ref<RenderTexture> destination) {
    if (!destination)
        destination = New<RenderTexture>(_size, false, TextureFilter::Point);
    // Changes made since the last frame would otherwise be missing from the snapshot.
    FlushTextures();
    // White goes into a copy, so the picture on the screen keeps its own background colour.
    const Ref<Material> onWhite = _material->Clone();
    onWhite->SetColor("_BackgroundColor", Color::White());
    destination->Blit(OriginalTexture(), onWhite);
    return destination;
}

} // namespace TansyBrook
