#pragma once

#include <string>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class Renderer;
}

namespace TansyBrook {

/// Colours and fades one renderer without touching the material that it shares with others.
class PropertyBlockColorSetter final : public Component {
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color);
    /// Multiplies the colour's own alpha.
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    Weak<Renderer> Target;
    std::string ColorPropertyName = "_Color";
    /// Switches the renderer off while it is wholly transparent.
    bool CullTransparent = false;

private:
    void LateUpdate() override;

    Engine::Color _color = Engine::Color::White();
    float _alpha = 1;
    bool _isDirty = true;
};

} // namespace TansyBrook
