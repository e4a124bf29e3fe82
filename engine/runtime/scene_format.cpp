/*
 * Turns scene JSON into one canonical text. formatScene parses into key-ordered JSON, lets Pruner
 * check the components and erase in place whatever restates a default, then has write lay the
 * result out with short values on one line. Defaults are read from freshly made components found
 * through the class registry, so the engine and physics parts must be registered before pruning.
 * formatSceneFiles runs this over files and folders, and either rewrites what differs or only
 * reports it.
 */
#include "engine/runtime/scene_format.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/parts/register.h"
#include "engine/physics/physics_world.h"

namespace pz {

namespace {

using ojson = nlohmann::ordered_json;

// How long a one-line form may be, its indent not counted (so a deep object reads the same
// as a shallow one): a component with a few fields fits, a list of objects rarely does.
constexpr size_t kWidth = 100;

// Thrown by Pruner::fail and caught in formatScene, so one bad component rejects the whole file
// and a half-pruned document is never written out.
struct FormatError {
  std::string text;
};

// Compares bits, not values: -0.0 is not taken for a default of 0 and stays in the file.
bool sameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The float the loader makes of a number, if it would take it.
bool asFloat(const ojson& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  if (!std::isfinite(d)) return false;
  out = float(d);
  return true;
}

// The loader's reading of [x, y] or [x, y, z] (z from `z` when left out), or of one number
// standing for all three where that is allowed.
bool asVec(const ojson& v, float z, bool scalar, Vec3& out) {
  // `out` is set only on success. With z = 1 and scalar allowed, 2 reads as (2, 2, 2) and [2, 3]
  // as (2, 3, 1); a list of one or four numbers is refused.
  float s;
  if (scalar && asFloat(v, s)) {
    out = {s, s, s};
    return true;
  }
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
  float c[3] = {0, 0, z};
  for (size_t i = 0; i < v.size(); ++i)
    if (!asFloat(v[i], c[i])) return false;
  out = {c[0], c[1], c[2]};
  return true;
}

bool sameVec(Vec3 a, Vec3 b) { return sameFloat(a.x, b.x) && sameFloat(a.y, b.y) && sameFloat(a.z, b.z); }

// A text a template instance may still fill in ("{N}") is never taken for a default.
bool mayBeFilledIn(const ojson& v) { return v.is_string() && v.get<std::string>().find('{') != std::string::npos; }

// One fresh component per class, made once: what its fields hold before a scene sets them.
class Defaults {
 public:
  // The map keeps ownership, so the pointer is good for as long as this Defaults lives.
  const Component* of(const ClassInfo& info) {
    auto it = made_.find(info.name);
    if (it == made_.end()) it = made_.emplace(info.name, info.create()).first;
    return it->second.get();
  }

 private:
  std::map<std::string, std::unique_ptr<Component>> made_;
};

// A value whose JSON type does not suit the field is never a default and stays where it is: 5.0 in
// an Int field is kept even when the default is 5.
bool isDefault(const FieldInfo& f, Component& fresh, const ojson& v) {
  if (mayBeFilledIn(v)) return false;
  void* p = f.address(fresh);
  switch (f.type) {
    case FieldType::Int:
      // Compared as long long, so 4294967296 is not cut down to an int 0 and mistaken for that
      // default.
      return v.is_number_integer() && v.get<long long>() == *static_cast<int*>(p);
    case FieldType::Float: {
      float x;
      // The number is narrowed to float first: 0.1 in the file then matches a field holding 0.1f,
      // which it would not as a double.
      return asFloat(v, x) && sameFloat(x, *static_cast<float*>(p));
    }
    case FieldType::Bool:
      return v.is_boolean() && v.get<bool>() == *static_cast<bool*>(p);
    case FieldType::String:
      return v.is_string() && v.get<std::string>() == *static_cast<std::string*>(p);
    case FieldType::Vec3: {
      Vec3 x;
      return asVec(v, 0, false, x) && sameVec(x, *static_cast<Vec3*>(p));
    }
    case FieldType::Data:
      // Goes through text to turn ordered JSON into the plain kind the field holds. Plain objects
      // compare without regard to the order their keys were written in.
      return nlohmann::json::parse(v.dump()) == *static_cast<nlohmann::json*>(p);
    case FieldType::Object:
    case FieldType::Component:
      // A reference starts empty; null is what the loader leaves it at.
      return v.is_null();
  }
  return false;
}

class Pruner {
 public:
  explicit Pruner(std::string file) : file_(std::move(file)) {}

