// Kirkham's geometry factor G for drains under ponded water.
#pragma once

namespace wexmoor {

// G for the distance d from the drains to the impermeable layer, the depth h of
// that layer, the effective radius r and the spacing L, all in ft: the tangent
// part plus always exactly 20 hyperbolic-cosine terms. Throws CalculationFault
// on a division by zero (h = 0), a logarithm of a value not positive (drains
// within half a radius of the layer or below it) or an overflowing exponential.
double KirkamG(float d, float h, float r, float L);

// The hyperbolic cosine, with arguments above 200 taken as 200. Negative
// arguments are not limited: below about -709 the exponential overflows.
double CosH(double x);

}  // namespace wexmoor
