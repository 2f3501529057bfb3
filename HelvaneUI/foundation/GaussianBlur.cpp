#include "HelvaneUI/foundation/GaussianBlur.h"

#include <algorithm>
#include <cmath>

namespace gaussianblur {
namespace {

std::vector<float> gaussianWeights(double sigma) {
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<float> kernel(2 * reach + 1);
    double sum = 0;
    for (int i = -reach; i <= reach; ++i) {
        const double weight = std::exp(-(i * i) / (2 * sigma * sigma));
        kernel[i + reach] = static_cast<float>(weight);
        sum += weight;
    }
    for (float& weight : kernel) {
        weight = static_cast<float>(weight / sum);
    }
    return kernel;
}

// One pass of the separable blur over a coverage grid, along rows
// (`horizontal`) or columns; outside the grid is uncovered. Each pixel sums
// its taps in the kernel's order, so both passes give the same figures as a
// plain per-pixel loop; the loops run on raw rows and clip the kernel at the
// edges instead of testing every tap, which keeps a large glow cheap even in
// an unoptimised build.
std::vector<float> pass(const std::vector<float>& in, int width, int height, const std::vector<float>& kernel,
                        bool horizontal) {
    const int reach = static_cast<int>(kernel.size() / 2);
    const float* const weights = kernel.data() + reach;
    std::vector<float> out(in.size(), 0.f);
    if (horizontal) {
        for (int y = 0; y < height; ++y) {
            const float* const row = in.data() + static_cast<size_t>(y) * width;
            float* const target = out.data() + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                const int first = std::max(-reach, -x);
                const int last = std::min(reach, width - 1 - x);
                float sum = 0;
                for (int k = first; k <= last; ++k) {
                    sum += weights[k] * row[x + k];
                }
                target[x] = sum;
            }
        }
        return out;
    }
    // Columns are summed a whole row at a time, tap by tap in the kernel's
    // order, so the grid is read along its rows.
    for (int y = 0; y < height; ++y) {
        float* const target = out.data() + static_cast<size_t>(y) * width;
        const int first = std::max(-reach, -y);
        const int last = std::min(reach, height - 1 - y);
        for (int k = first; k <= last; ++k) {
            const float weight = weights[k];
            const float* const row = in.data() + static_cast<size_t>(y + k) * width;
            for (int x = 0; x < width; ++x) {
                target[x] += weight * row[x];
            }
        }
    }
    return out;
}

}  // namespace

std::vector<float> blurred(const std::vector<float>& grid, int width, int height, double sigma) {
    if (sigma <= 0) {
        return grid;
    }
    const std::vector<float> weights = gaussianWeights(sigma);
    return pass(pass(grid, width, height, weights, true), width, height, weights, false);
}

}  // namespace gaussianblur
