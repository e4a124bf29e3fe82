/*
 * Builds a World from JSON scene text, reporting a failure as one line that names the file and the
 * place in it. Text passes a nesting check and the parser, then loadDocument registers templates,
 * creates objects and follows includes, recursing for each included file. References between
 * objects are only queued while the tree is built. They are wired once every document is loaded,
 * and the component checks run last because they look at the wired targets. Errors travel as a
 * thrown LoadError up to loadSceneText, which turns them into a result without a world.
 */
#include "engine/core/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"
#include "engine/log/log.h"

namespace pz {

using json = nlohmann::json;

namespace {

// Far beyond what any shipped scene needs (17 levels of JSON, 8 of objects), far below what
// the recursive walks of a tree can take.
constexpr int kMaxJsonDepth = 100;
// Counted by makeObject, so template instances count as levels too: 40 nested objects load and the
// 41st is refused.
constexpr int kMaxObjectDepth = 40;
// World units: the screen is 10 high and the largest shipped coordinate is about 1100.
constexpr double kMaxCoordinate = 1e5;
constexpr double kMaxScale = 1e3;

// Not derived from std::exception, so a handler for that type does not see it; it has to be caught
// by name, as loadSceneText does.
struct LoadError {
  std::string text;
};

// Where a piece of scene data came from, for messages.
struct Origin {
  std::string file;
  std::string path;  // JSON pointer
  // Origin{"a.json", "/objects/0"}.at("/pos") gives "a.json: /objects/0/pos".
  std::string at(const std::string& more = "") const { return file + ": " + path + more; }
};

// Being noreturn lets callers use a value straight after a failed check, and lets readValue end
// without a return.
[[noreturn]] void fail(const Origin& o, const std::string& more, const std::string& what) {
  throw LoadError{o.at(more) + ": " + what};
}

// Holds plain pointers to the component and its field description, so both must stay where they
// are until resolveRefs has run.
struct PendingRef {
  Component* comp;
  const FieldInfo* field;
  std::string ref;    // "#id" or "#id/Class"
  std::string scope;  // id prefix of the template instance it was written in
  Origin origin;
};

class Loader {
 public:
  // opts is kept by reference and has to outlive the loader.
  Loader(WorldServices services, const SceneLoadOptions& opts)
      : world_(std::make_unique<World>(std::move(services))), opts_(opts) {}

  // Good for one call, since the world is moved out at the end. If a step throws, the half-built
  // world stays in world_ and is destroyed with the loader.
  std::unique_ptr<World> run(const json& doc, const Origin& origin) {
    loadDocument(doc, origin, {});
    resolveRefs();
    checkComponents();
    return std::move(world_);
  }

 private:
  // path is what gets opened, shown is the name used in messages. The wording of the "cannot read
  // the file" error is compared in loadDocument, so the two must change together.
  static json parseFile(const std::string& path, const std::string& shown) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError{shown + ": cannot read the file"};
    std::stringstream ss;
    ss << in.rdbuf();
    return parseText(ss.str(), shown);
  }

 public:
  // Static, so that the top document can be parsed before a loader, and with it a world, exists.
  static json parseText(const std::string& text, const std::string& shown) {
    checkNesting(text, shown);
    try {
      return json::parse(text);
    } catch (const json::parse_error& e) {
      // Turn the byte offset into a line and column.
      size_t line = 1, col = 1;
      for (size_t i = 0; i < e.byte - 1 && i < text.size(); ++i) {
        if (text[i] == '\n') {
          ++line;
          col = 1;
        } else {
          ++col;
        }
      }
      std::string msg = e.what();
      // Drops the parser's own prefix, which states a position as well; if the phrase is not
      // found, the whole message is kept.
      auto p = msg.find("syntax error");
      throw LoadError{shown + ":" + std::to_string(line) + ":" + std::to_string(col) + ": " +
                      (p == std::string::npos ? msg : msg.substr(p))};
    }
  }

