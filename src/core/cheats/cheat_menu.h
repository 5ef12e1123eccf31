#pragma once

#include "runtime/objects/object.h"

namespace TansyBrook {

/// The open testers' menu, as commands in the features' folders reach it. The menu binds it.
class ICheatMenu : public virtual Object {
public:
    virtual void Close() = 0;
    virtual void Refresh() = 0;
    virtual bool IsOpen() const = 0;
};

/// What a command calls once it has run: Close to leave the menu, Refresh to read the names and locks anew. Both do
/// nothing while no menu is open.
namespace CheatMenu {

void Close();
void Refresh();
/// Whether a menu is open now.
bool IsOpen();

} // namespace CheatMenu
} // namespace TansyBrook