  void document(ojson& doc) {
    if (!doc.is_object()) fail("", "a scene file holds one JSON object");
    // Each key is tested with contains before it is indexed, because [] on a JSON object that can
    // be changed would insert a null under a missing key.
    if (doc.contains("templates") && doc["templates"].is_object())
      for (auto& [name, body] : doc["templates"].items()) object(body, "/templates/" + name);
    if (doc.contains("objects") && doc["objects"].is_array())
      for (size_t i = 0; i < doc["objects"].size(); ++i) object(doc["objects"][i], "/objects/" + std::to_string(i));
  }

 private:
  [[noreturn]] void fail(const std::string& at, const std::string& what) const {
    throw FormatError{file_ + ": " + at + ": " + what};
  }

  // Prunes one object and recurses into its children; `at` grows into the JSON path that error
  // messages show. Anything that is not an object is passed over unchanged.
  void object(ojson& node, const std::string& at) {
    if (!node.is_object()) return;
    const bool instance = node.contains("use");
    // An instance's own keys override its template's, so even a default there says something.
    if (!instance) {
      Vec3 v;
      float f;
      // A z left out counts as 0 here but as 1 for scale below, so "pos": [0, 0], "scale": [1, 1]
      // and "scale": 1 all go.
      if (node.contains("pos") && asVec(node["pos"], 0, false, v) && sameVec(v, {})) node.erase("pos");
      if (node.contains("scale") && asVec(node["scale"], 1, true, v) && sameVec(v, {1, 1, 1})) node.erase("scale");
      if (node.contains("rot") && asFloat(node["rot"], f) && sameFloat(f, 0)) node.erase("rot");
      if (node.contains("layer") && node["layer"].is_number_integer() && node["layer"].get<long long>() == 0)
        node.erase("layer");
      if (node.contains("active") && node["active"] == true) node.erase("active");
      if (node.contains("template") && node["template"] == false) node.erase("template");
      // Testing for empty lists before walking them is enough: the walk takes fields out of
      // entries but never entries out of a list, so no list becomes empty later.
      for (const char* k : {"components", "children"})
        if (node.contains(k) && node[k].is_array() && node[k].empty()) node.erase(k);
    }
    if (node.contains("components") && node["components"].is_array())
      components(node["components"], at + "/components");
    if (node.contains("children") && node["children"].is_array())
      for (size_t i = 0; i < node["children"].size(); ++i)
        object(node["children"][i], at + "/children/" + std::to_string(i));
    // Under "add", each key names an inner object of the template. Only the components and
    // children added to it are pruned; its other keys are left alone.
    if (instance && node.contains("add") && node["add"].is_object())
      for (auto& [inner, what] : node["add"].items()) {
        if (!what.is_object()) continue;
        if (what.contains("components") && what["components"].is_array())
          components(what["components"], at + "/add/" + inner + "/components");
        if (what.contains("children") && what["children"].is_array())
          for (size_t i = 0; i < what["children"].size(); ++i)
            object(what["children"][i], at + "/add/" + inner + "/children/" + std::to_string(i));
      }
  }

  // Checks every component as well as pruning it: an unknown class or field stops the file, so a
  // misspelt key is reported rather than kept.
  void components(ojson& list, const std::string& at) {
    for (size_t i = 0; i < list.size(); ++i) {
      ojson& c = list[i];
      const std::string here = at + "/" + std::to_string(i);
      if (!c.is_object() || !c.contains("class") || !c["class"].is_string())
        fail(here, "a component is an object with a \"class\"");
      const std::string cls = c["class"];
      if (cls.find('{') != std::string::npos) continue;  // named by the template's instance
      const ClassInfo* info = ClassRegistry::get().find(cls);
      if (!info) fail(here + "/class", "unknown class " + cls);
      // The cast is there because a field's address is taken from a non-const component. This
      // instance is shared by all components of the class, so it must only be read.
      Component* fresh = const_cast<Component*>(defaults_.of(*info));
      // Names are gathered first and erased after the loop, since erasing a key while iterating
      // over the object would invalidate the iterator.
      std::vector<std::string> drop;
      for (auto& [k, v] : c.items()) {
        if (k == "class" || k == "comment") continue;
        const FieldInfo* f = info->field(k);
        if (!f) fail(here + "/" + k, cls + " has no field " + k);
        if (isDefault(*f, *fresh, v)) drop.push_back(k);
      }
      for (const std::string& k : drop) c.erase(k);
    }
  }

