#include "engine/render/render_device.h"

#include <epoxy/gl.h>

#include "engine/assets/assets.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/draw_cache.h"
#include "engine/render/kept_view.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_times.h"
#include "engine/render/shaded_area.h"
#include "engine/render/stamp.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/task.h"
#include "runtime/tasks/time.h"

namespace Engine {
namespace {

/// A kept view that changed in this many frames in a row is drawn for the next `RestingFrames` without its key.
constexpr int RestlessFrames = 4;
constexpr int RestingFrames = 12;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

bool TestsDepth(const DrawCall& call) {
    return !call.Replace && call.DepthTest && (!call.Surface || call.Surface->DepthTest);
}

void SetState(const DrawCall& call) {
    const Material* material = call.Surface.Get();
    const BlendMode blend = material ? material->Blend : BlendMode::Alpha;
    Switch(GL_BLEND, blend != BlendMode::Opaque && !call.Replace);
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, TestsDepth(call));
    glDepthMask(blend == BlendMode::Opaque && !call.Replace);
    Switch(GL_CULL_FACE, material && material->CullBack);
    if (material && material->CullBack)
        glFrontFace(glm::determinant(call.Model) < 0 ? GL_CCW : GL_CW);
}

/// The first answer that `find` gets from the call's values, its material's and the global ones.
template <class Find>
auto FindValue(const DrawCall& call, Find find) {
    auto value = find(call.Values);
    if (!value && call.Surface)
        value = find(*call.Surface);
    return value ? value : find(Shader::Globals());
}

/// Names a timed draw by its shader, keywords and main texture; the time comes later.
TimedDraw Describe(const DrawCall& call) {
    const Ref<Shader>& shader = call.Surface && call.Surface->Shader ? call.Surface->Shader : call.StandardShader;
    TimedDraw draw{.Shader = shader ? shader->Name() : "?"};
    ShaderKeywords keywords = call.Keywords;
    if (call.Surface)
        keywords.insert(call.Surface->Keywords.begin(), call.Surface->Keywords.end());
    for (const std::string& keyword : keywords)
        draw.Shader += " " + keyword;
    if (const auto texture =
            FindValue(call, [](const MaterialValues& values) { return values.GetTexture("_MainTex"); }))
        draw.Texture = texture->SourceName();
    draw.Blended = !call.Replace && (!call.Surface || call.Surface->Blend != BlendMode::Opaque);
    return draw;
}

Vector4 BuiltInValue(std::string_view name) {
    // A renderer's colour, brightness and opacity are whole unless something dims them.
    const bool isWhole = name == "_Color" || name == "_Brightness" || name == "_Opacity" || name == "_WholeOpacity";
    return Vector4(isWhole ? 1 : name == "_Time" ? float(Time::Now()) : 0);
}

/// How much of the content's width at each side is drawn out over the side bar beside it.
constexpr float EdgeShare = 1.0f / 6;
/// How often the edges are halved: a bar shows the last copy, with a texel for every 32 pixels.
constexpr int Halvings = 5;
/// Further out a bar sinks a little into the warm dark, and beside the content it lies in the content's shadow; the
/// distances are in heights of the frame.
constexpr Vector3 Ink(0x43 / 255.0f, 0x34 / 255.0f, 0x2B / 255.0f);
constexpr float FarShade = 0.14f;
constexpr float FarReach = 0.3f;
constexpr float ShadowShade = 0.25f;
constexpr float ShadowReach = 0.018f;

/// A corner of a side bar.
struct SideBarVertex {
    /// In the frame's clip space.
    Vector2 Position;
    Vector2 Uv;
    /// What the edge's colour is multiplied by.
    Vector3 Tint{1};

    static std::span<const GlGeometry::Attribute> Layout() {
        static constexpr GlGeometry::Attribute Attributes[] = {{offsetof(SideBarVertex, Position), 2},
                                                               {offsetof(SideBarVertex, Uv), 2},
                                                               {offsetof(SideBarVertex, Tint), 3}};
        return Attributes;
    }
};

template <class T>
void Append(std::vector<std::byte>& bytes, const T& value) {
    static_assert(std::has_unique_object_representations_v<T> || std::is_floating_point_v<T> ||
                      std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_same_v<T, Rect> ||
                      std::is_same_v<T, Color> || std::is_same_v<T, Vector4> || std::is_same_v<T, Matrix4>,
                  "a key takes values with no padding, whose bytes are all they hold");
    const auto* begin = reinterpret_cast<const std::byte*>(&value);
    bytes.insert(bytes.end(), begin, begin + sizeof(T));
}

/// The overlap of two areas, if they have one.
std::optional<Rect> Intersected(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min()), max = glm::min(a.Max(), b.Max());
    return min.x < max.x && min.y < max.y ? std::optional(Rect::Between(min, max)) : std::nullopt;
}

/// How many pieces a copy is cut into at most; past that, more is copied than needed.
constexpr size_t MostPieces = 12;

