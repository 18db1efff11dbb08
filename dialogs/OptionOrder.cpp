// SPDX-License-Identifier: MIT
#include "dialogs/OptionOrder.h"
