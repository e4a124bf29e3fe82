#include "engine/runtime/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <typeinfo>
#include <type_traits>

#include "engine/core/parts/visuals.h"
#include "engine/render/font_chain.h"
#include "engine/render/picture_cache.h"
#include "engine/render/render_target.h"
#include "engine/render/shapes.h"

namespace pz {

float View::pixelsPerUnit() const { return (kLogicalHeight / 2.f) / size; }

Vec2 View::toScreen(Vec3 w) const {
  float ppu = pixelsPerUnit();
  return {kLogicalWidth / 2.f + (w.x - centre.x) * ppu, kLogicalHeight / 2.f - (w.y - centre.y) * ppu};
}

Vec3 View::toWorld(Vec2 px, float depth) const {
  float ppu = pixelsPerUnit();
  return {centre.x + (px.x - kLogicalWidth / 2.f) / ppu, centre.y - (px.y - kLogicalHeight / 2.f) / ppu, depth};
}

View View::of(const World& w) {
  View v;
  if (const Camera* cam = w.firstOf<Camera>()) {
    v.centre = w.worldPosition(cam->gameObject());
    v.size = cam->size > 0 ? cam->size : 5;
  }
  return v;
}

namespace {
// What a component is to the renderer, found once per class: a dynamic_cast for every
// component of every shown object at every frame was most of a still frame's cost.
enum Kind : uint8_t { kPanel = 1, kImage = 2, kLabel = 4, kGroup = 8, kClip = 16 };

uint8_t kindOf(const Component& c) {
  static thread_local std::vector<std::pair<const std::type_info*, uint8_t>> known;
  const std::type_info* t = &typeid(c);
  for (const auto& [type, kind] : known)
    if (type == t) return kind;
  uint8_t kind = (dynamic_cast<const Panel*>(&c) ? kPanel : 0) | (dynamic_cast<const Image*>(&c) ? kImage : 0) |
                 (dynamic_cast<const Label*>(&c) ? kLabel : 0) |
                 (dynamic_cast<const CanvasGroup*>(&c) ? kGroup : 0) | (dynamic_cast<const Clip*>(&c) ? kClip : 0);
  known.emplace_back(t, kind);
  return kind;
}

// The opacity canvas groups give an object, multiplied from it up to its root.
float groupAlpha(const World& w, const Object* o) {
  float a = 1;
  for (; o; o = w.get(o->parent()))
    for (SlotId id : o->components())
      if (Component* c = w.component(id); c && (kindOf(*c) & kGroup) && c->enabled)
        a *= static_cast<CanvasGroup*>(c)->alpha;
  return a;
}

// Where `r` is drawn: its world place moved by the drawn-only scale and lift of it and its
// parents, the innermost first.
void drawnPlace(const World& w, ObjRef r, Vec3& pos, Vec3& scale) {
  pos = w.worldPosition(r);
  scale = w.worldScale(r);
  for (Object* o = w.get(r); o; o = w.get(o->parent())) {
    if (o->drawnScale == 1 && o->drawnLift == Vec3{}) continue;
    const Vec3 centre = w.worldPosition(o->self());
    pos = centre + (pos - centre) * o->drawnScale + o->drawnLift;
    scale = scale * o->drawnScale;
  }
}

bool drawnElsewhere(const Object& o) { return o.drawnScale != 1 || !(o.drawnLift == Vec3{}); }

// One shown object in drawing order, with what it inherits worked out on the way down.
struct Shown {
  Object* object;
  uint32_t partsFirst, partsCount;  // its components that draw or shape drawing, in Walk::parts
  int parent;  // index in the walk, or -1 for a root
  float alpha;  // canvas groups, as groupAlpha gives it
  bool clipped;
  WorldRect clip;  // as clipOf gives it
  // Where it lands, composed on the way down: close to the world's own sums (which go up
  // from each object and round differently), good for telling whether anything moved.
  float m[6];  // x' = m0 x + m1 y + m4, y' = m2 x + m3 y + m5
  float scaleX, scaleY, rotation;
  bool lifted = false;  // it or a parent is drawn off its place (drawnScale, drawnLift)
};

// Composes an object's place onto its parent's (or the identity, for a root).
void place(Shown& s, const Shown* parent) {
  static constexpr float kIdentity[6] = {1, 0, 0, 1, 0, 0};
  const float* p = parent ? parent->m : kIdentity;
  const Object& o = *s.object;
  float c = 1, n = 0;
  if (o.rotation != 0) {
    float r = o.rotation * float(M_PI) / 180.f;
    c = std::cos(r), n = std::sin(r);
  }
  // The object's own turn and scale: R * S.
  const float a = c * o.scale.x, b = -n * o.scale.y, d = n * o.scale.x, e = c * o.scale.y;
  s.m[0] = p[0] * a + p[1] * d;
  s.m[1] = p[0] * b + p[1] * e;
  s.m[2] = p[2] * a + p[3] * d;
  s.m[3] = p[2] * b + p[3] * e;
  s.m[4] = p[0] * o.position.x + p[1] * o.position.y + p[4];
  s.m[5] = p[2] * o.position.x + p[3] * o.position.y + p[5];
  s.scaleX = o.scale.x * (parent ? parent->scaleX : 1);
  s.scaleY = o.scale.y * (parent ? parent->scaleY : 1);
  s.rotation = o.rotation + (parent ? parent->rotation : 0);
}

// Shown objects back to front: siblings by layer, each before its subtree. Inherited
// opacity and clips come from the parent's entry, so no object walks up to its root. Which
// objects are shown is kept until the world's tree changes: a stage holds thousands of
// hidden objects under shown parents, and looking at each of them every frame was most of
// a still frame's cost.
class Walk {
 public:
  const std::vector<Shown>& run(const World& w) {
    if (world_ != &w || epoch_ != w.treeEpoch()) {
      nodes_.clear();
      kids_.clear();
      parts_.clear();
      roots_ = gather(w, w.roots());
      world_ = &w;
      epoch_ = w.treeEpoch();
    }
    out_.clear();
    visit(w, roots_, -1, 0);
    return out_;
  }

