/*
 * Turns parsed JSON descriptions into trees of Objects with their components. The work has two
 * phases: build() walks the entries recursively, creating objects and letting each component read
 * its fields through JsonFieldReader, while references to other objects are only queued in the
 * Context; bindRefs() resolves the queue once the whole tree stands. Template instances build the
 * template's tree first, then lay the entry's own name, rect, "set" and children over it. Problems
 * are thrown as exceptions from any depth, and buildScene() and buildObject() turn them into an
 * error text and a null result, so a load gives a complete tree or nothing.
 */
#include "engine/scene_loader.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/component_registry.h"
#include "engine/input_limits.h"
#include "engine/json_input.h"
#include "engine/object_template.h"
#include "engine/resources.h"
#include "platform/support/termination.h"

namespace engine {
namespace {

using nlohmann::json;

// Its text is what the user sees as the load error, so each throw site puts the source and the
// place in front. Nothing between the throw and the public entry points recovers from it except
// wrap(), which rewords it and throws again.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where references of one description are resolved from.
struct RefScope {
    Object* container;  // paths start among its children
    Object* root;       // "." (a template's root), or nullptr in a scene
};

// A reference read from JSON but not yet resolved. One of the two callbacks is set: bindRefs()
// calls bindObject if there is one and bindComponent otherwise.
struct PendingRef {
    std::function<void(Object*)> bindObject;                         // for object refs
    // Returns false when no component of the object fits, which bindRefs() reports as an error.
    std::function<bool(Object*, const std::string&)> bindComponent;  // for component refs
    std::string path;
    // Empty means that a component of any type may match.
    std::string componentType;
    // A null root in here means "not inside a template so far"; buildTemplateTree() and
    // buildObject() fill it in once the root object exists.
    RefScope scope;
    // Composed when the reference is read, because ctx.source may name another file by the time
    // the reference is bound.
    std::string where;
};

// State of one load, shared by reference through the whole recursion. The queued callbacks hold
// addresses of fields inside components, so the objects built so far must stay alive until
// bindRefs() has run.
struct Context {
    const ComponentRegistry& registry;
    Resources& resources;
    // The file that messages name; buildTemplateTree() swaps it while a template's tree is built.
    std::string source;
    std::vector<PendingRef> refs;
    // Current nesting: enterEntry() raises it and build() lowers it on the way out. A throw leaves
    // it raised, which does no harm as the Context ends with the load.
    int depth = 0;
    // Running total that is never lowered. A template instance adds two for its root, one for the
    // instance entry and one for the template's own root entry.
    std::int64_t objects = 0;
};

// A whole number that fits an int; nullopt for anything else (a fraction, a
// text, or a number that would be narrowed).
std::optional<int> asInt(const json& v) {
    // Unsigned goes first because is_number_integer() is true for unsigned values as well. Read as
    // int64, 18446744073709551615 would turn into -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// `what` goes in front of the message; field() passes an empty one and lets wrap() supply the
// place.
Vec2 readVec2(const json& v, const std::string& what) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw LoadError(what + ": expected [x, y]");
    return {v[0].get<float>(), v[1].get<float>()};
}

// Takes a text or a list. "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1. List components
// are used as they stand, neither divided by 255 nor clamped, and a list of three also gets alpha
// 1.
Color readColor(const json& v, const std::string& what) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        // Seven characters are '#' and three pairs, nine add the alpha pair; this keeps every
        // index that hex() uses inside the text.
        if (s.size() != 7 && s.size() != 9) throw LoadError(what + ": expected \"#rrggbb\" or \"#rrggbbaa\"");
        if (s[0] != '#') throw LoadError(what + ": a colour text starts with '#'");
        // Two hex digits each; std::stoi alone would take a sign or a space ("#-1-1-1").
        auto hex = [&](std::size_t i) {
            if (!isHexDigit(s[i]) || !isHexDigit(s[i + 1])) throw LoadError(what + ": bad hex digits in '" + s + "'");
            return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.f;
        };
        return {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        for (auto& x : v)
            if (!x.is_number()) throw LoadError(what + ": colour components must be numbers");
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() == 4 ? v[3].get<float>() : 1.f};
    }
    throw LoadError(what + ": expected a colour");
}

