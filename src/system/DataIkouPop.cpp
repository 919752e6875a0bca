/*
 * Runs the dialog that moves a save between devices: one page at a time is visible, and taps lead
 * from page to page. Sending, cancelling and importing follow one pattern: show the overlay, ask
 * the save store, and in its answer hide the overlay and show either the next page or a notice of
 * failure. The save's "dataikou" value remembers that codes have been issued, so show() can bring
 * them back later. Taps, show() and close() leave the dialog's page alone while it is busy.
 */
#include "system/DataIkouPop.h"

#include <glib.h>

#include "Main.h"
#include "dromvel/utility/Str.h"
#include "platform/Platform.h"
#include "runtime/TextField.h"
#include "system/BaseSharedObject.h"
#include "system/MyClickManager.h"
#include "system/Utils/SysUtil.h"

using dromvel::Str;

namespace {

constexpr long SAVEKEY_LENGTH = 8;
constexpr long ID_LENGTH = 4;
constexpr int COPIED_NOTICE_START = 2;

platform::Clipboard& clipboard() { return platform::Platform::current().clipboard(); }

}  // namespace

DataIkouPop::DataIkouPop() : BaseClipClass("DataIkouPop", "DataIkouPopMc"), so(*Main::getInstance()->so) {
  const Main& main = *Main::getInstance();
  // Moves the origin to the display's top left corner, so that pages can be centred by the
  // display's size alone. With a stage 640 wide and a display of 800, left is (640 - 800) / 2 =
  // -80.
  const int left = (Main::stageWidth - main.displayWidth) / 2, top = (Main::stageHeight - main.displayHeight) / 2;
  const int centreX = main.displayWidth / 2, centreY = main.displayHeight / 2;
  setPosition(left, top);
  tushinchu.setPosition(centreX, centreY);
  tushinchu.hide();

  for (const std::string page : {"top_in", "sousin_in", "jusin_in"}) onTap(page + ".closeBtn", close);
  onTap("top_in.okuruBtn", [this] { showPage(sousin_in); });
  onTap("top_in.torikomuBtn", [this] {
    // Codes from an earlier attempt are cleared before the page shows.
    savekeyInput.setText("");
    idInput.setText("");
    showPage(jusin_in);
  });
  onTap("sousin_in.sendBtn", [this] { send(); });
  onTap("sousin2_in.canBtn", [this] { cancel(); });
  // Reads the code from the save at the moment of the tap. Both handlers hold a copy of this
  // lambda, since they outlive the constructor.
  const auto copy = [this](const char* key, const std::string& notice) {
    clipboard().setText(so.data.get(key).toText());
    sousin2_in.clip("send_ok_mc." + notice).gotoAndPlay(COPIED_NOTICE_START);
  };
  onTap("sousin2_in.send_ok_mc.copyBtn", [copy] { copy("savekey", "copyMC"); });
  onTap("sousin2_in.send_ok_mc.copyBtn2", [copy] { copy("rand_id", "copyMC2"); });
  onTap("sousin2_in.contactButton", SysUtil::openContact);
  onTap("jusin_in.input_mc.haritukeBtn", [this] { savekeyInput.setText(clipboard().text()); });
  onTap("jusin_in.input_mc.haritukeBtn2", [this] { idInput.setText(clipboard().text()); });
  onTap("jusin_in.jusinBtn", [this] { import(); });
}

DataIkouPop* DataIkouPop::shownInstance() {
  // The dialog is looked up among Main's children instead of being remembered, so there is no
  // pointer to go stale once it is removed.
  for (const auto& child : Main::getInstance()->children()) {
    if (auto* dialog = dynamic_cast<DataIkouPop*>(child.get())) return dialog;
  }
  return nullptr;
}

void DataIkouPop::show() {
  Main& main = *Main::getInstance();
  DataIkouPop* dialog = shownInstance();
  if (!dialog) dialog = main.add<DataIkouPop>().get();
  main.addChild(*dialog);
  // A running request keeps its page, as its answer will choose the next one.
  if (dialog->busy()) return;

  const SaveMap& data = main.so->data;
  // An import that waits for the restart comes before codes still pending: the store refuses every
  // flush until then, so cancelling them could not be saved.
  if (main.so->torikomiSaikidou) {
    dialog->showPage(dialog->jusin2_in);
  } else if (data.get("dataikou").toInt() == 1) {
    dialog->showCodes(data.get("savekey").toText(), data.get("rand_id").toText());
  } else {
    dialog->showPage(dialog->top_in);
  }
}

void DataIkouPop::close() {
  if (DataIkouPop* dialog = shownInstance(); dialog && !dialog->busy()) dialog->removeFromParent();
}

