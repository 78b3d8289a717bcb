/*
 * Turns a groove into a list of timed hits. The groove's text lines are first varied at random,
 * then addLine reads them step by step for each bar, and addFill may take over the last beat of
 * the loop. Hits are grouped by bar and by instrument line, not sorted by beat. The variations are
 * made once before the bars are written, so both bars share them.
 */
#include "drum_patterns.h"

#include <string>

#include "timing.h"

namespace gen_audio {
namespace {

// One bar per line, 16 steps: 'x' hit, 'o' soft hit, '.' nothing.
struct GrooveLines {
    std::string kick, back, hats, perc;
    Drum backDrum, hatDrum, percDrum;
};

// Each line needs 16 characters, because addLine and the edits in makeDrumPattern index the steps
// without checking the length.
GrooveLines linesFor(Groove g) {
    switch (g) {
        case Groove::Pop:
            return {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "................",
                    Drum::Snare,        Drum::ClosedHat,    Drum::Shaker};
        case Groove::Disco:
            return {"x...x...x...x...", "....x.......x...", "..x...x...x...x.", "xoxoxoxoxoxoxoxo",
                    Drum::Clap,         Drum::OpenHat,      Drum::ClosedHat};
        case Groove::HipHop:
            return {"x......x..x.....", "....x.......x...", "x.x.x.x.x.x.x.xo", "................",
                    Drum::Snare,        Drum::ClosedHat,    Drum::Snap};
        case Groove::Dembow:
            return {"x...x...x...x...", "...x..x....x..x.", "x.o.x.o.x.o.x.o.", "................",
                    Drum::Rim,          Drum::ClosedHat,    Drum::Shaker};
        case Groove::March:
            return {"x.......x.......", "....x.x.....x.xo", "................", "x...x...x...x...",
                    Drum::Snare,        Drum::ClosedHat,    Drum::Tambourine};
        case Groove::ShakerGroove:
            return {"x.....x...x.....", "....x.......x...", "xooxxooxxooxxoox", "................",
                    Drum::Rim,          Drum::Shaker,       Drum::Woodblock};
        case Groove::Toy:
            return {"x.......x.......", "....x.......x...", "..x...x...x...x.", "x...........x...",
                    Drum::Snap,         Drum::Woodblock,    Drum::Cowbell};
        case Groove::Rock:
            return {"x.x.....x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "................",
                    Drum::Snare,        Drum::ClosedHat,    Drum::Tambourine};
        case Groove::Bounce:
        default:
            return {"x...x...x...x...", "....x.......x...", "................", "x.x.x.x.x.x.x.x.",
                    Drum::Clap,         Drum::ClosedHat,    Drum::Tambourine};
    }
}

// Handles steps from `fromStep` up to but not including `toStep`. Velocity is level times accent,
// halved for 'o': a soft hit on step 6 with level 0.8 lands 1.5 beats into the bar at 0.8 * 0.8 *
// 0.5 = 0.32.
void addLine(std::vector<Hit>& hits, const std::string& line, int bar, Drum drum, double level, int fromStep = 0,
             int toStep = 16) {
    for (int s = fromStep; s < toStep; ++s) {
        char c = line[static_cast<size_t>(s)];
        if (c == '.') continue;
        // Steps on the beat are loudest, the eighths between them softer and the remaining
        // sixteenths softest.
        double accent = (s % 4 == 0) ? 1.0 : (s % 2 == 0 ? 0.8 : 0.6);
        hits.push_back({bar * kBeatsPerBar + s / 4.0, drum, level * accent * (c == 'o' ? 0.5 : 1.0)});
    }
}

// Fills the beat that makeDrumPattern clears of kick and back hits. The roll climbs through 0.5,
// 0.65, 0.8 and 0.95.
void addFill(Rng& rng, std::vector<Hit>& hits, Drum back) {
    double start = kLoopBeats - 1;  // the last beat
    switch (rng.range(0, 2)) {
        case 0:  // snare (or clap) roll getting louder
            for (int s = 0; s < 4; ++s)
                hits.push_back({start + s / 4.0, back == Drum::Clap ? Drum::Clap : Drum::Snare, 0.5 + 0.15 * s});
            break;
        case 1:  // tom run down
            hits.push_back({start, Drum::TomHigh, 0.85});
            hits.push_back({start + 0.25, Drum::TomHigh, 0.75});
            hits.push_back({start + 0.5, Drum::TomLow, 0.85});
            hits.push_back({start + 0.75, Drum::TomLow, 0.8});
            break;
        default:  // kick and snare call
            hits.push_back({start, Drum::Snare, 0.9});
            hits.push_back({start + 0.5, Drum::Kick, 0.8});
            hits.push_back({start + 0.75, Drum::Snare, 0.7});
            break;
    }
}

}  // namespace

std::vector<Hit> makeDrumPattern(Rng& rng, Groove groove, bool fill, bool light) {
    GrooveLines g = linesFor(groove);
    // Small per-character changes: an extra kick, ghost notes, a busier hat.
    if (rng.chance(0.4)) g.kick[14] = 'x';
    // The '.' test keeps a full hit from being turned into a soft one, as in ShakerGroove, whose
    // kick already plays step 6.
    if (rng.chance(0.3) && g.kick[6] == '.') g.kick[6] = 'o';
    if (rng.chance(0.35) && g.back[7] == '.') g.back[7] = 'o';
    // Grooves without hats, such as March, stay without them instead of gaining a lone hit at the
    // bar's end.
    if (rng.chance(0.3) && g.hats.find('x') != std::string::npos) g.hats[15] = 'o';
    // This must be settled before the next line, which fills an empty percussion line and would
    // make the search succeed every time.
    bool withPerc = g.perc.find('x') != std::string::npos || rng.chance(0.4);
    if (g.perc.find('x') == std::string::npos) g.perc = rng.chance(0.5) ? "..x...x...x...x." : "x.o.x.o.x.o.x.o.";

    std::vector<Hit> hits;
    for (int bar = 0; bar < kLoopBars; ++bar) {
        bool fillBar = fill && !light && bar == kLoopBars - 1;
        // Step 12 starts the bar's last beat. Kick and back stop there to make way for the fill,
        // while hats and percussion run on through it.
        int end = fillBar ? 12 : 16;
        addLine(hits, g.kick, bar, Drum::Kick, 1.0, 0, end);
        if (!light) addLine(hits, g.back, bar, g.backDrum, 0.85, 0, end);
        addLine(hits, g.hats, bar, g.hatDrum, 0.8);
        if (withPerc) addLine(hits, g.perc, bar, g.percDrum, 0.6);
        if (fillBar) addFill(rng, hits, g.backDrum);
    }
    return hits;
}

}  // namespace gen_audio
