/*
 * Exercises connecting, disconnecting and the death of an owner while a signal is being emitted.
 */
#include "platform/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(Signal, ListenersAreUniqueDieWithTheirOwnerAndMayChangeDuringDispatch) {
  platform::Signal<> signal;
  platform::Lifetime first, second, late;
  std::optional<platform::Lifetime> gone(std::in_place);
  std::string calls;
  signal.connect(first, [&] {
    calls += 'a';
    signal.disconnect(second);
    signal.connect(late, [&] { calls += 'l'; });
    gone.reset();
  });
  signal.connect(first, [&] { calls += 'A'; });
  signal.connect(second, [&] { calls += 'b'; });
  signal.connect(*gone, [&] { calls += 'g'; });
  signal.emit();
  signal.emit();
  // The first emit gives only "a": b is disconnected, g's owner is gone and l joined too late. The
  // second gives "al", l once although connected twice.
  EXPECT_EQ(calls, "aal");
}
