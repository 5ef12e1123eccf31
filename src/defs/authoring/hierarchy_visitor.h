#pragma once

#include "runtime/types/registry.h"

namespace TansyBrook {

/// Walks a tree of definitions, for tools that check it.
namespace HierarchyVisitor {

struct Node {
    /// From "root" down: member names, list indexes and map keys.
    const std::vector<std::string>& Path;
    Place Value;
    /// The member through which the node, or the list or map that holds it, was reached, and that member's record.
    /// Both are null for the root.
    const Engine::Member* Member;
    const TypeInfo* Owner;
};

/// Calls back for every record, before its members, and for every plain value.
void Visit(Place root, const std::function<void(const Node&)>& visit);

} // namespace HierarchyVisitor
} // namespace TansyBrook
