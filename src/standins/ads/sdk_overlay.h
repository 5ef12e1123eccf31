#pragma once

#include "runtime/objects/event.h"
#include <string>

namespace Engine {
class SceneObject;
struct HostEvent;
} // namespace Engine

namespace TansyBrook {

/// A screen of an SDK: it lies over the whole game and takes all input, whatever the game has locked. Its buttons are
/// the nodes of its template that take taps.
class SdkOverlay final : public virtual Object {
public:
    /// Turns a text key into the player's language.
    using Translator = Callback<std::string(const std::string&)>;

    /// Every text of the template is a key for `translate`.
    SdkOverlay(std::string templateKey, Translator translate)
        : _templateKey(std::move(templateKey)), _translate(std::move(translate)) {}

    /// Takes it off the screen and gives the input back.
    void Dispose() override;
    Ref<SceneObject> Find(std::string_view path) const;

    /// With the name of the node. The back key taps "Close".
    Event<std::string> Tapped;
    /// Typed text, and keys going down other than the back key, for a screen that takes text.
    Event<const HostEvent&> Typed;

private:
    void Setup() override;
    void OnInput(const HostEvent& event);

    std::string _templateKey;
    Translator _translate;
    Weak<SceneObject> _root;
    Weak<SceneObject> _pressed;
};

} // namespace TansyBrook
