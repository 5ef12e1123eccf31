/*
 * Applies the lower-case keys of a JSON node to a SceneObject through a table that pairs key names
 * with functions. ApplyNodePlacement walks the table rather than the JSON, so the order in which a
 * template writes its keys has no effect. A second pass over the JSON then refuses lower-case keys
 * that the table lacks. Errors come out as JsonError with the key in front.
 */
#include "engine/scene/node_placement.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/serializer.h"

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view Name;
    /// The lower left anchor, then the upper right one.
    std::array<float, 4> Corners;
};

constexpr AnchorPreset AnchorPresets[] = {
    {"center", {0.5f, 0.5f, 0.5f, 0.5f}}, {"fill", {0, 0, 1, 1}},       {"top", {0.5f, 1, 0.5f, 1}},
    {"bottom", {0.5f, 0, 0.5f, 0}},       {"left", {0, 0.5f, 0, 0.5f}}, {"right", {1, 0.5f, 1, 0.5f}},
    {"top-left", {0, 1, 0, 1}},           {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}},
    {"bottom-right", {1, 0, 1, 0}},       {"top-edge", {0, 1, 1, 1}},   {"bottom-edge", {0, 0, 1, 0}},
    {"left-edge", {0, 0, 0, 1}},          {"right-edge", {1, 0, 1, 1}}, {"row", {0, 0.5f, 1, 0.5f}},
    {"column", {0.5f, 0, 0.5f, 1}},
};

// A preset also moves the pivot to the middle of its anchors: "top-left" gives the pivot (0, 1)
// and "top-edge" gives (0.5, 1). Four plain numbers leave the pivot alone. A "pivot" key is
// applied later and so overrides the preset's.
void SetAnchor(SceneObject& node, const Json& json) {
    if (!json.IsText()) {
        const auto corners = FromJson<Vector4>(json);
        node.SetAnchors({corners.x, corners.y}, {corners.z, corners.w});
        return;
    }
    const auto* preset = std::ranges::find(AnchorPresets, json.AsText(), &AnchorPreset::Name);
    if (preset == std::end(AnchorPresets))
        throw JsonError("there is no anchor " + json.Dump());
    const auto [left, bottom, right, top] = preset->Corners;
    node.SetAnchors({left, bottom}, {right, top});
    node.SetPivot((node.AnchorMin() + node.AnchorMax()) * 0.5f);
}

/// [left, top, right, bottom], on the axes that stretch.
void SetMargin(SceneObject& node, const Json& json) {
    // Margins count inwards, so right and top are negated: under "fill", [10, 20, 30, 40] gives
    // the offsets (10, 40) and (-30, -20). On an axis whose two anchors coincide, glm::mix keeps
    // the present offset, which is why anchor and size must have been applied before.
    const auto margin = FromJson<Vector4>(json);
    const glm::bvec2 stretches = glm::notEqual(node.AnchorMin(), node.AnchorMax());
    node.SetOffsets(glm::mix(node.OffsetMin(), Vector2(margin.x, margin.w), stretches),
                    glm::mix(node.OffsetMax(), -Vector2(margin.z, margin.y), stretches));
}

// The given z completes a pair: a position gets 0 and a scale gets 1, so that a flat node is not
// scaled away.
Vector3 ReadTwoOrThree(const Json& json, float z) {
    return json.IsArray() && json.AsArray().size() == 2 ? Vector3(FromJson<Vector2>(json), z) : FromJson<Vector3>(json);
}

void SetPosition(SceneObject& node, const Json& json) {
    const Vector3 position = ReadTwoOrThree(json, 0);
    node.SetLocalPosition(position);
    node.SetAnchoredPosition(position);
}

// A lone number turns the node about z: 90 is read as (0, 0, 90).
void SetRotation(SceneObject& node, const Json& json) {
    node.SetLocalEulerAngles(json.IsNumber() ? Vector3(0, 0, json.AsFloat()) : FromJson<Vector3>(json));
}

// One key and the function that applies its value. For "children" that function merely asks for an
// array, since SceneBuilder::AddNode makes the child nodes.
struct NodeKey {
    std::string_view Name;
    void (*Apply)(SceneObject& node, const Json& json);
};

/// In the order they are applied, since later ones build on earlier ones.
constexpr NodeKey NodeKeys[] = {
    {"name", [](SceneObject& node, const Json& json) { node.SetName(json.AsText()); }},
    {"active", [](SceneObject& node, const Json& json) { node.SetActive(json.AsBool()); }},
    {"layer", [](SceneObject& node,
                 const Json& json) { node.SetLayer(json.IsText() ? Layers::Named(json.AsText()) : json.AsInt()); }},
    {"anchor", SetAnchor},
    {"pivot", [](SceneObject& node, const Json& json) { node.SetPivot(FromJson<Vector2>(json)); }},
    {"position", SetPosition},
    {"size", [](SceneObject& node, const Json& json) { node.SetSizeDelta(FromJson<Vector2>(json)); }},
    {"margin", SetMargin},
    {"rotation", SetRotation},
    {"scale", [](SceneObject& node, const Json& json) { node.SetLocalScale(ReadTwoOrThree(json, 1)); }},
    {"children", [](SceneObject&, const Json& json) { json.AsArray(); }},
};

} // namespace

void ApplyNodePlacement(const Json& json, SceneObject& node) {
    for (const NodeKey& key : NodeKeys) {
        const Json* value = json.Find(key.Name);
        try {
            // A null value counts as a missing key and leaves the node's setting as it was.
            if (value && !value->IsNull())
                key.Apply(node, *value);
        } catch (const std::exception& error) {
            throw JsonError(fmt::format("{}: {}", key.Name, error.what()));
        }
    }
    for (const auto& [name, value] : json.AsObject()) {
        if (!IsComponentKey(name) && std::ranges::find(NodeKeys, name, &NodeKey::Name) == std::end(NodeKeys))
            throw JsonError(fmt::format("a node has no key '{}'", name));
    }
}

bool IsComponentKey(std::string_view key) {
    // std::isupper is defined for the values of unsigned char, so a byte above 127 must not reach
    // it as a negative number.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front()));
}

} // namespace Engine
