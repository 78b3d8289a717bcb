#include "coloring/level_import/color_quantizer.h"

#include <algorithm>
#include <limits>

#include "coloring/level_import/color_science.h"

namespace level_import {
namespace {

constexpr int kBits = 6;
constexpr int kBins = 1 << (3 * kBits);
constexpr int kMaxIterations = 24;
// Colours closer than this (CIEDE2000) count as one.
constexpr double kIndistinct = 1.5;

// Keeps the top 6 bits of each channel, the first channel highest: (255, 128, 3) becomes 63, 32, 0
// and so bin 63 * 4096 + 32 * 64 + 0 = 260096. Values 252 to 255 share one step.
int binOf(const std::uint8_t* p) {
    constexpr int s = 8 - kBits;
    return ((p[0] >> s) << (2 * kBits)) | ((p[1] >> s) << kBits) | (p[2] >> s);
}

// Left squared because it is only compared and weighted; it is not on the scale of kIndistinct.
double distance2(const Lab& a, const Lab& b) {
    double dl = a.L - b.L, da = a.a - b.a, db = a.b - b.b;
    return dl * dl + da * da + db * db;
}

struct Sample {
    Lab lab;
    double weight;
    std::array<std::int64_t, 3> rgbSum;
    std::int64_t count;
};

// The picture's distinct colours (by bin), each with its pixel count and mean
// colour, and the bin of every pixel.
struct ColourSamples {
    std::vector<std::int32_t> sampleOfBin = std::vector<std::int32_t>(kBins, -1);
    std::vector<Sample> samples;
    std::vector<std::int32_t> pixelBin;
};

ColourSamples sampleColours(const platform::Image& image) {
    const std::size_t n = static_cast<std::size_t>(image.width) * image.height;
    ColourSamples out;
    out.pixelBin.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = &image.rgba[i * 4];
        int bin = binOf(p);
        out.pixelBin[i] = bin;
        if (out.sampleOfBin[bin] < 0) {
            out.sampleOfBin[bin] = static_cast<std::int32_t>(out.samples.size());
            out.samples.push_back({{}, 0, {0, 0, 0}, 0});
        }
        Sample& s = out.samples[out.sampleOfBin[bin]];
        for (int c = 0; c < 3; ++c) s.rgbSum[c] += p[c];
        ++s.count;
    }
    for (Sample& s : out.samples) {
        auto mean = [&](int c) { return static_cast<std::uint8_t>((s.rgbSum[c] + s.count / 2) / s.count); };
        s.lab = srgbToLab(mean(0), mean(1), mean(2));
        s.weight = static_cast<double>(s.count);
    }
    return out;
}

// The most frequent colour, then repeatedly the one that adds most error.
std::vector<Lab> initialCentres(const std::vector<Sample>& samples, int k) {
    std::vector<Lab> centres;
    std::vector<double> nearest(samples.size(), std::numeric_limits<double>::max());
    std::size_t first = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i].weight > samples[first].weight) first = i;
    centres.push_back(samples[first].lab);
    while (static_cast<int>(centres.size()) < k) {
        std::size_t best = 0;
        double bestScore = -1;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            nearest[i] = std::min(nearest[i], distance2(samples[i].lab, centres.back()));
            double score = nearest[i] * samples[i].weight;
            if (score > bestScore) {
                bestScore = score;
                best = i;
            }
        }
        centres.push_back(samples[best].lab);
    }
    return centres;
}

