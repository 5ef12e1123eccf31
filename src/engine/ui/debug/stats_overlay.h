#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

class Text;

/// The statistics over the game for testers: a panel of the frame rate, one of the memory and one of the device, each
/// a text of its own, shown full, compact or not at all.
class StatsOverlay final : public Component {
    DESCRIBED(StatsOverlay);

public:
    enum class Panel { FrameRate, Memory, Device };
    enum class PanelMode { Off, Compact, Full };

    PanelMode Mode(Panel panel) const { return _modes[static_cast<int>(panel)]; }
    void SetMode(Panel panel, PanelMode mode);

    /// What the panel shows now.
    std::string Describe(Panel panel) const;

private:
    void OnCreate() override;
    void Update() override;
    void Show(Panel panel);
    const Weak<Text>& TextOf(Panel panel) const;

    Weak<Text> _frameRate;
    Weak<Text> _memory;
    Weak<Text> _device;
    PanelMode _modes[3] = {PanelMode::Compact, PanelMode::Off, PanelMode::Off};
    // Frames and seconds since the shown rate was taken, and the slowest frame among them.
    int _frames = 0;
    double _seconds = 0;
    float _slowest = 0;
    float _rate = 0;
    float _slowestShown = 0;
    double _sinceText = 0;
};

} // namespace Engine
