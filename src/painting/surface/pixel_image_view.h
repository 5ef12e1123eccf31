#pragma once

#include <array>

#include "binding/property.h"
#include "catalogue/formats/dynamic_texture.h"
#include "engine/animation/animation_curve.h"
#include "engine/scene/component.h"
#include "painting/surface/drawable.h"
#include "painting/surface/pixel_groups.h"
#include "runtime/tasks/task.h"

namespace Engine {
class DrawCache;
class Image;
class Material;
class Texture;
} // namespace Engine

namespace TansyBrook {

class DynamicTexturePixelTweener;
class ElementManager;
class IGlobalEventsService;
class LevelData;

/// The painting surface (docs/painting.md): it owns the cells of one picture, is the only way to paint them, and keeps
/// the textures from which one quad draws them all. Cell (x, y) has the id x + y * width; y counts from the bottom.
class PixelImageView final : public Component, public IImage, public IDrawable {
public:
    /// Makes surfaces from their template, in the container that made the factory.
    class Factory : public virtual Object {
    public:
        /// A picture that cannot be opened leaves nothing in the scene.
        Task<Ref<PixelImageView>> Create(Ref<LevelData> picture);

    private:
        Inject<Container> _container;
    };

    /// The places in the result of GetPixelNeighbours.
    enum Neighbours { LeftBottom, Left, LeftTop, Bottom, Top, RightBottom, Right, RightTop };

    /// The global shader keyword that takes the grid off painted cells.
    static constexpr std::string_view GridOnPaintedPixelsHidden = "GRID_ON_PAINTED_PIXELS_HIDDEN";
    static bool IsGridOnPaintedPixelsHidden();
    /// The keyword of the painting material while the picture has marks, without which it does not read them.
    static constexpr std::string_view MarksShown = "MARKS";

    /// Builds the cells from the picture and its progress, and numbers the colours afresh. It does not wait.
    Task<> InitializeAsync(Ref<LevelData> picture);
    /// From now on nothing new reaches the screen, and marks stop fading.
    void StopUpdate() { _updateStopped = true; }

    const Ref<LevelData>& CurrentData() const { return _data; }
    Vector2Int Size() const { return _size; }
    /// By id; an empty cell is none.
    const PixelList& Pixels() const { return _pixels; }
    /// The cells in the form that LevelData keeps.
    std::vector<PixelSave> SavePixels() const;
    /// The colours that had unpainted cells when the picture was opened.
    const std::vector<PixelGroup>& Groups() const { return _groups; }
    /// One more than the highest colour number.
    int ImageColorsCount() const { return _colorsCount; }

    /// None for an empty cell and outside the picture.
    Ref<Pixel> GetPixel(Vector2Int position) const;
    Ref<Pixel> GetPixel(int x, int y) const { return GetPixel({x, y}); }
    Ref<Pixel> GetFragment(int id) const override { return _pixels.at(id); }
    std::array<Ref<Pixel>, 8> GetPixelNeighbours(Vector2Int position) const;
    /// The entries from `min` to `max`, both clamped to the picture, column by column; empty cells are among them.
    PixelList GetRect(Vector2Int min, Vector2Int max) const;

    int StateHash() const override { return _stateHash; }
    int NumPaintedFragments() const override { return NumPaintedFragmentsProperty->GetValue(); }
    int TotalNumFragments() const override { return TotalNumFragmentsProperty->GetValue(); }
    /// From 0 to 1.
    float ColoringProgress() const;

    using IDrawable::Paint;
    bool Paint(const Ref<Pixel>& pixel, bool mispaintEnabled, bool raiseEvent, PaintContext context,
               std::optional<Color> color, bool immediate = false) override;
    /// Paints the cells of that colour in one step and, with mispaints on, marks the others, painted ones included.
    /// Entries may repeat or be none.
    PaintingAttemptResult Paint(const PixelList& buffer, bool mispaintEnabled, bool raiseEvent, PaintContext context,
                                Color color, bool ignoreColorChecks, bool immediate = false);
    /// Paints the cells in one step, whatever their colours.
    void Paint(const PixelList& buffer, bool raiseEvent, PaintContext context, bool immediate = false);
    /// Removes the cell's mark if it is a fresh one of that colour.
    bool TryRemoveError(const Ref<Pixel>& pixel, Color color);
    void Unpaint() override;
    void PaintAll() override;

    /// Shades the unpainted cells of that colour.
    void SetSelectedColor(std::optional<Color> color, bool fromUserInput = false);
    void TweakMaterialValue(const std::string& name, float value);
    void SetAnimationEnabled(bool enabled) override;
    Ref<RenderTexture> GetSnapshot(Ref<RenderTexture> destination = nullptr) override;

    const Weak<Engine::Image>& Image() const { return InnerImage; }
    const Ref<Texture>& OriginalTexture() const { return OriginalTextureProperty->GetValue(); }
    const Ref<DynamicTexture>& DrawingTexture() const { return DrawingTextureProperty->GetValue(); }

    Weak<Engine::Image> InnerImage;
    AnimationCurve FillAnimationCurve = Ease::Linear;
    AnimationCurve ErrorDissolveCurve = Ease::Linear;
    /// Seconds from a mark's last touch until it begins to fade.
    float ErrorDissolveDelay = 3;
    float ErrorDissolveDuration = 1;

    Ref<Property<Ref<Texture>>> OriginalTextureProperty = New<Property<Ref<Texture>>>();
    Ref<Property<Ref<DynamicTexture>>> DrawingTextureProperty = New<Property<Ref<DynamicTexture>>>();
    Ref<Property<int>> NumPaintedFragmentsProperty = New<Property<int>>();
    Ref<Property<int>> TotalNumFragmentsProperty = New<Property<int>>();

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void BuildPixels();
    void BakeGrid();
    void FollowWorkingTextures();
    void FlushTextures();
    /// Has the picture's cache draw again the cells that the flush changed.
    void Redraw(const DynamicTexture::Flushed& changes);
    void SetNumPaintedFragments(int count);

    template <class Filter>
    PixelList PaintInOneStep(const PixelList& buffer, bool raiseEvent, PaintContext context, Filter accepts);
    void ShowPainted(PixelList pixels, bool immediate);
    void WriteFill(Vector2Int position, float fill);
    bool TryMark(const Pixel& pixel, Color color);
    int MarkOtherColors(const PixelList& buffer, bool painted, PaintContext context, Color color);
    void SetAllPainted(bool painted);

    Inject<ElementManager> _elements;
    Inject<IGlobalEventsService> _globalEvents;

    Ref<LevelData> _data;
    Vector2Int _size{0, 0};
    PixelList _pixels;
    std::vector<PixelGroup> _groups;
    int _colorsCount = 0;
    int _stateHash = 0;
    int _currentStep = 0;
    bool _updateStopped = false;

    /// Red is how far a cell is filled, green and blue its number, and alpha the sides on which it has grid lines.
    Ref<DynamicTexture> _combined;
    Ref<DynamicTexturePixelTweener> _errorFader;
    Ref<Material> _material;
    /// The picture as the painting shader draws it; see docs/painting.md.
    Ref<DrawCache> _cache;
    CancellationSource _fillAnimations;
};

} // namespace TansyBrook