/// What of the pieces lies outside `hole`, cut along its sides, while there are few enough pieces.
std::vector<Rect> Outside(const std::vector<Rect>& pieces, const Rect& hole) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) {
        const std::optional<Rect> overlap = Intersected(piece, hole);
        if (!overlap || pieces.size() + 3 > MostPieces) {
            left.push_back(piece);
            continue;
        }
        const Vector2 min = piece.Min(), max = piece.Max(), from = overlap->Min(), to = overlap->Max();
        // Below and above the overlap across the whole piece, then beside it.
        for (const Rect& part :
             {Rect::Between(min, {max.x, from.y}), Rect::Between({min.x, to.y}, max),
              Rect::Between({min.x, from.y}, {from.x, to.y}), Rect::Between({to.x, from.y}, {max.x, to.y})})
            if (part.width > 0 && part.height > 0)
                left.push_back(part);
    }
    return left;
}

/// Whether it has one, then the value itself: an optional's own bytes may hold padding.
template <class T>
void Append(std::vector<std::byte>& bytes, const std::optional<T>& value) {
    Append(bytes, value.has_value());
    if (value)
        Append(bytes, *value);
}

template <class T>
void AppendAll(std::vector<std::byte>& bytes, std::span<const T> values) {
    Append(bytes, values.size());
    const auto raw = std::as_bytes(values);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

} // namespace