 private:
  // Refuses text nested deeper than any scene needs before it is parsed: every later walk
  // of the tree recurses, and a hostile file would overflow the stack.
  static void checkNesting(const std::string& text, const std::string& shown) {
    // Unbalanced closing brackets only lower the count here; reporting them is left to the parser.
    int depth = 0;
    size_t line = 1, col = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
      ++col;
      if (c == '\n') {
        ++line;
        col = 0;
      }
      // Brackets inside a string are text and must not count. An escaped quote does not end the
      // string, and an escaped backslash does not escape the quote that follows it.
      if (inString) {
        if (escaped) escaped = false;
        else if (c == '\\') escaped = true;
        else if (c == '"') inString = false;
        continue;
      }
      if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        if (++depth > kMaxJsonDepth)
          throw LoadError{shown + ":" + std::to_string(line) + ":" + std::to_string(col) +
                          ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                          " levels of lists and objects"};
      } else if (c == ']' || c == '}') {
        --depth;
      }
    }
  }

  // The order of the three parts matters. Templates come first so that this file's objects and its
  // includes can use them; includes come last so that their "parent" can name an object created
  // here. A template defined in an included file is therefore not yet known to the objects of the
  // including one.
  void loadDocument(const json& doc, const Origin& origin, ObjRef parent) {
    if (!doc.is_object()) fail(origin, "", "a scene file holds one JSON object");
    for (auto& [k, v] : doc.items())
      if (k != "scene" && k != "templates" && k != "objects" && k != "include" && k != "comment")
        fail(origin, "/" + k, "unknown key (expected scene, templates, objects, include, comment)");
    if (doc.contains("templates")) {
      const json& t = doc["templates"];
      if (!t.is_object()) fail(origin, "/templates", "must be an object of named templates");
      for (auto& [name, body] : t.items()) {
        if (templates_.count(name)) fail(origin, "/templates/" + name, "template defined twice");
        // Stores a copy of the body, because the document of an included file is gone once its
        // loop pass ends. The origin lets errors in an instance point back to the definition.
        templates_[name] = {body, {origin.file, origin.path + "/templates/" + name}};
      }
    }
    if (doc.contains("objects")) {
      const json& objs = doc["objects"];
      if (!objs.is_array()) fail(origin, "/objects", "must be a list of objects");
      // Objects of each file start with the empty scope, so ids are shared between a scene and its
      // includes and must be unique across them.
      for (size_t i = 0; i < objs.size(); ++i)
        makeObject(objs[i], {origin.file, origin.path + "/objects/" + std::to_string(i)}, parent, "", {});
    }
    if (doc.contains("include")) {
      const json& inc = doc["include"];
      if (!inc.is_array()) fail(origin, "/include", "must be a list of {\"file\", \"parent\"}");
      for (size_t i = 0; i < inc.size(); ++i) {
        Origin io{origin.file, origin.path + "/include/" + std::to_string(i)};
        const json& e = inc[i];
        for (const char* k : {"file", "files"})
          if (e.is_object() && e.contains(k) && !e[k].is_string()) fail(io, std::string("/") + k, "must be a string");
        if (e.is_object() && e.contains("parent") && !e["parent"].is_string())
          fail(io, "/parent", "must be a reference \"#id\" to an object before the include");
        std::string file = e.is_string() ? e.get<std::string>() : e.is_object() ? e.value("file", "") : "";
        std::string pattern = e.is_object() ? e.value("files", "") : "";
        // Equal emptiness means both or neither were given. Past this line shown is not empty,
        // which the front() call below relies on.
        if (file.empty() == pattern.empty()) fail(io, "", "an include names one \"file\" or a \"files\" pattern");
        std::string shown = file.empty() ? pattern : file;
        // Two dots are refused anywhere in the text, so a name such as "a..b.json" is rejected
        // too.
        if (shown.find("..") != std::string::npos || shown.front() == '/')
          fail(io, file.empty() ? "/files" : "/file", "include paths stay inside the scene folder");
        ObjRef into;
        if (e.is_object() && e.contains("parent")) {
          std::string p = e.value("parent", "");
          // A parent without '#', or with nothing after it, is swapped for a control character
          // that ordinary ids do not match, so it gets the same error as an unknown id. The key is
          // the full scoped id: "#door:knob" finds knob inside the instance door.
          auto it = ids_.find(p.size() > 1 && p[0] == '#' ? p.substr(1) : "\x01");
          if (it == ids_.end()) fail(io, "/parent", "no object with id " + p + " (it must come before the include)");
          into = it->second;
        }
        std::vector<std::string> files;
        if (!file.empty()) files.push_back(file);
        else files = matchFiles(pattern, io);
        for (const std::string& f : files) {
          // loading_ holds the chain of includes still open, not the ones finished. Naming a
          // finished file again gets past this test, and is then stopped only if its ids or
          // templates clash.
          if (std::find(loading_.begin(), loading_.end(), f) != loading_.end())
            fail(io, "", "include cycle: " + f + " is already being loaded");
          json sub;
          try {
            sub = parseFile(opts_.sceneDir + "/" + f, f);
          } catch (const LoadError& err) {
            // An unreadable file is the includer's mistake, so the error is moved to the include
            // entry. Syntax and nesting errors keep the position inside the included file.
            if (err.text == f + ": cannot read the file") fail(io, file.empty() ? "" : "/file", "cannot read the included file " + f);
            throw;
          }
          loading_.push_back(f);
          loadDocument(sub, {f, ""}, into);
          // Not reached when loadDocument throws, which does no harm because nothing catches the
          // error before the loader is dropped.
          loading_.pop_back();
        }
      }
    }
  }

  // Files of the scene folder matching "dir/prefix*suffix", sorted by name.
  std::vector<std::string> matchFiles(const std::string& pattern, const Origin& o) const {
    // "stage1/a*.json" splits into dir "stage1/", prefix "a" and suffix ".json". A '/' after the
    // star lands in the suffix and matches nothing, since file names hold no slash.
    auto star = pattern.find('*');
    if (star == std::string::npos || pattern.find('*', star + 1) != std::string::npos)
      fail(o, "/files", "a pattern holds one '*', as in \"stage1/*.json\"");
    auto slash = pattern.rfind('/', star);
    std::string dir = slash == std::string::npos ? "" : pattern.substr(0, slash + 1);
    std::string prefix = pattern.substr(dir.size(), star - dir.size()), suffix = pattern.substr(star + 1);
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened gives an empty range and sets ec, which is tested after the
    // loop. A folder without matches is no error and includes nothing.
    for (const auto& entry : std::filesystem::directory_iterator(opts_.sceneDir + "/" + dir, ec)) {
      std::string n = entry.path().filename().string();
      // The length test keeps prefix and suffix from sharing characters: "ab*b.json" needs at
      // least 8, so "ab.json" with 7 does not match. It also keeps the subtraction below from
      // wrapping round.
      if (n.size() >= prefix.size() + suffix.size() && n.compare(0, prefix.size(), prefix) == 0 &&
          n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(dir + n);
    }
    if (ec) fail(o, "/files", "cannot list " + dir + ": " + ec.message());
    // Directory order is unspecified; sorting makes the order in which files load, and so in which
    // objects are created, the same on each run.
    std::sort(out.begin(), out.end());
    return out;
  }


  // A number from the scene as a float: finite and within what its field can sensibly hold,
  // so physics and drawing never see inf or a value that overflows their sums.
  static float readFloat(const json& v, const Origin& o, const std::string& at, double limit) {
    if (!v.is_number()) fail(o, at, "expected a number, found " + v.dump());
    const double d = v.get<double>();
    // The test is made on the double, before narrowing. A NaN would pass the comparison, hence
    // isfinite. The limit itself is allowed: with kMaxCoordinate 100000 passes and 100001 fails.
    if (!std::isfinite(d) || std::fabs(d) > limit) {
      std::ostringstream bound;
      bound << limit;
      fail(o, at, "expected a number between -" + bound.str() + " and " + bound.str() + ", found " + v.dump());
    }
    return float(d);
  }

  // def supplies only a missing z. For "scale", whose default is {1, 1, 1}, the number 2 gives {2,
  // 2, 2} and the list [2, 3] gives {2, 3, 1}.
  static Vec3 readVec(const json& v, const Origin& o, const std::string& at, Vec3 def, bool allowScalar,
                      double limit = kMaxCoordinate) {
    if (allowScalar && v.is_number()) {
      float s = readFloat(v, o, at, limit);
      return {s, s, s};
    }
    if (!v.is_array() || v.size() < 2 || v.size() > 3) fail(o, at, "expected [x, y] or [x, y, z]");
    for (const auto& n : v)
      if (!n.is_number()) fail(o, at, "expected numbers");
    return {readFloat(v[0], o, at + "/0", limit), readFloat(v[1], o, at + "/1", limit),
            v.size() == 3 ? readFloat(v[2], o, at + "/2", limit) : def.z};
  }

  // Applies "set" overrides of a template instance to the expanded JSON.
  static void applyOverride(json& root, const std::string& key, const json& value, const Origin& o) {
    // key: "ID.prop" | "ID/Class.field" | ".prop" (the instance root) | "/Class.field"
    std::string idPart, cls, field;
    auto slash = key.find('/');
    // The last dot splits off the field, and a slash counts as the class separator only before it.
    // "door/Button.handler" gives id door, class Button, field handler; ".pos" gives an empty id
    // and so the root.
    auto dot = key.rfind('.');
    if (dot == std::string::npos) fail(o, "/set/" + key, "override keys look like id.prop or id/Class.field");
    field = key.substr(dot + 1);
    if (slash != std::string::npos && slash < dot) {
      idPart = key.substr(0, slash);
      cls = key.substr(slash + 1, dot - slash - 1);
    } else {
      idPart = key.substr(0, dot);
    }
    json* target = idPart.empty() ? &root : findById(root, idPart);
    if (!target) fail(o, "/set/" + key, "the template has no object with id " + idPart);
    // The key is written without checking that it exists. A misspelt name is caught later, by
    // buildObject for an object and by makeComponent for a component, where the first one of
    // exactly this class takes the value.
    if (cls.empty()) {
      (*target)[field] = value;
      return;
    }
    if (target->contains("components"))
      for (auto& c : (*target)["components"])
        if (c.value("class", "") == cls) {
          c[field] = value;
          return;
        }
    fail(o, "/set/" + key, "object " + idPart + " has no " + cls + " component in the template");
  }

  // Works in place on string values; object keys stay as they are. A number put in for a
  // placeholder is still text, so a parameter cannot fill an integer or float field.
  static void substitute(json& node, const std::vector<std::pair<std::string, std::string>>& params) {
    if (node.is_string()) {
      std::string t = node.get<std::string>();
      // The search goes on behind the inserted text, so a value that contains its own placeholder
      // does not loop forever. Parameters are applied one after another in key order: with A =
      // "{B}" and B = "x", the text "{A}" ends as "x".
      for (const auto& [from, to] : params)
        for (size_t at = t.find(from); at != std::string::npos; at = t.find(from, at + to.size())) t.replace(at, from.size(), to);
      node = t;
    } else if (node.is_array() || node.is_object()) {
      for (auto& child : node) substitute(child, params);
    }
  }

  // Depth first, the first match wins. Nested instances are not expanded yet, so the search can
  // find their own nodes but not the objects inside their templates. The pointer leads into the
  // given tree and lives only as long as that node.
  static json* findById(json& node, const std::string& id) {
    if (node.is_object()) {
      if (node.value("id", "") == id) return &node;
      if (node.contains("children"))
        for (auto& c : node["children"])
          if (json* f = findById(c, id)) return f;
    }
    return nullptr;
  }

  // A template instance expanded: the template's body with the instance's params, overrides,
  // additions and own keys on top; where its parts came from; the scope of the ids inside.
  struct Expansion {
    json body;
    std::string templateName;
    Origin where;
    std::string innerScope;
  };

  // Applies params, "set", "add" and the instance's own keys in that order. Placeholders are thus
  // replaced only in the template's text, and "set" cannot reach what "add" or the instance brings
  // in.
  Expansion expandTemplate(const json& src, const Origin& o, const std::string& scope) {
    std::string tname = src["use"].is_string() ? src["use"].get<std::string>() : "";
    auto it = templates_.find(tname);
    if (it == templates_.end()) fail(o, "/use", "no template named " + tname);
    // expanding_ lists the templates whose instances are being built around this one, so a cycle
    // through several templates is found as well as a direct one.
    if (std::find(expanding_.begin(), expanding_.end(), tname) != expanding_.end())
      fail(o, "/use", "template " + tname + " uses itself");
    // A copy, because the steps below change it for this instance only.
    json body = it->second.first;
    if (!body.is_object()) fail(it->second.second, "", "a template is one object");
    if (src.contains("params")) {
      // "{NAME}" in any text of the template becomes the instance's value.
      if (!src["params"].is_object()) fail(o, "/params", "must map names to texts or numbers");
      std::vector<std::pair<std::string, std::string>> params;
      for (auto& [k, v] : src["params"].items()) {
        if (!v.is_string() && !v.is_number_integer()) fail(o, "/params/" + k, "a parameter is a text or an integer");
        params.push_back({"{" + k + "}", v.is_string() ? v.get<std::string>() : std::to_string(v.get<long long>())});
      }
      substitute(body, params);
    }
    std::string instId = src.value("id", "");
    if (instId.empty()) fail(o, "", "a template instance needs an id (it scopes the ids inside)");
    if (src.contains("set")) {
      if (!src["set"].is_object()) fail(o, "/set", "must be an object of overrides");
      for (auto& [k, v] : src["set"].items()) applyOverride(body, k, v, o);
    }
    if (src.contains("add")) {
      // Adds components and children to objects inside the template.
      if (!src["add"].is_object()) fail(o, "/add", "must map inner ids to {\"components\", \"children\"}");
      for (auto& [inner, what] : src["add"].items()) {
        json* target = findById(body, inner);
        if (!target) fail(o, "/add/" + inner, "the template has no object with id " + inner);
        if (!what.is_object()) fail(o, "/add/" + inner, "must be {\"components\": [...], \"children\": [...]}");
        for (auto& [wk, wv] : what.items()) {
          if ((wk != "components" && wk != "children") || !wv.is_array())
            fail(o, "/add/" + inner + "/" + wk, "only lists of components and children can be added");
          // Indexing a missing list creates it and push_back turns it into an array, so the
          // template need not have the key. The same holds for the instance's own children and
          // components below.
          for (const auto& item : wv) (*target)[wk].push_back(item);
        }
      }
    }
    // Lists of children and components are appended to the template's; any other key replaces the
    // template's value.
    for (auto& [k, v] : src.items()) {
      if (k == "use" || k == "set" || k == "add" || k == "params") continue;
      if (k == "children") {
        for (const auto& ch : v) body["children"].push_back(ch);
      } else if (k == "components") {
        for (const auto& c : v) body["components"].push_back(c);
      } else {
        body[k] = v;
      }
    }
    if (!src.contains("name") && !body.contains("name")) body["name"] = instId;
    // The instance id belongs to the outer scope and is registered by makeObject. Left in the
    // body, it would be registered a second time in the inner scope.
    body.erase("id");
    // For an instance "door" at file level the inner scope is "door:", so an inner id knob becomes
    // "door:knob". The path names both the template and the place of use, for messages.
    return {std::move(body), tname, {it->second.second.file, it->second.second.path + " (as " + o.at() + ")"},
            scope + instId + ":"};
  }

  ObjRef makeObject(const json& srcNode, const Origin& o, ObjRef parent, const std::string& scope,
                    const Origin& instanceOrigin) {
    if (!srcNode.is_object()) fail(o, "", "an object is a JSON object");
    if (objectDepth_ >= kMaxObjectDepth)
      fail(o, "", "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    struct Deeper {
      int& depth;
      // The guard lowers the count on every way out, thrown errors included.
      explicit Deeper(int& d) : depth(d) { ++depth; }
      ~Deeper() { --depth; }
    } deeper{objectDepth_};
    // Only a template instance builds a new node; any other object is read where it lies, so
    // a deep tree is never copied level by level.
    if (!srcNode.contains("use")) return buildObject(srcNode, o, parent, scope, instanceOrigin);
    // e has to live until buildObject returns, since that reads the body, origin and scope by
    // reference.
    Expansion e = expandTemplate(srcNode, o, scope);
    expanding_.push_back(e.templateName);
    struct Pop {
      std::vector<std::string>& v;
      ~Pop() { v.pop_back(); }
    } pop{expanding_};
    const std::string instId = srcNode.value("id", "");
    registerId(instId, scope, o);
    // Handed to buildObject, which clears it as soon as the object exists and before it builds
    // children; otherwise a nested instance would overwrite it.
    pendingIdObject_ = scope + instId;
    return buildObject(e.body, e.where, parent, e.innerScope, instanceOrigin);
  }

  // One object from its node (a template instance's already expanded), with its components
  // and children.
  ObjRef buildObject(const json& node, const Origin& where, ObjRef parent, const std::string& innerScope,
                     const Origin& instanceOrigin) {
    static const std::set<std::string> keys = {"id",    "name",  "tag",        "active",   "pos",
                                               "scale", "rot",   "layer",      "components", "children",
                                               "template", "comment"};
    for (auto& [k, v] : node.items())
      if (!keys.count(k)) fail(where, "/" + k, "unknown object key");
    // Types are checked before the value() calls below, which throw a json exception without a
    // scene path on a wrong type.
    for (const char* k : {"id", "name", "tag"})
      if (node.contains(k) && !node[k].is_string()) fail(where, std::string("/") + k, "must be a string");
    if (node.contains("template") && !node["template"].is_boolean()) fail(where, "/template", "must be true or false");
    bool isTemplate = node.value("template", false);
    // An object marked as template goes under the world's template holder instead of its parent;
    // its children still go under it.
    ObjRef into = isTemplate ? world_->templateHolder() : parent;
    std::string name = node.contains("name") ? node["name"].get<std::string>() : node.value("id", std::string("Object"));
    ObjRef r = world_->create(name, into);
    // This reference is last used before components and children are added to the world. Keep it
    // that way unless World is known to leave objects in place as it grows.
    Object& obj = *world_->get(r);
    if (!pendingIdObject_.empty()) {
      ids_[pendingIdObject_] = r;
      pendingIdObject_.clear();
    }
    if (node.contains("id")) {
      if (!node["id"].is_string()) fail(where, "/id", "must be a string");
      std::string id = node["id"];
      registerId(id, innerScope, where);
      // Recorded before the children are built, under the scoped name that lookup searches for.
      ids_[innerScope + id] = r;
    }
    if (node.contains("tag")) {
      if (!node["tag"].is_string()) fail(where, "/tag", "must be a string");
      obj.tag = node["tag"];
    }
    if (node.contains("pos")) obj.position = readVec(node["pos"], where, "/pos", {}, false);
    if (node.contains("scale")) obj.scale = readVec(node["scale"], where, "/scale", {1, 1, 1}, true, kMaxScale);
    if (node.contains("rot")) {
      if (!node["rot"].is_number()) fail(where, "/rot", "must be a number (degrees)");
      obj.rotation = readFloat(node["rot"], where, "/rot", kMaxCoordinate);
    }
    if (node.contains("layer")) {
      if (!node["layer"].is_number_integer() || node["layer"].get<long long>() < INT32_MIN ||
          node["layer"].get<long long>() > INT32_MAX)
        fail(where, "/layer", "must be an integer that fits 32 bits");
      obj.layer = node["layer"];
    }
    if (node.contains("components")) {
      const json& comps = node["components"];
      if (!comps.is_array()) fail(where, "/components", "must be a list");
      for (size_t i = 0; i < comps.size(); ++i)
        makeComponent(r, comps[i], {where.file, where.path + "/components/" + std::to_string(i)}, innerScope);
    }
    if (node.contains("children")) {
      const json& ch = node["children"];
      if (!ch.is_array()) fail(where, "/children", "must be a list");
      for (size_t i = 0; i < ch.size(); ++i)
        makeObject(ch[i], {where.file, where.path + "/children/" + std::to_string(i)}, r, innerScope, instanceOrigin);
    }
    // Done last, so that setActive acts on an object that already has its components and children.
    if (node.contains("active")) {
      if (!node["active"].is_boolean()) fail(where, "/active", "must be true or false");
      world_->setActive(r, node["active"].get<bool>());
    }
    return r;
  }

  // The refused characters have a meaning elsewhere: '#' starts a reference, '/' precedes a class,
  // ':' ends a scope and '.' precedes a field in an override.
  void registerId(const std::string& id, const std::string& scope, const Origin& o) {
    if (id.empty() || id.find_first_of("#/:. ") != std::string::npos)
      fail(o, "/id", "ids are non-empty and use no '#', '/', ':', '.' or spaces");
    // Compares the scoped name, so the instances door1 and door2 may each hold a knob. seen_ also
    // covers ids whose object has not been created yet.
    if (ids_.count(scope + id) || seen_.count(scope + id)) fail(o, "/id", "duplicate id " + scope + id);
    seen_.insert(scope + id);
  }

  void makeComponent(ObjRef obj, const json& j, const Origin& o, const std::string& scope) {
    if (!j.is_object() || !j.contains("class") || !j["class"].is_string())
      fail(o, "", "a component is an object with a \"class\"");
    std::string cls = j["class"];
    const ClassInfo* info = ClassRegistry::get().find(cls);
    if (!info) fail(o, "/class", "unknown class " + cls);
    Component* c = world_->addComponent(obj, cls);
    // Remembered so that checkComponents can name the place in the scene long after the JSON has
    // been read.
    comp_origins_[c] = o;
    // Items come in key order, not in the order written, so a field's setter must not count on
    // another field being set first.
    for (auto& [k, v] : j.items()) {
      if (k == "class" || k == "comment") continue;
      const FieldInfo* f = info->field(k);
      if (!f) fail(o, "/" + k, cls + " has no field " + k);
      setField(*c, *f, v, o, "/" + k, scope);
    }
  }

  void setField(Component& c, const FieldInfo& f, const json& v, const Origin& o, const std::string& at,
                const std::string& scope) {
    if (f.type == FieldType::Object || f.type == FieldType::Component) {
      // null leaves the field at its default and queues nothing.
      if (v.is_null()) return;
      want(v.is_string() && v.get<std::string>().size() > 1 && v.get<std::string>()[0] == '#', v, o, at,
           "a reference \"#id\", \"#?id\" (may be absent) or \"#id/Class\"");
      // The target may come later in this file or in an include, so only the text and its scope
      // are kept. The quoted forms are taken apart in resolveRefs.
      refs_.push_back({&c, &f, v.get<std::string>(), scope, {o.file, o.path + at}});
      return;
    }
    f.set(c, readValue(f.type, v, o, at));
  }

  static void want(bool ok, const json& v, const Origin& o, const std::string& at, const char* what) {
    if (!ok) fail(o, at, std::string("expected ") + what + ", found " + v.dump());
  }

  // A scene's value for a field of that type; references are wired once every object exists.
  static FieldValue readValue(FieldType type, const json& v, const Origin& o, const std::string& at) {
    switch (type) {
      case FieldType::Int:
        want(v.is_number_integer(), v, o, at, "an integer");
        // Read wide and then tested, so that 3000000000 is refused instead of being cut down to an
        // int.
        want(v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX, v, o, at,
             "an integer that fits 32 bits");
        return v.get<int>();
      case FieldType::Float:
        return readFloat(v, o, at, kMaxCoordinate);
      case FieldType::Bool:
        want(v.is_boolean(), v, o, at, "true or false");
        return v.get<bool>();
      case FieldType::String:
        want(v.is_string(), v, o, at, "a string");
        return v.get<std::string>();
      case FieldType::Vec3:
        return readVec(v, o, at, {}, false);
      case FieldType::Data:
        // Passed on as raw JSON without a check of its shape or numbers.
        return v;
      case FieldType::Object:
      case FieldType::Component:
        break;
    }
    // setField queues both reference types before it gets here.
    fail(o, at, "a reference is wired, not read");
  }

  ObjRef lookup(const std::string& id, const std::string& scope) const {
    // Innermost template scope first, then outward to the file's own ids.
    std::string s = scope;
    // With scope "a:b:" and id x it tries "a:b:x", then "a:x", then "x", and returns an empty
    // reference if all fail. Searching from size - 2 steps over the colon that ends the scope.
    while (true) {
      auto it = ids_.find(s + id);
      if (it != ids_.end()) return it->second;
      if (s.empty()) return {};
      auto cut = s.rfind(':', s.size() - 2);
      s = cut == std::string::npos ? "" : s.substr(0, cut + 1);
    }
  }

  void resolveRefs() {
    for (auto& r : refs_) {
      // "#?door" gives an optional reference to door. The mark excuses only a missing object; one
      // that exists without the wanted component is still an error.
      bool optional = r.ref.size() > 2 && r.ref[1] == '?';
      std::string body = r.ref.substr(optional ? 2 : 1), cls;
      auto slash = body.find('/');
      if (slash != std::string::npos) {
        cls = body.substr(slash + 1);
        body = body.substr(0, slash);
      }
      ObjRef obj = lookup(body, r.scope);
      if (!obj && optional) continue;  // a part that has not been built yet reads null
      if (!obj) fail(r.origin, "", "missing target: no object with id " + body);
      if (r.field->type == FieldType::Object) {
        if (!cls.empty()) fail(r.origin, "", "an object field takes \"#id\" without a class");
        r.field->set(*r.comp, obj);
        continue;
      }
      // Without a class in the reference, the field's own refClass decides. With one, the
      // component must be of both kinds, and the first that fits is taken.
      std::string want = cls.empty() ? r.field->refClass : cls;
      Component* found = nullptr;
      for (Component* c : world_->componentsOf(obj))
        if (c->classInfo().isA(want) && (cls.empty() || c->classInfo().isA(r.field->refClass))) {
          found = c;
          break;
        }
      if (!found)
        fail(r.origin, "", "missing target: object " + body + " has no " + (want.empty() ? "component" : want) +
                               (want.empty() || want == r.field->refClass ? "" : " of kind " + r.field->refClass));
      // Stores the world and the component's id, not the pointer found above.
      r.field->set(*r.comp, CRef<Component>(world_.get(), found->id()));
    }
  }

  void checkComponents() {
    // Buttons must call handlers that exist; pictures and colours must exist; classes check themselves.
    for (Component* c : world_->allComponents()) {
      const Origin& o = originOf(c);
      if (auto* b = dynamic_cast<Button*>(c)) {
        auto check = [&](const CRef<Component>& t, const std::string& h, const char* field) {
          // An empty handler name means the button has none, and then its target is not looked at.
          if (h.empty()) return;
          Component* target = t.get();
          if (!target) fail(o, std::string("/") + field, "button handler " + h + " has no target component");
          if (!target->classInfo().handler(h))
            fail(o, std::string("/") + field, target->name() + " has no handler " + h);
        };
        check(b->target, b->handler, "handler");
        check(b->target2, b->handler2, "handler2");
      }
      for (const FieldInfo& f : c->classInfo().fields) {
        if (f.type != FieldType::String) continue;
        const std::string v = std::get<std::string>(f.get(*c));
        // refuse returns the reason for rejecting the value, or an empty string when it is
        // acceptable; the class check below follows the same convention.
        if (std::string why = f.refuse(v); !why.empty()) fail(o, "/" + f.name, why);
        // Without a pictureExists callback the names go unchecked, and an empty picture is
        // allowed.
        if (f.name == "picture" && !v.empty() && opts_.pictureExists && !opts_.pictureExists(v))
          fail(o, "/picture", "no picture named " + v);
      }
      if (c->classInfo().check) {
        std::string e = c->classInfo().check(*c);
        if (!e.empty()) fail(o, "", e);
      }
    }
  }

  // A component that makeComponent did not create has no entry and is reported against the scene
  // file as a whole.
  const Origin& originOf(Component* c) {
    auto it = comp_origins_.find(c);
    return it == comp_origins_.end() ? sceneOrigin_ : it->second;
  }

 public:
  // To be set before run, as the fallback place for errors in originOf.
  Origin sceneOrigin_;

 private:
  std::unique_ptr<World> world_;
  const SceneLoadOptions& opts_;
  std::map<std::string, std::pair<json, Origin>> templates_;
  // Keys are scope plus id, such as "door:knob". An entry appears only once its object exists.
  std::map<std::string, ObjRef> ids_;
  std::set<std::string> seen_;
  std::vector<PendingRef> refs_;
  std::vector<std::string> loading_;    // files being loaded, innermost last
  std::vector<std::string> expanding_;  // templates being expanded
  std::string pendingIdObject_;
  std::map<Component*, Origin> comp_origins_;
  int objectDepth_ = 0;
};

}  // namespace

