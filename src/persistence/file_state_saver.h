#pragma once

#include <optional>
#include <string>

namespace TansyBrook {

/// A state document that a developer put into the data folder.
class FileStateSaver {
public:
    explicit FileStateSaver(std::string fileName) : _fileName(std::move(fileName)) {}

    /// None when the file is missing or empty, and, with a console error, when it cannot be read.
    std::optional<std::string> Load() const;

private:
    std::string _fileName;
};

} // namespace TansyBrook
