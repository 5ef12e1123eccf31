#pragma once

#include <utility>
#include <vector>

/// Walks over a tree of vector graphics: any record with a list of `Shapes` and a list of `Children` like itself.
namespace TansyBrook::DrawableUtils {

/// Every shape of the tree, a node's own before its children's.
template <class Node>
auto GetAllDrawables(const Node& node) -> decltype(Node::Shapes) {
    auto shapes = node.Shapes;
    for (const Node& child : node.Children) {
        const auto below = GetAllDrawables(child);
        shapes.insert(shapes.end(), below.begin(), below.end());
    }
    return shapes;
}

/// Takes the tree apart into childless nodes, each before its former children.
template <class Node>
std::vector<Node> Flatten(Node node) {
    std::vector<Node> children = std::exchange(node.Children, {});
    std::vector<Node> nodes;
    nodes.push_back(std::move(node));
    for (Node& child : children) {
        for (Node& below : Flatten(std::move(child)))
            nodes.push_back(std::move(below));
    }
    return nodes;
}

} // namespace TansyBrook::DrawableUtils
