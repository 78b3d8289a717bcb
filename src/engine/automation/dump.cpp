/*
 * Builds one JSON snapshot of the running app. makeDump reads the runtime's scene, clock and
 * settings, has addObjects flatten the scene trees into a single array, then adds process counts
 * and the sections that subsystems registered.
 */
#include "engine/automation/dump.h"

#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "platform/support/process_stats.h"

namespace engine {
namespace {

void addObjects(const Object& o, nlohmann::json& out) {
    for (auto& c : o.children()) {
        // This also skips the recursion below, so nothing under an object awaiting destruction is
        // listed.
        if (c->destroyRequested()) continue;
        const Vec2 at = c->rect().anchoredPosition;
        nlohmann::json entry = {{"path", c->path()}, {"active", c->activeInHierarchy()}, {"position", {at.x, at.y}}};
        for (auto& comp : c->components()) comp->describe(entry);
        // Pushed before recursing, so the array is depth-first with each parent ahead of its
        // children.
        out.push_back(std::move(entry));
        addObjects(*c, out);
    }
}

}  // namespace

nlohmann::json makeDump(Runtime& rt) {
    nlohmann::json d;
    d["scene"] = rt.activeScene() ? rt.activeScene()->name() : "";
    d["frame"] = rt.time().frameCount;
    d["time"] = rt.time().unscaledTime;
    d["localTime"] = rt.localNow().toString();
    nlohmann::json objects = nlohmann::json::array();
    for (Scene* s : rt.scenes()) addObjects(s->root(), objects);
    d["objects"] = std::move(objects);
    nlohmann::json settings = nlohmann::json::object();
    // The visitor stores the alternative the variant holds, so each setting keeps its own JSON
    // type.
    for (auto& entry : rt.settings().values()) std::visit([&](auto& x) { settings[entry.first] = x; }, entry.second);
    d["settings"] = std::move(settings);
    // Live engine objects (in scenes or not), decoded textures, and the
    // process's memory and open files: a long run checks that they stay flat.
    const platform::ProcessStats process = platform::processStats();
    d["process"] = {{"objects", InstanceCounter<Object>::alive()},
                    {"textures", InstanceCounter<Texture>::alive()},
                    {"cachedResources", rt.resources().cachedCount()},
                    {"openFiles", process.openFiles},
                    {"residentBytes", process.residentBytes}};
    for (auto& [name, fill] : rt.dumpSections()) {
        nlohmann::json section = nlohmann::json::object();
        fill(section);
        // A section needs a name different from the keys set above, because this assignment
        // replaces an existing value.
        d[name] = std::move(section);
    }
    return d;
}

}  // namespace engine