// In a template scope "./Panel/Title" and "Panel/Title" mean the same, both searched from the
// root, and "." is the root itself. In a scene scope "." yields nullptr, which bindRefs() reports
// as a missing object.
Object* resolvePath(const RefScope& scope, const std::string& path) {
    if (path == ".") return scope.root;
    if (path.rfind("./", 0) == 0 && scope.root) return scope.root->findPath(path.substr(2));
    if (scope.root) return scope.root->findPath(path);
    return scope.container->findPath(path);
}

// Reads a component's declared fields from its JSON entry.
class JsonFieldReader : public FieldVisitor {
public:
    // Keeps references to the entry and the context, so both must outlive the reader.
    JsonFieldReader(const json& entry, Context& ctx, RefScope scope, std::string where)
        : entry_(entry), ctx_(ctx), scope_(scope), where_(std::move(where)) {}

    // As in the other overloads, an absent key leaves the value alone. That keeps a component's
    // defaults, and under an instance's "set" it keeps what the template gave.
    void field(const char* name, bool& v) override {
        if (auto* j = take(name)) {
            if (!j->is_boolean()) fail(name, "expected true or false");
            v = j->get<bool>();
        }
    }
    void field(const char* name, int& v) override {
        if (auto* j = take(name)) v = wholeNumber(name, *j);
    }
    // The limit is an upper bound only, and a value equal to it passes. The check comes before the
    // assignment, so a refused value is never stored.
    void field(const char* name, int& v, const limits::InputLimit& max) override {
        if (auto* j = take(name)) {
            int value = wholeNumber(name, *j);
            if (value > max.value) fail(name, limits::limitMessage(max, "the value", value));
            v = value;
        }
    }
    void field(const char* name, float& v) override {
        if (auto* j = take(name)) {
            // Whole numbers count as numbers too, so 3 is read as 3.0.
            if (!j->is_number()) fail(name, "expected a number");
            v = j->get<float>();
        }
    }
    void field(const char* name, std::string& v) override {
        if (auto* j = take(name)) {
            if (!j->is_string()) fail(name, "expected a text");
            v = j->get<std::string>();
        }
    }
    void field(const char* name, Vec2& v) override {
        if (auto* j = take(name)) v = wrap(name, [&] { return readVec2(*j, ""); });
    }
    void field(const char* name, Color& v) override {
        if (auto* j = take(name)) v = wrap(name, [&] { return readColor(*j, ""); });
    }
    void field(const char* name, std::vector<int>& v) override {
        auto* j = take(name);
        if (!j) return;
        if (!j->is_array()) fail(name, "expected a list of whole numbers");
        // The list in the entry replaces the current one rather than adding to it.
        v.clear();
        for (auto& x : *j) v.push_back(wholeNumber(name, x));
    }
    void field(const char* name, std::vector<float>& v) override { list(name, v, &json::is_number, "numbers"); }
    void field(const char* name, std::vector<std::string>& v) override { list(name, v, &json::is_string, "texts"); }

    void field(const char* name, Ref<Object>& v) override {
        if (auto* j = take(name)) {
            if (j->is_null()) {
                v.reset();
                return;
            }
            // The callback keeps the address of the field itself, so the component must not be
            // moved or freed before bindRefs().
            objectRef(name, *j, [&v](Object* o) { v = o ? o->ref() : Ref<Object>(); });
        }
    }
    void field(const char* name, std::vector<Ref<Object>>& v) override {
        if (auto* j = take(name)) {
            if (!j->is_array()) fail(name, "expected a list of references");
            // The list gets its full length now, and each callback remembers its index rather than
            // the address of an element. A null item is an error here, since refPath() wants an
            // object.
            v.assign(j->size(), {});
            for (std::size_t i = 0; i < j->size(); ++i)
                objectRef(name, (*j)[i], [&v, i](Object* o) { v[i] = o ? o->ref() : Ref<Object>(); });
        }
    }
    void field(const char* name, ComponentRefBase& v) override {
        if (auto* j = take(name)) {
            if (j->is_null()) return;
            componentRef(name, *j, v);
        }
    }
    void field(const char* name, TemplateRef& v) override {
        if (auto* j = take(name)) {
            if (j->is_null()) {
                v.reset();
                return;
            }
            // The template is only held, not built, so mistakes in its objects show up when
            // something builds it.
            if (j->is_object() && j->contains("template") && (*j)["template"].is_string()) {
                std::string path = (*j)["template"].get<std::string>();
                auto t = ctx_.resources.load<ObjectTemplate>(path);
                if (!t) fail(name, "template '" + path + "' not found");
                v = t;
            } else if (j->is_object() && j->contains("inline") && (*j)["inline"].is_object()) {
                auto t = std::make_shared<ObjectTemplate>();
                t->description = (*j)["inline"];
                // An inline template has no file of its own; it takes the name of the source it
                // was written in, so that later messages can point there.
                t->source = ctx_.source;
                v = t;
            } else {
                fail(name, "expected {\"template\": PATH} or {\"inline\": OBJECT}");
            }
        }
    }

