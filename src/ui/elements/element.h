// Things on screen that tutorials and scripted sequences address by id, and what each of them can do.
#pragma once

#include <string>

#include "runtime/objects/event.h"
#include "ui/elements/lockable.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

class IElement : public virtual Object {
public:
    virtual std::string Id() const = 0;
};

/// The values are angles in degrees.
enum class ArrowAlignment { Right = 0, Top = 90, Left = 180, Bottom = 270 };

struct HighlightSettings {
    TansyBrook::ArrowAlignment ArrowAlignment = ArrowAlignment::Top;
    bool FadeBackground = true;
    bool ShowArrow = true;
    bool ShowEffect = true;
};

class IHighlightable : public virtual Object {
public:
    virtual void SetHighlighted(bool on, const HighlightSettings& settings) = 0;
    virtual bool IsHighlighted() const = 0;
};

class IRenderable : public virtual Object {
public:
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
};

class IClickable : public virtual Object {
public:
    /// Clicks as if the player had tapped.
    virtual void Click() = 0;

    Event<> OnClick;
};

class ITransformProvider : public virtual Object {
public:
    virtual Ref<SceneObject> Transform() const = 0;
};

} // namespace TansyBrook
