// Renders symbols of the art library to PNG, and checks the library.
#include <fnmatch.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "runtime/Bitmap.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "runtime/art/Timeline.h"

using namespace runtime;

namespace {

// SHEET_SIDE limits the pictures of a sheet together, in pixels; captions and gaps come on top of
// it.
constexpr double SHEET_SIDE = 1900, CAPTION = 24, GAP = 8;
constexpr Rect SCREEN{0, 0, 640, 1120};

// Zero or empty stands for an option that was not given, and the code that uses it then works out
// its own value.
struct Options {
  std::vector<std::string> names, only;
  std::string output = "art.png", frame, background = "e9e2d6";
  std::vector<double> view;
  int every = 0, columns = 0;
  double scale = 0;
  bool sheet = false, screen = false, areas = false, check = false, bare = false;
};

// One picture of the sheet: which symbol, at which frame, and the part of it to show, in the
// symbol's own units.
struct Cell {
  std::string name, caption;
  int frame;
  Rect view;
};

// Keeps the order of the patterns, and lists a name twice if two patterns match it.
std::vector<std::string> matching(Library& library, const std::vector<std::string>& patterns) {
  std::vector<std::string> names;
  for (const std::string& pattern : patterns) {
    const size_t before = names.size();
    // A plain name is passed on unchecked; Subject throws if there is no such symbol.
    if (pattern.find_first_of("*?[") == std::string::npos) {
      names.push_back(pattern);
      continue;
    }
    for (const std::string& name : library.symbolNames()) {
      // Lets a pattern match without the folder. For a name without '/', npos + 1 wraps to 0 and
      // the whole name is used.
      const std::string last = name.substr(name.find('/') + 1);
      // fnmatch returns 0 for a match.
      if (!fnmatch(pattern.c_str(), name.c_str(), 0) || !fnmatch(pattern.c_str(), last.c_str(), 0))
        names.push_back(name);
    }
    if (names.size() == before) throw ArtError("nothing matches " + pattern);
  }
  return names;
}

/// Hides the named children that are not wanted and hold nothing wanted. Returns the wanted ones.
std::vector<Clip*> keepOnly(const Container& parent, const std::vector<std::string>& wanted) {
  std::vector<Clip*> kept;
  for (const auto& child : parent.children()) {
    auto* clip = dynamic_cast<Clip*>(child.get());
    if (!clip) continue;
    // A wanted clip is taken as it is, and its own children are not searched or hidden.
    const auto inside = std::ranges::count(wanted, clip->name()) ? std::vector{clip} : keepOnly(*clip, wanted);
    // Unnamed clips stay visible, though the search does go into them.
    if (!clip->name().empty()) clip->setVisible(!inside.empty());
    kept.insert(kept.end(), inside.begin(), inside.end());
  }
  return kept;
}

/// A symbol, and the clips in it that a frame number applies to.
struct Subject {
  Subject(const std::string& name, const Options& options) {
    const auto timeline = Runtime::current().library().timeline(name);
    if (!timeline) throw ArtError("no symbol " + name);
    if (timeline->imageSize) size = Rect{0, 0, timeline->imageSize->x, timeline->imageSize->y};
    root = std::make_shared<Clip>(timeline);
    // Without --only the symbol itself is driven, otherwise just the clips asked for, wherever
    // they are nested.
    driven = options.only.empty() ? std::vector{root.get()} : keepOnly(*root, options.only);
    if (driven.empty()) throw ArtError(name + " has none of those children");
  }

  // The driven clip with the most frames decides how many frames a sheet covers and which labels
  // it shows. The constructor has made sure that there is one.
  Clip& longest() const { return **std::ranges::max_element(driven, {}, &Clip::totalFrames); }

  // Where even the longest clip has a single frame, the runtime is ticked instead, frame - 1
  // times: frame 5 means four ticks.
  void seek(int frame) const {
    for (Clip* clip : driven) {
      clip->gotoAndStop(frame);
      clip->show();
    }
    // What stands on one frame may still move.
    for (int i = 1; longest().totalFrames() == 1 && i < frame; ++i) Runtime::current().tick();
  }

