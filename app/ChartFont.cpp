// SPDX-License-Identifier: MIT
#include "app/ChartFont.h"