// Returns either a world or an error text: out.world is assigned only after every step has
// succeeded.
SceneLoadResult loadSceneText(const std::string& text, const std::string& fileName, WorldServices services,
                              const SceneLoadOptions& opts) {
  SceneLoadResult out;
  try {
    json doc = Loader::parseText(text, fileName);
    Loader l(std::move(services), opts);
    l.sceneOrigin_ = {fileName, ""};
    out.world = l.run(doc, {fileName, ""});
  } catch (const LoadError& e) {
    out.error = oneLine(e.text);
  } catch (const json::exception& e) {
    // Library errors such as a wrong type in value() carry no scene path, so only the top file is
    // named, even when the fault lies in an include.
    out.error = oneLine(fileName + ": " + e.what());
  }
  return out;
}

SceneLoadResult loadScene(const std::string& name, WorldServices services, const SceneLoadOptions& opts) {
  std::string file = name + ".json";
  std::ifstream in(opts.sceneDir + "/" + file, std::ios::binary);
  if (!in) return {nullptr, file + ": no such scene (looked in " + opts.sceneDir + ")"};
  std::stringstream ss;
  ss << in.rdbuf();
  auto r = loadSceneText(ss.str(), file, std::move(services), opts);
  // Only scenes loaded by name get sceneName here; a caller of loadSceneText has to set it.
  if (r.world) r.world->sceneName = name;
  return r;
}

}  // namespace pz