RenderDevice::RenderDevice()
    : _window(Screen::AttachedWindow()),
      _names(std::make_shared<GlNames>()),
      _white(New<Texture>(Pixmap::Filled({1, 1}, Color32::From(Color::White())))),
      _uiShader(Assets::Current().Load<Shader>("Shaders/Ui")),
      _unlitShader(Assets::Current().Load<Shader>("Shaders/Unlit")),
      _cachedShader(Assets::Current().Load<Shader>("Shaders/Cached")),
      _sideBarShader(Assets::Current().Load<Shader>("Shaders/SideBars")) {
    if (!_window)
        _window = std::make_shared<HostWindow>(HostWindow::Options{.Size = {16, 16}, .Offscreen = true});
    _window->MakeCurrent();
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

RenderDevice::~RenderDevice() {
    _window->MakeCurrent();
}

RenderDevice& RenderDevice::Get() {
    return GameLocal<RenderDevice>();
}

void RenderDevice::BuildAhead(const Ref<Shader>& shader, std::span<const ShaderKeywords> keywords) {
    if (GlWorker* worker = _window->Worker())
        for (const ShaderKeywords& each : keywords)
            shader->BuildAhead(*_names, *worker, each);
}

void RenderDevice::DrawKept(KeptView& kept, const std::function<void()>& draws, std::span<const Rect> hidden) {
    // Taking a view's key down costs the main thread in each frame: one that keeps changing, as a scrolled one does,
    // is looked at again only every so often. It holds still again after a few frames at most.
    if (kept._resting > 0) {
        --kept._resting;
        return draws();
    }
    // Within a view that puts its work off, this one's waits with it; its key is taken all the same, for the frames in
    // which the outer view changes.
    const bool outerDefers = std::ranges::any_of(_recordings, &Recording::Defers);
    {
        const std::optional<Rect> limit = DrawingLimit();
        Recording& recording = _recordings.emplace_back();
        recording.Key = std::move(kept._spare);
        recording.Key.clear();
        recording.Defers = kept._still && !outerDefers;
        recording.Limit = limit;
        Append(recording.Key, _viewport);
        Append(recording.Key, limit);
        // A colour that the target still owes is cleared before the view's first draw.
        recording.ColorCleared = _pendingColor.has_value();
        Append(recording.Key, _pendingColor);
        recording.Hidden.assign(hidden.begin(), hidden.end());
    }
    try {
        draws();
    } catch (...) {
        _recordings.pop_back();
        kept._key.clear();
        kept._still = kept._held = false;
        throw;
    }
    Recording taken = std::move(_recordings.back());
    _recordings.pop_back();

    const bool still = taken.Keepable && SameKey(taken.Key, kept._key);
    kept._still = still;
    kept._changes = still ? 0 : kept._changes + 1;
    // A view that keeps changing has stopped holding still: the copy of it, as large as its viewport, goes.
    if (kept._changes == RestlessFrames) {
        kept._changes = 0;
        kept._resting = RestingFrames;
        kept._pixels = nullptr;
    }
    if (!still) {
        kept._spare = std::move(kept._key);
        kept._key = taken.Keepable ? std::move(taken.Key) : std::vector<std::byte>();
        kept._held = false;
    } else {
        kept._spare = std::move(taken.Key);
    }
    if (!taken.Defers)
        return;
    if (!still)
        return Replay(taken.Work);
    // Outer views took down what the work draws, which the copy draws again.
    std::vector<Recording> outer = std::exchange(_recordings, {});
    const Finally back([&] { _recordings = std::move(outer); });
    if (!kept._held)
        FillKept(kept, taken);
    CopyKept(kept, taken);
    for (const Ref<Texture>& texture : taken.Textures)
        texture->NoteDrawn();
}

std::optional<Rect> RenderDevice::DrawingLimit() const {
    return _recordings.empty() ? _limit : _recordings.back().Limit;
}

void RenderDevice::Replay(const std::vector<std::function<void()>>& work) {
    std::vector<Recording> recordings = std::exchange(_recordings, {});
    const Finally back([&] { _recordings = std::move(recordings); });
    for (const std::function<void()>& step : work)
        step();
}

bool RenderDevice::Record(const DrawCall& call, const void* source, uint64_t stamp, std::span<const std::byte> vertices,
                          std::span<const uint32_t> indices, std::span<const Rect> areas, std::function<void()> work) {
    const bool keepable = std::ranges::any_of(_recordings, &Recording::Keepable);
    const GlProgram* program = keepable ? ProgramOf(call) : nullptr;
    // What a material's cache holds is in no key.
    if (program && call.Surface && call.Surface->Cache) {
        StopDeferring();
        program = nullptr;
    }
    if (!program)
        return Defer(std::move(work));
    std::vector<std::byte>& key = _drawKey;
    key.clear();
    std::vector<Ref<Texture>> read;
    Append(key, 'D');
    Append(key, program->Stamp());
    Append(key, call.ViewProjection);
    Append(key, call.Model);
    Append(key, call.DepthTest);
    Append(key, call.Replace);
    const Material* material = call.Surface.Get();
    Append(key, material != nullptr);
    if (material) {
        Append(key, material->Blend);
        Append(key, material->CullBack);
        Append(key, material->DepthTest);
    }
    // As SetUniform gives them.
    for (const GlProgram::Uniform& uniform : program->Uniforms()) {
        const std::string_view name = uniform.Name;
        if (uniform.Floats == 0) {
            const auto texture = FindValue(call, [&](const MaterialValues& values) { return values.GetTexture(name); });
            read.push_back(texture ? texture : _white);
            Append(key, read.back()->Stamp());
        } else if (uniform.Floats != 16) {
            const auto found = FindValue(call, [&](const MaterialValues& values) { return values.FindNumbers(name); });
            Append(key, found ? *found : BuiltInValue(name));
        }
    }
    Append(key, reinterpret_cast<uintptr_t>(source));
    Append(key, stamp);
    AppendAll(key, vertices);
    AppendAll(key, indices);
    AppendAll(key, areas);
    // A draw within areas reaches no further than the box around them.
    std::optional<Rect> reach = Rect::Between({}, _viewport.Size());
    if (!areas.empty()) {
        Rect around = areas.front();
        for (const Rect& area : areas)
            around = Rect::Between(glm::min(around.Min(), area.Min()), glm::max(around.Max(), area.Max()));
        reach = Intersected(*reach, around);
    }
    if (const std::optional<Rect> limit = DrawingLimit(); reach && limit)
        reach = Intersected(*reach, *limit);
    for (Recording& recording : _recordings) {
        if (!recording.Keepable)
            continue;
        // What it would draw over is not in the key.
        if (!recording.ColorCleared) {
            StopKeeping(recording);
            continue;
        }
        recording.Key.insert(recording.Key.end(), key.begin(), key.end());
        recording.Textures.insert(recording.Textures.end(), read.begin(), read.end());
        if (reach)
            recording.Drawn = recording.Drawn ? Rect::Between(glm::min(recording.Drawn->Min(), reach->Min()),
                                                              glm::max(recording.Drawn->Max(), reach->Max()))
                                              : *reach;
    }
    return Defer(std::move(work));
}

template <class... Values>
bool RenderDevice::RecordStep(char kind, std::function<void()> work, const Values&... values) {
    for (Recording& recording : _recordings)
        if (recording.Keepable) {
            Append(recording.Key, kind);
            (Append(recording.Key, values), ...);
        }
    return Defer(std::move(work));
}

bool RenderDevice::Defer(std::function<void()> work) {
    const auto deferring = std::ranges::find_if(_recordings, &Recording::Defers);
    if (deferring == _recordings.end())
        return false;
    deferring->Work.push_back(std::move(work));
    return true;
}

void RenderDevice::StopDeferring() {
    for (size_t level = 0; level < _recordings.size(); ++level)
        StopKeeping(_recordings[level]);
}

void RenderDevice::StopKeeping(Recording& recording) {
    recording.Keepable = false;
    recording.Key.clear();
    recording.Textures.clear();
    if (!std::exchange(recording.Defers, false))
        return;
    Replay(std::exchange(recording.Work, {}));
}

void RenderDevice::FillKept(KeptView& kept, const Recording& recording) {
    const Vector2Int size(int(_viewport.width), int(_viewport.height));
    if (!kept._pixels || kept._pixels->Size() != size)
        kept._pixels = New<RenderTexture>(size, true, TextureFilter::Point);
    const Ref<RenderTexture> frame = _target;
    const Rect viewport = _viewport;
    // The clears that the target still owes are the view's, and the target's once the view is copied into it.
    const std::optional<Color> owedColor = std::exchange(_pendingColor, std::nullopt);
    const bool owedDepth = std::exchange(_pendingDepth, false);
    SetTarget(kept._pixels);
    _pendingColor = owedColor;
    _pendingDepth = true;
    for (const std::function<void()>& work : recording.Work)
        work();
    SetTarget(frame);
    glViewport(int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height));
    _viewport = viewport;
    _pendingColor = owedColor;
    _pendingDepth = owedDepth;
    kept._held = true;
    ++kept._fills;
}

