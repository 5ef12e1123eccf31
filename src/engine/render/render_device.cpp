#include "engine/render/render_device.h"

#include <epoxy/gl.h>

#include "engine/assets/assets.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/render_texture.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/time.h"

namespace Engine {
namespace {

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetState(const DrawCall& call) {
    const Material* material = call.Surface.Get();
    const BlendMode blend = material ? material->Blend : BlendMode::Alpha;
    Switch(GL_BLEND, blend != BlendMode::Opaque);
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_DEPTH_TEST, call.DepthTest && (!material || material->DepthTest));
    glDepthMask(blend == BlendMode::Opaque);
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

Vector4 BuiltInValue(std::string_view name) {
    return Vector4(name == "_Color" ? 1 : name == "_Time" ? float(Time::Now()) : 0);
}

} // namespace

RenderDevice::RenderDevice()
    : _window(Screen::AttachedWindow()),
      _names(std::make_shared<GlNames>()),
      _white(New<Texture>(Pixmap::Filled({1, 1}, Color32::From(Color::White())))),
      _uiShader(Assets::Current().Load<Shader>("Shaders/Ui")),
      _unlitShader(Assets::Current().Load<Shader>("Shaders/Unlit")) {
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

void RenderDevice::SetTarget(const Ref<RenderTexture>& target) {
    if (target)
        target->BindAsTarget(*_names);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect area = target ? Rect::Between({}, target->Size()) : HostWindow::ContentArea(_window->PixelSize());
    glViewport(int(area.x), int(area.y), int(area.width), int(area.height));
}

void RenderDevice::Clear(std::optional<Color> color) {
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void RenderDevice::ClearSideBars(Color color) {
    const Vector2Int size = _window->PixelSize();
    const Rect content = HostWindow::ContentArea(size);
    if (int(content.width) == size.x)
        return;
    SetTarget(nullptr);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, int(content.x), size.y);
    Clear(color);
    glScissor(int(content.Max().x), 0, size.x, size.y);
    Clear(color);
    glDisable(GL_SCISSOR_TEST);
}

void RenderDevice::Draw(const DrawCall& call, const GlGeometry& geometry) {
    ShaderKeywords keywords = call.Keywords;
    if (call.Surface)
        keywords.insert(call.Surface->Keywords.begin(), call.Surface->Keywords.end());
    const Ref<Shader>& shader = call.Surface && call.Surface->Shader ? call.Surface->Shader : call.StandardShader;
    const GlProgram* program = shader->Program(*_names, std::move(keywords));
    if (!program)
        return;
    glUseProgram(program->Id());
    for (const GlProgram::Uniform& uniform : program->Uniforms())
        SetUniform(uniform, call);
    SetState(call);
    geometry.Draw();
    ++_drawCalls;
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
    _names->DeleteDropped();
    _drawCalls = 0;
}

} // namespace Engine
