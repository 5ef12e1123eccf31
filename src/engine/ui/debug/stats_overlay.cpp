/*
 * Fills the debug texts with frame rate, memory and device figures. Update adds up frames and
 * unscaled time, and once a period has passed it turns them into the shown rate and refreshes the
 * panels that are not off. OnCreate and SetMode refresh at once through Show, which switches a
 * text's object on or off and sets its string from Describe.
 */
#include "engine/ui/debug/stats_overlay.h"

#include <fmt/format.h>

#include "engine/game.h"
#include "engine/host/system_info.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {

namespace {

/// How often the texts change: often enough to follow, seldom enough to read.
constexpr double TextPeriodSeconds = 0.5;

} // namespace

DESCRIBE_ENUM(StatsOverlay::Panel, FrameRate, Memory, Device);
DESCRIBE_ENUM(StatsOverlay::PanelMode, Off, Compact, Full);

DESCRIBE(StatsOverlay, Component) {
    FIELD_AS("FrameRate", _frameRate);
    FIELD_AS("Memory", _memory);
    FIELD_AS("Device", _device);
}

void StatsOverlay::OnCreate() {
    for (const Panel panel : {Panel::FrameRate, Panel::Memory, Panel::Device})
        Show(panel);
}

void StatsOverlay::SetMode(Panel panel, PanelMode mode) {
    _modes[static_cast<int>(panel)] = mode;
    Show(panel);
}

const Weak<Text>& StatsOverlay::TextOf(Panel panel) const {
    switch (panel) {
    case Panel::FrameRate: return _frameRate;
    case Panel::Memory: return _memory;
    default: return _device;
    }
}

void StatsOverlay::Show(Panel panel) {
    const Weak<Text>& text = TextOf(panel);
    // A panel whose text is unset or gone is skipped, so an overlay may carry only some of the
    // texts.
    if (!text)
        return;
    text->Node()->SetActive(Mode(panel) != PanelMode::Off);
    text->SetText(Describe(panel));
}

std::string StatsOverlay::Describe(Panel panel) const {
    const PanelMode mode = Mode(panel);
    if (mode == PanelMode::Off)
        return {};
    const bool full = mode == PanelMode::Full;
    switch (panel) {
    case Panel::FrameRate: {
        const int target = Game::Current().TargetFrameRate();
        if (!full)
            return fmt::format("{:.0f} FPS", _rate);
        // The slowest frame is kept in seconds and shown in milliseconds: 0.034 becomes 34.0 ms. A
        // target of zero or less is shown as "default".
        return fmt::format("{:.1f} FPS, slowest {:.1f} ms\ntarget {}, vsync {}", _rate, _slowestShown * 1000,
                           target > 0 ? std::to_string(target) : "default", Game::Current().VSyncCount());
    }
    case Panel::Memory: {
        const SystemInfo::MemoryUse memory = SystemInfo::Memory();
        if (!full)
            return fmt::format("{} MB", memory.ResidentMegabytes);
        return fmt::format("Memory {} MB, reserved {} MB\nof {} MB", memory.ResidentMegabytes, memory.ReservedMegabytes,
                           SystemInfo::TotalMemoryMegabytes());
    }
    default:
        if (!full)
            return SystemInfo::DeviceModel();
        return fmt::format("{}\n{}\n{}, {}\nFree storage {} MB", SystemInfo::DeviceModel(),
                           SystemInfo::OperatingSystem(), SystemInfo::ProcessorType(), SystemInfo::GraphicsDeviceType(),
                           SystemInfo::FreeStorageMegabytes());
    }
}

void StatsOverlay::Update() {
    const float delta = Time::UnscaledDelta();
    ++_frames;
    _seconds += delta;
    _slowest = std::max(_slowest, delta);
    _sinceText += delta;
    if (_sinceText < TextPeriodSeconds)
        return;
    // The rate is an average over the period, so 30 frames in 0.5 seconds show as 60 FPS and one
    // long frame stands out only in the slowest time. Until the first period ends the shown rate
    // is 0.
    _rate = _seconds > 0 ? static_cast<float>(_frames / _seconds) : 0;
    _slowestShown = _slowest;
    _frames = 0;
    _seconds = 0;
    _slowest = 0;
    _sinceText = 0;
    // Panels that are off need no refresh here, since Show already hid them when their mode was
    // set.
    for (const Panel panel : {Panel::FrameRate, Panel::Memory, Panel::Device}) {
        if (Mode(panel) != PanelMode::Off)
            Show(panel);
    }
}

} // namespace Engine