// k-means from those centres: the cluster of every sample once no sample
// changes cluster (or after kMaxIterations).
std::vector<std::int32_t> clusterSamples(const std::vector<Sample>& samples, std::vector<Lab>& centres) {
    const int k = static_cast<int>(centres.size());
    std::vector<std::int32_t> cluster(samples.size(), -1);
    for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
        bool changed = false;
        std::vector<std::array<double, 4>> acc(static_cast<std::size_t>(k), {0, 0, 0, 0});
        for (std::size_t i = 0; i < samples.size(); ++i) {
            std::int32_t best = 0;
            double bestDistance = distance2(samples[i].lab, centres[0]);
            for (int c = 1; c < k; ++c) {
                double d = distance2(samples[i].lab, centres[c]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
            changed |= cluster[i] != best;
            cluster[i] = best;
            auto& a = acc[best];
            a[0] += samples[i].lab.L * samples[i].weight;
            a[1] += samples[i].lab.a * samples[i].weight;
            a[2] += samples[i].lab.b * samples[i].weight;
            a[3] += samples[i].weight;
        }
        if (!changed) break;
        for (int c = 0; c < k; ++c)
            if (acc[c][3] > 0) centres[c] = {acc[c][0] / acc[c][3], acc[c][1] / acc[c][3], acc[c][2] / acc[c][3]};
    }
    return cluster;
}

// A colour at least this far (CIEDE2000) from its cluster's centre has no
// palette colour of its own; samples within kGroupRadius of such a colour
// count as one area of it.
constexpr double kDistinctColour = 20;
constexpr double kGroupRadius = 10;
// How many areas may claim a colour, and how many candidates are looked at
// for each claim.
constexpr int kMaxCandidates = 8;

// Pixels of the group whose four neighbours are in it too: a solid area has
// many, the blend along an edge between two colours has none.
int innerPixels(const ColourSamples& colours, int width, int height, const std::vector<char>& inGroup) {
    auto in = [&](int x, int y) {
        return inGroup[colours.sampleOfBin[colours.pixelBin[static_cast<std::size_t>(y) * width + x]]] != 0;
    };
    int count = 0;
    for (int y = 1; y + 1 < height; ++y)
        for (int x = 1; x + 1 < width; ++x)
            count += in(x, y) && in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1);
    return count;
}

// k-means weighs colours by how many pixels show them, so a small area of a
// colour unlike any other (a green iris in brown fur) ends up in the cluster
// of some large area. Such an area, when it has at least `minArea` inner
// pixels, takes a colour of its own: the two clusters that cost least to join
// (Ward's criterion, and no further apart than a distinct colour) become one,
// and the freed cluster starts at the area's colour. The clustering then runs
// again from those centres, so the colour count stays what was asked for.
void reserveDistinctColours(const ColourSamples& colours, int width, int height, int minArea, std::vector<Lab>& centres,
                            std::vector<std::int32_t>& cluster) {
    const std::vector<Sample>& samples = colours.samples;
    const int k = static_cast<int>(centres.size());
    std::vector<char> reserved(static_cast<std::size_t>(k), 0);
    std::vector<char> inGroup(samples.size(), 0);
    for (int claim = 0; claim < std::max(1, k / 4); ++claim) {
        std::vector<std::size_t> outliers;
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (ciede2000(samples[i].lab, centres[cluster[i]]) > kDistinctColour) outliers.push_back(i);
        std::stable_sort(outliers.begin(), outliers.end(),
                         [&](std::size_t a, std::size_t b) { return samples[a].weight > samples[b].weight; });
        std::vector<char> tried(samples.size(), 0);
        bool found = false;
        Lab area;
        int candidates = 0;
        for (std::size_t seed : outliers) {
            if (tried[seed]) continue;
            if (++candidates > kMaxCandidates) break;
            std::fill(inGroup.begin(), inGroup.end(), 0);
            double l = 0, a = 0, b = 0, w = 0;
            for (std::size_t i : outliers)
                if (!tried[i] && ciede2000(samples[i].lab, samples[seed].lab) < kGroupRadius) {
                    inGroup[i] = tried[i] = 1;
                    l += samples[i].lab.L * samples[i].weight;
                    a += samples[i].lab.a * samples[i].weight;
                    b += samples[i].lab.b * samples[i].weight;
                    w += samples[i].weight;
                }
            if (innerPixels(colours, width, height, inGroup) >= minArea) {
                area = {l / w, a / w, b / w};
                found = true;
                break;
            }
        }
        if (!found) return;
        std::vector<double> weight(static_cast<std::size_t>(k), 0);
        for (std::size_t i = 0; i < samples.size(); ++i) weight[cluster[i]] += samples[i].weight;
        int joinA = -1, joinB = -1;
        double bestCost = std::numeric_limits<double>::max();
        for (int p = 0; p < k; ++p)
            for (int q = p + 1; q < k; ++q) {
                if (reserved[p] || reserved[q] || ciede2000(centres[p], centres[q]) > kDistinctColour) continue;
                double w = weight[p] + weight[q];
                double cost = w > 0 ? weight[p] * weight[q] / w * distance2(centres[p], centres[q]) : 0;
                if (cost < bestCost) {
                    bestCost = cost;
                    joinA = p;
                    joinB = q;
                }
            }
        if (joinA < 0) return;
        double w = weight[joinA] + weight[joinB];
        if (w > 0) {
            const Lab &x = centres[joinA], &y = centres[joinB];
            centres[joinA] = {(x.L * weight[joinA] + y.L * weight[joinB]) / w,
                              (x.a * weight[joinA] + y.a * weight[joinB]) / w,
                              (x.b * weight[joinA] + y.b * weight[joinB]) / w};
        }
        centres[joinB] = area;
        reserved[joinB] = 1;
        cluster = clusterSamples(samples, centres);
    }
}

