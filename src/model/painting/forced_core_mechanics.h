#pragma once

#include <set>
#include <string>

/// The painting mechanics that a tester has forced on, for the rest of the run. The definitions read them through the
/// restriction kinds beside this file.
namespace TansyBrook::ForcedCoreMechanics {

const std::set<std::string>& Activated();
bool IsActivated(const std::string& mechanicId);
void Activate(const std::string& mechanicId);
void Deactivate(const std::string& mechanicId);
void DeactivateAll();
/// Some mechanic is forced.
bool IsForcedCoreMechanicActivated();

} // namespace TansyBrook::ForcedCoreMechanics
