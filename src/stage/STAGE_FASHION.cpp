/*
 * Plays a shop scene in which the item handed to the clerk decides the ending. Taps open the
 * curtain, the bag and the mirror and bring in the items; dropped() then points order at the
 * matching entry of orders. From there the path is the same for every item: the curtain closes,
 * fadeToStreet() brings up the closing scene, and runStep() waits for its label before it calls
 * gotoResult(). All that differs between the endings is data in that entry.
 */
#include <array>

#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The clothes shop. Nothing in a catalogue fits the hero; his size is on the tag at the back of his neck.
class STAGE_FASHION : public STAGE_BASE {
 public:
  STAGE_FASHION() : STAGE_BASE("FASHION", ITEM_NO_TAG) {}

  /// The mirror's close-up listens too, once he stands in it.
  bool isIdle() const override {
    // The return area is shown only after the mirror animation has finished, so its visibility
    // doubles as the sign that the close-up is ready for taps.
    return STAGE_BASE::isIdle() || (animStat == STEP_KAKUDAI_MIRROR && returnHitAreaMC.visible());
  }

 private:
  enum Item { ITEM_NO_CATALOG_AMEKAJI = 1, ITEM_NO_CATALOG_PARIKORE, ITEM_NO_CATALOG_SHIRT, ITEM_NO_TAG };
  enum Tap { TAP_TAG = 1, TAP_CURTAIN, TAP_BAG, TAP_CATALOG, TAP_MIRROR = 100, TAP_RETURN = 200 };
  enum Ending { CLEAR_END, BAD_END_AMEKAJI, BAD_END_PARIKORE, BAD_END_SHIRT };
  enum Step {
    STEP_TAIKI = 1,
    STEP_KATEN_OPEN,
    STEP_KAKUDAI_MIRROR,
    STEP_END_JUNBI,
    STEP_AMEKAJI_KEKKA = 101,
    STEP_PARIKORE_KEKKA = 201,
    STEP_SHIRT_KEKKA = 301,
    STEP_TAG_KEKKA = 401
  };
  enum BagFrame { BAG_OPEN = 2, BAG_EMPTY };

  /// What comes of handing the clerk an item.
  struct Order {
    // These are references, so the table can be const while the clips it names are still started
    // and hidden.
    Clip &shMC, &teninMC, &endMC;
    Ending ending;
    int stickerNo;
    Step step;
    const char* endTag;
  };

  /// In the order of the items.
  const std::array<Order, ITEM_NO_TAG> orders{{
      {waiting("_shAmekajiMC"), waiting("_teninAmekajiMC"), closingScene("_amekajiEndMC"), BAD_END_AMEKAJI, 1,
       STEP_AMEKAJI_KEKKA, "BAD1"},
      {waiting("_shParikoreMC"), waiting("_teninParikoreMC"), closingScene("_parikoreEndMC"), BAD_END_PARIKORE, 3,
       STEP_PARIKORE_KEKKA, "BAD2"},
      {waiting("_shShirtMC"), waiting("_teninShirtMC"), closingScene("_shirtEndMC"), BAD_END_SHIRT, 2, STEP_SHIRT_KEKKA,
       "BAD3"},
      {waiting("_shTagMC"), waiting("_teninTagMC"), closingScene("_clearEndMC"), CLEAR_END, 4, STEP_TAG_KEKKA,
       "CLEAR1"},
  }};
  Clip& shTaikiMC = idling("_shTaikiMC");
  Clip& teninNormalMC = idling("_teninNormalMC");
  Clip& bagMC = picture("_bagMC");
  Clip& katenOpenMC = standing("_katenOpenMC");
  Clip& katenClose1MC = waiting("_katenClose1MC");
  Clip& katenClose2MC = waiting("_katenClose2MC");
  Clip& parikoreCatalogMC = picture("_parikoreCatalogMC");
  Clip& mirrorHitAreaMC = hidden(tapArea("_mirrorHitAreaMC", TAP_MIRROR));
  Clip& katenHitAreaMC = tapArea("_katenHitAreaMC", TAP_CURTAIN);
  Clip& bagHitAreaMC = tapArea("_bagHitAreaMC", TAP_BAG);
  Clip& parikoreCatalogHitAreaMC = hidden(tapArea("_parikoreCatalogHitAreaMC", TAP_CATALOG));
  Clip& teninHitAreaMC = dropZone("_teninHitAreaMC");
  Clip& mirrorKakudaiMC = hidden(within("_mirrorKakudaiMC"));
  Clip& mirrorShAnimMC = waiting("_mirrorShAnimMC");
  Clip& mirrorShUtsuriMC = waiting("_mirrorShUtsuriMC");
  // Two pictures of the same spot inside the mirror animation; showTagState() keeps exactly one of
  // them visible.
  Clip& mirrorTagMC = picture("_mirrorShAnimMC._shMC._shTagMC");
  Clip& mirrorNoTagMC = picture("_mirrorShAnimMC._shMC._shNoTagMC");
  Clip& tagHitAreaMC = hidden(tapArea("_tagHitAreaMC", TAP_TAG));
  Clip& returnHitAreaMC = hidden(tapArea("_returnHitAreaMC", TAP_RETURN));