    // Reads a list of calls. The texts are checked now, but whether the target object has a
    // component offering the method is known only in bindRefs(), which then fills in slot i.
    void field(const char* name, MethodBindings& v) override {
        auto* j = take(name);
        if (!j) return;
        if (!j->is_array()) fail(name, "expected a list of calls [{\"ref\": PATH, \"method\": NAME}]");
        v.assign(j->size(), {});
        for (std::size_t i = 0; i < j->size(); ++i) {
            const json& call = (*j)[i];
            // refPath() also proves that the call is a JSON object, which the lookups after it
            // rely on.
            std::string path = refPath(name, call);
            if (!call.contains("method") || !call["method"].is_string())
                fail(name, "every call needs a \"method\" text");
            std::string method = call["method"].get<std::string>();
            // Kept optional so that an empty text still counts as an argument. Without "argument"
            // the binding looks for a plain method; with "argument": "" it looks for one that
            // takes a text.
            std::optional<std::string> argument;
            if (call.contains("argument")) {
                if (!call["argument"].is_string()) fail(name, "\"argument\" must be a text");
                argument = call["argument"].get<std::string>();
            }
            std::string type;
            if (call.contains("component")) {
                if (!call["component"].is_string()) fail(name, "\"component\" must be a type name");
                type = call["component"].get<std::string>();
            }
            PendingRef r;
            r.path = path;
            r.componentType = type;
            const ComponentRegistry& registry = ctx_.registry;
            // Strings and index are captured by value because they end with this pass of the loop,
            // long before the callback runs. The first component that has the wanted type, if one
            // is given, and offers the method is taken.
            r.bindComponent = [&v, i, method, argument, &registry](Object* o, const std::string& wanted) {
                for (auto& c : o->components()) {
                    if (!wanted.empty() && c->typeName() != wanted) continue;
                    bool offered = argument ? registry.hasTextMethod(c->typeName(), method)
                                            : registry.hasMethod(c->typeName(), method);
                    if (!offered) continue;
                    v[i].target = Ref<Component>(c);
                    v[i].method = method;
                    v[i].argument = argument;
                    return true;
                }
                return false;
            };
            r.scope = scope_;
            r.where = where_ + ", field '" + name + "' (call '" + method + "')";
            ctx_.refs.push_back(std::move(r));
        }
    }

