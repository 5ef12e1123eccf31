#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Finds the faults in the running game's content that would otherwise show only when a player met them.
namespace Engine::ContentCheck {

/// Builds every template without setting it up, and loads every asset of a class with a folder. Each fault names its
/// file and, in a template, its node.
std::vector<std::string> Run();

/// For a value that tolerates an unknown name in play and should refuse it when it is checked.
bool IsRunning();

/// For Component::Validate: throws unless the text tables have the key, or variants of it ("key.1"). An empty key
/// passes. An asset's key is validated by loading the asset.
void RequireText(std::string_view key);

/// The key's text in each language of the text tables, in their order; empty when the tables lack the key.
std::vector<std::string> Texts(std::string_view key);

} // namespace Engine::ContentCheck
