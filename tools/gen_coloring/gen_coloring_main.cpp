// gen_coloring: renders the coloring book's picture sources into the working
// pictures the level importer reads, and writes the catalog the app reads.
//
//   gen_coloring --catalog resources/coloring/catalog.json --out SOURCES_DIR
//                [--manifest FILE] [--app-catalog FILE] [--jobs N]
//   gen_coloring --catalog FILE --sheet OUT.png --sources SOURCES_DIR [--category ID]
//   gen_coloring --catalog FILE --sheet OUT.png --renders RENDERS_DIR [--category ID]
//
// Every level gets SOURCES_DIR/<category>/<name>_lines.png (outlines, black on
// white) and <name>_colors.png (fills, the colour reference). With --manifest,
// pictures whose inputs are unchanged since the run that wrote it are not
// rendered again, files that are no longer produced are removed, and the
// manifest is rewritten (the build uses it as its stamp). Files whose bytes
// did not change are left alone. The sheet shows every picture with its
// name: the sources with their outlines, or (--renders) the pictures in
// RENDERS_DIR/<category>/<name>.png, such as renders of the imported levels.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog_file.h"
#include "gen_art/job_runner.h"
#include "generated_art.h"
#include "platform/support/atomic_file.h"
#include "render_manifest.h"
#include "source_sheet.h"
#include "svg_picture.h"

namespace fs = std::filesystem;
using namespace gen_coloring;

namespace {

struct Options {
    fs::path catalog, out, manifest, appCatalog, sheet, sources, renders;
    std::string category;
    int jobs = 0;
};

int usage() {
    std::fprintf(
        stderr,
        "usage: gen_coloring --catalog FILE --out DIR [--manifest FILE] [--app-catalog FILE] [--jobs N]\n"
        "       gen_coloring --catalog FILE --sheet OUT.png (--sources DIR | --renders DIR) [--category ID]\n");
    return 2;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const char* v = argv[++i];
        if (a == "--catalog") o.catalog = v;
        else if (a == "--out") o.out = v;
        else if (a == "--manifest") o.manifest = v;
        else if (a == "--app-catalog") o.appCatalog = v;
        else if (a == "--sheet") o.sheet = v;
        else if (a == "--sources") o.sources = v;
        else if (a == "--renders") o.renders = v;
        else if (a == "--category") o.category = v;
        else if (a == "--jobs") {
            o.jobs = std::atoi(v);
            if (o.jobs <= 0) return false;
        } else return false;
    }
    if (o.catalog.empty()) return false;
    if (!o.sheet.empty()) return o.sources.empty() != o.renders.empty() && o.out.empty();
    return !o.out.empty();
}

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A changed generator or renderer must render everything again; the
// program's own bytes stand for its code.
uint64_t ownCodeHash() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? 0 : hashBytes(readBytes(self));
}

struct Picture {
    const CategoryEntry* category;
    const LevelEntry* level;
    fs::path svg;                          // for SVG sources
    const Generator* generator = nullptr;  // for generated ones
    uint64_t seed = 0;
    uint64_t inputHash = 0;
};

// Checks every source before anything is drawn, so a bad catalog writes nothing.
std::vector<Picture> resolveSources(const ColoringCatalog& catalog, uint64_t codeHash) {
    std::vector<Picture> pictures;
    for (const auto& c : catalog.categories) {
        for (const auto& l : c.levels) {
            Picture p{&c, &l, {}, nullptr, 0, 0};
            const std::string size = std::to_string(l.size);
            if (l.isSvg()) {
                p.svg = catalog.folder / l.source;
                if (!fs::is_regular_file(p.svg))
                    throw std::runtime_error(l.name + ": no such source " + p.svg.string());
                p.inputHash = hashBytes(readBytes(p.svg), hashBytes(size, codeHash));
            } else {
                const auto id = parseGeneratorId(l.source);
                p.generator = id ? findGenerator(id->kind) : nullptr;
                if (!p.generator) throw std::runtime_error(l.name + ": unknown generator " + l.source);
                p.seed = id->seed;
                p.inputHash = hashBytes(l.source, hashBytes(size, codeHash));
            }
            pictures.push_back(p);
        }
    }
    return pictures;
}

