/*
 * Looks up shader values by name, and makes materials from JSON or from other materials. The
 * described fields are what a material's JSON is read into, with those of MaterialValues as the
 * base of Material's. A member added to Material therefore has to be considered both in its
 * description and in Clone.
 */
#include "engine/render/material.h"

#include "engine/assets/asset_loader.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

template <class T>
T ValueOrDefault(const MaterialValues::Table<T>& table, std::string_view name) {
    // The tables compare with std::less<>, so a string_view is looked up without building a
    // string. Nothing is inserted for a missing name.
    const auto found = table.find(name);
    return found == table.end() ? T() : found->second;
}

Ref<Object> LoadMaterial(const AssetSource& source) {
    auto material = New<Material>();
    // Unknown members are rejected, so that a misspelt one does not pass unnoticed.
    JsonReading({.RejectUnknown = true}).Populate(Json::Parse(source.Bytes()), Instance::Of(*material));
    return material;
}

} // namespace

ASSET_LOADER(Material, {.Folder = "Materials/", .Extensions = {".json"}, .Load = LoadMaterial});

DESCRIBE_ENUM(BlendMode, Alpha, Additive, Opaque);

DESCRIBE(MaterialValues) {
    FIELD(Floats);
    FIELD(Colors);
    FIELD(Vectors);
    FIELD(Textures);
}

DESCRIBE(Material, MaterialValues) {
    CONVERTER(AssetFromKey<Material>);
    FIELD(Shader);
    FIELD(Keywords);
    FIELD(Blend);
    FIELD(CullBack);
    FIELD(DepthTest);
    FIELD(KeepsAlpha);
}

float MaterialValues::GetFloat(std::string_view name) const {
    return ValueOrDefault(Floats, name);
}

Color MaterialValues::GetColor(std::string_view name) const {
    return ValueOrDefault(Colors, name);
}

Vector4 MaterialValues::GetVector(std::string_view name) const {
    return ValueOrDefault(Vectors, name);
}

Ref<Texture> MaterialValues::GetTexture(std::string_view name) const {
    return ValueOrDefault(Textures, name);
}

std::optional<Vector4> MaterialValues::FindNumbers(std::string_view name) const {
    // A name that is in several tables is taken from the floats first, then the colours, then the
    // vectors. A float fills all four components: 0.5 becomes (0.5, 0.5, 0.5, 0.5).
    if (const auto found = Floats.find(name); found != Floats.end())
        return Vector4(found->second);
    if (const auto found = Colors.find(name); found != Colors.end())
        return Vector4(found->second.r, found->second.g, found->second.b, found->second.a);
    if (const auto found = Vectors.find(name); found != Vectors.end())
        return found->second;
    return std::nullopt;
}

// Copies member by member, so a new one must be added here. The value tables become the copy's
// own, but the shader and the textures in them are references to the same objects.
Ref<Material> Material::Clone() const {
    auto copy = New<Material>(Shader);
    static_cast<MaterialValues&>(*copy) = *this;
    copy->Keywords = Keywords;
    copy->Blend = Blend;
    copy->CullBack = CullBack;
    copy->DepthTest = DepthTest;
    copy->KeepsAlpha = KeepsAlpha;
    return copy;
}

} // namespace Engine
