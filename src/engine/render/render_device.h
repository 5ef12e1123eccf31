#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/gl/gl_geometry.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/material.h"

namespace Engine {

class DrawCache;
class HostWindow;
class KeptView;
class RenderTexture;

/// Everything that one draw call needs besides its triangles.
struct DrawCall {
    /// Used when the material names no shader.
    Ref<Shader> StandardShader;
    Ref<Material> Surface;
    /// Values that take precedence over the material's.
    MaterialValues Values;
    ShaderKeywords Keywords;
    Matrix4 ViewProjection{1};
    Matrix4 Model{1};
    /// Whether anything in the depth buffer can hide it.
    bool DepthTest = false;
    /// Writes the colours as the shader gives them, with no blending and no depth.
    bool Replace = false;
    /// For a material with a cache: the points at uv (0, 0), (1, 0) and (0, 1), when all triangles lie in that plane.
    std::optional<std::array<Vector3, 3>> UvFrame;
    /// For a material with a cache: whether every vertex colour has an alpha of 1.
    bool OpaqueTints = false;
};

/// One draw call of a frame whose draws are timed or whose pixels are counted.
struct TimedDraw {
    /// The shader's name, followed by the keywords it was built with.
    std::string Shader;
    /// The name of the main texture, if it has one.
    std::string Texture;
    bool Blended = false;
    /// From the moment the driver took the draw up to its last pixel.
    uint64_t Nanoseconds = 0;
    /// The pixels it shaded, where they are counted.
    double Pixels = 0;
};

/// The running game's OpenGL context: the attached window's, or else an offscreen one. It comes into being at the first
/// draw, so a game that never draws needs no OpenGL.
class RenderDevice {
public:
    RenderDevice();
    ~RenderDevice();

    /// Throws a DisplayError when there is nothing to draw with.
    static RenderDevice& Get();

    GlNames& Names() { return *_names; }
    const Ref<Shader>& UiShader() const { return _uiShader; }
    const Ref<Shader>& UnlitShader() const { return _unlitShader; }

    /// Has a worker build these programs of the shader beside the main thread, where the window can make one, so that
    /// their first draws find them built or wait only for what is left of it.
    void BuildAhead(const Ref<Shader>& shader, std::span<const ShaderKeywords> keywords);

    /// None is the frame's content area: the window's, or that of the texture that stands in for it.
    void SetTarget(const Ref<RenderTexture>& target);
    /// Has the frame drawn into `window` as it would be into the window; none goes back to the window.
    void SetFrame(const Ref<RenderTexture>& window);
    /// Clears the depth, and the colour when one is given. The clear waits for the next draw that it matters to, so
    /// that a colour drawn over or a depth that nothing tests costs nothing.
    void Clear(std::optional<Color> color);
    /// Carries out a clear that is still waiting; the depth's too when `depth`.
    void ApplyClear(bool depth);
    /// Makes an area of the target, in its pixels, nearer than anything, so that no draw that tests depth reaches it
    /// until the depth is cleared again. For an area that a later draw paints over anyway.
    void HideFromDepthTest(const Rect& area);
    /// Paints all of the target outside `area`, in its pixels, with `color`, and makes it nearer than anything to the
    /// depth test, as a clear does: far cheaper than drawing it.
    void PaintOutside(const Rect& area, Color color);
    /// Leaves out of later draws what lies outside `area` of the target, in its pixels, until it is called with none
    /// or the target changes; clears still reach the whole target. For the rest of a view whose other parts are
    /// painted over already.
    void LimitDrawing(const std::optional<Rect>& area);
    /// What LimitDrawing left to the draws that follow, with a change that a recording put off; none when it left
    /// them the whole target.
    std::optional<Rect> DrawingLimit() const;
    /// Carries out what the frame still owes its target.
    void EndFrame();
    /// Fills what lies beside the frame's content area with a soft, widened copy of the content's outer edges, so that
    /// the scene seems to go on past it. Call it once the frame is drawn.
    void FillSideBars();

    /// Draws a view of the screen through what `kept` holds: the clears and draws that `draws` asks for, and everything
    /// their pixels depend on, are taken down; while they are those of the frame before, the pixels they drew then are
    /// copied into the viewport. The view must paint every pixel of the viewport, as one that first clears its colour
    /// does (a view that does not is drawn as it asks), and nothing drawn after it may test the depth it leaves, since
    /// a copy leaves none. Its pre-made triangles must not change while it draws. `hidden` are areas of the target, in
    /// its pixels, that later views paint over, which a copy leaves out.
    ///
    /// A kept view may draw within another, as a camera's within the whole screen: while the outer one is copied, the
    /// inner one's work waits with the rest; while the outer one changes, the inner one is kept on its own.
    void DrawKept(KeptView& kept, const std::function<void()>& draws, std::span<const Rect> hidden = {});

