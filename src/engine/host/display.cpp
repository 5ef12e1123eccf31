#include "engine/host/display.h"

#include <algorithm>
#include <iterator>

#include "engine/game.h"
#include "engine/host/host_window.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/render_source.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_times.h"
#include "runtime/data/files.h"
#include "runtime/tasks/task.h"
#include "runtime/types/container.h"

namespace Engine {
namespace {

/// Seen where nothing is drawn.
constexpr Color Paper = Color32{0xFB, 0xF4, 0xE6, 0xFF}.ToColor();

/// How many of the areas that later views paint over an earlier one leaves out, the largest first, and the fewest
/// pixels that one must have to be worth it.
constexpr size_t MostHidden = 8;
constexpr float LeastHidden = 32 * 32;

std::vector<Rect> LargestOf(std::vector<Rect> areas) {
    std::erase_if(areas, [](const Rect& area) { return area.width * area.height < LeastHidden; });
    std::ranges::sort(areas, std::greater{}, [](const Rect& area) { return area.width * area.height; });
    areas.resize(std::min(areas.size(), MostHidden));
    return areas;
}

} // namespace

Display& Display::Current() {
    return *Game::Current().Root().Resolve<Display>();
}

void Display::Setup() {
    Game& game = Game::Current();
    Screen::SetWindowSize(game.Options().WindowSize);
    Screen::HostEvents().Subscribe(this, &Display::OnHostEvent);
    game.InputPhase.Subscribe(this, [] { Screen::PumpEvents(); });
    game.DrawPhase.Subscribe(this, &Display::Present);
}

void Display::OnHostEvent(const HostEvent& event) {
    using enum HostEvent::Kind;
    Game& game = Game::Current();
    if (event.Type == FocusGained || event.Type == FocusLost)
        game.SetFocused(event.Type == FocusGained);
    else if (event.Type == Minimised || event.Type == Restored)
        game.SetPaused(event.Type == Minimised);
    else if (event.Type == Close)
        game.RequestQuit();
}

void Display::Present() {
    const auto& window = Screen::AttachedWindow();
    // Some drivers never flag a window as minimised, though they report it as such.
    if (!window || window->IsMinimised() || Game::Current().IsPaused()) {
        _drawCalls = 0;
        return;
    }
    DrawFrame(nullptr);
    RenderDevice::Get().FillSideBars();
    RenderTimes::Add(&RenderTimes::Spent::Presents, [&] { window->Present(); });
}

void Display::DrawFrame(const Ref<RenderTexture>& target) {
    RenderDevice& device = RenderDevice::Get();
    device.BeginFrame();
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Camera>& camera : cameras)
        if (camera->Target)
            camera->Render();

    const RenderPass overlay(RenderView::Overlay());
    // Every pass is made before any is drawn, so that an earlier one can leave out what a later one paints over. Not
    // under an overlay that tests depth, which would find the left-out depth too. They are made from the last on: a
    // view that clears its colour, or whose first item paints all of it opaquely, hides every view before it, which
    // is then neither made nor drawn.
    std::vector<Ref<Camera>> seen;
    std::vector<RenderPass> passes;
    for (auto camera = cameras.rbegin(); camera != cameras.rend() && !overlay.HidesView(); ++camera) {
        if ((*camera)->Target)
            continue;
        seen.push_back(*camera);
        passes.emplace_back((*camera)->View());
        if ((*camera)->Clear == CameraClear::Color || passes.back().HidesView())
            break;
    }
    std::ranges::reverse(seen);
    std::ranges::reverse(passes);
    std::vector<std::vector<Rect>> hidden(seen.size());
    if (!overlay.TestsDepth()) {
        std::vector<Rect> later = overlay.Covers(false);
        for (size_t index = seen.size(); index-- > 0;) {
            hidden[index] = LargestOf(later);
            std::ranges::copy(passes[index].Covers(seen[index]->Clear != CameraClear::Nothing),
                              std::back_inserter(later));
        }
    }
    // A view can be kept while nothing drawn after it finds its depth: each later view clears it first.
    std::vector<bool> keeps(seen.size(), !overlay.TestsDepth());
    for (size_t index = seen.size(); index-- > 1;)
        keeps[index - 1] = keeps[index] && seen[index]->Clear != CameraClear::Nothing;
    device.SetTarget(target);
    const auto draw = [&] {
        device.Clear(Paper);
        for (size_t index = 0; index < seen.size(); ++index)
            seen[index]->Draw(passes[index], hidden[index], keeps[index]);
        overlay.Draw();
    };
    if (_keepsStillScreen)
        device.DrawKept(_screen, draw);
    else
        draw();
    device.EndFrame();
    _drawCalls = device.DrawCalls();
}

Pixmap Display::Capture() {
    const Vector2Int size = Screen::WindowSize();
    if (!_capture || _capture->Size() != size)
        _capture = New<RenderTexture>(size, true);
    // A screen sized on its own has no window around it, however wide it is.
    if (size == Screen::Size()) {
        DrawFrame(_capture);
    } else {
        RenderDevice& device = RenderDevice::Get();
        device.SetFrame(_capture);
        const Finally back([&] { device.SetFrame(nullptr); });
        DrawFrame(nullptr);
        device.FillSideBars();
    }
    Pixmap picture = _capture->ReadPixels();
    for (Color32& pixel : picture.Pixels)
        pixel.a = 255;
    return picture;
}

void Display::SaveScreenshot(const std::filesystem::path& file) {
    WriteFileAtomically(file, Capture().EncodePng());
}

} // namespace Engine
