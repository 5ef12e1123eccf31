#pragma once

namespace Engine {

/// Whether the device says that it is online. A desktop is taken to be, unless the configuration sets `Offline`.
bool IsInternetReachable();

} // namespace Engine
