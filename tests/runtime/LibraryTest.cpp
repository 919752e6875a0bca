/*
 * Loads small art sources given as strings, asks the world's library for symbols by name, and
 * checks what comes back: an object of the declared size, null, or an ArtError whose text leads to
 * the fault.
 */
#include <gmock/gmock.h>

#include "RuntimeTest.h"

using namespace runtime;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using LibraryTest = RuntimeTest;

TEST_F(LibraryTest, OnlyExportedNamesGiveAnythingAndABadSymbolSpoilsNoOther) {
  load({{"a.yaml", "Good: {image: [30, 20], use: inner}\ninner: {area: [0, 0, 5, 5]}\nBad: {layers: [\n"}});
  Library& library = world->library();
  // The width is the 30 of the image entry, not the 5 of the inner area it uses. Bad, left
  // unclosed in the same file, must not stop this.
  EXPECT_EQ(library.createImage("Good")->width(), 30);
  EXPECT_EQ(library.createImage("Absent"), nullptr);
  // Good uses inner, yet asking for it by name gives null, as for an absent name, and does not
  // throw.
  EXPECT_EQ(library.createClip("inner"), nullptr);
  EXPECT_THAT([&] { library.createClip("Good")->clip("_gone"); },
              ThrowsMessage<ArtError>(AllOf(HasSubstr("a.yaml"), HasSubstr("_gone"))));
}

TEST_F(LibraryTest, ASharedTemplateSeesItsOwnNamesAndTheStagesArguments) {
  load({{"kit.yaml",
         "frame: {params: {picture: ~}, layers: [{name: own, use: mark}, {name: given, use: $picture}]}\n"
         "mark: {area: [0, 0, 10, 10]}\n"},
        {"stage/A/a.yaml", "Card: {use: frame, with: {picture: mark}}\nmark: {area: [0, 0, 99, 99]}\n"}});
  const auto card = world->library().createClip("Card");
  // Both files define mark: own finds the template's, 10 wide, while given gets the one passed
  // from the stage file, 99 wide.
  EXPECT_EQ(card->clip("own").width(), 10);
  EXPECT_EQ(card->clip("given").width(), 99);
}

TEST_F(LibraryTest, BadArtIsAnErrorThatNamesFileSymbolAndFault) {
  // Each source follows "Thing: ", so one with a line break in it defines a second symbol, as the
  // last does with Thing again.
  const std::pair<const char*, const char*> cases[] = {
      {"{layers: [{use: a}", "line"},
      {"{layers: [{name: _kid, use: nothing}]}", "_kid: no symbol nothing"},
      {"{area: [0, 0, 1, 1], wobble: 3}", "unknown property wobble"},
      {"{once: 5, area: [0, 0, 1, 1], keys: {2-9: {x: 1}}}", "2-9 is not within"},
      {"{once: 5, area: [0, 0, 1, 1], keys: {2: {pose: sit}}}", "unknown property pose"},
      {"{once: 5, labels: {2: A, 2: B}}", "two labels"},
      {"{once: 5, script: {2: goto NOWHERE}}", "NOWHERE"},
      {"{layers: [{name: a}, {name: a}]}", "two children"},
      {"{rect: [0, 0, 1, 1], color: mauve}", "mauve"},
      {"{svg: '<path d=\"M0 0\"'}", "svg"},
      {"{svg: '<use href=\"#lost\"/>'}", "lost"},
      {"{layers: [{use: Thing}]}", "contains itself"},
      {"{use: template}\ntemplate: {params: {size: ~}}", "needs the parameter size"},
      {"{}\nThing: {}", "defined again"},
  };
  for (const auto& [source, fault] : cases) {
    // Loading stands outside the expectation, so even a syntax error must wait until the symbol is
    // created.
    load({{"ui/bad.yaml", std::string("Thing: ") + source + "\n"}});
    EXPECT_THAT([&] { world->library().createClip("Thing"); },
                ThrowsMessage<ArtError>(AllOf(HasSubstr("ui/bad.yaml"), HasSubstr("Thing"), HasSubstr(fault))))
        << source;
  }
  // The group is never closed, which shows only at the closing svg tag, the third line.
  load({{"a.yaml", "Thing: {use: disc}\n"}, {"a.svg", "<svg>\n<g id=\"disc\">\n</svg>"}});
  EXPECT_THAT([&] { world->library().createClip("Thing"); }, ThrowsMessage<ArtError>(HasSubstr("a.svg, line 3")));
}

}  // namespace