    // Keys of the entry that no field took.
    void checkAllUsed() const {
        // Meant to run after the fields were visited, since take() is what marks keys as used. A
        // component's "type" is exempt because addComponents() has already read it to choose the
        // class.
        for (auto& [key, value] : entry_.items())
            if ((record_ || key != "type") && !used_.count(key))
                throw LoadError(where_ + ": unknown field '" + key + "'");
    }

protected:
    void recordField(const char* name, const std::function<void(FieldVisitor&)>& visit) override {
        if (auto* j = take(name)) {
            if (!j->is_object()) fail(name, "expected an object of fields");
            readRecord(*j, where_ + ", field '" + name + "'", visit);
        }
    }
    void recordListField(const char* name, const std::function<void(std::size_t)>& resize,
                         const std::function<void(std::size_t, FieldVisitor&)>& visitAt, std::size_t) override {
        if (auto* j = take(name)) {
            if (!j->is_array()) fail(name, "expected a list of objects");
            // All items are checked before resize(), so a list with one wrong item is refused
            // without touching the target.
            for (auto& item : *j)
                if (!item.is_object()) fail(name, "expected a list of objects");
            // Sized once before any item is read: references inside the records queue addresses of
            // their fields, and growing the list later could move them.
            resize(j->size());
            for (std::size_t i = 0; i < j->size(); ++i)
                readRecord((*j)[i], where_ + ", field '" + name + "' [" + std::to_string(i) + "]",
                           [&](FieldVisitor& inner) { visitAt(i, inner); });
        }
    }
    // at(i) hands out the element whose address componentRef() keeps until binding, so the list
    // must have its final size before the first call.
    void listField(const char* name, const std::function<void(std::size_t)>& resize,
                   const std::function<ComponentRefBase&(std::size_t)>& at, std::size_t) override {
        if (auto* j = take(name)) {
            if (!j->is_array()) fail(name, "expected a list of references");
            resize(j->size());
            // A null item leaves its element as resize() made it.
            for (std::size_t i = 0; i < j->size(); ++i)
                if (!(*j)[i].is_null()) componentRef(name, (*j)[i], at(i));
        }
    }

private:
    // A record reads its keys like a component entry, in the same scope; a key
    // that none of its fields takes is an error.
    void readRecord(const json& j, const std::string& where, const std::function<void(FieldVisitor&)>& visit) {
        // The inner reader has its own set of used keys, so a key taken in the record does not
        // hide an unknown one of the same name in the outer entry, or the reverse.
        JsonFieldReader inner(j, ctx_, scope_, where);
        inner.record_ = true;  // its "type" is a field like any other
        visit(inner);
        inner.checkAllUsed();
    }
    // Looks a key up and marks it as used, even if its value is then refused or null. The pointer
    // leads into the entry and is nullptr when the key is absent.
    const json* take(const char* name) {
        auto it = entry_.find(name);
        if (it == entry_.end()) return nullptr;
        used_.insert(name);
        return &*it;
    }
    // A number written as 3.0 is refused, because the JSON library stores it as a floating-point
    // value. An integer beyond int gets its own message showing the number and the range.
    int wholeNumber(const char* name, const json& j) const {
        if (!j.is_number_integer()) fail(name, "expected a whole number");
        auto value = asInt(j);
        if (!value)
            fail(name, j.dump() + " is out of range for a whole number (" +
                           std::to_string(std::numeric_limits<int>::min()) + " to " +
                           std::to_string(std::numeric_limits<int>::max()) + ")");
        return *value;
    }
    [[noreturn]] void fail(const char* name, const std::string& message) const {
        throw LoadError(where_ + ", field '" + name + "': " + message);
    }
    // Adds the field's place to an error from readVec2() or readColor(). Called with an empty
    // `what`, they throw texts like ": expected [x, y]"; dropping the first two characters leaves
    // "expected [x, y]" for fail(). Their messages must therefore keep starting with `what` and ":
    // ".
    template <class F>
    auto wrap(const char* name, F f) -> decltype(f()) {
        try {
            return f();
        } catch (const LoadError& e) {
            fail(name, std::string(e.what()).substr(2));
        }
    }
    // `check` is the json member that says whether an item has the right type; it runs before
    // get<T>(), so a wrong item gives a message with the field's place instead of the library's
    // own exception.
    template <class T>
    void list(const char* name, std::vector<T>& out, bool (json::*check)() const noexcept, const char* what) {
        auto* j = take(name);
        if (!j) return;
        if (!j->is_array()) fail(name, std::string("expected a list of ") + what);
        out.clear();
        for (auto& x : *j) {
            if (!(x.*check)()) fail(name, std::string("expected a list of ") + what);
            out.push_back(x.get<T>());
        }
    }
    // Checks only the form of the reference; whether the path leads anywhere is found out in
    // bindRefs().
    std::string refPath(const char* name, const json& j) const {
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
            fail(name, "expected a reference {\"ref\": \"Path/To/Object\"}");
        return j["ref"].get<std::string>();
    }
    // Queues instead of resolving, because the target may come later in the file than the
    // component that names it.
    void objectRef(const char* name, const json& j, std::function<void(Object*)> bind) {
        PendingRef r;
        r.path = refPath(name, j);
        r.bindObject = std::move(bind);
        r.scope = scope_;
        r.where = where_ + ", field '" + name + "'";
        ctx_.refs.push_back(std::move(r));
    }
    // With {"ref": "Menu"} the first component on Menu that the target accepts is bound; adding
    // "component" also requires that type name. The target must stay at its address until then.
    void componentRef(const char* name, const json& j, ComponentRefBase& target) {
        PendingRef r;
        r.path = refPath(name, j);
        if (j.contains("component")) {
            if (!j["component"].is_string()) fail(name, "\"component\" must be a type name");
            r.componentType = j["component"].get<std::string>();
        }
        ComponentRefBase* t = &target;
        r.bindComponent = [t](Object* o, const std::string& type) {
            for (auto& c : o->components()) {
                if (!type.empty() && c->typeName() != type) continue;
                if (t->accepts(c.get())) {
                    t->assign(c);
                    return true;
                }
            }
            return false;
        };
        r.scope = scope_;
        r.where = where_ + ", field '" + name + "'";
        ctx_.refs.push_back(std::move(r));
    }