void RenderDevice::CopyKept(KeptView& kept, const Recording& recording) {
    // The view's pixels that no draw reached are those of its clears, which cost far less than copying them.
    for (const std::function<void()>& clear : recording.Clears)
        clear();
    ApplyClear(false);
    // What the view left in the depth buffer is not copied, so nothing may find it.
    _pendingDepth = true;
    std::vector<Rect> pieces;
    if (recording.Drawn)
        pieces.push_back(*recording.Drawn);
    for (const Rect& hidden : recording.Hidden)
        pieces = Outside(pieces, hidden);
    if (pieces.empty())
        return;
    // Drawn, so that the rasteriser's threads copy it while the rest of the frame is made ready: each pixel takes the
    // texel at its own place.
    std::vector<MeshVertex> corners;
    std::vector<uint32_t> indices;
    const Vector2 size = _viewport.Size();
    for (const Rect& piece : pieces) {
        const Vector2 min = piece.Min() / size * 2.0f - 1.0f, max = piece.Max() / size * 2.0f - 1.0f;
        const auto first = uint32_t(corners.size());
        for (const Vector2& corner : {min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)})
            corners.push_back({.Position = Vector3(corner, 0)});
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }
    DrawCall copying{.StandardShader = _cachedShader, .Replace = true};
    copying.Values.SetTexture("_MainTex", kept._pixels);
    Draw(copying, corners, indices);
    ++kept._copies;
}

void RenderDevice::SetTarget(const Ref<RenderTexture>& target) {
    // What a kept view draws into another target is not part of its pixels.
    StopDeferring();
    ApplyClear(true);
    // Drawing into another target hands what was drawn so far to the rasteriser.
    _handedOver |= _drawCalls > 0;
    _target = target;
    if (std::exchange(_limit, std::nullopt))
        glDisable(GL_SCISSOR_TEST);
    const Ref<RenderTexture> frame = _frame;
    if (target)
        target->BindAsTarget(*_names);
    else if (frame)
        frame->BindAsTarget(*_names);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect area = target ? Rect::Between({}, target->Size()) : HostWindow::ContentArea(FrameSize());
    glViewport(int(area.x), int(area.y), int(area.width), int(area.height));
    _viewport = area;
}

void RenderDevice::SetFrame(const Ref<RenderTexture>& window) {
    _frame = window;
}

void RenderDevice::Clear(std::optional<Color> color) {
    for (Recording& recording : _recordings) {
        recording.ColorCleared |= color.has_value();
        recording.Clears.push_back([this, color] { Clear(color); });
    }
    if (!_recordings.empty() && RecordStep('C', [this, color] { Clear(color); }, color))
        return;
    if (color)
        _pendingColor = color;
    _pendingDepth = true;
}

void RenderDevice::ApplyClear(bool depth) {
    depth &= _pendingDepth;
    if (!_pendingColor && !depth)
        return;
    if (_pendingColor)
        glClearColor(_pendingColor->r, _pendingColor->g, _pendingColor->b, _pendingColor->a);
    if (depth)
        glDepthMask(true);
    if (_limit)
        glDisable(GL_SCISSOR_TEST);
    glClear((depth ? GL_DEPTH_BUFFER_BIT : 0) | (_pendingColor ? GL_COLOR_BUFFER_BIT : 0));
    if (_counting && _pendingColor)
        CountClear(FramebufferArea(), true);
    RestoreLimit();
    _pendingColor.reset();
    _pendingDepth &= !depth;
}

