#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/shader.h"
#include "runtime/values/math.h"

namespace Engine {

class DrawCache;
class Texture;

/// Values for a shader's uniforms, by name. A name that was never set reads as zero, or as no texture.
struct MaterialValues {
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;

    Table<float> Floats;
    Table<Color> Colors;
    Table<Vector4> Vectors;
    Table<Ref<Texture>> Textures;

    void SetFloat(const std::string& name, float value) { Floats[name] = value; }
    void SetColor(const std::string& name, Color value) { Colors[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { Vectors[name] = value; }
    void SetTexture(const std::string& name, Ref<Texture> value) { Textures[name] = std::move(value); }

    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Vector4 GetVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    /// The float, colour or vector of that name.
    std::optional<Vector4> FindNumbers(std::string_view name) const;
    bool Has(std::string_view name) const { return FindNumbers(name) || Textures.contains(name); }
    bool IsEmpty() const { return Floats.empty() && Colors.empty() && Vectors.empty() && Textures.empty(); }
};

enum class BlendMode {
    Alpha,
    Additive,
    /// Replaces what is behind it and writes depth; drawn before everything transparent.
    Opaque
};

/// A shader with values for it. As an asset it is a JSON file of these members, shared by everyone who loads it:
/// Clone it before changing it for one user.
class Material : public virtual Object, public MaterialValues {
public:
    Material() = default;
    explicit Material(Ref<Engine::Shader> shader) : Shader(std::move(shader)) {}

    Ref<Material> Clone() const;

    /// None is the standard shader of whatever is drawn with it.
    Ref<Engine::Shader> Shader;
    ShaderKeywords Keywords;
    BlendMode Blend = BlendMode::Alpha;
    /// Leaves out the triangles whose corners run anticlockwise on the screen.
    bool CullBack = false;
    /// Off, it is drawn over opaque things that stand in front of it.
    bool DepthTest = true;
    /// Its shader gives out the alpha of the graphic's own colour, so that what it draws over an opaque texture hides
    /// what is behind.
    bool KeepsAlpha = false;
    /// When set, what it draws is kept there and drawn again only where that is invalidated. Not cloned.
    Ref<DrawCache> Cache;
};

} // namespace Engine
