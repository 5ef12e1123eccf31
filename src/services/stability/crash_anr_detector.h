#pragma once

#include "runtime/objects/object.h"
#include <string>
#include <vector>

namespace TansyBrook {

/// Tells at a start whether earlier runs crashed or hung (an ANR: "application not responding").
class ICrashANRDetector : public virtual Object {
public:
    /// Starts watching this run and reads the reports of earlier ones. Only the first call acts.
    virtual void Initialize(bool rethrowANR, bool rethrowCrash) = 0;
    /// These two are for developers, and really do end or freeze the game.
    virtual void ForceCrash(int delaySeconds) = 0;
    virtual void ForceANR(int delaySeconds) = 0;
    /// Forgets the stored reports; the lists stay as Initialize read them.
    virtual void ClearAll() = 0;

    const std::vector<std::string>& ANRs() const { return _anrs; }
    const std::vector<std::string>& Crashes() const { return _crashes; }

protected:
    std::vector<std::string> _anrs;
    std::vector<std::string> _crashes;
};

} // namespace TansyBrook
