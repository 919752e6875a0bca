/*
 * Lays text out with Pango at one fixed font size, takes the glyphs as a Cairo path and scales
 * that path to the size wanted. A Paragraph does this for one text and style, shrinking and
 * balancing the lines to fit a box. The field keeps the resulting image and text rectangle, which
 * drawing, measuring and surveying share. Setters that change the look drop them and raise the
 * revision, so the next use lays out again and surveys see a new state.
 */
#include "runtime/TextField.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/Survey.h"
#include "runtime/Workers.h"

namespace runtime {

namespace {

// The second supplies the few signs that the first lacks.
constexpr const char *FONT_FAMILY = "M PLUS 2", *SPARE_FAMILY = "VL Gothic";
// Middle to baseline is a fraction of the text size. The smallest size ends the shrinking but is
// no exact floor: 8.2 still takes a step, to 7.79.
constexpr double MIDDLE_TO_BASELINE = 0.37, SMALLEST_SIZE = 8, SHRINK_STEP = 0.95;

// Owns one reference, so it takes only pointers that the caller has to release.
template <typename T>
using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

/// Pango's default is one for each thread, and each would load the fonts again.
PangoFontMap* fonts() {
  static const GObjectPtr<PangoFontMap> shared(pango_cairo_font_map_new(), g_object_unref);
  return shared.get();
}

/// Valid UTF-8 in which full-width letters and digits and the wave dash have the forms that our font has.
std::string inOurForms(const std::string& text) {
  // The full-width forms run parallel to ASCII: U+FF21 less this offset of 0xFEE0 is U+0041.
  constexpr gunichar WIDE_OFFSET = U'Ａ' - U'A';
  // Broken bytes become replacement characters; without this, stepping by character could run past
  // the end of the text.
  const std::unique_ptr<gchar, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
  std::string result;
  for (const char* at = valid.get(); *at; at = g_utf8_next_char(at)) {
    gunichar character = g_utf8_get_char(at);
    // The range also holds signs such as ＠, which stay wide. It is checked first because
    // g_ascii_isalnum looks at a single byte.
    if (character >= U'０' && character <= U'ｚ' && g_ascii_isalnum(character - WIDE_OFFSET)) character -= WIDE_OFFSET;
    if (character == U'～') character = U'〜';
    char bytes[6];
    result.append(bytes, g_unichar_to_utf8(character, bytes));
  }
  return result;
}

// Text laid out in units of an EM of 64 pixels, with results given at `size`. It keeps a reference
// to the style, which must outlive it.
class Paragraph {
 public:
  Paragraph(const std::string& text, const TextStyle& format) : style(format) {
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    // Hinting and rounding would fit glyphs and advances to the pixels of the layout's size, and
    // they would no longer scale evenly to others.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    pango_context_set_language(context.get(), pango_language_from_string("ja"));
    pango_layout_set_text(layout.get(), inOurForms(text).c_str(), -1);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // One size of font serves all sizes of text, which saves loading it again for each.
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), (std::string(FONT_FAMILY) + "," + SPARE_FAMILY).c_str());
    pango_font_description_set_weight(font.get(), static_cast<PangoWeight>(style.weight));
    // Absolute, so in pixels rather than points, whatever the resolution.
    pango_font_description_set_absolute_size(font.get(), EM * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font.get());
    // Each step of the shrinking wraps anew: 32 becomes 30.4, then 28.88, until the text fits or
    // the size is no longer above the smallest.
    setSize(style.size);
    while (style.boxWidth > 0 && size > SMALLEST_SIZE && overflows()) setSize(size * SHRINK_STEP);
    if (style.boxWidth > 0 && style.wrap && style.align == TextStyle::Align::Centre && lines() > 1) balance();
  }

  // Without a box the room is negative, which places the text around the origin: a width of 100
  // starts at 0, -50 or -100 for the three alignments.
  Rect bounds() const {
    const double w = width(), h = height();
    return {aligned(style.align, style.boxWidth - w), aligned(style.verticalAlign, style.boxHeight - h), w, h};
  }

