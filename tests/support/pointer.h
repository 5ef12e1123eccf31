#pragma once

#include "drive/pointer.h"
