/*
 * Lists the values of the mascot enums for the type descriptions; a value added in the header
 * needs its name here.
 */
#include "model/heroes/mascot_interface.h"

#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE_ENUM(MascotType, YoungTansy, Tansy, Cat);
DESCRIBE_ENUM(MascotAnimationType, Clapping, Basic, Joy, Talking);
DESCRIBE_ENUM(MascotAlignment, Left, Center, LeftQuarter, LeftUp, Right, RightQuarter, LeftDown, RightDown, LeftHigh,
              RightMiddle, LeftUnder);

} // namespace TansyBrook
