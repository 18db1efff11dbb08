// SPDX-License-Identifier: MIT
#pragma once
// Filled in with the electron structure views.
