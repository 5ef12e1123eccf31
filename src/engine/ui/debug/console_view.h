#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/scene/component.h"

namespace Engine {

class Text;

/// Shows the latest lines of the console in a text, the newest at the bottom. Lines may come from any thread; they
/// are shown at the next update.
class ConsoleView final : public Component {
    DESCRIBED(ConsoleView);

public:
    /// The lines kept, oldest first.
    std::string Contents() const;

private:
    struct Lines {
        std::mutex Lock;
        std::deque<std::string> Kept;
        bool Changed = false;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    Weak<Text> _text;
    int _maxLines = 40;
    int _listener = 0;
    std::shared_ptr<Lines> _lines = std::make_shared<Lines>();
};

} // namespace Engine