    // Not a copy: the JSON that is being read must stay in place for the reader's lifetime.
    const json& entry_;
    Context& ctx_;
    RefScope scope_;
    std::string where_;
    // Filled by take() and compared with the entry's keys in checkAllUsed().
    std::set<std::string> used_;
    bool record_ = false;
};

// Changes only what the keys name, so an instance's "rect" lies on top of the template's values.
void applyRect(RectTransform& rt, const json& j, const std::string& where) {
    if (!j.is_object()) throw LoadError(where + ": \"rect\" must be an object");
    // "stretch" resets anchors, size and position, so it goes first whatever the key order.
    if (j.contains("stretch")) {
        if (!j["stretch"].is_boolean()) throw LoadError(where + ", rect 'stretch': expected true or false");
        if (j["stretch"].get<bool>()) rt.stretchToParent();
    }
    // The JSON library iterates keys in sorted order, not file order. "anchor" thus comes before
    // "anchorMax" and "anchorMin", which refine it: an anchor of [0.5, 0.5] with anchorMax [1,
    // 0.5] ends as min [0.5, 0.5], max [1, 0.5]. Likewise "sizeDelta" wins over "size", and
    // "position" over "anchoredPosition".
    for (auto& [key, v] : j.items()) {
        if (key == "stretch") continue;
        std::string w = where + ", rect '" + key + "'";
        if (key == "anchorMin") rt.anchorMin = readVec2(v, w);
        else if (key == "anchorMax") rt.anchorMax = readVec2(v, w);
        else if (key == "anchor") rt.anchorMin = rt.anchorMax = readVec2(v, w);
        else if (key == "pivot") rt.pivot = readVec2(v, w);
        else if (key == "anchoredPosition" || key == "position") rt.anchoredPosition = readVec2(v, w);
        else if (key == "sizeDelta" || key == "size") rt.sizeDelta = readVec2(v, w);
        else if (key == "scale") rt.localScale = readVec2(v, w);
        else if (key == "rotation") {
            if (!v.is_number()) throw LoadError(w + ": expected a number");
            rt.rotation = v.get<float>();
        } else if (key == "offsetMin") rt.setOffsetMin(readVec2(v, w));
        else if (key == "offsetMax") rt.setOffsetMax(readVec2(v, w));
        else throw LoadError(w + ": unknown rect key");
    }
}

// Declared ahead because buildChildren() and buildTemplateTree() call back into it.
std::shared_ptr<Object> build(const json& desc, Context& ctx, Object* parent, RefScope scope,
                              const std::string& parentPath);

// The template an instance entry names. Its description is read in place,
// never copied: the template stays loaded while the instance is built.
std::shared_ptr<const ObjectTemplate> expandTemplate(const json& desc, Context& ctx, const std::string& where,
                                                     std::string& templateSource) {
    // Relies on the caller having checked that "template" is a text.
    std::string path = desc["template"].get<std::string>();
    auto t = ctx.resources.load<ObjectTemplate>(path);
    if (!t) throw LoadError(where + ": template '" + path + "' not found");
    templateSource = path;
    return t;
}

// Where an object sits, as its messages name it.
std::string childPath(const std::string& parentPath, const std::string& name) {
    // "Title" under "Menu" gives "Menu/Title"; at the top level, where the parent path is empty,
    // it is just "Title".
    return parentPath.empty() ? name : parentPath + "/" + name;
}
std::string objectWhere(const Context& ctx, const std::string& path) { return ctx.source + ": object '" + path + "'"; }

