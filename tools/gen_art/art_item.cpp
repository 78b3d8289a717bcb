/*
 * Wraps each picture in a job that draws it on its own canvas and writes the result, so nothing is
 * drawn until the job runs.
 */
#include "art_item.h"

#include "art_canvas.h"
#include "palette_png.h"

namespace gen_art {

std::vector<Job> jobs_for(const std::vector<ArtItem>& items, const std::filesystem::path& content_dir) {
    std::vector<Job> jobs;
    jobs.reserve(items.size());
    for (const ArtItem& item : items) {
        // Captured by copy, so the job stays valid after the items vector is gone.
        jobs.push_back({item.path, [item, content_dir] {
                            Canvas canvas(item.width, item.height);
                            item.draw(canvas.cr(), item.width, item.height);
                            write_output(content_dir / item.path, palette_png(canvas));
                        }});
    }
    return jobs;
}

}  // namespace gen_art
