#pragma once

#include <memory>

#include "engine/host/host_event.h"
#include "runtime/objects/event.h"

namespace Engine {

class HostWindow;

/// The surface the game is shown on, in pixels from its lower left corner. With no window attached it is an imaginary
/// one, which starts at the size given in the options of the game.
namespace Screen {

Vector2Int Size();
int Width();
int Height();
/// The part that no notch or system bar covers.
Rect SafeArea();
float Dpi();

/// Sizes the screen itself, with no window around it.
void SetSize(Vector2Int size);
/// The pixels of the window that shows the screen: the attached one's, or an imaginary one's. A window wider than the
/// screen shows it as a strip with the scene's edges drawn out beside it.
Vector2Int WindowSize();
/// Pretends to show the screen in a window of that size, whose content area the screen takes as it would a real one's.
void SetWindowSize(Vector2Int size);
/// Pretends that this many pixels are covered at the left, bottom, right and top.
void SetUnsafeMargins(Vector4 margins);
/// Raised when the size or the safe area has changed.
Event<>& Resized();

/// Whether the desktop may blank the display, start its screensaver or lock while the game runs.
enum class SleepTimeout { SystemSetting, NeverSleep };
/// As the desktop's settings say, until the game says otherwise; a window attached later follows it too.
SleepTimeout CurrentSleepTimeout();
void SetSleepTimeout(SleepTimeout timeout);

/// Shows the running game in a window, whose size the screen follows. Call it before anything is drawn.
void Attach(std::shared_ptr<HostWindow> window);
/// None in a run without a window.
const std::shared_ptr<HostWindow>& AttachedWindow();

/// Raised by PumpEvents for each thing that happened to the window, and for each posted event.
Event<const HostEvent&>& HostEvents();
/// Queues an event as if the window had reported it.
void Post(HostEvent event);
/// The frame loop calls this once a frame, before input is handled.
void PumpEvents();

} // namespace Screen
} // namespace Engine
