/*
 * Gathers pictures of a session's screen with a caption above each, and lays them out as pages of
 * up to 32 tiles, eight to a row. Tiles wait in memory until one more would overfill the page.
 * That one first sends the full page to disk, and finish() sends whatever is left. A page whose
 * file cannot be written ends in an exception.
 */
#include "drive/ContactSheet.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "runtime/TextField.h"

namespace drive {

namespace {

constexpr int COLUMNS = 8, TILES_PER_PAGE = 32;
constexpr int TILE_WIDTH = 244, GAP = 4, CAPTION_HEIGHT = 26;

// Reads as many bytes from both as the first one has, so the two must be equal in stride and
// height.
bool same(const runtime::Pixels& first, const runtime::Pixels& second) {
  return std::memcmp(first.data(), second.data(), static_cast<size_t>(first.stride()) * first.height()) == 0;
}

void drawCaption(runtime::Canvas& canvas, const std::string& text, runtime::Point at) {
  using Align = runtime::TextStyle::Align;
  const runtime::Canvas::Saved saved(canvas, runtime::Matrix::placing(at));
  canvas.clip({0, 0, TILE_WIDTH, CAPTION_HEIGHT});
  runtime::TextField field({.size = 17, .color = runtime::Color::rgb(0xffffff), .align = Align::Start}, text);
  field.setPosition(2, CAPTION_HEIGHT / 2.0);
  field.draw(canvas);
}

}  // namespace

void ContactSheet::add(Session& session, std::string caption) {
  // The scale makes the visible width come out at TILE_WIDTH pixels: an area 976 units wide is
  // drawn at 0.25.
  auto picture = session.picture(TILE_WIDTH / session.world().visibleArea().width);
  if (!tiles.empty() && same(picture, tiles.back().picture)) return;
  if (tiles.size() == TILES_PER_PAGE) writePage();
  tiles.push_back({std::move(picture), std::move(caption)});
}

const std::vector<std::string>& ContactSheet::finish() {
  if (!tiles.empty()) writePage();
  return written;
}

void ContactSheet::writePage() {
  const int count = static_cast<int>(tiles.size()), pictureHeight = tiles.front().picture.height();
  const int cellWidth = TILE_WIDTH + GAP, cellHeight = CAPTION_HEIGHT + pictureHeight + GAP;
  // Ten tiles give 8 columns and (10 + 7) / 8 = 2 rows, in a page 8 * 248 + 4 = 1988 pixels wide.
  const runtime::Pixels page(std::min(count, COLUMNS) * cellWidth + GAP, (count + COLUMNS - 1) / COLUMNS * cellHeight);
  {
    runtime::Canvas canvas(page);
    canvas.fill(canvas.visibleArea(), runtime::Color::rgb(0x202028));
    for (int index = 0; index < count; ++index) {
      const int column = index % COLUMNS, row = index / COLUMNS;
      const double x = GAP + column * cellWidth, y = row * cellHeight;
      drawCaption(canvas, tiles[index].caption, {x, y});
      canvas.paint(tiles[index].picture, {x, y + CAPTION_HEIGHT, TILE_WIDTH, static_cast<double>(pictureHeight)});
    }
  }
  std::filesystem::path name = file;
  // The first page keeps the plain name. With one file written, "run.png" becomes "run-2.png".
  if (!written.empty()) name.replace_filename(name.stem().string() + "-" + std::to_string(written.size() + 1) + ".png");
  tiles.clear();
  if (!page.savePng(name)) throw std::runtime_error("cannot write " + name.string());
  written.push_back(name);
}

}  // namespace drive
