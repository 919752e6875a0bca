/*
 * Loads an ad page into a web view, judges it by its title and reports to the owning clip. _set
 * has to run first, since it creates the view that _start loads into. The verdict outlives a plain
 * _stop, so a later _start can show the held page without loading it again.
 */
#include "common/OwnAdLoader.h"

#include <cmath>
#include <stdexcept>

#include "Main.h"
#include "common/MyUtil.h"
#include "common/OwnAdClip.h"
#include "platform/Platform.h"
#include "system/Ad/Uri.h"

using platform::Platform;

namespace {

constexpr double PARKED_Y = -2000;

// The title stands in for a status check: an error page can still load to completion. An empty
// title counts as an error too.
bool isErrorTitle(const std::string& title) {
  for (const char* marker : {"404", "Not", "ページが"}) {
    if (title.find(marker) != title.npos) return true;
  }
  return title.empty();
}

}  // namespace

OwnAdLoader::OwnAdLoader(OwnAdClip& clip, const std::string& path, const WebAddress::Query& query)
    : oya(clip),
      adUrl(WebAddress::https(Main::getInstance()->domain, path, query) +
            "&airVer=" + std::to_string(Platform::current().manifest.runtimeVersion) + "&platform=native") {}

void OwnAdLoader::_set(const runtime::Rect& rect) {
  area = {std::trunc(rect.x), std::trunc(rect.y), std::trunc(rect.width), std::trunc(rect.height)};
  if (!webView) createWebView();
  park();
}

void OwnAdLoader::createWebView() {
  const NativeWebViewPackage& view = webView.emplace();
  view->onComplete.connect(life, [this] { onPageComplete(); });
  view->onError.connect(life, [this] { fail(); });
  view->onLocationChanging.connect(life, [this](auto& navigation) { onLocationChanging(navigation); });
}

void OwnAdLoader::_start() {
  started = true;
  if (verdict == Verdict::Accepted) return present();
  // A fresh number from 1 to 1000 varies the address at each load. The full address is kept,
  // because onLocationChanging compares against it.
  adUrl_ram = adUrl + "&xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
  try {
    (*webView)->load(adUrl_ram);
  } catch (const std::runtime_error&) {
    fail();
  }
}

void OwnAdLoader::_stop() {
  started = false;
  park();
}

void OwnAdLoader::park() {
  if (webView) webView->setViewPort({area.x, PARKED_Y, area.width, area.height});
}

void OwnAdLoader::present() {
  webView->setViewPort(area);
  oya._complete();
}

void OwnAdLoader::fail() {
  verdict = Verdict::Failed;
  park();
  oya._error();
}

void OwnAdLoader::onPageComplete() {
  if (isErrorTitle((*webView)->title())) return fail();
  verdict = Verdict::Accepted;
  // A page that completes after _stop is accepted but stays parked, and the next _start presents
  // it at once.
  if (started) present();
}

void OwnAdLoader::onLocationChanging(platform::WebView::Navigation& navigation) {
  const std::string& target = navigation.target;
  if (Uri::isOnHost(target, Platform::current().settings.idSyncHost)) return;
  const bool onAcceptedPage = verdict == Verdict::Accepted && (*webView)->location() == adUrl_ram;
  // Until the page is accepted, navigation passes, so that the page itself can load. Afterwards a
  // target other than the page's own two addresses is cancelled here and opened in the system's
  // browser.
  if (!onAcceptedPage || target == adUrl_ram || target == adUrl) return;
  navigation.cancelled = true;
  MyUtil::webOpen(target);
}
