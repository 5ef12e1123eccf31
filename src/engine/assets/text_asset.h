#pragma once

#include "runtime/objects/object.h"

#include <string>

namespace Engine {

/// Any file of the content as it stands: a definition, a text table, a painting.
class TextAsset : public virtual Object {
public:
    TextAsset(std::string name, std::string text) : _name(std::move(name)), _text(std::move(text)) {}

    /// The file's name without its folder and extension.
    const std::string& Name() const { return _name; }
    /// The file's bytes.
    const std::string& Text() const { return _text; }

private:
    std::string _name;
    std::string _text;
};

} // namespace Engine
