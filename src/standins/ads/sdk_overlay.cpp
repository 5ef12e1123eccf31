/*
 * Puts a template's nodes on the screen, translates their labels and turns raw host input into the
 * events Tapped and Typed. Setup builds the nodes and diverts input to OnInput; Dispose undoes
 * both.
 */
#include "standins/ads/sdk_overlay.h"

#include "engine/host/host_event.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"

namespace TansyBrook {

void SdkOverlay::Setup() {
    _root = Template::Load(_templateKey)->Instantiate();
    for (const Ref<Text>& label : _root->GetComponentsInChildren<Text>(true)) {
        if (_translate && !label->GetText().empty())
            label->SetText(_translate(label->GetText()));
    }
    Input::Divert({this, &SdkOverlay::OnInput});
}

void SdkOverlay::Dispose() {
    // Emptying _root first makes a second Dispose do nothing, so it cannot cut off input that
    // another overlay has diverted since.
    if (const Ref<SceneObject> root = std::exchange(_root, nullptr)) {
        root->Destroy();
        Input::Divert(nullptr);
    }
}

Ref<SceneObject> SdkOverlay::Find(std::string_view path) const {
    return _root->Find(path);
}

void SdkOverlay::OnInput(const HostEvent& event) {
    using enum HostEvent::Kind;
    if (event.Type == KeyDown && !event.Repeat && Input::KeyFromName(event.Key) == KeyCode::Escape)
        return Tapped.Raise("Close");
    if (event.Type == HostEvent::Kind::Text || event.Type == KeyDown)
        return Typed.Raise(event);
    if ((event.Type != MouseDown && event.Type != MouseUp) || event.Button != HostEvent::MouseButton::Left)
        return;
    const Ref<SceneObject> node = EventSystem::Current().Raycast(event.Position).Node;
    // Both a left press and a release replace the remembered node. A press on one button released
    // over another therefore raises nothing, and neither does a release with no press before it.
    const Ref<SceneObject> pressed = std::exchange(_pressed, event.Type == MouseDown ? node : nullptr);
    if (event.Type == MouseUp && node && node == pressed)
        Tapped.Raise(node->Name());
}

} // namespace TansyBrook
