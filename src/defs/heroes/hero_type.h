#pragma once

namespace TansyBrook {

/// The story's characters; Tansy is the main one. Saves hold the numbers, and a default skin is named after its member.
enum class HeroType {
    Unknown,
    Tansy,
    Rowan,
    Cat,
    Dog,
    Marigold,
    Barnaby,
    Clover,
    Edwin,
    Fern,
    Gus,
    Hazel,
    Jasper,
    Mabel,
    Otto,
    Poppy,
    Wren
};

} // namespace TansyBrook
