// gen_art: draws the packaged picture content (characters, app art), writes
// the characters' dances and copies the label font into the content folder.
//
//   gen_art --out CONTENT_DIR [--font FONT.ttf] [--jobs N] [--only KIND]...
//   gen_art --contact-sheet OUT.png [--font FONT.ttf]
//
// KIND is one of characters, dances, app, font. Files whose bytes did not
// change are left alone, so a rebuild does not touch their timestamps.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app_art.h"
#include "art_text.h"
#include "character_art.h"
#include "contact_sheet.h"
#include "dance.h"
#include "font_copy.h"
#include "job_runner.h"

namespace fs = std::filesystem;
using namespace gen_art;

namespace {

struct Options {
    fs::path out;
    fs::path font;
    fs::path contact_sheet;
    int jobs = 0;
    std::set<std::string> only;
};

int usage() {
    std::fprintf(
        stderr,
        "usage: gen_art --out CONTENT_DIR [--font FONT.ttf] [--jobs N] [--only characters|dances|app|font]...\n"
        "       gen_art --contact-sheet OUT.png [--font FONT.ttf]\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--out" && has_value) o.out = argv[++i];
        else if (a == "--font" && has_value) o.font = argv[++i];
        else if (a == "--contact-sheet" && has_value) o.contact_sheet = argv[++i];
        else if (a == "--jobs" && has_value) o.jobs = std::atoi(argv[++i]);
        else if (a == "--only" && has_value) o.only.insert(argv[++i]);
        else return false;
    }
    for (const auto& kind : o.only) {
        if (kind != "characters" && kind != "dances" && kind != "app" && kind != "font") return false;
    }
    return !o.out.empty() || !o.contact_sheet.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    if (!o.font.empty() && !load_text_font(o.font)) {
        std::fprintf(stderr, "gen_art: cannot load font %s\n", o.font.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<Job> jobs;
    if (!o.contact_sheet.empty()) {
        jobs.push_back({"contact sheet", [&] { write_output(o.contact_sheet, contact_sheet_png()); }});
    }
    if (!o.out.empty()) {
        auto wanted = [&](const char* kind) { return o.only.empty() || o.only.count(kind) > 0; };
        if (wanted("characters")) {
            auto c = character_jobs(o.out);
            jobs.insert(jobs.end(), c.begin(), c.end());
        }
        if (wanted("app")) {
            auto a = app_art_jobs(o.out);
            jobs.insert(jobs.end(), a.begin(), a.end());
        }
        if (wanted("dances")) {
            auto d = dance_jobs(o.out);
            jobs.insert(jobs.end(), d.begin(), d.end());
        }
        if (wanted("font") && !o.font.empty()) {
            jobs.push_back({"font", [&] { copy_font(o.font, o.out); }});
        }
    }
    const JobReport report = run_jobs(jobs, o.jobs);
    for (const auto& e : report.errors) std::fprintf(stderr, "gen_art: %s\n", e.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("gen_art: %d jobs in %.1f s, %zu failed\n", report.jobs, seconds, report.errors.size());
    return report.errors.empty() ? 0 : 1;
}
