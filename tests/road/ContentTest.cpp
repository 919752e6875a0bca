/*
 * Walks through all the game's content and checks that it can be shown: symbols load, sound labels
 * are known, the font has the glyphs, and pictures exist, are not blank and do not repeat. The
 * tables give the rows and their tags, from which the names of pictures and clips are put together
 * and looked up in the library. The helpers collect the pictures and texts seen so far in the
 * fixture, so comparisons reach across one test but not from one test to the next.
 */
#include <glib.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "runtime/art/Timeline.h"
#include "stage/STAGE_BASE.h"
#include "support/GameTest.h"
#include "support/Routes.h"

using namespace runtime;
using std::to_string;

namespace {

class ContentTest : public GameTest {
 protected:
  // The tables and the library belong to a running game, so each test starts one at its title.
  ContentTest() { startInScene(SceneClass::TitleScene); }

  Tables& tables() { return *main()._tables; }
  Library& library() { return world().library(); }

  // Uses the pixels of a quarter-size rendering as the key of a map. If they are already there,
  // the insertion fails and yields the earlier name for the message; the same name checked twice
  // would therefore fail as its own copy.
  void expectOwnPicture(const std::string& name, const Image& image) {
    const Pixels pixels = image.render(0.25);
    const std::string bytes(reinterpret_cast<const char*>(pixels.data()), pixels.stride() * pixels.height());
    EXPECT_NE(bytes.find_first_not_of('\0'), std::string::npos) << name << " is blank";
    const auto [first, isNew] = pictures.emplace(bytes, name);
    EXPECT_TRUE(isNew) << name << " is a copy of " << first->second;
  }

  void expectImage(const std::string& name) {
    const auto image = library().createImage(name);
    ASSERT_TRUE(image) << name;
    expectOwnPicture(name, *image);
  }

  void expectResultPicture(const std::string& tag, const std::string& ending) {
    // The ending's last character numbers the clip: for a tag T, CLEAR1 gives ClearMC_T_1 and BAD2
    // gives BadMC_T_2.
    const std::string name = (ending == "CLEAR1" ? "ClearMC_" : "BadMC_") + tag + "_" + ending.back();
    const auto clip = library().createClip(name);
    ASSERT_TRUE(clip) << name;
    // Only the clip of a bad ending must have a title.
    EXPECT_TRUE(ending == "CLEAR1" || clip->find("_titleMC")) << name;
    expectOwnPicture(name, *world().snapshot(clip->clip("_pictureMC"), {-280, -280, 560, 560}, 0.25));
  }

  static void expectText(const std::string& text, int shortest, int longest) {
    // Counts characters, not bytes: a Japanese character takes three bytes in UTF-8. The refused
    // word means "undecided" and, at two characters, would pass as a name by its length.
    const int length = g_utf8_strlen(text.c_str(), -1);
    EXPECT_TRUE(length >= shortest && length <= longest && text != "未定") << text;
    EXPECT_TRUE(TextField::fontCovers(text)) << text;
  }

  // Descends into the timelines nested in layers. A sound label may carry a suffix after its last
  // underscore, so SE_X_2 also counts as known if SE_X is in the catalogue.
  void inspect(const Timeline& timeline) {
    for (const auto& [frame, label] : timeline.labels) {
      const bool known = SoundMaster::inCatalogue(label) || SoundMaster::inCatalogue(label.substr(0, label.rfind('_')));
      // The first of these is a step's cue, whatever its name says; the second is silent.
      EXPECT_TRUE(!label.starts_with("SE_") || known || label == "SE_MOVE_END" || label == "SE_KAKUDAI")
          << timeline.place << ": " << label;
    }
    for (const Layer& layer : timeline.layers) {
      if (layer.timeline()) inspect(*layer.timeline());
      const auto* text = std::get_if<Layer::Text>(&layer.content);
      // Texts recur in many symbols; each is checked only where it is first met.
      if (text && texts.insert(text->text).second) {
        EXPECT_TRUE(TextField::fontCovers(text->text)) << timeline.place << ": " << text->text;
      }
    }
  }