// What every entry passes before it is built: it is an object, within the
// nesting and object limits, and the app is not quitting.
void enterEntry(const json& desc, Context& ctx, const std::string& parentPath) {
    if (!desc.is_object())
        throw LoadError(ctx.source + ": " + (parentPath.empty() ? "" : "under '" + parentPath + "': ") +
                        "an object entry must be a JSON object");
    // An entry at exactly the limit passes. This is also what ends a template that contains
    // itself: each round nests deeper until the limit throws, instead of recursing until the stack
    // runs out.
    if (++ctx.depth > limits::kObjectDepth.value)
        throw LoadError(ctx.source + ": " +
                        limits::limitMessage(limits::kObjectDepth, "the object nesting", ctx.depth) +
                        (desc.contains("template") ? " (a template that contains itself?)" : ""));
    if (++ctx.objects > limits::kSceneObjects.value)
        throw LoadError(ctx.source + ": " +
                        limits::limitMessage(limits::kSceneObjects, "the number of objects", ctx.objects));
    // A request to quit (SIGTERM) stops a long load between objects.
    if (platform::terminationRequested()) throw LoadError(ctx.source + ": loading stopped, the app was asked to quit");
}

void applyActive(Object& obj, const json& v, const std::string& where) {
    if (!v.is_boolean()) throw LoadError(where + ": \"active\" must be true or false");
    obj.setActive(v.get<bool>());
}

// Reads a component's fields from its entry; a key none of them takes is an error.
void readFields(Component& component, const json& fields, Context& ctx, RefScope scope, const std::string& where,
                const std::string& type) {
    // The reader lives only for this call, while the references it queued live on in the context.
    JsonFieldReader reader(fields, ctx, scope, where + ", component '" + type + "'");
    component.visitFields(reader);
    reader.checkAllUsed();
}

void buildChildren(const json& entry, Context& ctx, Object& obj, RefScope scope, const std::string& path,
                   const std::string& where) {
    if (!entry.contains("children")) return;
    const json& list = entry["children"];
    if (!list.is_array()) throw LoadError(where + ": \"children\" must be a list");
    // The result can be dropped because build() has already made the child part of obj.
    for (auto& ch : list) build(ch, ctx, &obj, scope, path);
}

// The template's own object tree, built in its own reference scope (its
// references resolve from the instance root). The root stays a child of
// `holder`, and the template loaded, until the instance is complete.
struct TemplateTree {
    std::shared_ptr<const ObjectTemplate> source;
    std::shared_ptr<Object> holder;
    std::shared_ptr<Object> root;
};

// Builds the template under a temporary holder, since its root must have a parent while the final
// one is not yet due. Messages inside name the template as their source, with paths counted from
// its root.
TemplateTree buildTemplateTree(const json& entry, Context& ctx, const std::string& where) {
    if (!entry["template"].is_string()) throw LoadError(where + ": \"template\" must be a resource path");
    std::string tsrc;
    TemplateTree tree;
    tree.source = expandTemplate(entry, ctx, where, tsrc);
    const json& expanded = tree.source->description;
    if (!expanded.is_object()) throw LoadError(where + ": template '" + tsrc + "' is not an object entry");
    std::string savedSource = ctx.source;
    ctx.source = tsrc;
    tree.holder = std::make_shared<Object>("holder");
    // Marks where this template's references begin in the queue. With 4 queued before and 3 added
    // by the template, the loop below visits 4 to 6.
    std::size_t firstRef = ctx.refs.size();
    // The scope's root is still null here because the root object is what this call creates.
    tree.root = build(expanded, ctx, tree.holder.get(), RefScope{tree.holder.get(), nullptr}, "");
    ctx.source = savedSource;
    // Gives the new root to references that have none. Those of a nested template already got
    // theirs in an inner call and stay as they are; references in a nested instance's "set" belong
    // to this template and are settled here.
    for (std::size_t i = firstRef; i < ctx.refs.size(); ++i)
        if (!ctx.refs[i].scope.root) ctx.refs[i].scope = RefScope{tree.root.get(), tree.root.get()};
    return tree;
}

