#include "engine/automation/dump.h"

#include "engine/runtime.h"

namespace engine {
namespace {

void addObjects(const Object& o, nlohmann::json& out) {
    for (auto& c : o.children()) {
        if (c->destroyRequested()) continue;
        const Vec2 at = c->rect().anchoredPosition;
        nlohmann::json entry = {{"path", c->path()}, {"active", c->activeInHierarchy()}, {"position", {at.x, at.y}}};
        for (auto& comp : c->components()) comp->describe(entry);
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
    for (auto& [key, v] : rt.settings().values()) std::visit([&](auto& x) { settings[key] = x; }, v);
    d["settings"] = std::move(settings);
    for (auto& [name, fill] : rt.dumpSections()) {
        nlohmann::json section = nlohmann::json::object();
        fill(section);
        d[name] = std::move(section);
    }
    return d;
}

}  // namespace engine