  std::shared_ptr<cairo_path_t> outline() const {
    // The surface has no edges: Cairo leaves out of a path the glyphs that lie far off its surface.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> endless(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen(cairo_create(endless.get()), cairo_destroy);
    const double top = bounds().y;
    for (int i = 0; i < lines(); ++i) {
      // At size 32 and spacing 1.3 the first baseline lies 32 * (0.65 + 0.37) = 32.64 below the
      // top, and each further one 41.6 lower.
      const Point start{aligned(style.align, style.boxWidth - lineWidth(i)),
                        top + size * ((i + 0.5) * style.lineSpacing + MIDDLE_TO_BASELINE)};
      cairo_translate(pen.get(), start.x, start.y);
      cairo_scale(pen.get(), size / EM, size / EM);
      cairo_move_to(pen.get(), 0, 0);
      pango_cairo_layout_line_path(pen.get(), pango_layout_get_line_readonly(layout.get(), i));
      // Cairo has already stored the points transformed, so the reset leaves this line in place,
      // starts the next from the origin and lets the copied path come out in the text's own
      // coordinates.
      cairo_identity_matrix(pen.get());
    }
    return {cairo_copy_path(pen.get()), cairo_path_destroy};
  }

  // Checks the text as converted by inOurForms(), so a full-width letter passes if its plain form
  // is there. Empty text passes.
  bool inOurFonts() const {
    const GObjectPtr<PangoFontset> candidates(
        pango_context_load_fontset(context.get(), pango_layout_get_font_description(layout.get()),
                                   pango_context_get_language(context.get())),
        g_object_unref);
    for (const char* at = pango_layout_get_text(layout.get()); *at; at = g_utf8_next_char(at)) {
      const gunichar character = g_utf8_get_char(at);
      if (g_unichar_isspace(character)) continue;
      const GObjectPtr<PangoFont> font(pango_fontset_get_font(candidates.get(), character), g_object_unref);
      const std::string family =
          pango_font_family_get_name(pango_font_face_get_family(pango_font_get_face(font.get())));
      // The font returned may lack the character, or be a substitute from another family; either
      // counts as not covered.
      if (!pango_font_has_char(font.get(), character) || (family != FONT_FAMILY && family != SPARE_FAMILY))
        return false;
    }
    return true;
  }

 private:
  static constexpr double EM = 64;
  // Ten halvings bring the search within 1/1024 of the box's width, about 0.6 pixels for 600.
  static constexpr int BALANCE_STEPS = 10;

  static double aligned(TextStyle::Align align, double room) {
    return align == TextStyle::Align::Start ? 0 : align == TextStyle::Align::Centre ? room / 2 : room;
  }

  // The wrap width depends on the size, so both change together. Without a box or wrapping no
  // width is set, and lines break only at newlines.
  void setSize(double value) {
    size = value;
    if (style.boxWidth > 0 && style.wrap) setWrapWidth(style.boxWidth);
  }

  // Converts to the layout's units: 320 pixels at size 32 are 640 at the layout's 64.
  void setWrapWidth(double width) { pango_layout_set_width(layout.get(), width * EM / size * PANGO_SCALE); }

  // The narrowest wrap that keeps the number of lines, so that a centred paragraph does not end in a lone character.
  void balance() {
    const int count = lines();
    double fits = style.boxWidth, tooNarrow = 0;
    for (int step = 0; step < BALANCE_STEPS; ++step) {
      // `fits` always keeps the line count, while `tooNarrow` is zero or a width that gave more
      // lines.
      const double middle = (fits + tooNarrow) / 2;
      setWrapWidth(middle);
      (lines() > count ? tooNarrow : fits) = middle;
    }
    // The last width tried may have been too narrow.
    setWrapWidth(fits);
  }

  // Allows a pixel of excess, and leaves out one line's extra spacing: two lines of size 32 at 1.3
  // count as 83.2 - 9.6 = 73.6 high.
  bool overflows() const {
    return width() > style.boxWidth + 1 || height() - size * (style.lineSpacing - 1) > style.boxHeight + 1;
  }

  int lines() const { return pango_layout_get_line_count(layout.get()); }
  double height() const { return lines() * size * style.lineSpacing; }

  double lineWidth(int line) const {
    PangoRectangle logical;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout.get(), line), nullptr, &logical);
    return logical.width * size / EM / PANGO_SCALE;
  }

  double width() const {
    double widest = 0;
    for (int i = 0; i < lines(); ++i) widest = std::max(widest, lineWidth(i));
    return widest;
  }

  const TextStyle& style;
  // Must stay above the layout, which is made from it.
  GObjectPtr<PangoContext> context{pango_font_map_create_context(fonts()), g_object_unref};
  GObjectPtr<PangoLayout> layout{pango_layout_new(context.get()), g_object_unref};
  double size = 0;
};

}  // namespace

TextField::TextField(TextStyle style, std::string text) : format(style), content(std::move(text)) {}

void TextField::setText(std::string value) {
  if (value == content) return;
  content = std::move(value);
  laid.reset();
  ++revision;
}

void TextField::setStyle(const TextStyle& value) {
  format = value;
  laid.reset();
  ++revision;
}

