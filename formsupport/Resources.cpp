// SPDX-License-Identifier: MIT
#include "formsupport/Resources.h"

#include <QtGlobal>

// Runs the resource registration once, on the first call, through a function-local static.
static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

void ensureResources()
{
    static const bool registered = (registerResources(), true);
    Q_UNUSED(registered);
}