  struct Part {
    Component* component;
    uint8_t kind;
  };
  std::span<const Part> parts(const Shown& s) const { return {parts_.data() + s.partsFirst, s.partsCount}; }

 private:
  struct Range {
    uint32_t first = 0, count = 0;  // in kids_
  };
  struct Node {
    Object* object;
    Range kids;
    uint32_t partsFirst, partsCount;
  };

  // The shown ones of `list`, then each one's own, depth first.
  Range gather(const World& w, const std::vector<ObjRef>& list) {
    Range r{uint32_t(kids_.size()), 0};
    for (ObjRef ref : list)
      if (Object* o = w.get(ref); o && o->visible()) {
        kids_.push_back(uint32_t(nodes_.size()));
        Node n{o, {}, uint32_t(parts_.size()), 0};
        // Components come and go only with a new tree, so their kinds are looked up here once.
        for (SlotId id : o->components())
          if (Component* c = w.component(id))
            if (uint8_t kind = kindOf(*c)) parts_.push_back({c, kind});
        n.partsCount = uint32_t(parts_.size()) - n.partsFirst;
        nodes_.push_back(n);
      }
    r.count = uint32_t(kids_.size()) - r.first;
    for (uint32_t i = r.first; i < r.first + r.count; ++i) {
      const uint32_t node = kids_[i];
      Range inner = gather(w, nodes_[node].object->children());
      nodes_[node].kids = inner;
    }
    return r;
  }

  void visit(const World& w, Range list, int parent, size_t depth) {
    if (depth == scratch_.size()) scratch_.emplace_back();
    // By index: a deeper visit may grow scratch_.
    scratch_[depth].assign(kids_.begin() + list.first, kids_.begin() + list.first + list.count);
    auto byLayer = [&](uint32_t a, uint32_t b) { return nodes_[a].object->layer < nodes_[b].object->layer; };
    if (!std::is_sorted(scratch_[depth].begin(), scratch_[depth].end(), byLayer))
      std::stable_sort(scratch_[depth].begin(), scratch_[depth].end(), byLayer);
    for (size_t i = 0; i < scratch_[depth].size(); ++i) {
      const Node& node = nodes_[scratch_[depth][i]];
      Object* o = node.object;
      Shown s{o, node.partsFirst, node.partsCount, parent, 1, false, {}, {}, 1, 1, 0};
      if (parent >= 0) s.alpha = out_[parent].alpha, s.clipped = out_[parent].clipped, s.clip = out_[parent].clip;
      place(s, parent >= 0 ? &out_[size_t(parent)] : nullptr);
      s.lifted = (parent >= 0 && out_[size_t(parent)].lifted) || drawnElsewhere(*o);
      bool group = false, clipSeen = false;
      for (const Part& part : parts(s)) {
        Component* c = part.component;
        const uint8_t kind = part.kind;
        if ((kind & kGroup) && c->enabled) group = true;
        if ((kind & kClip) && !clipSeen) {
          // Only the first clip counts, as clipOf reads it.
          clipSeen = true;
          if (!c->enabled) continue;
          WorldRect r = clipRect(w, *o, *static_cast<Clip*>(c));
          s.clip = s.clipped ? r.meet(s.clip) : r;
          s.clipped = true;
        }
      }
      // Multiplied in groupAlpha's own order, so the opacity comes out bit for bit the same.
      if (group) s.alpha = groupAlpha(w, o);
      out_.push_back(s);
      visit(w, node.kids, int(out_.size()) - 1, depth + 1);
    }
  }

