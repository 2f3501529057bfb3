#pragma once

#include <vector>

namespace gaussianblur {

// A grid of `width` × `height` values, row by row, blurred with a Gaussian
// of standard deviation `sigma` (in cells); outside the grid counts as 0, so
// values fade out towards its edges.
std::vector<float> blurred(const std::vector<float>& grid, int width, int height, double sigma);

}  // namespace gaussianblur
