#pragma once

namespace ormo::numeric {

enum class HalfRule { AwayFromZero, ToEven };

// Rounds x at `decimals` places on its 15-significant-digit decimal form (the value the user
// sees), not on the binary double: 1.005 is a half here. The result is read back from decimal
// text, so it is the double nearest to the rounded value. Zero comes back as +0.
double roundDecimal(double x, int decimals, HalfRule rule);

} // namespace ormo::numeric