    void Draw(const DrawCall& call, const GlGeometry& geometry);
    /// For triangles that are used once. Each kind of vertex has a buffer of its own.
    template <class Vertex>
    void Draw(const DrawCall& call, const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        if (!_recordings.empty() &&
            Record(call, Vertex::Layout().data(), 0, std::as_bytes(std::span(vertices)), indices, {},
                   [this, call, vertices, kept = std::vector(indices.begin(), indices.end())] {
                       Draw(call, vertices, kept);
                   }))
            return;
        const bool cached = call.Surface && call.Surface->Cache;
        GlGeometry& geometry = cached ? GeometryOf(*call.Surface->Cache) : _streams[Vertex::Layout().data()];
        geometry.Upload(*_names, vertices, indices);
        if (cached)
            return DrawCached(call, geometry, std::as_bytes(std::span(vertices)), std::as_bytes(indices));
        DrawNow(call, geometry);
    }

    /// Draws the triangles only within these areas of the target, in its pixels, and within what LimitDrawing left,
    /// each area a draw call of its own. For triangles that are used once and a material with no cache.
    template <class Vertex>
    void DrawWithin(const DrawCall& call, const std::vector<Vertex>& vertices, std::span<const uint32_t> indices,
                    std::span<const Rect> areas) {
        if (!_recordings.empty() &&
            Record(call, Vertex::Layout().data(), 0, std::as_bytes(std::span(vertices)), indices, areas,
                   [this, call, vertices, kept = std::vector(indices.begin(), indices.end()),
                    within = std::vector(areas.begin(), areas.end())] { DrawWithin(call, vertices, kept, within); }))
            return;
        GlGeometry& geometry = _streams[Vertex::Layout().data()];
        geometry.Upload(*_names, vertices, indices);
        DrawWithinNow(call, geometry, areas);
    }
    void DrawWithin(const DrawCall& call, const GlGeometry& geometry, std::span<const Rect> areas);

    /// Frees what was dropped since the last frame and restarts the count of draw calls.
    void BeginFrame();
    int DrawCalls() const { return _drawCalls; }

    /// From now on times each draw call on the driver, until turned off: an aid for seeing where a frame's fill goes.
    /// Each timed draw waits for the one before, so a frame takes longer, and its draws a little, than untimed.
    void TimeDraws(bool on);
    /// The draws timed since the frame began, in the order they were issued.
    const std::vector<TimedDraw>& TimedDraws() const { return _timedDraws; }

    /// From now on counts the pixels that each draw call shades, until turned off: its triangles as the device holds
    /// them, cut at the near and far planes and to the viewport, the scissor and the target, less those that face away
    /// where such are culled. A pixel that the depth test turns away counts, since the rasteriser works on it; what the
    /// renderer leaves out or cuts away before it draws does not. A clear of the colour counts its area, but for one of
    /// a whole target before anything is drawn into it, from which a tiled rasteriser starts its tiles; a clear of the
    /// depth alone shades nothing. Slow, since it reads every draw's triangles back: an aid for seeing the overdraw.
    void CountPixels(bool on);
    /// The draws counted since the frame began, in the order they were issued; the clears that painted as "(clear)".
    const std::vector<TimedDraw>& CountedDraws() const { return _countedDraws; }
    /// The pixels that they shaded, together.
    double ShadedPixels() const;

private:
    /// What a kept view's clears and draws depend on while it draws, and the work that they put off.
    struct Recording {
        // Made only once the device is whole, when its members' initialisers are known.
        Recording() {}

        std::vector<std::byte> Key;
        /// Whether the work waits, to be drawn into the view's texture or left out for a copy; otherwise it is done
        /// as it comes, or waits with an outer view's. Only one of the views being recorded puts work off.
        bool Defers = false;
        /// Whether the key holds all that the pixels depend on: no other target was drawn into, no material's own
        /// cache, and the colour was cleared before the first draw.
        bool Keepable = true;
        bool ColorCleared = false;
        std::vector<std::function<void()>> Work;
        /// The clears and paints among the work, which a copy does again: the view's pixels outside `Drawn` are theirs.
        std::vector<std::function<void()>> Clears;
        /// Where the draws may have reached, in pixels of the viewport; none when nothing was drawn.
        std::optional<Rect> Drawn;
        /// What LimitDrawing leaves to the draws that follow.
        std::optional<Rect> Limit;
        /// Areas that later views paint over, which a copy leaves out.
        std::vector<Rect> Hidden;
        /// What the draws read, which a copy marks as drawn.
        std::vector<Ref<Texture>> Textures;
    };

