// SPDX-License-Identifier: MIT
#pragma once

// The chart as assistive technology sees it: one child per element cell, in
// atomic-number order, each named as the tooltip names it ("26 Fe IRON") and
// described by what its colour and place show ("metal, period 4, group 8").
// The framed cell is the focus child, and every move of the frame is reported
// as that child taking the focus, so a screen reader speaks each cell as the
// frame reaches it.
//
// Installs the interface factory for the chart control; safe to call again.
void installChartAccessibility();
