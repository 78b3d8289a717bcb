/*
 * Records a character's dance and singing pictures first and rasterises them afterwards, because
 * the common scale depends on the ink of the whole set. character_pngs gathers those recordings,
 * finds the scale and replays each through render, while the thumbnail goes through
 * draw_character_fitted with a scale of its own. character_jobs wraps this in one job per
 * character, and each job writes only files under that character's numbered folder.
 */
#include "character_art.h"

#include <algorithm>
#include <string>

#include "art_canvas.h"
#include "character_look.h"
#include "character_painter.h"
#include "character_pose.h"
#include "music_note.h"
#include "palette_png.h"
#include "recording.h"

namespace gen_art {

namespace fs = std::filesystem;

namespace {

// Characters are drawn a little larger than their design size to fill the
// pose pictures, unless a tall hat, ears or a jump would not fit.
constexpr double kPoseScale = 1.12;
constexpr double kMargin = 6;

// Offsets are in character units before the picture scale is applied, and a negative dy puts the
// note above the head point.
struct NotePlacement {
    double dx, dy, size, tilt;  // relative to the head point
    NoteKind kind;
};

// Three notes per arrow, arranged differently for each.
constexpr NotePlacement kNotes[4][3] = {
    {{-135, -5, 76, -15, NoteKind::Eighth}, {120, -20, 86, 12, NoteKind::Beamed}, {-55, -75, 58, 5, NoteKind::Quarter}},
    {{-155, 35, 90, -20, NoteKind::Beamed},
     {-100, -65, 62, -5, NoteKind::Eighth},
     {135, 25, 56, 15, NoteKind::Quarter}},
    {{155, 35, 90, 18, NoteKind::Beamed}, {100, -65, 62, 8, NoteKind::Eighth}, {-135, 25, 56, -12, NoteKind::Quarter}},
    {{-150, -25, 80, -25, NoteKind::Eighth}, {150, -25, 80, 25, NoteKind::Eighth}, {0, -95, 64, 0, NoteKind::Beamed}},
};

void draw_singing(cairo_t* cr, const CharacterLook& look, int arrow) {
    const Pose pose = singing_pose(arrow);
    paint_character(cr, look, pose);
    const HeadPoint head = head_point(look, pose);
    // Wide heads push the notes outwards so they do not cover ears.
    const double spread = std::max(1.0, head.half_w / 135);
    const Rgb colours[3] = {look.wear, look.wear2, hex(0xff5fa2)};
    for (int k = 0; k < 3; ++k) {
        // Arrows start at 1, so arrow 1 takes row 0; arrow 0 would give index -1, outside the
        // table. Only dx is spread: with a half width of 162 the factor is 1.2, so a note at 150
        // moves out to 180 while its height stays the same.
        const NotePlacement& n = kNotes[(arrow - 1) % 4][k];
        draw_music_note(cr, n.kind, head.x + n.dx * spread, head.y + n.dy, n.size, n.tilt, colours[k]);
    }
}

std::string render(const Recording& r, double scale) {
    Canvas canvas(kPoseSize, kPoseSize);
    r.paint(canvas.cr(), kPoseSize / 2.0, kGroundY, scale);
    return palette_png(canvas, kCharacterPalette);
}

}  // namespace

void draw_character_fitted(cairo_t* cr, int number, double x, double y, double size) {
    const CharacterLook look = look_for(number);
    const Recording r([&](cairo_t* rc) { paint_character(rc, look, dance_pose(0)); });
    const Box& ink = r.ink();
    const double margin = size * 0.04;
    // The tighter direction decides. At size 256 the margin is 10.24 on each side, leaving 235.52,
    // so ink about 471 units tall and no wider is drawn at about half scale.
    const double k = std::min((size - 2 * margin) / ink.w(), (size - 2 * margin) / ink.h());
    // Places the recording's origin so that the centre of the ink, not the feet, lands in the
    // middle of the square.
    r.paint(cr, x + size / 2 - ink.cx() * k, y + size / 2 - ink.cy() * k, k);
}

CharacterPngs character_pngs(int number) {
    const CharacterLook look = look_for(number);
    std::vector<Recording> poses, singing;
    for (int p = 0; p < kDancePoseCount; ++p) {
        // The painter captures p by reference, so this relies on Recording running it during
        // construction.
        poses.emplace_back([&](cairo_t* cr) { paint_character(cr, look, dance_pose(p)); });
    }
    for (int a = 1; a <= kSingingPoseCount; ++a) {
        singing.emplace_back([&](cairo_t* cr) { draw_singing(cr, look, a); });
    }
    // One scale for all pictures of the character, the largest at which
    // every one of them fits, with the feet centred on the ground line.
    Box all = poses.front().ink();
    // The singing recordings include their music notes, so a note far from the head can shrink the
    // dance poses too.
    for (const auto* set : {&poses, &singing}) {
        for (const Recording& r : *set) all = union_box(all, r.ink());
    }
    const double cx = kPoseSize / 2.0;
    double scale = kPoseScale;
    // Each edge can only lower the scale, and the sign tests avoid dividing by zero or by a side
    // the ink does not reach. Ink reaching 280 left of the origin gives 294 / 280 = 1.05, while
    // ink up to 500 above the ground still allows the full 1.12.
    if (all.x0 < 0) scale = std::min(scale, (cx - kMargin) / -all.x0);
    if (all.x1 > 0) scale = std::min(scale, (kPoseSize - kMargin - cx) / all.x1);
    if (all.y0 < 0) scale = std::min(scale, (kGroundY - kMargin) / -all.y0);
    if (all.y1 > 0) scale = std::min(scale, (kPoseSize - kMargin - kGroundY) / all.y1);

    CharacterPngs out;
    {
        Canvas thumb(kThumbnailSize, kThumbnailSize);
        draw_character_fitted(thumb.cr(), number, 0, 0, kThumbnailSize);
        out.thumbnail = palette_png(thumb, kCharacterPalette);
    }
    for (const Recording& r : poses) out.poses.push_back(render(r, scale));
    for (const Recording& r : singing) out.singing.push_back(render(r, scale));
    return out;
}

std::vector<Job> character_jobs(const fs::path& content_dir) {
    std::vector<Job> jobs;
    for (int c = 1; c <= kCharacterCount; ++c) {
        // Capturing by value copies the path and the number, so the job stays valid after this
        // function has returned.
        jobs.push_back({"character " + std::to_string(c), [=] {
                            const fs::path dir = content_dir / "1_Karakterler" / std::to_string(c);
                            const CharacterPngs pngs = character_pngs(c);
                            write_output(dir / "1.png", pngs.thumbnail);
                            for (size_t p = 0; p < pngs.poses.size(); ++p) {
                                write_output(dir / "2" / (std::to_string(p) + ".png"), pngs.poses[p]);
                            }
                            for (size_t a = 0; a < pngs.singing.size(); ++a) {
                                write_output(dir / ("2_" + std::to_string(a + 1) + ".png"), pngs.singing[a]);
                            }
                        }});
    }
    return jobs;
}

}  // namespace gen_art
