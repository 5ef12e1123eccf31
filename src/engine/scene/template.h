#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "runtime/data/json.h"

namespace Engine {

/// A missing or faulty template. The message names the template and, where it can, the node and the field.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of scene objects written as JSON (docs/templates.md). A field of type Ref<Template> takes a key or a template
/// written in place.
class Template final : public virtual Object {
public:
    /// Resolves the includes, styles, parameters and overrides of `source`; `key` names it in errors.
    Template(std::string key, const Json& source);

    /// The template of the file Templates/<key>.json, which is read once a game.
    static Ref<Template> Load(std::string_view key);
    static bool Exists(std::string_view key);
    /// The keys of all templates in the content.
    static std::vector<std::string> AllKeys();

    /// Components are made in `container`, by default the parent's. A failure leaves nothing in the scene.
    Ref<SceneObject> Instantiate(const Ref<SceneObject>& parent = nullptr,
                                 const Ref<Container>& container = nullptr) const;
    /// The same with the root inactive, so that no component is created before the caller activates it.
    Ref<SceneObject> InstantiateInactive(const Ref<SceneObject>& parent = nullptr,
                                         const Ref<Container>& container = nullptr) const;
    /// Builds the tree without setting up any component, and returns every fault found.
    std::vector<std::string> Check() const;

    const std::string& Key() const { return _key; }
    /// The root node with nothing left to resolve.
    const Json& Root() const { return _root; }
    std::string ToString() const override { return _key; }

private:
    std::string _key;
    Json _root;
};

} // namespace Engine