void RenderDevice::HideFromDepthTest(const Rect& area) {
    if (!_recordings.empty() && RecordStep('H', [this, area] { HideFromDepthTest(area); }, area))
        return;
    ApplyClear(true);
    glEnable(GL_SCISSOR_TEST);
    glScissor(int(_viewport.x + area.x), int(_viewport.y + area.y), int(area.width), int(area.height));
    glDepthMask(true);
    glClearDepthf(0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepthf(1);
    RestoreLimit();
}

void RenderDevice::PaintOutside(const Rect& area, Color color) {
    for (Recording& recording : _recordings)
        recording.Clears.push_back([this, area, color] { PaintOutside(area, color); });
    if (!_recordings.empty() && RecordStep('P', [this, area, color] { PaintOutside(area, color); }, area, color))
        return;
    ApplyClear(true);
    const Vector2 size = _viewport.Size(), from = glm::clamp(area.Min(), Vector2(0), size),
                  to = glm::clamp(area.Max(), Vector2(0), size);
    // Below, above, left and right of it.
    const Rect strips[] = {Rect::Between({0, 0}, {size.x, from.y}), Rect::Between({0, to.y}, size),
                           Rect::Between({0, from.y}, {from.x, to.y}), Rect::Between({to.x, from.y}, {size.x, to.y})};
    glEnable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(true);
    glClearDepthf(0);
    for (const Rect& strip : strips)
        if (strip.width > 0 && strip.height > 0) {
            glScissor(int(_viewport.x + strip.x), int(_viewport.y + strip.y), int(strip.width), int(strip.height));
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (_counting)
                CountClear(strip, false);
        }
    glClearDepthf(1);
    RestoreLimit();
}

void RenderDevice::LimitDrawing(const std::optional<Rect>& area) {
    for (Recording& recording : _recordings)
        recording.Limit = area;
    if (!_recordings.empty() && RecordStep('L', [this, area] { LimitDrawing(area); }, area))
        return;
    _limit = area;
    RestoreLimit();
}

void RenderDevice::RestoreLimit() const {
    Switch(GL_SCISSOR_TEST, _limit.has_value());
    if (_limit)
        glScissor(int(_viewport.x + _limit->x), int(_viewport.y + _limit->y), int(_limit->width), int(_limit->height));
}

GlGeometry& RenderDevice::GeometryOf(DrawCache& cache) {
    return cache._geometry;
}

void RenderDevice::EndFrame() {
    ApplyClear(false);
    // Every frame clears the depth before it draws anything, so what is left of it is never read.
    _pendingDepth = false;
}

Rect RenderDevice::FramebufferArea() const {
    const Ref<RenderTexture> target = _target;
    return Rect::Between({}, target ? target->Size() : FrameSize());
}

Vector2Int RenderDevice::FrameSize() const {
    const Ref<RenderTexture> frame = _frame;
    return frame ? frame->Size() : _window->PixelSize();
}

void RenderDevice::FillSideBars() {
    const Vector2Int size = FrameSize();
    const Rect content = HostWindow::ContentArea(size);
    if (int(content.width) == size.x)
        return;
    SetTarget(nullptr);
    ApplyClear(true);
    ShrinkEdges(content);
    SetTarget(nullptr);
    glViewport(0, 0, size.x, size.y);
    _viewport = Rect::Between({}, size);

    // Each bar mirrors the edge beside it, drawn out to the bar's width: the content's outermost pixels meet it, and
    // its far side shows the edge's inner end. A copy of the left edge runs outwards from u = 0, one of the right
    // from 1. The shade is worked out at the seams of narrow columns, so that the rasteriser's pixels only sample and
    // tint.
    const float height = float(size.y);
    const float reaches[] = {content.x / height, (float(size.x) - content.Max().x) / height};
    static constexpr float Seams[] = {0, 0.005f, 0.01f, 0.02f, 0.035f, 0.05f, 0.08f, 0.12f, 0.18f, 0.26f, 0.36f, 0.5f};
    const auto tint = [](float across) {
        const float shade =
            FarShade * glm::smoothstep(0.0f, FarReach, across) + ShadowShade * std::exp(-across / ShadowReach);
        return glm::mix(Vector3(1), Ink, shade);
    };
    for (size_t side = 0; side < 2; ++side) {
        std::vector<SideBarVertex> vertices;
        std::vector<uint32_t> indices;
        const float reach = reaches[side];
        for (float seam : Seams) {
            const float across = std::min(seam, reach), share = across / reach;
            const float x = side == 0 ? content.x - across * height : content.Max().x + across * height;
            const float u = side == 0 ? share : 1 - share;
            for (const float y : {-1.0f, 1.0f})
                vertices.push_back({{x / float(size.x) * 2 - 1, y}, {u, (y + 1) / 2}, tint(across)});
            if (vertices.size() > 2) {
                const auto last = uint32_t(vertices.size() - 4);
                indices.insert(indices.end(), {last, last + 1, last + 2, last + 2, last + 1, last + 3});
            }
            if (seam >= reach)
                break;
        }
        if (Seams[std::size(Seams) - 1] < reach) {
            const float x = side == 0 ? 0.0f : float(size.x);
            for (const float y : {-1.0f, 1.0f})
                vertices.push_back(
                    {{x / float(size.x) * 2 - 1, y}, {side == 0 ? 1.0f : 0.0f, (y + 1) / 2}, tint(reach)});
            const auto last = uint32_t(vertices.size() - 4);
            indices.insert(indices.end(), {last, last + 1, last + 2, last + 2, last + 1, last + 3});
        }
        DrawCall call{.StandardShader = _sideBarShader, .Replace = true};
        call.Values.SetTexture("_MainTex", _edges[side].back());
        Draw(call, vertices, indices);
    }
}

void RenderDevice::ShrinkEdges(const Rect& content) {
    const int band = std::max(1, int(std::lround(content.width * EdgeShare)));
    const int height = int(content.height);
    // The first copy halves the edge, so that each of its texels is the mean of four pixels, as is each of the next.
    const Vector2Int first = glm::max(Vector2Int(band, height) / 2, 1);
    const Ref<RenderTexture> frame = _frame;
    const unsigned from = frame ? frame->Framebuffer(*_names) : 0;
    for (size_t side = 0; side < 2; ++side) {
        std::vector<Ref<RenderTexture>>& copies = _edges[side];
        if (copies.empty() || copies.front()->Size() != first) {
            copies.clear();
            for (Vector2Int copy = first; std::ssize(copies) < Halvings; copy = glm::max((copy + 1) / 2, 1))
                copies.push_back(New<RenderTexture>(copy));
        }
        // Made before anything is bound for the copies, since making one binds it.
        std::vector<unsigned> framebuffers;
        for (const Ref<RenderTexture>& copy : copies)
            framebuffers.push_back(copy->Framebuffer(*_names));
        const int x = side == 0 ? int(content.x) : int(content.Max().x) - band;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers.front());
        glBlitFramebuffer(x, 0, x + band, height, 0, 0, first.x, first.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        for (size_t copy = 1; copy < copies.size(); ++copy) {
            const Vector2Int larger = copies[copy - 1]->Size(), smaller = copies[copy]->Size();
            glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[copy - 1]);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[copy]);
            glBlitFramebuffer(0, 0, larger.x, larger.y, 0, 0, smaller.x, smaller.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
    }
}

const GlProgram* RenderDevice::ProgramOf(const DrawCall& call) {
    ShaderKeywords keywords = call.Keywords;
    if (call.Surface)
        keywords.insert(call.Surface->Keywords.begin(), call.Surface->Keywords.end());
    const Ref<Shader>& shader = call.Surface && call.Surface->Shader ? call.Surface->Shader : call.StandardShader;
    return shader->Program(*_names, std::move(keywords));
}

void RenderDevice::Draw(const DrawCall& call, const GlGeometry& geometry) {
    if (!_recordings.empty() &&
        Record(call, &geometry, geometry.Stamp(), {}, {}, {}, [this, call, &geometry] { DrawNow(call, geometry); }))
        return;
    DrawNow(call, geometry);
}

void RenderDevice::DrawNow(const DrawCall& call, const GlGeometry& geometry) {
    if (const GlProgram* program = ProgramOf(call))
        Issue(call, *program, geometry);
}

void RenderDevice::Issue(const DrawCall& call, const GlProgram& program, const GlGeometry& geometry) {
    // Without a depth test nothing reads or writes the depth, so its clear waits for a draw that does.
    if (_timer && (_pendingColor || (TestsDepth(call) && _pendingDepth)))
        Time({.Shader = "(clear)"}, [&] { ApplyClear(TestsDepth(call)); });
    ApplyClear(TestsDepth(call));
    glUseProgram(program.Id());
    for (const GlProgram::Uniform& uniform : program.Uniforms())
        SetUniform(uniform, call);
    SetState(call);
    if (_timer)
        Time(Describe(call), [&] { geometry.Draw(); });
    else
        RenderTimes::Add(&RenderTimes::Spent::Draws, [&] { geometry.Draw(); });
    if (_counting)
        Count(call, program, geometry);
    ++_drawCalls;
    // A software rasteriser starts on what was drawn only when it is handed over, and each handing wakes all of its
    // threads, which costs the main thread about as much as a few small draws. So a frame is handed over once, after a
    // sixth of the draws of the last, and the threads draw that part while the rest is issued.
    if (!_handedOver && _drawCalls * 6 >= _lastDrawCalls) {
        glFlush();
        _handedOver = true;
    }
}

void RenderDevice::DrawWithin(const DrawCall& call, const GlGeometry& geometry, std::span<const Rect> areas) {
    if (!_recordings.empty() && Record(call, &geometry, geometry.Stamp(), {}, {}, areas,
                                       [this, call, &geometry, within = std::vector(areas.begin(), areas.end())] {
                                           DrawWithinNow(call, geometry, within);
                                       }))
        return;
    DrawWithinNow(call, geometry, areas);
}

void RenderDevice::DrawWithinNow(const DrawCall& call, const GlGeometry& geometry, std::span<const Rect> areas) {
    if (call.Surface && call.Surface->Cache)
        throw std::logic_error("A material with a cache is drawn whole");
    const GlProgram* program = ProgramOf(call);
    if (!program)
        return;
    // A clear is never cut by the scissor.
    ApplyClear(TestsDepth(call));
    for (const Rect& area : areas) {
        Vector2 min = area.Min(), max = area.Max();
        if (_limit) {
            min = glm::max(min, _limit->Min());
            max = glm::min(max, _limit->Max());
        }
        if (min.x >= max.x || min.y >= max.y)
            continue;
        glEnable(GL_SCISSOR_TEST);
        glScissor(int(_viewport.x + min.x), int(_viewport.y + min.y), int(max.x - min.x), int(max.y - min.y));
        Issue(call, *program, geometry);
    }
    RestoreLimit();
}

void RenderDevice::DrawCached(const DrawCall& call, const GlGeometry& geometry, std::span<const std::byte> vertices,
                              std::span<const std::byte> indices) {
    const GlProgram* program = ProgramOf(call);
    if (!program)
        return;
    DrawCache& cache = *call.Surface->Cache;
    // Everything that the pixels depend on but the texels: the program, every uniform, the state and the triangles.
    std::vector<std::byte> key(vertices.begin(), vertices.end());
    key.insert(key.end(), indices.begin(), indices.end());
    Append(key, reinterpret_cast<uintptr_t>(program));
    Append(key, call.ViewProjection);
    Append(key, call.Model);
    Append(key, call.Surface->CullBack);
    for (const GlProgram::Uniform& uniform : program->Uniforms()) {
        const std::string_view name = uniform.Name;
        if (uniform.Floats == 0) {
            const auto texture = FindValue(call, [&](const MaterialValues& values) { return values.GetTexture(name); });
            Append(key, reinterpret_cast<uintptr_t>(texture.Get()));
        } else if (uniform.Floats != 16) {
            const auto found = FindValue(call, [&](const MaterialValues& values) { return values.FindNumbers(name); });
            Append(key, found ? *found : BuiltInValue(name));
        }
    }

    const Rect viewport = _viewport;
    const Vector2Int size(int(viewport.width), int(viewport.height));
    const bool steady = cache.Renew(std::move(key), size, _names);
    const auto areas =
        cache.IsFilled() ? cache.PendingAreas(call.UvFrame, call.ViewProjection * call.Model, size) : std::nullopt;
    if (CopiesPlainly(call, cache, size)) {
        if (areas) {
            // The frame takes what the cache held since an earlier frame, and the changed areas straight from the
            // shader, as does the cache after them. Going over to the cache hands what the frame has so far to the
            // rasteriser, which copies it while the rest of the frame is made ready. The driver counts every bound
            // texture as used by a draw, so the material's textures take their new texels before the copy: after it,
            // they would wait for it to be drawn.
            SendTextures(call, *program);
            CopyIntoFrame(call, geometry, cache, true);
            DrawAreas(call, *program, geometry, *areas);
            if (areas->empty())
                cache.Unseen();
            else
                FillCache(call, *program, geometry, cache, areas);
        } else if (steady) {
            FillCache(call, *program, geometry, cache, std::nullopt);
            CopyIntoFrame(call, geometry, cache, true);
        } else {
            // While the camera or a uniform changes from frame to frame, the cache would only be drawn in vain.
            Issue(call, *program, geometry);
            cache.Passed();
        }
        return;
    }
    if (areas && areas->empty())
        cache.Unseen();
    else
        FillCache(call, *program, geometry, cache, areas);
    CopyIntoFrame(call, geometry, cache, false);
}

void RenderDevice::FillCache(const DrawCall& call, const GlProgram& program, const GlGeometry& geometry,
                             DrawCache& cache, const std::optional<std::vector<Rect>>& areas) {
    const Ref<RenderTexture> frame = _target;
    const Rect viewport = _viewport;
    // A clear that the frame still owes its target waits for the frame to come back.
    const std::optional<Color> owedColor = std::exchange(_pendingColor, std::nullopt);
    const bool owedDepth = std::exchange(_pendingDepth, false);
    SetTarget(cache._target);
    DrawCall replacing = call;
    replacing.Replace = true;
    if (areas) {
        DrawAreas(replacing, program, geometry, *areas);
    } else {
        Clear(Color::Clear());
        Issue(replacing, program, geometry);
    }
    cache.Drawn(!areas);
    SetTarget(frame);
    glViewport(int(viewport.x), int(viewport.y), int(viewport.width), int(viewport.height));
    _viewport = viewport;
    _pendingColor = owedColor;
    _pendingDepth = owedDepth;
}

void RenderDevice::DrawAreas(const DrawCall& call, const GlProgram& program, const GlGeometry& geometry,
                             std::span<const Rect> areas) {
    if (areas.empty())
        return;
    ApplyClear(TestsDepth(call));
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& area : areas) {
        glScissor(int(_viewport.x + area.x), int(_viewport.y + area.y), int(area.width), int(area.height));
        Issue(call, program, geometry);
    }
    RestoreLimit();
}

