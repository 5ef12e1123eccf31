#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

struct IdfaSave {
    /// Returns from a picture still to go before the tracking prompt may be offered again on play.
    int IdfaCoreExitsLeft = 0;
    /// Carried unchanged; nothing sets it.
    bool WasWindowShown = false;
};

/// What the game keeps of the tracking prompt. The player's answer is the device's, asked every time.
class IdfaData final : public virtual Object, public IdfaSave {
public:
    IdfaSave Save() const { return *this; }
    void Restore(const IdfaSave& save) { IdfaSave::operator=(save); }
};

} // namespace TansyBrook
