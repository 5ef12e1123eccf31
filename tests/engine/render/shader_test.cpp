#include "engine/render/shader.h"

#include <algorithm>
#include <iterator>

#include "engine/host/display.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/render_device.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ShaderTest = GameTest;

std::shared_ptr<HostWindow> AttachWindow() {
    const auto window = std::make_shared<HostWindow>(HostWindow::Options{.Size = {90, 160}, .Offscreen = true});
    Screen::Attach(window);
    return window;
}

// A window's worker builds the programs of the first frame ahead of it, and that frame draws with them: it looks as one
// that builds its programs at its draws does, and builds nothing more.
TEST_F(ShaderTest, ProgramsBuiltAheadDrawAsThoseBuiltAtTheirDraw) {
    std::vector<Pixmap> shots;
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "built ahead" : "built at the draw");
        Restart();
        const auto window = AttachWindow();
        if (ahead) {
            ASSERT_NE(window->Worker(), nullptr);
            RenderDevice& device = RenderDevice::Get();
            const ShaderKeywords programs[] = {{}, {"SHAPES"}};
            device.BuildAhead(device.UiShader(), programs);
        }
        Instantiate(R"({"Canvas": {}, "children": [
            {"anchor": [0, 0, 1, 0.5], "Image": {"Color": "#DD6B62"}},
            {"anchor": [0.1, 0.55, 0.9, 0.95], "Shape": {"Color": "#4F9FC8", "Radius": 999, "BorderWidth": 3}}]})");
        RunFrames(2);
        shots.push_back(Display::Current().Capture());
        // Each of the interface's programs once, the worker's too; the frame's copy of itself has a shader of its own.
        std::vector<std::string> compiled;
        std::ranges::copy_if(Shader::CompiledPrograms(), std::back_inserter(compiled),
                             [](const std::string& program) { return program.starts_with("Shaders/Ui"); });
        EXPECT_THAT(compiled, ElementsAre("Shaders/Ui", "Shaders/Ui SHAPES"));
    }
    EXPECT_TRUE(shots[0].Pixels == shots[1].Pixels);
}

// A program that the worker cannot build is built again at its first draw, which reports it once, as it would report
// one that was never built ahead.
TEST_F(ShaderTest, AProgramThatDoesNotCompileAheadIsReportedOnceAtItsDraw) {
    const auto window = AttachWindow();
    GlNames& names = RenderDevice::Get().Names();
    const Ref<Shader> broken =
        New<Shader>("Broken", "#ifdef VERTEX\nvoid main() {}\n#else\nvoid main() { nonsense; }\n#endif\n");
    ASSERT_NE(window->Worker(), nullptr);
    broken->BuildAhead(names, *window->Worker(), {});
    EXPECT_EQ(broken->Program(names, {}), nullptr);
    EXPECT_EQ(broken->Program(names, {}), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Shader Broken does not compile")));
    EXPECT_THAT(Shader::CompiledPrograms(), ElementsAre("Broken"));
}

} // namespace
} // namespace Engine