int renderSources(const Options& o, const ColoringCatalog& catalog) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Picture> pictures = resolveSources(catalog, ownCodeHash());
    const RenderManifest before = o.manifest.empty() ? RenderManifest{} : RenderManifest::read(o.manifest);
    RenderManifest now;
    std::vector<gen_art::Job> jobs;
    for (const Picture& p : pictures) {
        const std::string lines = linesPictureName(*p.category, *p.level);
        const std::string colors = colorsPictureName(*p.category, *p.level);
        now.record(lines, p.inputHash);
        now.record(colors, p.inputHash);
        const bool cached = before.holds(lines, p.inputHash) && before.holds(colors, p.inputHash) &&
                            fs::exists(o.out / lines) && fs::exists(o.out / colors);
        if (cached) continue;
        jobs.push_back({p.level->name, [p, lines, colors, &o] {
                            const PictureLayers layers = p.generator
                                                             ? renderGenerated(*p.generator, p.seed, p.level->size)
                                                             : renderSvgLayers(p.svg, p.level->size);
                            gen_art::write_output(o.out / lines, layers.linesPng);
                            gen_art::write_output(o.out / colors, layers.colorsPng);
                        }});
    }
    const gen_art::JobReport report = gen_art::run_jobs(jobs, o.jobs);
    for (const auto& e : report.errors) std::fprintf(stderr, "gen_coloring: %s\n", e.c_str());
    if (!report.errors.empty()) return 1;

    int removed = 0;
    for (const auto& gone : before.pathsMissingFrom(now)) {
        std::error_code ec;
        removed += fs::remove(o.out / gone, ec) ? 1 : 0;
    }
    std::string error;
    if (!o.appCatalog.empty() &&
        platform::writeFileIfChanged(o.appCatalog, appCatalogJson(catalog), error) == platform::WriteOutcome::Failed) {
        std::fprintf(stderr, "gen_coloring: %s\n", error.c_str());
        return 1;
    }
    // Always rewritten, even if unchanged: the build compares its time with the inputs.
    if (!o.manifest.empty() && !platform::writeFileAtomically(o.manifest, now.text(), error)) {
        std::fprintf(stderr, "gen_coloring: %s\n", error.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("gen_coloring: %zu pictures (%zu rendered, %zu cached, %d stale files removed) in %.1f s\n",
                pictures.size(), jobs.size(), pictures.size() - jobs.size(), removed, seconds);
    return 0;
}

int writeSheet(const Options& o, const ColoringCatalog& catalog) {
    std::vector<SheetEntry> entries;
    for (const auto& c : catalog.categories) {
        if (!o.category.empty() && c.id != o.category) continue;
        for (const auto& l : c.levels) {
            const std::string label = c.displayName + " / " + l.name;
            if (o.renders.empty()) {
                entries.push_back({label, o.sources / colorsPictureName(c, l), o.sources / linesPictureName(c, l)});
            } else {
                entries.push_back({label, o.renders / c.id / (l.name + ".png"), {}});
            }
        }
    }
    if (entries.empty()) {
        std::fprintf(stderr, "gen_coloring: no pictures for the sheet\n");
        return 1;
    }
    gen_art::write_output(o.sheet, sourceSheetPng(entries));
    std::printf("gen_coloring: sheet of %zu pictures in %s\n", entries.size(), o.sheet.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    try {
        const ColoringCatalog catalog = readColoringCatalog(o.catalog);
        return o.sheet.empty() ? renderSources(o, catalog) : writeSheet(o, catalog);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gen_coloring: %s\n", e.what());
        return 1;
    }
}