// The palette colour of a cluster is the mean of its pixels. Clusters left
// empty are dropped, and a cluster whose colour cannot be told from a larger
// one's joins it (a picture with fewer colours than asked would otherwise
// keep faint shading steps as colours of their own). Returns the palette
// position of every cluster.
std::vector<std::int32_t> buildPalette(const std::vector<Sample>& samples, const std::vector<std::int32_t>& cluster,
                                       int k, std::vector<std::array<std::uint8_t, 3>>& palette) {
    std::vector<std::array<std::int64_t, 4>> rgb(static_cast<std::size_t>(k), {0, 0, 0, 0});
    for (std::size_t i = 0; i < samples.size(); ++i) {
        auto& r = rgb[cluster[i]];
        for (int c = 0; c < 3; ++c) r[c] += samples[i].rgbSum[c];
        r[3] += samples[i].count;
    }
    std::vector<int> byCount;
    for (int c = 0; c < k; ++c)
        if (rgb[c][3] > 0) byCount.push_back(c);
    std::stable_sort(byCount.begin(), byCount.end(), [&](int a, int b) { return rgb[a][3] > rgb[b][3]; });
    std::vector<std::int32_t> position(static_cast<std::size_t>(k), -1);
    std::vector<Lab> kept;
    palette.clear();
    auto mean = [&](int c) {
        std::array<std::uint8_t, 3> colour;
        for (int ch = 0; ch < 3; ++ch) colour[ch] = static_cast<std::uint8_t>((rgb[c][ch] + rgb[c][3] / 2) / rgb[c][3]);
        return colour;
    };
    for (int c : byCount) {
        std::array<std::uint8_t, 3> colour = mean(c);
        Lab lab = srgbToLab(colour[0], colour[1], colour[2]);
        for (std::size_t p = 0; p < kept.size() && position[c] < 0; ++p)
            if (ciede2000(lab, kept[p]) < kIndistinct) position[c] = static_cast<std::int32_t>(p);
        if (position[c] >= 0) continue;
        position[c] = static_cast<std::int32_t>(palette.size());
        palette.push_back(colour);
        kept.push_back(lab);
    }
    return position;
}

}  // namespace

bool quantizeColors(const platform::Image& image, int colors, QuantizedImage& out, std::string& error,
                    int distinctArea) {
    if (image.empty() || colors < kMinColors || colors > kMaxColors) {
        error = "cannot reduce colours: empty picture or colour count outside " + std::to_string(kMinColors) + ".." +
                std::to_string(kMaxColors);
        return false;
    }
    const ColourSamples colours = sampleColours(image);
    const int k = std::min<int>(colors, static_cast<int>(colours.samples.size()));
    std::vector<Lab> centres = initialCentres(colours.samples, k);
    std::vector<std::int32_t> cluster = clusterSamples(colours.samples, centres);
    if (distinctArea > 0) reserveDistinctColours(colours, image.width, image.height, distinctArea, centres, cluster);
    const std::vector<std::int32_t> position = buildPalette(colours.samples, cluster, k, out.palette);
    out.width = image.width;
    out.height = image.height;
    out.index.resize(colours.pixelBin.size());
    for (std::size_t i = 0; i < colours.pixelBin.size(); ++i)
        out.index[i] = static_cast<std::uint8_t>(position[cluster[colours.sampleOfBin[colours.pixelBin[i]]]]);
    return true;
}

}  // namespace level_import
