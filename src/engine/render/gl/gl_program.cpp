/*
 * Builds a shader program from one source text that holds both stages, either at once or on a
 * worker, and lists its uniforms. After a build on the worker, Complete has to run before the
 * uniforms are known. Compile and link errors are thrown with the driver's log as their text.
 */
#include "engine/render/gl/gl_program.h"

#include <stdexcept>

#include <epoxy/gl.h>
#include <fmt/format.h>

#include "engine/host/gl_worker.h"
#include "engine/render/stamp.h"

namespace Engine {
namespace {

int FloatsOf(GLenum type, std::string_view name) {
    switch (type) {
    // Zero floats marks a sampler, which ListUniforms gives a texture unit instead.
    case GL_SAMPLER_2D: return 0;
    case GL_FLOAT: return 1;
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    case GL_FLOAT_MAT4: return 16;
    default: throw std::runtime_error(fmt::format("uniform {} must be a float, a vec, a mat4 or a sampler2D", name));
    }
}

} // namespace

GlProgram::GlProgram(GlNames& names, std::string_view source)
    : _name(names.Create(GlKind::Program)), _stamp(NewStamp()) {
    Build(Id(), source);
    ListUniforms();
}

GlProgram::GlProgram(GlNames& names, std::string source, GlWorker& worker)
    : _name(names.Create(GlKind::Program)), _stamp(NewStamp()) {
    // The name is made here, so that the device's list of names owns it like any other; the worker only fills it.
    _building = worker.Run([id = Id(), source = std::move(source)] { Build(id, source); });
}

GlProgram::~GlProgram() {
    // The worker may still be filling the program, so its name must not be dropped before it is
    // done.
    if (_building.valid())
        _building.wait();
}

void GlProgram::Complete() {
    // Taking the result out leaves nothing for the destructor to wait for. The listing after it
    // calls OpenGL, so the caller's context must be current.
    std::exchange(_building, {}).get();
    ListUniforms();
}

void GlProgram::Build(unsigned id, std::string_view source) {
    Attach(id, GL_VERTEX_SHADER, "VERTEX", source);
    Attach(id, GL_FRAGMENT_SHADER, "FRAGMENT", source);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[2048] = "";
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        throw std::runtime_error(log);
    }
}

void GlProgram::Attach(unsigned id, unsigned stage, std::string_view define, std::string_view source) {
    // The version has to come first in a shader, so the source must not bring its own; the define
    // selects the stage's part.
    const std::string text = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}", define, source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[2048] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(id, shader);
    // An attached shader is only marked for deletion and lives as long as the program needs it.
    // Doing this before the throw keeps a failed compile from leaking it.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(log);
}

void GlProgram::ListUniforms() {
    // Setting a uniform acts on the program in use, so this must come before the sampler units are
    // assigned.
    glUseProgram(Id());
    GLint count = 0;
    glGetProgramiv(Id(), GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        char name[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(Id(), index, sizeof name, nullptr, &length, &type, name);
        Uniform uniform{name, glGetUniformLocation(Id(), name), FloatsOf(type, name)};
        // Samplers take units in the order they are listed: a sampler, a vec4 and another sampler
        // get 0, none and 1.
        if (uniform.Floats == 0)
            glUniform1i(uniform.Location, uniform.TextureUnit = nextUnit++);
        _uniforms.push_back(std::move(uniform));
    }
}

} // namespace Engine
