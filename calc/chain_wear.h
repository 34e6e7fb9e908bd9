// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Rolvia developers

#pragma once

#include "calc/design_limits.h"

namespace rolvia {

// How far a chain may stretch with wear before it is replaced, in percent
// of its length: the smaller of limits.most_stretch (3 %) and
// limits.stretch_teeth / M (200 / M %), M the larger sprocket's teeth, since
// a stretched chain rides up the teeth of a large sprocket first:
//   StretchLimit(67) == 2.985 %   StretchLimit(120) == 1.667 %   StretchLimit(40) == 3 %
// (For fixed centres or smooth running, about limits.smooth_stretch, 1.5 %.)
double StretchLimit(double larger_teeth, const DesignLimits& limits = kDesignLimits);

}  // namespace rolvia