  // Null until dropped() accepts an item. The steps that read it, STEP_END_JUNBI and the four
  // result steps, are entered only after that.
  const Order* order = nullptr;
  bool bagFlg = false, katenOpened = false;

  Clip& closingScene(std::string_view path) {
    Clip& found = holder(path);
    dismiss({found});
    return found;
  }

  // There is a separate closing clip for a curtain that was opened and for one that was never
  // touched, so an item can be handed over in either case.
  Clip& katenCloseMC() { return katenOpened ? katenClose2MC : katenClose1MC; }

  void _start() override { getNoPopItem(ITEM_NO_CATALOG_SHIRT); }

  void runStep() override {
    switch (animStat) {
      case STEP_KATEN_OPEN:
        if (finished(katenOpenMC)) revealFittingRoom();
        break;
      case STEP_KAKUDAI_MIRROR:
        if (finished(mirrorShAnimMC)) {
          // The tag can be tapped only once the animation is over, and not again on a later visit
          // to the mirror if it has already been taken.
          tagHitAreaMC.setVisible(!getHaveItem(ITEM_NO_TAG));
          returnHitAreaMC.show();
        }
        keepTap();
        break;
      case STEP_END_JUNBI:
        hear(order->shMC);
        if (finished(katenCloseMC())) fadeToStreet();
        break;
      case STEP_AMEKAJI_KEKKA:
      case STEP_PARIKORE_KEKKA:
      case STEP_SHIRT_KEKKA:
      case STEP_TAG_KEKKA:
        // The four steps share this line because the scene and the result tag both come from
        // order.
        if (reached(order->endMC.clip("_shMC"), "RESULT_START")) gotoResult(order->endTag);
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_CURTAIN:
        return openCurtain();
      case TAP_BAG:
        return searchBag();
      case TAP_CATALOG:
        return pickUp(ITEM_NO_CATALOG_PARIKORE, {parikoreCatalogMC, parikoreCatalogHitAreaMC});
      case TAP_MIRROR:
        return openZoom();
      case TAP_TAG:
        pickUp(ITEM_NO_TAG, {tagHitAreaMC});
        // Has to follow pickUp(), because it asks whether the tag is held; called earlier it would
        // leave the tag on his neck in the mirror.
        return showTagState();
      case TAP_RETURN:
        return closeZoom();
    }
  }

  bool dropped(const ItemMC& item) override {
    if (!lands(item, teninHitAreaMC)) return false;
    // Items count from 1 and the table from 0: the shirt catalogue is item 3 and takes entry 2,
    // which leads to "BAD3". A new item needs its entry in the same position, and at() throws for
    // a number outside the table.
    order = &orders.at(item.itemNo() - 1);
    replace(shTaikiMC, order->shMC);
    replace(teninNormalMC, order->teninMC);
    replace(katenOpenMC, katenCloseMC());
    soundControler(item.itemNo() == ITEM_NO_TAG ? "SE_PAKA" : "SE_MEKURI");
    beginEnding(order->ending, order->stickerNo, STEP_END_JUNBI);
    return true;
  }

  void openCurtain() {
    // Hiding the area first means the curtain can't be opened twice.
    katenHitAreaMC.hide();
    start({katenOpenMC});
    katenOpened = true;
    soundControler("SE_CURTAIN");
    changeAnimStat(STEP_KATEN_OPEN);
  }

  void revealFittingRoom() {
    // The mirror and the second catalogue lie behind the curtain, so they accept taps only from
    // here on.
    reveal({mirrorHitAreaMC, parikoreCatalogHitAreaMC});
    changeAnimStat(STEP_TAIKI);
  }

  void searchBag() {
    // The first tap only opens the bag, at frame 2. The second finds bagFlg set, shows the empty
    // bag at frame 3 and gives the catalogue, and the bag's tap area goes with it.
    mcStop(bagMC, bagFlg ? BAG_EMPTY : BAG_OPEN);
    if (bagFlg) pickUp(ITEM_NO_CATALOG_AMEKAJI, {bagHitAreaMC});
    bagFlg = true;
  }

  void openZoom() {
    mirrorKakudaiMC.show();
    start({mirrorShAnimMC, mirrorShUtsuriMC});
    showTagState();
    changeAnimStat(STEP_KAKUDAI_MIRROR);
  }

  void showTagState() {
    mirrorTagMC.setVisible(!getHaveItem(ITEM_NO_TAG));
    mirrorNoTagMC.setVisible(getHaveItem(ITEM_NO_TAG));
  }

  void closeZoom() {
    dismiss({mirrorKakudaiMC, tagHitAreaMC, returnHitAreaMC});
    // Rewinds both clips so that the next openZoom() plays the approach to the mirror from its
    // start.
    rewind({mirrorShAnimMC, mirrorShUtsuriMC});
    changeAnimStat(STEP_TAIKI);
  }

  void fadeToStreet() {
    // The fade is given the ending's own scene and step, so it is the fade that leads to the
    // result step; nothing here calls changeAnimStat().
    fadeStart({.tableau = &order->endMC, .nextStep = order->step, .play = Fade::Play::AtLifted, .onLifted = [this] {
                 soundControler("SE_ZAWAZAWA");
               }});
  }
};

const runtime::ClipClass<STAGE_FASHION> registered("STAGE_FASHION");

}  // namespace
