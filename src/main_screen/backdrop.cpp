#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "runtime/types/describe.h"
#include "runtime/types/inject.h"
#include "ui/windows/window_manager.h"

namespace TansyBrook {

namespace {

/// The scenery behind the main screen. Like the world, it is put away while a fullscreen window covers it. Its pictures
/// stay on the device while it is away, as under a picture being painted: decoding the illustration again would stall
/// the frame that comes back to it.
class Backdrop final : public Component {
    void OnCreate() override {
        for (const Ref<Image>& image : Node()->GetComponentsInChildren<Image>(true))
            if (image->Sprite() && std::ranges::find(_kept, image->Sprite()->GetTexture()) == _kept.end()) {
                _kept.push_back(image->Sprite()->GetTexture());
                _kept.back()->AddViewer();
            }
        _windowManager->FullscreenWindowsVisibleChanged.Subscribe(this, &Backdrop::OnCoveredChanged);
        OnCoveredChanged(_windowManager->IsFullscreenWindowsVisible());
    }

    void OnDestroy() override {
        for (const Ref<Texture>& texture : _kept)
            texture->RemoveViewer();
    }

    void OnCoveredChanged(bool isCovered) { Node()->SetActive(!isCovered); }

    Inject<WindowManager> _windowManager;
    std::vector<Ref<Texture>> _kept;
};

} // namespace

DESCRIBE(Backdrop, Component) {}

} // namespace TansyBrook
