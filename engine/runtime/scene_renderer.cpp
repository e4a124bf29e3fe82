#include "engine/runtime/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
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

std::vector<ObjRef> drawOrder(const World& w) {
  std::vector<ObjRef> out;
  std::function<void(const std::vector<ObjRef>&)> visit = [&](const std::vector<ObjRef>& list) {
    std::vector<Object*> objs;
    for (ObjRef r : list)
      if (Object* o = w.get(r); o && o->visible()) objs.push_back(o);
    std::stable_sort(objs.begin(), objs.end(), [](Object* a, Object* b) { return a->layer < b->layer; });
    for (Object* o : objs) {
      out.push_back(o->self());
      visit(o->children());
    }
  };
  visit(w.roots());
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

// The logical-screen rectangle an object may draw in; false when it is not clipped.
bool screenClip(const World& w, const View& view, ObjRef r, SDL_Rect& out) {
  WorldRect c;
  if (!clipOf(w, r, c)) return false;
  Vec2 tl = view.toScreen({c.left, c.top, 0}), br = view.toScreen({c.right, c.bottom, 0});
  int x0 = int(std::floor(tl.x)), y0 = int(std::floor(tl.y));
  int x1 = int(std::ceil(br.x)), y1 = int(std::ceil(br.y));
  out = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  return true;
}

// What of `r` shows inside the clip.
SDL_FRect clipped(const SDL_FRect& r, const SDL_Rect* clip) {
  if (!clip) return r;
  float x0 = std::max(r.x, float(clip->x)), y0 = std::max(r.y, float(clip->y));
  float x1 = std::min(r.x + r.w, float(clip->x + clip->w)), y1 = std::min(r.y + r.h, float(clip->y + clip->h));
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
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

float groupAlpha(const World& w, ObjRef r) {
  float a = 1;
  for (Object* o = w.get(r); o; o = w.get(o->parent()))
    for (SlotId id : o->components())
      if (auto* g = dynamic_cast<CanvasGroup*>(w.component(id)); g && g->enabled) a *= g->alpha;
  return a;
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
      *this << v.size();
      bytes(v.data(), v.size());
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
  const float unitPx =
      view.pixelsPerUnit() * std::max(1.f, std::min(ow / float(kLogicalWidth), oh / float(kLogicalHeight)));
  auto px = [&](float v) { return std::lround(v * unitPx); };
  auto pxv = [&](Vec3 v) { return std::array<long, 2>{px(v.x), px(v.y)}; };
  auto ratio = [](float v) { return std::lround(v * 1000.f); };
  auto level = [](float v) { return std::lround(v * 255.f); };
  Hasher whole;
  whole << ow << oh << pxv(view.centre) << ratio(view.size);
  if (const Camera* cam = w.firstOf<Camera>()) whole << cam->background;
  for (ObjRef ref : drawOrder(w)) {
    Object* o = w.get(ref);
    Vec3 wp, ws;
    drawnPlace(w, ref, wp, ws);
    Hasher h;
    h << level(groupAlpha(w, ref)) << pxv(wp) << ratio(ws.x) << ratio(ws.y)
      << std::lround(w.worldRotation(ref) * 4.f);  // children's positions carry the rest of a turn
    if (SDL_Rect clip; screenClip(w, view, ref, clip)) h << 'C' << clip.x << clip.y << clip.w << clip.h;
    for (SlotId id : o->components()) {
      Component* comp = w.component(id);
      if (!comp || !comp->enabled) continue;
      if (auto* p = dynamic_cast<Panel*>(comp)) {
        h << 'P' << pxv(p->size) << px(p->radius) << p->color << level(p->alpha) << p->outline
          << px(p->outlineWidth);
      } else if (auto* img = dynamic_cast<Image*>(comp)) {
        h << 'I' << img->picture << pxv(img->size) << img->color << level(img->alpha) << img->flipX;
      } else if (auto* l = dynamic_cast<Label*>(comp)) {
        h << 'L' << l->text << px(l->fontSize) << l->color << px(l->width) << l->align << l->bold
          << level(l->alpha) << l->fit;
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
  for (ObjRef ref : drawOrder(w)) {
    Object* o = w.get(ref);
    float ga = groupAlpha(w, ref);
    if (ga <= 0.001f) continue;
    SDL_Rect clip{};
    const bool clippedHere = screenClip(w, view, ref, clip);
    if (clippedHere && (clip.w <= 0 || clip.h <= 0)) continue;
    if (clippedHere != clipping || (clippedHere && !SDL_RectEquals(&clip, &clipNow))) {
      SDL_RenderSetClipRect(r_, clippedHere ? &clip : nullptr);
      clipping = clippedHere;
      clipNow = clip;
    }
    const SDL_Rect* seen = clippedHere ? &clip : nullptr;
    Vec3 wp, ws;
    drawnPlace(w, ref, wp, ws);
    float rot = w.worldRotation(ref);
    Vec2 c = view.toScreen(wp);
    for (SlotId id : o->components()) {
      Component* comp = w.component(id);
      if (!comp || !comp->enabled) continue;
      if (auto* p = dynamic_cast<Panel*>(comp)) {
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
      } else if (auto* img = dynamic_cast<Image*>(comp)) {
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
      } else if (auto* l = dynamic_cast<Label*>(comp)) {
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
