#include "desktop/Host.h"

namespace {
// Replies are polled, so these bound how late they can be. Frames and timers are slept to, and sound is pulled on a
// thread of its own.
constexpr long long BUSY_SLEEP_MS = 15;
constexpr long long PAUSED_SLEEP_MS = 250;
}  // namespace

void Host::run() {
  while (true) {
    while (const auto event = window.nextEvent()) handle(*event);
    if (closed || platform.lifeCycle.exitRequested) break;
    advance();
    if (stale && app.active()) present();
    window.setTextInput(app.runtime().focus() != nullptr);
    window.wait(sleepMs());
  }
  app.exit();
}

void Host::handle(const platform::WindowEvent& event) {
  using Kind = platform::WindowEvent::Kind;
  auto& world = app.runtime();
  // While frames run, the next one shows what the event did.
  if (world.frameRate() <= 0) stale = true;
  world.advanceTo(std::max(world.now(), platform.clock().monotonicMs() - event.ageMs));
  switch (event.kind) {
    case Kind::PointerMove:
      return world.pointerMove({event.x, event.y});
    case Kind::PointerDown:
      return world.pointerDown({event.x, event.y});
    case Kind::PointerUp:
      world.pointerUp({event.x, event.y});
      if (event.touch) world.pointerLeave();
      return;
    case Kind::PointerLeave:
      return world.pointerLeave();
    case Kind::Text:
      return world.typeText(event.text);
    case Kind::Backspace:
      return world.backspace();
    case Kind::Paste:
      return world.typeText(platform.clipboard().text());
    case Kind::Minimised:
      return app.deactivate();
    case Kind::Restored:
      return app.activate();
    case Kind::Exposed:
      stale = exposed = true;
      return;
    case Kind::Closed:
      closed = true;
      return;
  }
}

void Host::advance() {
  auto& world = app.runtime();
  const long long now = platform.clock().monotonicMs();
  const auto timer = world.nextTimer();
  const bool running = world.frameRate() > 0, timerDue = timer && *timer <= now;
  app.pump();
  const int ticks = pacer.takeDue(now, world.frameRate());
  for (int done = 0; done < ticks; ++done) app.tick();
  // With the frames stopped, as under a video, timers and replies still change the picture.
  const bool stopped = world.frameRate() <= 0;
  if (ticks > 0 || (stopped && (running || timerDue || now - presentedMs >= PAUSED_SLEEP_MS))) stale = true;
}

void Host::present() {
  auto size = window.pictureSize();
  // Drawn where the window shows it, the picture need not be copied there; it is what the window last showed.
  const auto place = window.pictureInPlace();
  if (place) size = place->size;
  const bool sameSize = size.width == picture.width() && size.height == picture.height();
  if (place && (place->fresh || !inPlace || !sameSize || place->pixels != picture.data())) {
    picture = {place->pixels, size.width, size.height, place->stride};
  } else if (!place && (inPlace || !sameSize)) {
    picture = {size.width, size.height};
  }
  inPlace = place.has_value();
  app.draw(picture);
  std::vector<platform::PixelRect> changed;
  for (const auto& rect : app.runtime().changed()) {
    changed.push_back({static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                       static_cast<int>(rect.height)});
  }
  // A picture that is as it was need not be shown again, unless the window has lost or moved it.
  if (!changed.empty() || exposed) window.present(picture.data(), picture.stride(), size, changed);
  presentedMs = platform.clock().monotonicMs();
  stale = exposed = false;
}

long long Host::sleepMs() {
  const long long now = platform.clock().monotonicMs();
  const auto frame = pacer.nextDueMs();
  long long wake = now + (platform.http().busy() ? BUSY_SLEEP_MS : PAUSED_SLEEP_MS);
  for (const auto due : {frame, app.runtime().nextTimer()}) wake = std::min(wake, due.value_or(wake));
  return wake - now;
}
