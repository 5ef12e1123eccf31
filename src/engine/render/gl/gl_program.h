#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/gl_name.h"

namespace Engine {

class GlWorker;

/// A linked pair of shader stages, and the uniforms it reads.
class GlProgram {
public:
    struct Uniform {
        std::string Name;
        int Location = 0;
        /// How many floats it takes; 0 for a texture.
        int Floats = 0;
        int TextureUnit = 0;
    };

    /// Compiles `source` once with VERTEX and once with FRAGMENT defined. Throws the compiler's message.
    GlProgram(GlNames& names, std::string_view source);
    /// Has the worker compile and link it, on its context that shares this one's objects. It is pending until
    /// `Complete` is called.
    GlProgram(GlNames& names, std::string source, GlWorker& worker);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    /// Waits for the worker, where it still builds the program.
    ~GlProgram();

    /// Whether the worker was asked to build it and `Complete` has not been called yet.
    bool IsPending() const { return _building.valid(); }
    /// Waits for the worker to finish the program and makes it ready to draw with here. Throws the compiler's message,
    /// or the worker's reason for not building it.
    void Complete();

    unsigned Id() const { return _name.Id(); }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    /// No other program has it.
    uint64_t Stamp() const { return _stamp; }

private:
    static void Build(unsigned id, std::string_view source);
    static void Attach(unsigned id, unsigned stage, std::string_view define, std::string_view source);
    void ListUniforms();

    GlName _name;
    std::vector<Uniform> _uniforms;
    uint64_t _stamp;
    std::future<void> _building;
};

} // namespace Engine