// An instance's "set": "Type" is a component of the instance's root,
// "Child/Path/Type" one below it.
void applySetOverrides(Object& obj, const json& set, Context& ctx, RefScope scope, const std::string& where) {
    // Runs after the template's own fields were read, so fields not named keep the template's
    // values. References given here use the scope around the instance, not the template's.
    if (!set.is_object()) throw LoadError(where + ": \"set\" must be an object");
    for (auto& [key, fields] : set.items()) {
        std::string type = key;
        Object* owner = &obj;
        // "Panel/Title/Label" splits at the last slash: the owner is found at "Panel/Title" and
        // the component type is "Label". Without a slash the owner is the instance's root.
        if (auto slash = key.rfind('/'); slash != std::string::npos) {
            type = key.substr(slash + 1);
            owner = obj.findPath(key.substr(0, slash));
            if (!owner)
                throw LoadError(where + ": \"set\" names '" + key.substr(0, slash) + "', which the template lacks");
        }
        Component* target = nullptr;
        // The loop does not stop at a match, so with two components of the same type the later one
        // is chosen.
        for (auto& c : owner->components())
            if (c->typeName() == type) target = c.get();
        if (!target) throw LoadError(where + ": \"set\" names component '" + key + "' that the template lacks");
        readFields(*target, fields, ctx, scope, where, type);
    }
}

// Order matters: the template's tree comes first, then the overrides on it, then the extra
// children, which are read in the surrounding scope. The new name is set before `path` is formed,
// so later messages use it.
std::shared_ptr<Object> buildInstance(const json& entry, Context& ctx, Object* parent, RefScope scope,
                                      const std::string& parentPath, const std::string& entryWhere) {
    const TemplateTree tree = buildTemplateTree(entry, ctx, entryWhere);
    const std::shared_ptr<Object>& obj = tree.root;
    if (entry.contains("name")) {
        if (!entry["name"].is_string()) throw LoadError(entryWhere + ": \"name\" must be a text");
        // Renaming the root does not disturb the template's references, which start from the root
        // object and not from its name.
        obj->setName(entry["name"].get<std::string>());
    }
    const std::string path = childPath(parentPath, obj->name());
    const std::string where = objectWhere(ctx, path);
    if (entry.contains("active")) applyActive(*obj, entry["active"], where);
    if (entry.contains("rect")) applyRect(obj->rect(), entry["rect"], where);
    if (entry.contains("set")) applySetOverrides(*obj, entry["set"], ctx, scope, where);
    buildChildren(entry, ctx, *obj, scope, path, where);
    // "components" is among the refused keys: an instance changes the template's components
    // through "set".
    for (auto& [key, v] : entry.items())
        if (key != "template" && key != "name" && key != "active" && key != "rect" && key != "set" && key != "children")
            throw LoadError(where + ": unknown key '" + key + "' in a template instance");
    // Moves the finished root from the temporary holder to its real parent; the holder goes away
    // when `tree` ends.
    obj->setParent(*parent);
    return obj;
}

void addComponents(Object& obj, const json& list, Context& ctx, RefScope scope, const std::string& where) {
    if (!list.is_array()) throw LoadError(where + ": \"components\" must be a list");
    for (auto& entry : list) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
            throw LoadError(where + ": every component needs a \"type\" text");
        std::string type = entry["type"].get<std::string>();
        auto c = ctx.registry.create(type);
        if (!c) throw LoadError(where + ": unknown component type '" + type + "'");
        // Fields are read before the component is attached, so one with a bad entry never reaches
        // the object. Attaching passes on the same shared instance, so addresses queued while
        // reading stay valid.
        readFields(*c, entry, ctx, scope, where, type);
        obj.attach(c);
    }
}

// Keys are checked and components added before the object joins its parent, and the children are
// built last, under an object already in the tree.
std::shared_ptr<Object> buildPlainObject(const json& desc, Context& ctx, Object* parent, RefScope scope,
                                         const std::string& parentPath, const std::string& entryWhere) {
    if (!desc.contains("name") || !desc["name"].is_string())
        throw LoadError(entryWhere + ": every object needs a \"name\" text");
    auto obj = std::make_shared<Object>(desc["name"].get<std::string>());
    const std::string path = childPath(parentPath, obj->name());
    const std::string where = objectWhere(ctx, path);
    for (auto& [key, v] : desc.items()) {
        if (key == "name" || key == "components" || key == "children") continue;
        if (key == "active") applyActive(*obj, v, where);
        else if (key == "rect") applyRect(obj->rect(), v, where);
        else throw LoadError(where + ": unknown key '" + key + "'");
    }
    if (desc.contains("components")) addComponents(*obj, desc["components"], ctx, scope, where);
    obj->setParent(*parent);
    buildChildren(desc, ctx, *obj, scope, path, where);
    return obj;
}

