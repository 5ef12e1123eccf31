#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Engine {

class Json;
class Template;
struct TypeInfo;

/// Makes a tree of scene objects from a template or from another tree. All nodes and components exist before any field
/// is filled, so that references can lead anywhere in the tree, and all fields are filled before any Setup().
class SceneBuilder {
public:
    /// The root is left inactive.
    static Ref<SceneObject> Build(const Template& source, const Ref<SceneObject>& parent,
                                  const Ref<Container>& container);
    static std::vector<std::string> Check(const Template& source);
    static Ref<SceneObject> Copy(SceneObject& original, const Ref<SceneObject>& parent);

private:
    SceneBuilder(const Template& source, bool isCheck) : _source(source), _isCheck(isCheck) {}

    static Ref<SceneObject> CreateInactive(const Ref<SceneObject>& parent, const Ref<Container>& container);
    static Ref<Component> AddUnfilled(SceneObject& node, const TypeInfo& type);
    static void CopyShape(SceneObject& original, SceneObject& copy,
                          std::vector<std::pair<Ref<Object>, Ref<Object>>>& pairs);

    void Run(const Ref<SceneObject>& parent, const Ref<Container>& container);
    void AddNode(const Json& json, SceneObject& node);
    void Attempt(const SceneObject& node, std::string_view component, const std::function<void()>& step);

    const Template& _source;
    bool _isCheck;
    Ref<SceneObject> _root;
    std::vector<std::pair<Ref<Component>, const Json*>> _components;
    std::vector<std::string> _faults;
};

} // namespace Engine
