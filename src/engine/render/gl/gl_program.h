#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/gl/gl_name.h"

namespace Engine {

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

    unsigned Id() const { return _name.Id(); }
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    /// No other program has it.
    uint64_t Stamp() const { return _stamp; }

private:
    void Attach(unsigned stage, std::string_view define, std::string_view source);
    void ListUniforms();

    GlName _name;
    std::vector<Uniform> _uniforms;
    uint64_t _stamp;
};

} // namespace Engine
