#include "app/launch.h"

#include "app/application.h"
#include "app/root_installer.h"
#include "app/start_trace.h"
#include "engine/assets/assets.h"
#include "engine/host/screen.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "launch/launch_screen.h"
#include "ui/sound/global_events_sounds.h"

namespace TansyBrook {
namespace {

/// The programs that the launch screen's first frame draws with: the interface's shader plain, with glyphs, with shapes
/// and with a texture.
const ShaderKeywords LaunchScreenPrograms[] = {{}, {"GLYPHS"}, {"SHAPES"}, {"TEXTURES"}};

} // namespace

void LaunchGame() {
    LaunchGameTracing(nullptr, 0);
}

void LaunchGameTracing(std::FILE* output, double programBegun, double windowOpened) {
    const bool isProgramStart = programBegun > 0;
    const Ref<StartTrace> trace =
        output ? New<StartTrace>(output, isProgramStart ? programBegun : StartTrace::Now(), isProgramStart) : nullptr;
    if (trace && isProgramStart && windowOpened > 0) {
        trace->EndPart("Program and window", windowOpened);
        trace->EndPart("Engine");
    } else if (trace && isProgramStart) {
        trace->EndPart("Program and engine");
    }
    // Most of the first frame is the launch screen's backdrop and the driver's programs, which workers decode and
    // build while the services are bound, in a game that has a window to draw it in. A faulty template or shader is
    // left for the screen itself to report, as it is made and drawn.
    try {
        if (Screen::AttachedWindow()) {
            RenderDevice& device = RenderDevice::Get();
            device.BuildAhead(device.UiShader(), LaunchScreenPrograms);
            if (const Ref<Template> launchScreen = Assets::Current().TryLoad<Template>(LaunchScreen::TemplateName))
                PrefetchSprites(launchScreen->Root());
        }
    } catch (const std::exception&) {
    }
    InstallGame(RootContainer());
    if (trace) {
        RootContainer().BindInstance(trace);
        trace->EndPart("Services bound");
    }
    const Ref<SceneObject> root = SceneObject::Create("[Application]");
    root->AddComponent<GlobalEventsSounds>();
    root->AddComponent<Application>();
    if (trace)
        trace->BeginFrames();
}

} // namespace TansyBrook