  std::map<std::string, std::string> pictures;
  std::set<std::string> texts;
};

TEST_F(ContentTest, EverySymbolLoadsAndItsSoundsAndGlyphsExist) {
  for (const std::string& name : library().symbolNames()) EXPECT_NO_THROW(inspect(*library().timeline(name))) << name;
  for (const auto& file : std::filesystem::recursive_directory_iterator(machine.paths.data + "/art")) {
    if (file.path().extension() != ".svg") continue;
    std::string drawings;
    std::getline(std::ifstream(file.path()), drawings, '\0');
    // Markup is ASCII, so what is left are the whole multi-byte characters that the drawing may
    // show as text.
    std::erase_if(drawings, [](unsigned char byte) { return byte < 128; });
    EXPECT_TRUE(TextField::fontCovers(drawings)) << file.path() << ": " << drawings;
  }
  // A Hangul syllable, which the font lacks, proves that the check can fail at all.
  EXPECT_FALSE(TextField::fontCovers("한"));
}

// An item's picture is shown at 0.41 in a slot of the item bar 84 units high, whose border is 3 wide: the slot is 81
// high inside its border, which is the middle 197 of the picture's 220 rows. Each picture keeps to the middle 190, a
// little clear of the border.
TEST_F(ContentTest, ItemsFitTheirSlotOfTheItemBar) {
  // Rows 15 to 204 are allowed: (220 - 190) / 2 = 15 and (220 + 190) / 2 = 205, the latter
  // excluded.
  constexpr int SIZE = 220, WITHIN = 190;
  for (int row = 1; row <= tables().getStageNum(); ++row) {
    const std::string tag = tables().getStageTag(row);
    const auto stage = STAGE_BASE::create(tag);
    ASSERT_TRUE(stage) << tag;
    for (int i = 1; i <= stage->itemCount(); ++i) {
      const std::string name = "ITEM_BMP_" + tag + "_" + to_string(i);
      const auto image = library().createImage(name);
      ASSERT_TRUE(image) << name;
      const Pixels pixels = image->render(1);
      int top = SIZE, bottom = -1;
      for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
          // Pixels of an alpha up to 32 of 255 are too faint to count. A picture without stronger
          // ones keeps 220 and -1 and passes here; blank pictures are caught by the test of each
          // row's pictures.
          if ((pixels.argb(x, y) >> 24) > 32) top = std::min(top, y), bottom = std::max(bottom, y);
        }
      }
      EXPECT_TRUE(top >= (SIZE - WITHIN) / 2 && bottom < (SIZE + WITHIN) / 2)
          << name << " rows " << top << " to " << bottom;
    }
  }
}

TEST_F(ContentTest, EveryRowHasPicturesOfItsOwn) {
  for (int row = 1; row <= tables().getStageNum(); ++row) {
    const std::string tag = tables().getStageTag(row);
    const bool bonus = tables().getStageIsBonus(row), finale = row == tables().getStageNum();
    for (const char* kind : {"TITLE_BMP_", "STAGE_BMP_", "STAGE_GREY_BMP_"}) expectImage(kind + tag);
    if (tables().getIsClearBmp(row)) expectImage("STAGE_BMP_" + tag + "_2");
    for (int i = 1; i <= tables().getStickerNum(row); ++i) expectImage("STICKER_BMP_" + tag + "_" + to_string(i));
    const auto stage = STAGE_BASE::create(tag);
    ASSERT_TRUE(stage) << tag;
    for (int i = 1; i <= stage->itemCount(); ++i) expectImage("ITEM_BMP_" + tag + "_" + to_string(i));
    // The last row is not asked for cut-ins or result pictures.
    if (finale) continue;
    expectImage("CUTIN_STAGE_NAME_" + tag);
    // Bonus rows and the others are numbered apart: a bonus row 12 is number 2, an ordinary row 13
    // is number 11.
    expectImage(bonus ? "CUTIN_STAGE_BONUS_NO_" + to_string(row / 6) : "CUTIN_STAGE_NO_" + to_string(row - row / 6));
    EXPECT_TRUE(!bonus || library().createImage("STAGE_GREY_BMP_" + tag + "_2")) << tag;
    // A set, as several routes may reach the same ending, whose picture would then be taken for a
    // copy of itself.
    std::set<std::string> endings{"CLEAR1"};
    if (bonus) endings.insert("BAD1");
    for (const Route& route : Routes::all()[tag]) {
      // From "ending=BAD2" and whatever follows, this takes the four characters from the first B:
      // "BAD2".
      if (route.expected.starts_with("ending=BAD")) endings.insert(route.expected.substr(route.expected.find('B'), 4));
    }
    for (const std::string& ending : endings) expectResultPicture(tag, ending);
  }
}

TEST_F(ContentTest, EveryHintAndStickerHasItsTexts) {
  for (int row = 1; row <= tables().getStageNum(); ++row) {
    // Names the row in a failure, as expectText reports only the text.
    SCOPED_TRACE(tables().getStageTag(row));
    expectText(tables().getStageName(row), 2, 16);
    for (int i = 1; i <= tables().getHintNum(row); ++i) expectText(tables().getHintContent(row, i), 8, 47);
  }
  for (int no = 1; no <= tables().getStickerMax(); ++no) {
    SCOPED_TRACE(main().pro->getStickerTag(no));
    expectText(tables().getStickerName(no), 2, 12);
    expectText(tables().getStickerHint(no), 4, 60);
  }
}

}  // namespace