  std::shared_ptr<Clip> root;
  std::vector<Clip*> driven;
  std::optional<Rect> size;
};

std::vector<Cell> cellsOf(const std::string& name, const Options& options) {
  const Subject subject(name, options);
  const Clip& clip = subject.longest();
  std::vector<int> frames{1};
  if (options.sheet) {
    // A symbol of one frame is followed for 24 ticks' worth of frames. The step keeps a sheet to
    // at most 24 pictures: 100 frames give (100 + 22) / 23 = 5, so 1, 6 and so on to 96, then 100.
    // The last frame is always included.
    const int last = clip.totalFrames() > 1 ? clip.totalFrames() : 24,
              every = options.every ? options.every : (last + 22) / 23;
    while (frames.back() < last) frames.push_back(std::min(frames.back() + every, last));
  } else if (!options.frame.empty()) {
    // A first character that is a digit makes it a number; anything else is looked up as a label.
    frames = {std::isdigit(options.frame[0]) ? std::stoi(options.frame) : clip.frameOf(options.frame)};
  }
  std::vector<Cell> cells;
  Rect view;
  for (const int frame : frames) {
    subject.seek(frame);
    // One view is gathered over all the frames, so that the symbol keeps its place and scale from
    // picture to picture.
    view = view.united(subject.root->localBounds().grown(GAP));
    cells.push_back({name, options.sheet ? std::to_string(frame) + " " + clip.currentLabel() : name, frame});
  }
  // Later choices win: the measured bounds give way to the image's size, that to --screen, and
  // that to --view.
  if (subject.size) view = *subject.size;
  if (options.screen) view = SCREEN;
  if (!options.view.empty()) view = {options.view[0], options.view[1], options.view[2], options.view[3]};
  // An empty view would have render() divide by zero.
  for (Cell& cell : cells) cell.view = view.empty() ? Rect{0, 0, 10, 10} : view;
  return cells;
}

void write(Canvas& canvas, const std::string& text, Point at, double width, Color color) {
  TextField field({.size = 15,
                   .weight = 700,
                   .color = color,
                   .align = TextStyle::Align::Start,
                   .boxWidth = width,
                   .boxHeight = CAPTION,
                   .wrap = false},
                  text);
  field.setPosition(at);
  field.draw(canvas);
}

// Marks areas by what their names contain, at any depth. A name with "Swip" is blue even if it
// also has "Hit"; the others are red.
void outlineAreas(Canvas& canvas, const Container& parent) {
  for (const auto& child : parent.children()) {
    if (child->name().find("Hit") != std::string::npos || child->name().find("hit") != std::string::npos ||
        child->name().find("Swip") != std::string::npos) {
      const Rect area = child->stageBounds();
      const unsigned color = child->name().find("Swip") == std::string::npos ? 0xe00020 : 0x0040e0;
      canvas.fill(area, Color::rgb(color, 0.22));
      // At least 160 units wide, so that the name of a narrow area has room.
      write(canvas, child->name(), {area.x, area.y}, std::max(area.width, 160.0), Color::rgb(color));
    }
    if (const auto* inner = dynamic_cast<const Container*>(child.get())) outlineAreas(canvas, *inner);
  }
}

// Works in two passes: the first finds the views of all the cells, from which the grid and the
// scale follow, and the second draws each cell into its place.
void render(const Options& options) {
  std::vector<Cell> cells;
  for (const std::string& name : matching(Runtime::current().library(), options.names)) {
    std::ranges::copy(cellsOf(name, options), std::back_inserter(cells));
  }
  Point largest;
  for (const Cell& cell : cells)
    largest = {std::max(largest.x, cell.view.width), std::max(largest.y, cell.view.height)};
  const int count = cells.size();
  // Chooses columns by the shape of the largest view, but never more than there are cells. Ten
  // views of 640 x 1120 give the root of 1.3 * 10 * 1.75, about 4.8, so 5 columns and 2 rows.
  const int columns = std::min<int>(
      count, options.columns ? options.columns : std::ceil(std::sqrt(1.3 * count * largest.y / largest.x)));
  const int rows = (count + columns - 1) / columns;
  const double most = options.scale > 0 ? options.scale : 1, caption = options.bare ? 0 : CAPTION,
               gap = options.bare ? 0 : GAP;
  // For those ten, 1900 / 5 / 640 is about 0.59 and 1900 / 2 / 1120 about 0.85, so the width
  // decides.
  const double scale = std::min({most, SHEET_SIDE / columns / largest.x, SHEET_SIDE / rows / largest.y});
  // The pitch is rounded, so that each cell starts on a whole pixel.
  const Point room = largest * scale, pitch{std::round(room.x + gap), std::round(room.y + caption)};

  const Pixels sheet(columns * pitch.x, rows * pitch.y);
  Canvas canvas(sheet);
  if (!options.bare) canvas.fill(canvas.visibleArea(), Color::rgb(0xffffff));
  for (int i = 0; i < count; ++i) {
    const Cell& cell = cells[i];
    const int column = i % columns, row = i / columns;
    const Point corner{column * pitch.x, row * pitch.y + caption};
    if (!options.bare) write(canvas, cell.caption, corner - Point{0, CAPTION}, room.x, {});
    // Made anew for each cell, so that ticks and frames of the cell before leave no trace in it.
    const Subject subject(cell.name, options);
    subject.seek(cell.frame);
    // A view smaller than the largest may be drawn at a larger scale than the sheet's, up to the
    // limit.
    const double fit = std::min({most, room.x / cell.view.width, room.y / cell.view.height});
    // Moves the view's top left corner to the cell's. The saved state lasts to the end of the loop
    // body, so neither this matrix nor the clip reaches the next cell.
    const Canvas::Saved saved(canvas,
                              Matrix::placing(corner, fit, fit) * Matrix::placing({-cell.view.x, -cell.view.y}));
    canvas.clip(cell.view);
    if (options.background != "none") canvas.fill(cell.view, Color::rgb(std::stoul(options.background, nullptr, 16)));
    subject.root->drawContent(canvas, 1);
    if (options.areas) outlineAreas(canvas, *subject.root);
  }
  if (!sheet.savePng(options.output)) throw std::runtime_error("cannot write " + options.output);
}

// Builds each symbol and goes on after a fault, so one run lists them all. The result is the exit
// status, 1 if there was a fault. A pattern that matches nothing throws past this loop to main().
int check(const Options& options) {
  Library& library = Runtime::current().library();
  int faults = 0;
  for (const std::string& name : options.names.empty() ? library.symbolNames() : matching(library, options.names)) {
    try {
      const Subject subject(name, {});
    } catch (const ArtError& error) {
      std::cerr << error.what() << '\n';
      ++faults;
    }
  }
  return faults > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app("Renders symbols of the art library to PNG.");
  app.add_option("names", options.names, "Symbols, as NAME or FOLDER/name; * matches anything");
  app.add_option("-o,--output", options.output, "The PNG file");
  app.add_option("--frame", options.frame, "A frame number or label");
  app.add_flag("--sheet", options.sheet, "A contact sheet of the frames");
  app.add_option("--every", options.every, "Frames between the pictures of a sheet");
  app.add_flag("--screen", options.screen, "Show the 640 x 1120 screen");
  // Takes no more than its one comma-separated argument, so a symbol's name may follow it
  // directly.
  app.add_option("--view", options.view, "Show the rectangle X,Y,W,H")
      ->delimiter(',')
      ->expected(4)
      ->allow_extra_args(false);
  app.add_option("--only", options.only, "Of the named children, show and play just these")
      ->delimiter(',')
      ->allow_extra_args(false);
  app.add_flag("--areas", options.areas, "Mark tap areas and drop zones");
  app.add_option("--scale", options.scale, "Pixels to a unit, at most");
  app.add_option("--columns", options.columns, "Pictures in a row");
  app.add_option("--background", options.background, "RRGGBB, or none");
  app.add_flag("--bare", options.bare, "No captions or gaps");
  app.add_flag("--check", options.check, "Load the symbols (all, if none is named) and list what is wrong");
  // Returns from main() by itself on a wrong option or a call for help.
  CLI11_PARSE(app, argc, argv);
  try {
    // The art is found beside the executable, whatever the working directory. The runtime must
    // exist before anything calls Runtime::current().
    Runtime runtime(std::filesystem::canonical("/proc/self/exe").parent_path() / "data/art");
    runtime.library().showsUnknownClasses = true;
    if (options.check) return check(options);
    if (options.names.empty()) throw std::runtime_error("name a symbol");
    render(options);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
