// SPDX-License-Identifier: MIT
#include "dialogs/ElectronViews.h"