void RenderDevice::SendTextures(const DrawCall& call, const GlProgram& program) {
    for (const GlProgram::Uniform& uniform : program.Uniforms())
        if (uniform.Floats == 0)
            SetUniform(uniform, call);
}

void RenderDevice::CopyIntoFrame(const DrawCall& call, const GlGeometry& geometry, DrawCache& cache, bool plainly) {
    // A plain copy covers the viewport, so a clear of its colour would be drawn over.
    if (plainly && _viewport == FramebufferArea())
        _pendingColor.reset();
    // The same triangles cover the same pixels at the same depths, and each takes its own pixel of the cache.
    if (!cache._copying)
        cache._copying = New<Material>();
    cache._copying->Blend = call.Surface->Blend;
    cache._copying->CullBack = call.Surface->CullBack;
    cache._copying->DepthTest = call.Surface->DepthTest;
    DrawCall copying{.StandardShader = _cachedShader,
                     .Surface = cache._copying,
                     .ViewProjection = call.ViewProjection,
                     .Model = call.Model,
                     .DepthTest = call.DepthTest,
                     .Replace = plainly};
    copying.Values.SetTexture("_MainTex", cache._target);
    copying.Values.SetVector("_CacheOrigin", Vector4(_viewport.x, _viewport.y, 0, 0));
    if (!DrawCache::IsAffine(call.ViewProjection * call.Model))
        copying.Keywords.insert("FETCH");
    DrawNow(copying, geometry);
}

