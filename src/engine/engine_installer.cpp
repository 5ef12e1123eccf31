#include "engine/engine_installer.h"

#include "runtime/container.h"

namespace Engine {

void InstallEngine(Container& container) {
    container.CreateEagerInstances();
}

} // namespace Engine
