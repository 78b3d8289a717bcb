/*
 * Three neighbourhood filters: a 3 x 3 median, a smoothing that pulls each value towards its
 * window's mean where the variance is low, and a 3 x 3 majority vote over one-byte values. The
 * first two treat channels 0 to 2 of four-byte pixels separately and hand parallelFor blocks of
 * rows or columns that share no output pixel; the vote is a plain loop. Median and vote read
 * unchanged input while writing elsewhere, whereas the smoothing overwrites its own picture and
 * depends on row sums gathered beforehand.
 */
#include "coloring/level_import/image_filters.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "coloring/level_import/image_input.h"
#include "coloring/level_import/parallel_for.h"

namespace level_import {
namespace {

inline void sort2(std::uint8_t& a, std::uint8_t& b) {
    if (a > b) std::swap(a, b);
}

// Median of nine by a fixed exchange network.
inline std::uint8_t median9(std::uint8_t* p) {
    // The first nine exchanges sort the triples 0-2, 3-5 and 6-8, each ascending.
    sort2(p[1], p[2]);
    sort2(p[4], p[5]);
    sort2(p[7], p[8]);
    sort2(p[0], p[1]);
    sort2(p[3], p[4]);
    sort2(p[6], p[7]);
    sort2(p[1], p[2]);
    sort2(p[4], p[5]);
    sort2(p[7], p[8]);
    // Of the sorted triples, the largest minimum ends up in p[6], the median of the middles in
    // p[4] and the smallest maximum in p[2]. The median of all nine is the median of these three,
    // which the last three exchanges bring to p[4], so their order matters.
    sort2(p[0], p[3]);
    sort2(p[5], p[8]);
    sort2(p[4], p[7]);
    sort2(p[3], p[6]);
    sort2(p[1], p[4]);
    sort2(p[2], p[5]);
    sort2(p[4], p[7]);
    sort2(p[4], p[2]);
    sort2(p[6], p[4]);
    sort2(p[4], p[2]);
    return p[4];
}

}  // namespace

platform::Image medianFilter3(const platform::Image& image, int threads) {
    platform::Image out = opaqueImage(image.width, image.height);
    const int w = image.width, h = image.height;
    constexpr int kRowsPerItem = 32;
    // The item count rounds up: 70 rows make three items, the last covering rows 64 to 69.
    parallelFor(static_cast<std::size_t>((h + kRowsPerItem - 1) / kRowsPerItem), threads, [&](int, std::size_t item) {
        const int yEnd = std::min(h, static_cast<int>(item + 1) * kRowsPerItem);
        for (int y = static_cast<int>(item) * kRowsPerItem; y < yEnd; ++y) {
            // Clamped rows and columns repeat the border, so v always gets nine values; at a
            // picture corner the corner pixel counts four times.
            const std::uint8_t* rows[3] = {image.pixel(0, std::max(0, y - 1)), image.pixel(0, y),
                                           image.pixel(0, std::min(h - 1, y + 1))};
            std::uint8_t* o = pixelAt(out, 0, y);
            for (int x = 0; x < w; ++x) {
                const int cols[3] = {4 * std::max(0, x - 1), 4 * x, 4 * std::min(w - 1, x + 1)};
                for (int c = 0; c < 3; ++c) {
                    std::uint8_t v[9];
                    int k = 0;
                    for (const std::uint8_t* row : rows)
                        for (int col : cols) v[k++] = row[col + c];
                    o[4 * x + c] = median9(v);
                }
            }
        }
    });
    return out;
}

// The result is mean + keep * (value - mean). A noiseVariance above 0 keeps the divisor of keep
// positive in a flat window, where the variance is 0.
void adaptiveSmoothInPlace(platform::Image& image, int radius, double noiseVariance, int threads) {
    const int w = image.width, h = image.height, r = radius;
    const std::size_t n = static_cast<std::size_t>(w) * h;
    // Per channel, window sums along each row of the values and of their
    // squares (at most (2r+1) x 255 and (2r+1) x 255^2), then a downward sweep
    // per strip of columns adds the rows up to whole windows and writes the
    // result over the channel: the row sums already hold what it needs of the
    // channel's old values, but the pixel's own value, read just before it is
    // written.
    std::vector<std::uint32_t> rowSum(n), rowSquares(n);
    for (int c = 0; c < 3; ++c) {
        parallelFor(static_cast<std::size_t>(h), threads, [&](int, std::size_t yi) {
            const std::uint8_t* src = &image.rgba[yi * w * 4 + c];
            std::uint32_t* sum = &rowSum[yi * w];
            std::uint32_t* squares = &rowSquares[yi * w];
            std::uint32_t s = 0, sq = 0;
            int lo = 0, hi = -1;  // window [lo, hi] summed so far
            for (int x = 0; x < w; ++x) {
                // The window is clipped at the row's ends: with w = 10 and r = 2 it holds columns
                // 0 to 2 at x = 0 and 7 to 9 at x = 9.
                while (hi < std::min(w - 1, x + r)) {
                    const std::uint32_t v = src[4 * ++hi];
                    s += v;
                    sq += v * v;
                }
                while (lo < x - r) {
                    const std::uint32_t v = src[4 * lo++];
                    s -= v;
                    sq -= v * v;
                }
                sum[x] = s;
                squares[x] = sq;
            }
        });
        constexpr int kStrip = 64;
        parallelFor(static_cast<std::size_t>((w + kStrip - 1) / kStrip), threads, [&](int, std::size_t strip) {
            const int x0 = static_cast<int>(strip) * kStrip, x1 = std::min(w, x0 + kStrip);
            std::vector<std::uint64_t> sum(static_cast<std::size_t>(x1 - x0), 0), squares(sum.size(), 0);
            int lo = 0, hi = -1;
            for (int y = 0; y < h; ++y) {
                while (hi < std::min(h - 1, y + r)) {
                    const std::size_t row = static_cast<std::size_t>(++hi) * w;
                    for (int x = x0; x < x1; ++x)
                        sum[x - x0] += rowSum[row + x], squares[x - x0] += rowSquares[row + x];
                }
                while (lo < y - r) {
                    const std::size_t row = static_cast<std::size_t>(lo++) * w;
                    for (int x = x0; x < x1; ++x)
                        sum[x - x0] -= rowSum[row + x], squares[x - x0] -= rowSquares[row + x];
                }
                const double rows = hi - lo + 1;
                std::uint8_t* dst = &image.rgba[static_cast<std::size_t>(y) * w * 4 + c];
                for (int x = x0; x < x1; ++x) {
                    // Dividing by the clipped window's real size keeps borders from darkening: a
                    // corner with r = 2 averages 3 x 3 values.
                    const double count = rows * (std::min(w - 1, x + r) - std::max(0, x - r) + 1);
                    const float mean = static_cast<float>(sum[x - x0] / count);
                    const float meanSquare = static_cast<float>(squares[x - x0] / count);
                    // Float rounding can bring the difference slightly below zero in flat areas.
                    const float variance = std::max(0.f, meanSquare - mean * mean);
                    // With variance 300 and noiseVariance 100 keep is 0.75, so a value of 140 over
                    // a mean of 100 becomes 130.
                    const float keep = variance / (variance + static_cast<float>(noiseVariance));
                    const float value = dst[4 * x];
                    dst[4 * x] = static_cast<std::uint8_t>(
                        std::clamp(std::lround(mean + keep * (value - mean)), 0L, 255L));
                }
            }
        });
    }
}

platform::Image adaptiveSmooth(const platform::Image& image, int radius, double noiseVariance, int threads) {
    platform::Image out = image;
    adaptiveSmoothInPlace(out, radius, noiseVariance, threads);
    return out;
}

void majorityFilter(int width, int height, std::vector<std::uint8_t>& values) {
    // Votes read this copy, so a pixel already changed doesn't sway its neighbours. The outermost
    // rows and columns keep their values.
    std::vector<std::uint8_t> src = values;
    auto at = [&](int x, int y) { return src[static_cast<std::size_t>(y) * width + x]; };
    for (int y = 1; y + 1 < height; ++y) {
        for (int x = 1; x + 1 < width; ++x) {
            std::uint8_t c = at(x, y);
            // Here c already holds five of the nine votes, so no other value can win.
            if (at(x - 1, y) == c && at(x + 1, y) == c && at(x, y - 1) == c && at(x, y + 1) == c) continue;
            std::uint8_t v[9];
            int k = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) v[k++] = at(x + dx, y + dy);
            for (int i = 0; i < 9; ++i) {
                if (v[i] == c) continue;
                int count = 0;
                for (int j = 0; j < 9; ++j) count += v[j] == v[i];
                // At most one value can reach five of nine, so the search order doesn't affect the
                // result; without such a value the pixel stays.
                if (count >= 5) {
                    values[static_cast<std::size_t>(y) * width + x] = v[i];
                    break;
                }
            }
        }
    }
}

}  // namespace level_import