bool RenderDevice::CopiesPlainly(const DrawCall& call, const DrawCache& cache, Vector2Int size) const {
    const Material& material = *call.Surface;
    if (cache.AlphaUniform.empty() || !call.OpaqueTints || material.Blend != BlendMode::Alpha || material.CullBack ||
        (call.DepthTest && material.DepthTest))
        return false;
    for (const std::string_view keyword : {"CLIP", "ROUND_MASK", "SPRITE_MASK"})
        if (call.Keywords.contains(keyword))
            return false;
    const std::string_view name = cache.AlphaUniform;
    const auto found = FindValue(call, [&](const MaterialValues& values) { return values.FindNumbers(name); });
    return found && found->w >= 1 && DrawCache::CoversAll(call.UvFrame, call.ViewProjection * call.Model, size);
}

void RenderDevice::SetUniform(const GlProgram::Uniform& uniform, const DrawCall& call) {
    const std::string_view name = uniform.Name;
    if (uniform.Floats == 0) {
        const auto texture = FindValue(call, [&](const MaterialValues& values) { return values.GetTexture(name); });
        glActiveTexture(GL_TEXTURE0 + uniform.TextureUnit);
        return (texture ? texture : _white)->Bind(*_names);
    }
    if (uniform.Floats == 16)
        return glUniformMatrix4fv(uniform.Location, 1, false,
                                  &(name == "_Model" ? call.Model : call.ViewProjection)[0].x);
    const auto found = FindValue(call, [&](const MaterialValues& values) { return values.FindNumbers(name); });
    const Vector4 value = found ? *found : BuiltInValue(name);
    switch (uniform.Floats) {
    case 1: return glUniform1fv(uniform.Location, 1, &value.x);
    case 2: return glUniform2fv(uniform.Location, 1, &value.x);
    case 3: return glUniform3fv(uniform.Location, 1, &value.x);
    default: return glUniform4fv(uniform.Location, 1, &value.x);
    }
}