void DataIkouPop::onTap(const std::string& path, const std::function<void()>& action) {
  // The overlay takes the taps of a running request, but not one that was already on its way.
  Main::getInstance()->myClickManager->addEventListener(clip(path), [this, action](const runtime::PointerEvent&) {
    if (!busy()) action();
  });
}

void DataIkouPop::showPage(Clip& page) {
  for (Clip* other : {&top_in, &sousin_in, &sousin2_in, &jusin_in, &jusin2_in}) other->setVisible(other == &page);
  for (const char* noticeName : {"ng_mc", "ng_mc2", "ng_mc3"}) {
    // Not every page has all three notices, so each is looked up first. Hiding them here keeps an
    // old failure from showing when the page is opened again.
    if (auto* notice = page.find(noticeName)) notice->hide();
  }
  const Main& main = *Main::getInstance();
  // Cut to whole units, so a page does not sit at a fraction.
  page.setPosition(static_cast<int>((main.displayWidth - page.width()) / 2),
                   static_cast<int>((main.displayHeight - page.height()) / 2));
}

void DataIkouPop::showCodes(const std::string& savekey, const std::string& rand_id) {
  sousin2_in.text("send_ok_mc.savekey_txt").setText(savekey);
  sousin2_in.text("send_ok_mc.rand_id_txt").setText(rand_id);
  showPage(sousin2_in);
}

void DataIkouPop::send() {
  tushinchu.show();
  sousin_in.clip("ng_mc").hide();
  logInfo("データ送信します");
  // The uploaded save must not look pending on the other device. The store clears the codes and flushes.
  so.data.set("dataikou", 0);
  so.sendSaveData([this, self = lifetime()](bool ok, const std::string& savekey, const std::string& rand_id) {
    // The answer may come after the dialog has been removed, so its lifetime is checked before any
    // member is touched.
    if (!self.alive()) return;
    logInfo(ok ? "send_res() @ 1" : "send_res() @ 0");
    tushinchu.hide();
    if (!ok) return sousin_in.clip("ng_mc").show();
    showCodes(savekey, rand_id);
    // Set only once the codes exist, and flushed at once so that they can still be shown after a
    // restart.
    so.data.set("dataikou", 1);
    so.flush();
  });
}

void DataIkouPop::cancel() {
  tushinchu.show();
  so.sendSaveCan(so.data.get("savekey").toText(), so.data.get("rand_id").toText(), [this, self = lifetime()](bool ok) {
    if (!self.alive()) return;
    tushinchu.hide();
    // On failure the save stays as it was: the codes remain valid to show, and cancelling can be
    // tried again.
    if (!ok) return sousin2_in.clip("ng_mc").show();
    logInfo("データ送信キャンセル");
    so.data.set("dataikou", 0);
    so.data.set("savekey", "");
    so.flush();
    showPage(sousin_in);
  });
}

/// Shows the notice of each field that is not valid.
bool DataIkouPop::checkInput(const std::function<bool(const std::string& text, long length)>& isValid) {
  // Both fields are checked before the results are combined, so that each notice is updated even
  // when the first field fails.
  const bool keyValid = isValid(savekeyInput.text(), SAVEKEY_LENGTH);
  const bool idValid = isValid(idInput.text(), ID_LENGTH);
  jusin_in.clip("ng_mc2").setVisible(!keyValid);
  jusin_in.clip("ng_mc3").setVisible(!idValid);
  return keyValid && idValid;
}

void DataIkouPop::import() {
  const auto isFilled = [](const std::string& text, long) { return !text.empty(); };
  const auto hasLength = [](const std::string& text, long length) {
    // Counts characters, not bytes, without the surrounding blanks: " ABCD1234 " has length 8 and
    // passes. The untrimmed size is just an upper bound in bytes.
    return g_utf8_strlen(Str::trim(text).c_str(), static_cast<gssize>(text.size())) == length;
  };
  // Empty fields are reported first, and lengths only once both are filled. With the key "abc" and
  // no ID, only the ID's notice shows; after a four-character ID is entered, the key's notice
  // follows.
  if (!checkInput(isFilled) || !checkInput(hasLength)) return;
  jusin_in.clip("ng_mc").hide();
  tushinchu.show();
  so.getSaveData(Str::trim(savekeyInput.text()), Str::trim(idInput.text()), [this, self = lifetime()](bool ok) {
    if (!self.alive()) return;
    tushinchu.hide();
    // Nothing is flushed here, because the imported save is already in the file and must not be
    // overwritten by the data in memory.
    ok ? showPage(jusin2_in) : jusin_in.clip("ng_mc").show();
  });
}
