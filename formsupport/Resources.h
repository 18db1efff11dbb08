// SPDX-License-Identifier: MIT
#pragma once

// Registers the compiled-in images; they live in a static library, so the
// linker would otherwise drop their registration. Safe to call repeatedly.
void ensureResources();