    /// Notes a draw while a kept view draws: its call, and its triangles, as the bytes of `layout`'s vertices or as
    /// pre-made geometry of that stamp. True when the work was put off.
    bool Record(const DrawCall& call, const void* source, uint64_t stamp, std::span<const std::byte> vertices,
                std::span<const uint32_t> indices, std::span<const Rect> areas, std::function<void()> work);
    /// Notes a clear or a change of the drawn area while a kept view draws: the kind of step and its values. True when
    /// the work was put off.
    template <class... Values>
    bool RecordStep(char kind, std::function<void()> work, const Values&... values);
    /// Puts the work off with the view that defers, if one does.
    bool Defer(std::function<void()> work);
    /// Does the work put off so far by every view being recorded, and from then on does what comes as it comes,
    /// keeping nothing.
    void StopDeferring();
    /// The same for one of them: its key no longer holds all that its pixels depend on.
    void StopKeeping(Recording& recording);
    /// Does work that was put off, outside of every recording: what it draws was taken down as it was put off.
    void Replay(const std::vector<std::function<void()>>& work);
    /// Draws the work into the kept view's texture, as it would have been drawn into the target's viewport.
    void FillKept(KeptView& kept, const Recording& recording);
    /// Does the recorded clears again and copies what the draws drew from the kept view's texture into the target's
    /// viewport, but for what later views paint over.
    void CopyKept(KeptView& kept, const Recording& recording);

    const GlProgram* ProgramOf(const DrawCall& call);
    void DrawNow(const DrawCall& call, const GlGeometry& geometry);
    void DrawWithinNow(const DrawCall& call, const GlGeometry& geometry, std::span<const Rect> areas);
    static GlGeometry& GeometryOf(DrawCache& cache);
    void Issue(const DrawCall& call, const GlProgram& program, const GlGeometry& geometry);
    /// Notes the pixels that the draw just issued shades.
    void Count(const DrawCall& call, const GlProgram& program, const GlGeometry& geometry);
    /// Notes a clear of the colour of that area of the target, in its pixels: of the whole target or a part.
    void CountClear(const Rect& area, bool whole);
    /// Does the work on the driver's timer and notes how long it took, under that name.
    void Time(TimedDraw draw, const std::function<void()>& work);
    /// Draws through the material's cache; the bytes of the triangles are part of what the cache depends on.
    void DrawCached(const DrawCall& call, const GlGeometry& geometry, std::span<const std::byte> vertices,
                    std::span<const std::byte> indices);
    /// Draws into the cache, whole or in the given areas of the viewport, and goes back to the frame.
    void FillCache(const DrawCall& call, const GlProgram& program, const GlGeometry& geometry, DrawCache& cache,
                   const std::optional<std::vector<Rect>>& areas);
    void DrawAreas(const DrawCall& call, const GlProgram& program, const GlGeometry& geometry,
                   std::span<const Rect> areas);
    /// Binds the call's textures, which sends them what changed.
    void SendTextures(const DrawCall& call, const GlProgram& program);
    /// Draws the call's triangles with what the cache holds, blended as the call's material says unless `plainly`.
    void CopyIntoFrame(const DrawCall& call, const GlGeometry& geometry, DrawCache& cache, bool plainly);
    Rect FramebufferArea() const;
    Vector2Int FrameSize() const;
    /// Copies the content's outer edges into the first of `_edges`, and halves them down the rest.
    void ShrinkEdges(const Rect& content);
    /// Whether the cache can go into the frame with no blending, to the same pixels.
    bool CopiesPlainly(const DrawCall& call, const DrawCache& cache, Vector2Int size) const;
    void SetUniform(const GlProgram::Uniform& uniform, const DrawCall& call);
    /// Sets the scissor as LimitDrawing asked, after a draw or a clear that set its own or none.
    void RestoreLimit() const;

    std::shared_ptr<HostWindow> _window;
    std::shared_ptr<GlNames> _names;
    std::map<const GlGeometry::Attribute*, GlGeometry> _streams;
    Ref<Texture> _white;
    Ref<Shader> _uiShader;
    Ref<Shader> _unlitShader;
    Ref<Shader> _cachedShader;
    Ref<Shader> _sideBarShader;
    Weak<RenderTexture> _target;
    Weak<RenderTexture> _frame;
    /// The content's left and right edges, each copy half the size of the one before.
    std::array<std::vector<Ref<RenderTexture>>, 2> _edges;
    Rect _viewport;
    /// What LimitDrawing left draws to, in the target's pixels.
    std::optional<Rect> _limit;
    std::optional<Color> _pendingColor;
    bool _pendingDepth = false;
    int _drawCalls = 0;
    int _lastDrawCalls = 0;
    /// Whether this frame's draws went to the rasteriser already.
    bool _handedOver = false;
    /// While kept views draw, the outermost first.
    std::vector<Recording> _recordings;
    /// What a draw adds to each recording's key.
    std::vector<std::byte> _drawKey;
    /// Times the draws while TimeDraws is on.
    GlName _timer;
    std::vector<TimedDraw> _timedDraws;
    /// While CountPixels is on: the draws counted, the targets painted since the frame began (none for the frame) and
    /// the triangles of the geometry last read back, by its stamp.
    bool _counting = false;
    std::vector<TimedDraw> _countedDraws;
    std::vector<const RenderTexture*> _paintedTargets;
    uint64_t _readStamp = 0;
    std::vector<std::array<float, 3>> _readTriangles;
};

} // namespace Engine