// The one way in for every entry, whether top-level, child or template root, so that the limits
// and the quit check apply to all of them. A "template" key decides which kind it is.
std::shared_ptr<Object> build(const json& desc, Context& ctx, Object* parent, RefScope scope,
                              const std::string& parentPath) {
    enterEntry(desc, ctx, parentPath);
    // "?" stands in when there is no usable name: an instance may leave it out, and a plain object
    // without one is about to be refused with this text.
    const std::string entryWhere = objectWhere(
        ctx, childPath(parentPath,
                       desc.contains("name") && desc["name"].is_string() ? desc["name"].get<std::string>() : "?"));
    auto obj = desc.contains("template") ? buildInstance(desc, ctx, parent, scope, parentPath, entryWhere)
                                         : buildPlainObject(desc, ctx, parent, scope, parentPath, entryWhere);
    --ctx.depth;
    return obj;
}

// Needs the finished tree and settled scopes. References are bound in queue order, so where a
// template and an instance's "set" both fill the same object reference, the one from "set" is
// bound later and stays.
void bindRefs(Context& ctx) {
    for (auto& r : ctx.refs) {
        Object* o = resolvePath(r.scope, r.path);
        if (!o) throw LoadError(r.where + ": no object at '" + r.path + "'");
        if (r.bindObject) r.bindObject(o);
        else if (!r.bindComponent(o, r.componentType))
            throw LoadError(r.where + ": object '" + r.path + "' has no matching component" +
                            (r.componentType.empty() ? "" : " '" + r.componentType + "'") +
                            " (or it offers no such operation)");
    }
}

}  // namespace

// Only parses. Whether the description is an object entry is checked when an instance of it is
// built. Returns nullptr if parsing fails.
std::shared_ptr<ObjectTemplate> ObjectTemplate::decode(std::vector<std::uint8_t> bytes, std::string& error) {
    auto t = std::make_shared<ObjectTemplate>();
    auto description = parseJsonInput(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                      error);
    if (!description) return nullptr;
    t->description = std::move(*description);
    return t;
}

// Returns the holder, whose children are the scene's top-level objects, or nullptr with `error`
// set.
std::shared_ptr<Object> SceneLoader::buildScene(const json& scene, const std::string& source, std::string& error) {
    Context ctx{registry_, resources_, source, {}};
    auto holder = std::make_shared<Object>("scene");
    try {
        if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
            throw LoadError(source + ": a scene is an object with an \"objects\" list");
        // "name" and "comment" are allowed but not used here.
        for (auto& [key, v] : scene.items())
            if (key != "objects" && key != "name" && key != "comment")
                throw LoadError(source + ": unknown scene key '" + key + "'");
        for (auto& entry : scene["objects"]) build(entry, ctx, holder.get(), RefScope{holder.get(), nullptr}, "");
        // Comes after all entries, so an object may refer to one that stands later in the list.
        bindRefs(ctx);
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    return holder;
}

// Builds a single object outside a scene. Its references resolve as in a template: "." is the
// object itself and paths start among its children.
std::shared_ptr<Object> SceneLoader::buildObject(const json& description, const std::string& source,
                                                 std::string& error) {
    Context ctx{registry_, resources_, source, {}};
    auto holder = std::make_shared<Object>("holder");
    try {
        auto obj = build(description, ctx, holder.get(), RefScope{holder.get(), nullptr}, "");
        // The object exists only now, so references that still lack a root get it here; those from
        // templates inside the description already have theirs.
        for (auto& r : ctx.refs)
            if (!r.scope.root) r.scope = RefScope{obj.get(), obj.get()};
        bindRefs(ctx);
        // Detached last, so the caller gets an object without a parent. If something throws before
        // this, the object is released together with the holder.
        return obj->detach();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace engine
