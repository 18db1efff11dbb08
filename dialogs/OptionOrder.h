// SPDX-License-Identifier: MIT
#pragma once
// Filled in with the options dialog's order moves.
