#pragma once

#include "runtime/DisplayObject.h"
#include "runtime/Image.h"

namespace runtime {

struct TextStyle {
  enum class Align { Start, Centre, End };

  double size = 32;
  int weight = 800;
  Color color = Color::rgb(0x3b2f3f);
  Align align = Align::Centre, verticalAlign = Align::Centre;
  /// With a box the origin is its top left, and the text wraps and shrinks to fit. Without one, lines break only at
  /// newlines and the origin lies where the two alignments say.
  double boxWidth = 0, boxHeight = 0;
  bool wrap = true;
  double lineSpacing = 1.3;
  Color edgeColor;
  double edgeWidth = 0;
};

class TextField : public DisplayObject {
 public:
  explicit TextField(TextStyle style = {}, std::string text = {});

  const std::string& text() const { return content; }
  void setText(std::string value);
  const TextStyle& style() const { return format; }
  void setStyle(const TextStyle& value);
  void setColor(Color value);
  /// The size of the text as laid out, without its box.
  double textWidth() const;
  double textHeight() const;
  /// Whether the font has a glyph for every character.
  static bool fontCovers(const std::string& text);

  /// An editable field takes the focus when pressed, and then what is typed (see Runtime::typeText).
  bool editable() const { return isEditable; }
  void setEditable(bool value) { isEditable = value; }
  void type(const std::string& typed);
  void eraseLast();

  void drawContent(Canvas& canvas, double opacity) const override;
  bool covers(Point local) const override { return localBounds().contains(local); }

 protected:
  Rect contentBounds(const Matrix& through) const override;
  void surveyContent(Survey& survey, const Matrix& screen, double opacity) const override;
  std::uint64_t contentState() const override;

 private:
  struct Laid {
    ImagePtr image;
    Rect text;
  };
  const Laid& laidOut() const;

  TextStyle format;
  std::string content;
  bool isEditable = false;
  unsigned revision = 0;
  mutable std::optional<Laid> laid;
};

}  // namespace runtime