// The kept image paints with its own copy of the colour, so it has to go as well.
void TextField::setColor(Color value) {
  format.color = value;
  laid.reset();
  ++revision;
}

double TextField::textWidth() const { return laidOut().text.width; }

double TextField::textHeight() const { return laidOut().text.height; }

bool TextField::fontCovers(const std::string& text) { return Paragraph(text, {}).inOurFonts(); }

void TextField::type(const std::string& typed) {
  std::string next = content + typed;
  // Input that would leave the content invalid UTF-8 is dropped whole.
  if (g_utf8_validate(next.c_str(), -1, nullptr)) setText(std::move(next));
}

void TextField::eraseLast() {
  // Null for empty content, which then stays as it is. One code point goes at a time, so a
  // combining mark is erased before its letter.
  const char* last = g_utf8_find_prev_char(content.c_str(), content.c_str() + content.size());
  if (last) setText(content.substr(0, last - content.c_str()));
}

// The reference holds until the next setter that drops the layout. The lock guards the filling of
// `laid`, which happens in const methods.
const TextField::Laid& TextField::laidOut() const {
  const std::lock_guard lock(Workers::lazyState());
  if (laid) return *laid;
  const Paragraph paragraph(content, format);
  // Captures the path and a copy of the style, so the image can paint after the paragraph is gone
  // or the field has changed.
  const auto paint = [path = paragraph.outline(), style = format](Canvas& canvas) {
    cairo_append_path(canvas.cairo(), path.get());
    if (style.edgeWidth > 0) {
      canvas.setColor(style.edgeColor);
      // A stroke lies half on each side of the outline. Twice the width leaves the full edge
      // outside, and the fill then covers the inner half.
      cairo_set_line_width(canvas.cairo(), 2 * style.edgeWidth);
      cairo_stroke_preserve(canvas.cairo());
    }
    canvas.setColor(style.color);
    cairo_fill(canvas.cairo());
  };
  const Rect text = paragraph.bounds();
  // Room for the edge and for ink beyond the logical extents: size 32 with an edge of 2 gives 6.
  const Rect inked = text.grown(format.edgeWidth + format.size / 8);
  return laid.emplace(Laid{std::make_shared<Image>(inked, paint, format.edgeWidth > 0), text});
}

void TextField::drawContent(Canvas& canvas, double opacity) const {
  if (!content.empty()) laidOut().image->draw(canvas, opacity);
  if (isEditable && Runtime::current().focus() == this) {
    const Rect& text = laidOut().text;
    // The caret is as tall as the text size and ends 0.15 of it above the bottom: at size 32, from
    // 36.8 to 4.8 above.
    canvas.fill({text.right() + 2, text.bottom() - format.size * 1.15, 3, format.size}, format.color);
  }
}

// A box stands for the text whatever its length, and needs no layout here.
Rect TextField::contentBounds(const Matrix& through) const {
  const Rect box{0, 0, format.boxWidth, format.boxHeight};
  return through.map((box.empty() ? laidOut().text : box).grown(format.edgeWidth));
}

void TextField::surveyContent(Survey& survey, const Matrix& screen, double opacity) const {
  const Rect& text = laidOut().text;
  // The ink and the caret may reach beyond the box.
  const Rect caret{text.right() + 2, text.bottom() - format.size * 1.15, 3, format.size};
  const Rect bounds = contentBounds(screen).united(screen.map(laidOut().image->bounds())).united(screen.map(caret));
  const bool held = laidOut().image->keep(screen);
  // Has to come before the entry added below, which stands for this picture.
  survey.addChoice(laidOut().image.get(), screen, screen.map(laidOut().image->bounds()));
  // Whatever changes the pixels must go in, since equal digests stand for equal pixels. `held` is
  // included because the form drawn depends on it.
  const std::uint64_t state = (Digest() << contentState() << held << opacity << screen).value();
  // The text is a picture; a caret is drawn as a vector.
  if (isEditable && Runtime::current().focus() == this) return survey.add(serial(), state, bounds, unsettled());
  if (held) return survey.addCopy(serial(), state, bounds, unsettled(), {});
  // One painted lately is likely to be painted again, and the part of the screen drawn straight drawn again.
  if (laidOut().image->paintedLately()) return survey.add(serial(), state, bounds, unsettled());
  survey.addPicture(serial(), state, bounds, unsettled(), {});
}

// Focus shows or hides the caret without raising the revision, so it is digested separately.
std::uint64_t TextField::contentState() const {
  return (Digest() << revision << (isEditable && Runtime::current().focus() == this)).value();
}

}  // namespace runtime

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its configuration behind offsets, in which the leak checker sees no pointers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
#endif