  const World* world_ = nullptr;
  uint64_t epoch_ = 0;
  std::vector<Node> nodes_;
  std::vector<uint32_t> kids_;
  std::vector<Part> parts_;
  Range roots_;
  std::vector<Shown> out_;
  std::vector<std::vector<uint32_t>> scratch_;
};

Walk& walk() {
  static thread_local Walk one;
  return one;
}
}  // namespace

std::vector<ObjRef> drawOrder(const World& w) {
  Walk own;  // the shared one may be in use further up the stack
  std::vector<ObjRef> out;
  for (const Shown& s : own.run(w)) out.push_back(s.object->self());
  return out;
}

SceneRenderer::SceneRenderer(SDL_Renderer* r, PictureCache& pictures, FontChain& fonts)
    : r_(r), pictures_(pictures), fonts_(fonts) {}

void SceneRenderer::sceneChanged() {
  pictures_.clear();
  fonts_.clear();
}

namespace {
SDL_Color toSdl(const std::string& text, float alpha) {
  Color c;
  parseColor(text, c);
  auto b = [](float f) { return Uint8(std::clamp(f, 0.f, 1.f) * 255.f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a * alpha)};
}

// The logical-screen rectangle a clip lets an object draw in.
SDL_Rect screenClip(const View& view, const WorldRect& c) {
  Vec2 tl = view.toScreen({c.left, c.top, 0}), br = view.toScreen({c.right, c.bottom, 0});
  int x0 = int(std::floor(tl.x)), y0 = int(std::floor(tl.y));
  int x1 = int(std::ceil(br.x)), y1 = int(std::ceil(br.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// What of `r` shows inside the clip.
SDL_FRect clipped(const SDL_FRect& r, const SDL_Rect* clip) {
  if (!clip) return r;
  float x0 = std::max(r.x, float(clip->x)), y0 = std::max(r.y, float(clip->y));
  float x1 = std::min(r.x + r.w, float(clip->x + clip->w)), y1 = std::min(r.y + r.h, float(clip->y + clip->h));
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace

namespace {
// FNV-1a, fed field by field.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  Hasher& operator<<(const T& v) {
    if constexpr (std::is_same_v<T, std::string>) {
      // Texts hash a word at a time: byte by byte, a page of labels cost more than the rest.
      *this << std::hash<std::string>{}(v);
    } else {
      static_assert(std::is_trivially_copyable_v<T>);
      bytes(&v, sizeof v);
    }
    return *this;
  }
};
}  // namespace

uint64_t SceneRenderer::signature(const World& w) const {
  // Keep in step with draw(): a field it reads and this misses leaves a change on screen
  // unseen. Geometry counts in whole output pixels, so a slow drift (a button bobbing a few
  // pixels a second) redraws when it has moved a pixel, not at every frame.
  View view = View::of(w);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  const float ppu = view.pixelsPerUnit();
  const float outScale = std::max(1.f, std::min(ow / float(kLogicalWidth), oh / float(kLogicalHeight)));
  const float unitPx = ppu * outScale;
  auto px = [&](float v) { return std::lround(v * unitPx); };
  auto pxv = [&](Vec3 v) { return std::array<long, 2>{px(v.x), px(v.y)}; };
  auto ratio = [](float v) { return std::lround(v * 1000.f); };
  auto level = [](float v) { return std::lround(v * 255.f); };
  Hasher whole;
  whole << ow << oh << pxv(view.centre) << ratio(view.size);
  if (const Camera* cam = w.firstOf<Camera>()) whole << cam->background;
  const std::vector<Shown>& shown = walk().run(w);
  for (size_t i = 0; i < shown.size(); ++i) {
    const Shown& s = shown[i];
    const Vec3 ws{s.scaleX, s.scaleY, 1};
    // Where it sits against its parent: a moving group redraws when the group has moved a
    // pixel, not whenever one of its many parts crosses a pixel edge of its own.
    Vec3 rel{s.m[4], s.m[5], 0};
    if (s.parent >= 0) rel = rel - Vec3{shown[size_t(s.parent)].m[4], shown[size_t(s.parent)].m[5], 0};
    Hasher h;
    h << level(s.alpha) << pxv(rel) << (ws.x < 0) << (ws.y < 0)
      << std::lround(s.rotation * 4.f);  // children's positions carry the rest of a turn
    // A drawn-only hop moves the whole subtree, so its own object's share is enough.
    if (drawnElsewhere(*s.object)) h << 'D' << ratio(s.object->drawnScale) << pxv(s.object->drawnLift);
    if (s.clipped) {
      SDL_Rect clip = screenClip(view, s.clip);
      h << 'C' << clip.x << clip.y << clip.w << clip.h;
    }
    // Sizes as drawn, in output pixels: a slow swell redraws when it has grown a pixel.
    const float ax = std::fabs(ws.x), ay = std::fabs(ws.y), amin = std::min(ax, ay);
    for (const Walk::Part& part : walk().parts(s)) {
      Component* comp = part.component;
      if (!comp->enabled) continue;
      const uint8_t kind = part.kind;
      if (kind & kPanel) {
        auto* p = static_cast<Panel*>(comp);
        h << 'P' << px(p->size.x * ax) << px(p->size.y * ay) << px(p->radius * amin) << p->color << level(p->alpha)
          << p->outline << px(p->outlineWidth * amin);
      } else if (kind & kImage) {
        auto* img = static_cast<Image*>(comp);
        // The size its picture is rasterised at, worked out as draw() does.
        h << 'I' << img->picture << std::lround(std::fabs(img->size.x * ws.x) * ppu * outScale)
          << std::lround(std::fabs(img->size.y * ws.y) * ppu * outScale) << img->color << level(img->alpha)
          << img->flipX;
      } else if (kind & kLabel) {
        auto* l = static_cast<Label*>(comp);
        // The type size and wrap width it is set at, worked out as draw() does.
        h << 'L' << l->text << std::lround(l->fontSize * ppu * ay * outScale) << l->color
          << (l->width > 0 ? int(l->width * ppu * ax * outScale) : 0) << l->align << l->bold << level(l->alpha)
          << l->fit;
      }
    }
    whole << h.h;
  }
  return whole.h;
}

void SceneRenderer::draw(const World& w) {
  View view = View::of(w);
  Color bg{0.96f, 0.94f, 0.9f, 1};
  if (const Camera* cam = w.firstOf<Camera>()) parseColor(cam->background, bg);
  SDL_SetRenderDrawColor(r_, Uint8(bg.r * 255), Uint8(bg.g * 255), Uint8(bg.b * 255), 255);
  SDL_RenderClear(r_);
  drawn_.clear();
  float ppu = view.pixelsPerUnit();
  float px = 1;  // output pixels per logical pixel, for sharp rasterising
  {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r_, &ow, &oh);
    float sx = ow / float(kLogicalWidth), sy = oh / float(kLogicalHeight);
    px = std::max(1.f, std::min(sx, sy));
  }
  // The screen's clip follows the objects; SDL clips panels, pictures and text alike.
  bool clipping = false;
  SDL_Rect clipNow{};
  for (const Shown& s : walk().run(w)) {
    Object* o = s.object;
    ObjRef ref = o->self();
    float ga = s.alpha;
    if (ga <= 0.001f) continue;
    SDL_Rect clip{};
    const bool clippedHere = s.clipped;
    if (clippedHere) clip = screenClip(view, s.clip);
    if (clippedHere && (clip.w <= 0 || clip.h <= 0)) continue;
    if (clippedHere != clipping || (clippedHere && !SDL_RectEquals(&clip, &clipNow))) {
      SDL_RenderSetClipRect(r_, clippedHere ? &clip : nullptr);
      clipping = clippedHere;
      clipNow = clip;
    }
    const SDL_Rect* seen = clippedHere ? &clip : nullptr;
    Vec3 wp, ws;
    if (s.lifted) {
      drawnPlace(w, ref, wp, ws);
    } else {
      wp = w.worldPosition(ref);
      ws = w.worldScale(ref);
    }
    float rot = w.worldRotation(ref);
    Vec2 c = view.toScreen(wp);
    for (const Walk::Part& piece : walk().parts(s)) {
      Component* comp = piece.component;
      if (!comp->enabled) continue;
      const uint8_t kind = piece.kind;
      if (kind & kPanel) {
        auto* p = static_cast<Panel*>(comp);
        float pw = std::fabs(p->size.x * ws.x) * ppu, ph = std::fabs(p->size.y * ws.y) * ppu;
        SDL_FRect rect{c.x - pw / 2, c.y - ph / 2, pw, ph};
        float rad = p->radius * ppu * std::min(std::fabs(ws.x), std::fabs(ws.y));
        if (!p->outline.empty()) {
          float ow = p->outlineWidth * ppu * std::min(std::fabs(ws.x), std::fabs(ws.y));
          fillRoundedRect(r_, {rect.x - ow, rect.y - ow, rect.w + 2 * ow, rect.h + 2 * ow}, rad + ow,
                          toSdl(p->outline, p->alpha * ga), -rot);
        }
        fillRoundedRect(r_, rect, rad, toSdl(p->color, p->alpha * ga), -rot);
        if (SDL_FRect part = clipped(rect, seen); part.w > 0 && part.h > 0)
          drawn_.push_back(DrawnItem::box(DrawnItem::Kind::Panel, ref, part, rot != 0));
      } else if (kind & kImage) {
        auto* img = static_cast<Image*>(comp);
        if (img->picture.empty()) continue;
        float iw = std::fabs(img->size.x * ws.x) * ppu, ih = std::fabs(img->size.y * ws.y) * ppu;
        if (iw < 1 || ih < 1) continue;
        SDL_Texture* t = pictures_.texture(img->picture, int(std::lround(iw * px)), int(std::lround(ih * px)));
        SDL_FRect rect{c.x - iw / 2, c.y - ih / 2, iw, ih};
        if (SDL_FRect part = clipped(rect, seen); part.w > 0 && part.h > 0)
          drawn_.push_back(DrawnItem::box(DrawnItem::Kind::Image, ref, part, rot != 0));
        if (img->flipX != (ws.x < 0)) {
          // Mirror by drawing with SDL's flip; rotation stays about the centre.
          SDL_Color tint = toSdl(img->color, 1);
          SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
          SDL_SetTextureAlphaMod(t, Uint8(std::clamp(img->alpha * ga, 0.f, 1.f) * 255));
          SDL_FRect d = rect;
          SDL_RenderCopyExF(r_, t, nullptr, &d, -rot, nullptr, SDL_FLIP_HORIZONTAL);
        } else {
          drawTexture(r_, t, rect, -rot, img->alpha * ga, toSdl(img->color, 1));
        }
      } else if (kind & kLabel) {
        auto* l = static_cast<Label*>(comp);
        if (l->text.empty()) continue;
        TextStyle st;
        float sizePx = l->fontSize * ppu * std::fabs(ws.y);
        if (sizePx < 2) continue;
        st.sizePx = int(std::lround(sizePx * px));
        Color col;
        parseColor(l->color, col);
        st.color = toSdl(l->color, 1);
        st.bold = l->bold;
        st.wrapWidth = l->width > 0 ? int(l->width * ppu * std::fabs(ws.x) * px) : 0;
        st.align = l->align == "left" ? TextAlign::Left : l->align == "right" ? TextAlign::Right : TextAlign::Center;
        if (l->fit && st.wrapWidth > 0) {
          int box = st.wrapWidth;
          st.wrapWidth = 0;
          TextImage whole = fonts_.text(l->text, st);
          if (whole.width > box) st.sizePx = std::max(4, st.sizePx * box / whole.width);
        }
        TextImage ti = fonts_.text(l->text, st);
        if (!ti.texture) continue;
        float tw = ti.width / px, th = ti.height / px;
        float x = c.x - tw / 2;
        if (l->width > 0 && st.align != TextAlign::Center) {
          float box = l->width * ppu * std::fabs(ws.x);
          x = st.align == TextAlign::Left ? c.x - box / 2 : c.x + box / 2 - tw;
        }
        drawTexture(r_, ti.texture, {x, c.y - th / 2, tw, th}, -rot, l->alpha * ga * col.a);
        SDL_FRect part = clipped({x, c.y - th / 2, tw, th}, seen);
        if (part.w <= 0 || part.h <= 0) continue;
        DrawnItem item = DrawnItem::box(DrawnItem::Kind::Text, ref, part, rot != 0);
        item.text = l->text;
        item.sizePx = sizePx;
        item.drawnSizePx = st.sizePx / px;
        item.boxWidth = l->width > 0 ? l->width * ppu * std::fabs(ws.x) : 0;
        drawn_.push_back(std::move(item));
      }
    }
  }
  if (clipping) SDL_RenderSetClipRect(r_, nullptr);
}

}  // namespace pz