  std::string file_;
  Defaults defaults_;
};

// Built by hand because a compact dump puts no space after commas and colons. Keys and plain
// values still go through dump for their escaping, with non-ASCII text left as it is.
std::string oneLine(const ojson& v) {
  if (v.is_array()) {
    if (v.empty()) return "[]";
    std::string s = "[";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + oneLine(v[i]);
    return s + "]";
  }
  if (v.is_object()) {
    if (v.empty()) return "{}";
    std::string s = "{";
    bool first = true;
    for (auto& [k, x] : v.items()) {
      s += (first ? "" : ", ") + ojson(k).dump(-1, ' ', false) + ": " + oneLine(x);
      first = false;
    }
    return s + "}";
  }
  return v.dump(-1, ' ', false);
}

// Writes `v` after `lead` (the indent and the key) at depth `depth`; `tail` is what follows
// on the line (a comma or nothing). The document and its object list always open up, so
// each object of a scene starts its own line.
void write(std::string& out, const ojson& v, const std::string& lead, int depth, const char* tail, bool open) {
  // Lengths here are in bytes, so an accented letter in UTF-8 counts as two or more.
  const std::string flat = oneLine(v);
  const size_t indent = size_t(depth) * 2;
  // For example, at depth 2 a lead of 4 spaces and "pos": is 11 long; less the indent that is 7,
  // plus 6 for [1, 2] and 1 for the comma makes 14, well within kWidth.
  if (!open && (!v.is_structured() || v.empty() || lead.size() - indent + flat.size() + std::strlen(tail) <= kWidth)) {
    out += lead + flat + tail + "\n";
    return;
  }
  const std::string inner(size_t(depth + 1) * 2, ' ');
  const std::string outer(size_t(depth) * 2, ' ');
  const bool array = v.is_array();
  out += lead + (array ? "[" : "{") + "\n";
  size_t i = 0;
  for (auto it = v.begin(); it != v.end(); ++it, ++i) {
    const char* t = i + 1 < v.size() ? "," : "";
    if (array) {
      write(out, *it, inner, depth + 1, t, false);
    } else {
      // Only these two keys at the top level are forced open; the same names deeper down follow
      // the width rule.
      const bool opens = depth == 0 && (it.key() == "objects" || it.key() == "templates");
      write(out, it.value(), inner + ojson(it.key()).dump(-1, ' ', false) + ": ", depth + 1, t, opens);
    }
  }
  out += outer + (array ? "]" : "}") + tail + "\n";
}

}  // namespace

// On failure the text is empty and the error is set; on success it is the other way round.
// formatSceneFiles calls this once per file, so both registrations have to stand being repeated.
SceneFormatResult formatScene(const std::string& text, const std::string& fileName) {
  registerEngineParts();
  registerPhysicsParts();
  ojson doc;
  try {
    doc = ojson::parse(text);
  } catch (const ojson::parse_error& e) {
    return {"", fileName + ": " + e.what()};
  }
  try {
    Pruner(fileName).document(doc);
  } catch (const FormatError& e) {
    return {"", e.text};
  }
  std::string out;
  write(out, doc, "", 0, "", true);
  return {out, ""};
}

int formatSceneFiles(const std::vector<std::string>& paths, bool check, std::FILE* out) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const std::string& p : paths) {
    std::error_code ec;
    // A path that cannot be examined counts as a plain file and is then reported when opening it
    // fails.
    if (fs::is_directory(p, ec)) {
      for (const auto& e : fs::recursive_directory_iterator(p, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    } else {
      files.push_back(p);
    }
  }
  // Folder iteration has no fixed order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  int status = 0;
  for (const fs::path& f : files) {
    // Binary mode here and on writing makes the comparison byte for byte, so a file with CRLF line
    // ends counts as unformatted and is rewritten with bare newlines.
    std::ifstream in(f, std::ios::binary);
    if (!in) {
      std::fprintf(out, "%s: cannot read the file\n", f.string().c_str());
      status = 1;
      continue;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The whole text is in memory before the same path is opened for writing, which truncates it.
    const std::string text = ss.str();
    SceneFormatResult r = formatScene(text, f.string());
    if (!r.error.empty()) {
      std::fprintf(out, "%s\n", r.error.c_str());
      status = 1;
      continue;
    }
    if (r.text == text) continue;
    if (check) {
      std::fprintf(out, "%s is not formatted: run tools/format-scenes\n", f.string().c_str());
      // Only check mode treats a difference as failure; a file that is rewritten successfully
      // leaves the status as it was.
      status = 1;
      continue;
    }
    std::ofstream o(f, std::ios::binary | std::ios::trunc);
    o << r.text;
    // Flushing now brings out errors, such as a full disk, that would otherwise surface unnoticed
    // when the stream is destroyed.
    if (!o.flush()) {
      std::fprintf(out, "%s: cannot write the file\n", f.string().c_str());
      status = 1;
      continue;
    }
    std::fprintf(out, "formatted %s\n", f.string().c_str());
  }
  return status;
}

}  // namespace pz
