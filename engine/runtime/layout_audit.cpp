#include "engine/runtime/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/parts/button.h"
#include "engine/core/parts/visuals.h"
#include "engine/render/render_target.h"

namespace pz {

namespace {

// A panel this much of the screen or more is a dialog: what it hides behind it is meant to
// be hidden.
constexpr float kDialogShare = 0.25f;

struct Box {
  float x0, y0, x1, y1;
};

Box boxOf(const DrawnItem& d) {
  return {d.x, d.y, d.x + d.w, d.y + d.h};
}

// A text image is as tall as its lines, leading included; the letters fill the middle. A
// quarter of the size off the top and the bottom keeps accents and descenders in.
Box inkOf(const DrawnItem& d) {
  const float inset = 0.25f * d.drawnSizePx;
  return {d.x, d.y + inset, d.x + d.w, d.y + d.h - inset};
}

bool inside(const Box& in, const Box& out, float slack) {
  return in.x0 >= out.x0 - slack && in.y0 >= out.y0 - slack && in.x1 <= out.x1 + slack &&
         in.y1 <= out.y1 + slack;
}

bool overlap(const Box& a, const Box& b, float slack) {
  return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > slack &&
         std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > slack;
}

std::string show(const Box& b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "[%.0f,%.0f %.0fx%.0f]", b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  return buf;
}

std::string pathOf(const World& w, ObjRef r) {
  std::string path;
  for (Object* o = w.get(r); o; o = w.get(o->parent())) {
    std::string name = o->name.empty() ? "?" : o->name;
    path = path.empty() ? name : name + "/" + path;
  }
  return path;
}

bool isAncestorOrSelf(const World& w, ObjRef ancestor, ObjRef r) {
  for (Object* o = w.get(r); o; o = w.get(o->parent())) {
    if (o->self() == ancestor) return true;
  }
  return false;
}

ObjRef rootOf(const World& w, ObjRef r) {
  ObjRef root = r;
  for (Object* o = w.get(r); o; o = w.get(o->parent())) root = o->self();
  return root;
}

bool hasButton(const World& w, ObjRef r) {
  Object* o = w.get(r);
  if (!o) return false;
  for (SlotId id : o->components()) {
    if (auto* b = dynamic_cast<Button*>(w.component(id)); b && b->enabled && b->interactable)
      return true;
  }
  return false;
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '\n' ? ' ' : c;
  return out + "\"";
}

}  // namespace

std::vector<LayoutFinding> auditLayout(const World& world, const std::vector<DrawnItem>& drawn) {
  std::vector<LayoutFinding> findings;
  const Box screen{0, 0, float(kLogicalWidth), float(kLogicalHeight)};

  // The panel each object sits on: its own, or its nearest drawn ancestor's.
  std::map<const Object*, const DrawnItem*> panels;
  for (const DrawnItem& d : drawn) {
    if (d.kind == DrawnItem::Kind::Panel && !d.rotated) panels.emplace(world.get(d.object), &d);
  }
  const auto panelUnder = [&](ObjRef r) -> const DrawnItem* {
    for (Object* o = world.get(r); o; o = world.get(o->parent())) {
      if (auto it = panels.find(o); it != panels.end()) return it->second;
    }
    return nullptr;
  };
  // Where in the drawing order the panel under item i lies: what came before it is hidden
  // behind a dialog, not crowding it.
  const auto backdropIndex = [&](std::size_t i) -> std::ptrdiff_t {
    const DrawnItem* p = panelUnder(drawn[i].object);
    return p ? p - drawn.data() : -1;
  };
  // The first dialog drawn over item i: a panel covering a good part of the screen and
  // some of the item. Whatever comes from it on is a layer above, not a neighbour.
  const auto dialogOver = [&](std::size_t i, const Box& box) {
    for (std::size_t k = i + 1; k < drawn.size(); ++k) {
      const DrawnItem& p = drawn[k];
      if (p.kind == DrawnItem::Kind::Panel && !p.rotated &&
          p.w * p.h >= kDialogShare * kLogicalWidth * kLogicalHeight && overlap(box, boxOf(p), 0))
        return k;
    }
    return drawn.size();
  };
  // Whether item j belongs to a dialog drawn after item i (a close badge on its corner).
  const auto onDialogDrawnAfter = [&](std::size_t j, std::size_t i) {
    for (Object* o = world.get(drawn[j].object); o; o = world.get(o->parent())) {
      auto it = panels.find(o);
      if (it == panels.end()) continue;
      const DrawnItem& p = *it->second;
      if (&p - drawn.data() > std::ptrdiff_t(i) &&
          p.w * p.h >= kDialogShare * kLogicalWidth * kLogicalHeight)
        return true;
    }
    return false;
  };
  const auto add = [&](ObjRef r, std::string problem) {
    findings.push_back({pathOf(world, r), std::move(problem)});
  };

  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const DrawnItem& d = drawn[i];
    if (d.rotated || d.kind == DrawnItem::Kind::Panel) continue;
    const bool text = d.kind == DrawnItem::Kind::Text;
    const Box box = text ? inkOf(d) : boxOf(d);
    const std::string what = text ? "text " + quoted(d.text) : "picture";
    // Wholly off the screen is a page waiting to slide in, not something the player sees.
    if (!overlap(box, screen, 0)) continue;

    if (!inside(box, screen, 1)) add(d.object, what + " leaves the screen: " + show(box));

    if (const DrawnItem* panel = panelUnder(d.object)) {
      const Box p = boxOf(*panel);
      if (!inside(box, p, 1)) {
        add(d.object, what + " " + show(box) + " leaves its panel " +
                          pathOf(world, panel->object) + " " + show(p));
      }
    }
    if (!text) continue;

    if (d.boxWidth > 0 && d.w > d.boxWidth + 1) {
      add(d.object, what + " is wider than its box: " + std::to_string(int(d.w)) + " > " +
                        std::to_string(int(d.boxWidth)));
    }
    if (d.drawnSizePx < d.sizePx * kMinFitShare || d.drawnSizePx < kMinTextPx) {
      char buf[96];
      std::snprintf(buf, sizeof buf, " is shrunk to %.0f px (written %.0f px)", d.drawnSizePx,
                    d.sizePx);
      add(d.object, what + buf);
    }

    const std::size_t dialog = dialogOver(i, box);
    for (std::size_t j = 0; j < drawn.size(); ++j) {
      const DrawnItem& o = drawn[j];
      if (j == i || o.rotated || o.object == d.object) continue;
      // On a dialog drawn over the other item, or behind another screen's dialog, or wholly
      // behind a panel: one of the two is out of sight. Half behind a banner or a picture of
      // its own screen, the text is cut.
      if (backdropIndex(i) > std::ptrdiff_t(j)) continue;
      if (j >= dialog || onDialogDrawnAfter(j, i)) continue;
      if (const std::ptrdiff_t b = backdropIndex(j);
          b > std::ptrdiff_t(i) && std::size_t(b) != j && inside(box, boxOf(drawn[std::size_t(b)]), 0))
        continue;
      if (o.kind == DrawnItem::Kind::Text) {
        // Each pair once; the same text in the same place is one state drawn over another.
        const bool twin = o.text == d.text && std::abs(o.x - d.x) < 1 && std::abs(o.y - d.y) < 1;
        if (j > i && !twin && overlap(box, inkOf(o), 1)) {
          add(d.object, what + " " + show(box) + " overlaps text " + quoted(o.text) + " of " +
                            pathOf(world, o.object) + " " + show(inkOf(o)));
        }
        continue;
      }
      if (isAncestorOrSelf(world, o.object, d.object) ||
          isAncestorOrSelf(world, d.object, o.object))
        continue;
      const Box ob = boxOf(o);
      if (!overlap(box, ob, 1)) continue;
      // A button the text runs into, and anything of the same screen drawn over it. Another
      // screen's dialog on top hides it by design.
      const bool control = hasButton(world, o.object) && !(j < i && inside(box, ob, 0));
      // Partly over a panel or picture of its own screen: the text runs across its edge.
      const bool sameScreen = rootOf(world, o.object) == rootOf(world, d.object);
      const bool covered = j > i && !inside(box, ob, 0);
      const bool across = j < i && !inside(box, ob, 0) && sameScreen;
      if (control) {
        add(d.object, what + " " + show(box) + " runs into the button " +
                          pathOf(world, o.object) + " " + show(ob));
      } else if (covered) {
        add(d.object, what + " " + show(box) + " is covered by " + pathOf(world, o.object) +
                          " " + show(ob));
      } else if (across) {
        add(d.object, what + " " + show(box) + " runs across the edge of " +
                          pathOf(world, o.object) + " " + show(ob));
      }
    }
  }
  return findings;
}

}  // namespace pz
