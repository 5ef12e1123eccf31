#pragma once

#include <filesystem>

#include "engine/render/kept_view.h"
#include "engine/render/pixmap.h"
#include "runtime/objects/object.h"

namespace Engine {

class RenderTexture;
struct HostEvent;

/// Joins the screen to the frame loop: passes the window's events on, and draws each frame into the window when one is
/// attached. Without a window it draws only when asked for a picture.
class Display : public virtual Object {
public:
    static Display& Current();

    /// Draws the scene as it stands, as the window shows it: a wide one with the screen as a strip in its middle.
    Pixmap Capture();
    void SaveScreenshot(const std::filesystem::path& file);
    /// How many draw calls the last frame or capture took.
    int DrawCalls() const { return _drawCalls; }
    /// What the whole screen keeps while it holds still.
    const KeptView& Kept() const { return _screen; }
    /// Off, a screen that holds still is drawn afresh in each frame, as one in which anything moves: for measuring
    /// what drawing it costs. On from the start.
    void KeepStillScreen(bool on) { _keepsStillScreen = on; }

private:
    void Setup() override;
    void OnHostEvent(const HostEvent& event);
    void Present();
    void DrawFrame(const Ref<RenderTexture>& target);

    Ref<RenderTexture> _capture;
    /// The whole screen, which while nothing on it changes is one copy.
    KeptView _screen;
    bool _keepsStillScreen = true;
    int _drawCalls = 0;
};

} // namespace Engine
