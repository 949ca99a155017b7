// Kirkham's geometry factor G for drains under ponded water.
#pragma once

namespace wexmoor {

// G for the distance d from the drains to the impermeable layer, the depth h of
// that layer, the effective radius r and the spacing L, all in ft. Throws
// CalculationFault on a division by zero, a logarithm of a value not positive
// or an overflowing exponential.
double KirkamG(float d, float h, float r, float L);

// The hyperbolic cosine, with arguments above 200 taken as 200.
double CosH(double x);

}  // namespace wexmoor
