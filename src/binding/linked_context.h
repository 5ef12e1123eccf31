#pragma once

#include <string>

#include "binding/context.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

/// A view-model that is told which element a list or a page binding made for it. Inherit it `public virtual`; inside
/// a derived class the type is spelt Engine::SceneObject.
class ISceneObjectLinkedContext : public virtual IContext {
public:
    /// None before the element is made, and once it is destroyed.
    virtual Weak<Engine::SceneObject> SceneObject() const { return _linkedElement; }
    virtual void SetSceneObject(const Weak<Engine::SceneObject>& element) { _linkedElement = element; }

private:
    Weak<Engine::SceneObject> _linkedElement;
};

/// A view-model that names the template of its own view (docs/list_bindings.md).
class IPageContext : public virtual ISceneObjectLinkedContext {
public:
    virtual std::string TemplatePath() const = 0;
};

/// A page with a fixed template, to use as it is or to derive from.
class BasePageContext : public Context, public virtual IPageContext {
public:
    explicit BasePageContext(std::string templatePath) : _templatePath(std::move(templatePath)) {}

    std::string TemplatePath() const override { return _templatePath; }

private:
    std::string _templatePath;
};

} // namespace TansyBrook
