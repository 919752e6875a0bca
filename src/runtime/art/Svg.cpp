/*
 * Turns an SVG element into an Image that replays a Cairo recording. Standalone copies the element
 * into a document of its own, together with the style sheet and the elements it refers to, and
 * resolves colours on the way. Records has librsvg draw that document onto recording surfaces.
 * From then on neither the XML nor the librsvg handle is needed, and painting only plays a record.
 */
#include "runtime/art/Svg.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "runtime/Workers.h"
#include "runtime/art/Sources.h"

namespace runtime {

namespace {

// Equal to the viewBox of EMPTY_DOCUMENT, so that one SVG unit stays one Cairo unit and the origin
// stays at 0, 0. Changing one without the other would shift or scale the drawings.
constexpr RsvgRectangle VIEWPORT{-16384, -16384, 32768, 32768};
// Compared with the area of the ink: 200 by 200 units, 40 000, keeps a single record, while 300 by
// 200, 60 000, is recorded again until there is one for each worker.
constexpr double LARGE_DRAWING = 50'000;
constexpr const char* EMPTY_DOCUMENT =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
    R"(viewBox="-16384 -16384 32768 32768" stroke-linecap="round" stroke-linejoin="round"><style/><defs/></svg>)";

/// A document that holds one drawing and nothing it does not need.
class Standalone {
 public:
  Standalone(const Scope& where, pugi::xml_node element, const Scope::Colors& replaced)
      : scope(where), colors(replaced) {
    document.load_string(EMPTY_DOCUMENT);
    pugi::xml_node svg = document.document_element();
    svg.child("style").text() = scope.library().styleSheet().c_str();
    adapt(svg.append_copy(element), element.root());
  }

  std::string text() const {
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return std::move(out).str();
  }

 private:
  // Works on the copy in place. `home` is the root of the document the node came from, where its
  // references are looked up first.
  void adapt(pugi::xml_node node, pugi::xml_node home) {
    if (node.attribute("id")) included.insert(node.attribute("id").value());
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string_view name = attribute.name();
      const std::string value = attribute.value();
      if (name.ends_with("href") && value.starts_with('#')) {
        include(value.substr(1), home);
      } else if (value.starts_with("url(#")) {
        // In "url(#glow)" the bracket closes at index 9, so this takes 9 - 5 = 4 characters,
        // "glow".
        include(value.substr(5, value.find(')') - 5), home);
      } else if (name == "fill" || name == "stroke" || name == "stop-color") {
        attribute = recoloured(value).c_str();
      }
    }
    // Real group opacity is recorded as a layer the size of the viewport, which has no usable bounds.
    if (const pugi::xml_attribute opacity = node.attribute("opacity")) {
      // The opacity is multiplied into fill and stroke: 0.5 on a node with a fill-opacity of 0.4
      // gives 0.2, and a missing part counts as 1.
      for (const char* part : {"fill-opacity", "stroke-opacity"}) {
        const double product = node.attribute(part).as_double(1) * opacity.as_double();
        node.remove_attribute(part);
        node.append_attribute(part) = product;
      }
      node.remove_attribute(opacity);
    }
    for (const pugi::xml_node child : node.children()) adapt(child, home);
  }

  std::string recoloured(const std::string& color) const {
    const Sources& library = scope.library();
    for (const auto& [from, to] : colors) {
      // Both sides go through the palette, so a colour's name matches its value. The texts are
      // compared, so "#FFF" does not match "#fff". The first pair that matches wins.
      if (library.colorValue(from) == library.colorValue(color)) return library.colorValue(to);
    }
    return library.colorValue(color);
  }

  void include(const std::string& id, pugi::xml_node home) {
    // The id is noted before its element is copied, which ends circles of references and keeps it
    // from being copied twice.
    if (!included.insert(id).second) return;
    pugi::xml_node found = home.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
    for (const std::string& folder : {stageFolderOf(scope), std::string()}) {
      if (found) break;
      if (const auto* element = scope.library().folder(folder).element(id)) found = element->node;
    }
    if (!found) scope.fail("nothing has the id " + id);
    // The element's own references belong to the document it was found in, so that becomes the new
    // home.
    adapt(document.document_element().child("defs").append_copy(found), found.root());
  }

  const Scope& scope;
  const Scope::Colors& colors;
  pugi::xml_document document;
  std::set<std::string> included;
};

/// A drawing as Cairo's own record of it. One thread at a time can play a record, so a large drawing, which all
/// threads need at once, has one for each.
class Records {
 public:
  Records(const Scope& scope, const std::string& text) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (handle) record(*handle, &error);
    if (error) {
      const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
      scope.fail(error->message);
    }
    cairo_recording_surface_ink_extents(copies.front().surface.get(), &ink.x, &ink.y, &ink.width, &ink.height);
    if (ink.empty()) scope.fail("the drawing shows nothing");
    while (ink.width * ink.height > LARGE_DRAWING && std::ssize(copies) < Workers::count()) record(*handle, nullptr);
  }

  void play(Canvas& canvas) {
    // The search stops at the first lock it gets, so a thread holds one copy at most. If all are
    // busy, it waits for the first.
    const auto free = std::ranges::find_if(copies, [](Copy& copy) { return copy.busy.try_lock(); });
    Copy& copy = free == copies.end() ? copies.front() : *free;
    if (free == copies.end()) copy.busy.lock();
    const std::lock_guard lock(copy.busy, std::adopt_lock);
    cairo_set_source_surface(canvas.cairo(), copy.surface.get(), 0, 0);
    cairo_paint(canvas.cairo());
  }

  Rect ink;

 private:
  struct Copy {
    Surface surface = ownSurface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    std::mutex busy;
  };

  void record(RsvgHandle& handle, GError** error) {
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr(cairo_create(copies.emplace_back().surface.get()),
                                                                cairo_destroy);
    rsvg_handle_render_document(&handle, cr.get(), &VIEWPORT, error);
  }

  // A list, because a Copy holds a mutex and could not be moved if the container had to grow.
  std::list<Copy> copies;
};

}  // namespace

ImagePtr svgImage(const Scope& scope, pugi::xml_node element, const Scope::Colors& colors) {
  const auto records = std::make_shared<Records>(scope, Standalone(scope, element, colors).text());
  // The function shares ownership of the records, so they live as long as the image that plays
  // them.
  return std::make_shared<Image>(records->ink, [records](Canvas& canvas) { records->play(canvas); });
}

}  // namespace runtime
