#include "runtime/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "lib/SoundCatalogue.h"
#include "platform/fake/FakePlatform.h"
#include "runtime/Runtime.h"

namespace {

using Samples = std::vector<float>;
constexpr int SAMPLES_PER_SECOND = platform::AudioOut::SAMPLE_RATE * platform::AudioOut::CHANNELS;

double peak(std::span<const float> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

/// The loudest stretch of 150 ms, in dBFS.
double loudness(std::span<const float> samples) {
  constexpr size_t STRETCH = SAMPLES_PER_SECOND * 150 / 1000;
  double sum = 0, most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    sum += samples[i] * samples[i] - (i < STRETCH ? 0 : samples[i - STRETCH] * samples[i - STRETCH]);
    most = std::max(most, sum);
  }
  return 10 * std::log10(most / STRETCH);
}

/// The largest step from one sample of the left side to the next.
double steepest(std::span<const float> samples) {
  float most = 0;
  for (size_t i = 2; i < samples.size(); i += 2) most = std::max(most, std::abs(samples[i] - samples[i - 2]));
  return most;
}

class MixerTest : public testing::Test {
 protected:
  Samples listen(long long ms) {
    Samples heard;
    machine.audio().listener = [&](auto buffer) { heard.insert(heard.end(), buffer.begin(), buffer.end()); };
    machine.clock().advance(ms);
    machine.poll();
    machine.audio().listener = nullptr;
    world.advanceTo(world.now() + ms);
    return heard;
  }

  Samples record(const std::string& name, runtime::Playback how, long long ms) {
    auto channel = mixer.play(name, std::move(how));
    Samples heard = listen(ms);
    channel.reset();
    listen(100);
    return heard;
  }

  platform::FakePlatform machine;
  runtime::Runtime world{machine.paths.data + "/art"};
  runtime::Mixer mixer{machine.audio(), machine.paths.data + "/sound"};
};

TEST_F(MixerTest, PassesJoinWithoutAGapHoweverLateTheGameHearsOfThem) {
  ASSERT_EQ(mixer.lengthMs("SE_GUTUGUTU"), 3000);
  const Samples once = record("SE_GUTUGUTU", {}, 3000);
  Samples expected(once.begin() + 2 * SAMPLES_PER_SECOND, once.end());
  expected.insert(expected.end(), once.begin(), once.end());
  expected.resize(5 * SAMPLES_PER_SECOND);

  std::vector<long long> ends;
  const long long begun = world.now();
  const auto note = [&] { ends.push_back(world.now() - begun); };
  EXPECT_TRUE(record("SE_GUTUGUTU", {.fromMs = 2000, .passes = 2, .onPassEnd = note}, 5000) == expected);
  EXPECT_EQ(ends, (std::vector<long long>{1000, 4000}));
}

TEST_F(MixerTest, ASilencedSoundRunsOnAndAStoppedOneEnds) {
  const Samples whole = record("BGM_MAIN", {.gain = 0.4}, 3000);
  bool ended = false;
  auto channel = mixer.play("BGM_MAIN", {.gain = 0, .onPassEnd = [&] { ended = true; }});
  EXPECT_EQ(peak(listen(1900)), 0);
  channel->setGain(0.4);
  listen(100);
  EXPECT_EQ(channel->position(), 2000);
  EXPECT_TRUE(std::ranges::equal(listen(1000), std::span(whole).last(SAMPLES_PER_SECOND)));

  channel.reset();
  listen(50);
  EXPECT_EQ(peak(listen(70'000)), 0);
  EXPECT_FALSE(ended);
}

TEST_F(MixerTest, GainsAboveOneAreLinearUntilTheLimiterHoldsThemInRange) {
  EXPECT_NEAR(peak(record("SE_APPEAR", {.gain = 2.5}, 1000)), 2.5 * peak(record("SE_APPEAR", {}, 1000)), 1e-4);
  const double overdriven = peak(record("SE_GON", {.gain = 2.5}, 500));
  EXPECT_GT(overdriven, 0.9);
  EXPECT_LE(overdriven, 1);
}

TEST_F(MixerTest, AMissingFileIsReportedOnce) {
  EXPECT_FALSE(mixer.play("SE_NONE", {}));
  EXPECT_FALSE(mixer.play("SE_NONE", {}));
  EXPECT_EQ(machine.log().count("SE_NONE"), 1);
}

TEST_F(MixerTest, EverySoundIsDistinctEvenlyLoudAndLoopsCleanly) {
  constexpr size_t AROUND_SEAM = SAMPLES_PER_SECOND / 50;
  std::set<double> fingerprints;
  for (const auto rows : {SoundCatalogue::effects(), SoundCatalogue::tracks()}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      const double ms = mixer.lengthMs(row.sound());
      ASSERT_GT(ms, row.name == std::string("BGM_MAIN") ? 60'000 : row.name[0] == 'B' ? 20'000 : 50);
      const Samples heard = record(row.sound(), {.passes = row.loops, .gain = row.volume}, std::lround(ms) + 100);
      EXPECT_LT(peak(heard), 0.95);
      EXPECT_NEAR(loudness(heard), -21, 8);
      EXPECT_GT(peak(std::span(heard).first(SAMPLES_PER_SECOND / 20)), 0.001);
      fingerprints.insert(std::accumulate(heard.begin(), heard.end(), 0.0));
      if (row.loops == 1) continue;
      const auto seam = heard.begin() + std::lround(ms * SAMPLES_PER_SECOND / 1000);
      EXPECT_LE(steepest({seam - 2, seam + 2}),
                std::max(steepest({seam - AROUND_SEAM, seam}), steepest({seam, seam + AROUND_SEAM})));
    }
  }
  EXPECT_EQ(fingerprints.size(), 211u);
}

}  // namespace
