#pragma once

#include "persistence/migrations/migration.h"

namespace TansyBrook::Migrations {

/// Every step, in the order of their versions.
std::vector<Ref<IMigration>> Get();

} // namespace TansyBrook::Migrations