void RenderDevice::BeginFrame() {
    Texture::ReleaseIdle();
    _names->DeleteDropped();
    _lastDrawCalls = std::exchange(_drawCalls, 0);
    _handedOver = false;
    _timedDraws.clear();
    _countedDraws.clear();
    _paintedTargets.clear();
}

void RenderDevice::CountPixels(bool on) {
    _counting = on;
    _countedDraws.clear();
    _paintedTargets.clear();
    _readStamp = 0;
    _readTriangles.clear();
}

double RenderDevice::ShadedPixels() const {
    double pixels = 0;
    for (const TimedDraw& draw : _countedDraws)
        pixels += draw.Pixels;
    return pixels;
}

void RenderDevice::Count(const DrawCall& call, const GlProgram& program, const GlGeometry& geometry) {
    if (geometry.Stamp() != _readStamp) {
        _readTriangles = geometry.ReadTriangles();
        _readStamp = geometry.Stamp();
    }
    // Each vertex stage places a vertex by the matrices it reads, the model's first, as SetUniform gives them.
    Matrix4 model(1), viewProjection(1);
    for (const GlProgram::Uniform& uniform : program.Uniforms())
        if (uniform.Floats == 16 && uniform.Name == "_Model")
            model = call.Model;
        else if (uniform.Floats == 16)
            viewProjection = call.ViewProjection;
    GLint box[4];
    glGetIntegerv(GL_VIEWPORT, box);
    const Rect viewport{float(box[0]), float(box[1]), float(box[2]), float(box[3])};
    Rect bounds = FramebufferArea();
    if (glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_SCISSOR_BOX, box);
        bounds = Intersected(bounds, Rect{float(box[0]), float(box[1]), float(box[2]), float(box[3])}).value_or(Rect{});
    }
    Facing facing = Facing::Both;
    if (glIsEnabled(GL_CULL_FACE)) {
        GLint front = GL_CCW;
        glGetIntegerv(GL_FRONT_FACE, &front);
        facing = front == GL_CCW ? Facing::DropClockwise : Facing::DropCounterClockwise;
    }
    TimedDraw draw = Describe(call);
    draw.Pixels = ShadedArea(_readTriangles, viewProjection * model, viewport, bounds, facing);
    _countedDraws.push_back(std::move(draw));
    const Ref<RenderTexture> target = _target;
    if (std::ranges::find(_paintedTargets, target.Get()) == _paintedTargets.end())
        _paintedTargets.push_back(target.Get());
}

void RenderDevice::CountClear(const Rect& area, bool whole) {
    const Ref<RenderTexture> target = _target;
    const bool painted = std::ranges::find(_paintedTargets, target.Get()) != _paintedTargets.end();
    if (!painted)
        _paintedTargets.push_back(target.Get());
    if (whole && !painted)
        return;
    _countedDraws.push_back({.Shader = "(clear)", .Pixels = double(area.width) * area.height});
}

void RenderDevice::Time(TimedDraw draw, const std::function<void()>& work) {
    // Asking for the result at once waits for the work, so that what comes next is timed alone.
    glBeginQueryEXT(GL_TIME_ELAPSED_EXT, _timer.Id());
    work();
    glEndQueryEXT(GL_TIME_ELAPSED_EXT);
    GLuint64 nanoseconds = 0;
    glGetQueryObjectui64vEXT(_timer.Id(), GL_QUERY_RESULT_EXT, &nanoseconds);
    draw.Nanoseconds = nanoseconds;
    _timedDraws.push_back(std::move(draw));
}

void RenderDevice::TimeDraws(bool on) {
    if (on && !epoxy_has_gl_extension("GL_EXT_disjoint_timer_query"))
        throw DisplayError("The driver cannot time draw calls");
    _timer = on ? _names->Create(GlKind::Query) : GlName();
    _timedDraws.clear();
}

} // namespace Engine
