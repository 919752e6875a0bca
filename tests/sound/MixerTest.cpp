/*
 * Plays real sound files through the mixer on a fake audio output and compares what comes out,
 * often sample for sample. The fixture's listen() moves the machine's clock, collects the samples
 * and only then moves the game's world on, so the game hears of events after the sound has been
 * delivered. The record() helpers play one sound, collect it and let its end die away. Mixers
 * built with a bound of 0 read from the files, while others may keep short sounds in memory, and
 * both must sound the same.
 */
#include "runtime/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <set>

#include "lib/SoundCatalogue.h"
#include "platform/fake/FakePlatform.h"
#include "runtime/Runtime.h"

namespace {

using Samples = std::vector<float>;
// Counts the samples of both channels, which lie interleaved in the buffers, so an offset in
// seconds times this always falls on the left side.
constexpr int SAMPLES_PER_SECOND = platform::AudioOut::SAMPLE_RATE * platform::AudioOut::CHANNELS;

// Needs at least one sample, as minmax has no result for an empty range.
double peak(std::span<const float> samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max(-low, high);
}

/// The loudest stretch of 150 ms, in dBFS.
double loudness(std::span<const float> samples) {
  // A running sum of squares: each sample is added and the one 150 ms earlier taken away. The sum
  // is divided by the full stretch even if the sound is shorter, and a steady level of 0.1 gives
  // -20.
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
    // Comes last on purpose: the world learns of the end of a pass only when the whole stretch has
    // already been heard.
    world.advanceTo(world.now() + ms);
    return heard;
  }

  Samples record(const std::string& name, runtime::Playback how, long long ms) {
    return record(mixer, name, std::move(how), ms);
  }

  Samples record(runtime::Mixer& by, const std::string& name, runtime::Playback how, long long ms) {
    auto channel = by.play(name, std::move(how));
    Samples heard = listen(ms);
    // Dropping the channel stops the sound. The 100 ms after it are heard and thrown away, so that
    // its tail does not run into the next recording.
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
  // The last second of the sound, then the whole of it, 4 s together; the resize adds a second of
  // silence.
  Samples expected(once.begin() + 2 * SAMPLES_PER_SECOND, once.end());
  expected.insert(expected.end(), once.begin(), once.end());
  expected.resize(5 * SAMPLES_PER_SECOND);

  std::vector<long long> ends;
  const long long begun = world.now();
  const auto note = [&] { ends.push_back(world.now() - begun); };
  EXPECT_TRUE(record("SE_GUTUGUTU", {.fromMs = 2000, .passes = 2, .onPassEnd = note}, 5000) == expected);
  // The first pass starts at 2000 of 3000 ms and ends after 1000, the second 3000 later. The times
  // are exact although the world moved on only after all 5 s had been heard.
  EXPECT_EQ(ends, (std::vector<long long>{1000, 4000}));
}

TEST_F(MixerTest, ASilencedSoundRunsOnAndAStoppedOneEnds) {
  const Samples whole = record("BGM_MAIN", {.gain = 0.4}, 3000);
  bool ended = false;
  auto channel = mixer.play("BGM_MAIN", {.gain = 0, .onPassEnd = [&] { ended = true; }});
  EXPECT_EQ(peak(listen(1900)), 0);
  channel->setGain(0.4);
  // Leaves time for the gain to rise before samples are compared.
  listen(100);
  EXPECT_EQ(channel->position(), 2000);
  // The sound is at 2000 ms by now, so the next second must equal the third second of the
  // recording.
  EXPECT_TRUE(std::ranges::equal(listen(1000), std::span(whole).last(SAMPLES_PER_SECOND)));

  channel.reset();
  listen(50);
  // After the stop there is neither sound nor a report of a pass end, however long one waits.
  EXPECT_EQ(peak(listen(70'000)), 0);
  EXPECT_FALSE(ended);
}

/// Heard, silenced and heard again, a sound goes on where it would have been, sample for sample.
TEST_F(MixerTest, ASoundHeardAgainAfterASilenceIsWhatWouldHaveBeenHeardThere) {
  // Streamed, so that the decoder seeks in the file after it has read some of it.
  runtime::Mixer streaming{machine.audio(), machine.paths.data + "/sound", 0};
  for (const char* name : {"SE_WRITE", "SE_SAZANAMI", "BGM_SUPER"}) {
    const Samples whole = record(streaming, name, {}, 2000);
    // Two silences would be equal, so the recording must hold something audible.
    ASSERT_GT(peak(whole), 0.01);
    for (const long long heard : {100, 250, 400, 650}) {
      SCOPED_TRACE(name + std::string(" heard for ") + std::to_string(heard));
      auto channel = streaming.play(name, {});
      listen(heard);
      channel->setGain(0);
      listen(500);
      channel->setGain(1);
      listen(100);
      const Samples after = listen(500);
      channel.reset();
      listen(100);
      // The offset is the time heard, plus 500 ms of silence, plus 100 ms for the gain to rise.
      // For 250 ms the comparison starts at 850.
      EXPECT_TRUE(std::equal(after.begin(), after.end(), whole.begin() + (heard + 600) * SAMPLES_PER_SECOND / 1000));
    }
  }
}

/// Loops, overlapping soundings of one sound, a sound cut short and heard again, one started late, fades and a
/// silence: what is heard from samples kept is what is heard from the files.
TEST_F(MixerTest, SoundsKeptAreHeardAsSoundsStreamed) {
  // The same script of calls and waits for both mixers, so that their outputs can be compared
  // exactly. Its channels end with it.
  const auto play = [&](runtime::Mixer& by) {
    Samples heard;
    const auto hear = [&](long long ms) {
      const Samples more = listen(ms);
      heard.insert(heard.end(), more.begin(), more.end());
    };
    auto writing = by.play("SE_WRITE", {.passes = 3, .gain = 0.8});
    auto waves = by.play("SE_SAZANAMI", {.fromMs = 6500, .passes = 2, .gain = 0.5});
    auto boiling = by.play("SE_GUTUGUTU", {});
    hear(300);
    auto tap = by.play("SE_BUTTON", {});
    hear(30);
    auto tapAgain = by.play("SE_BUTTON", {.gain = 0.7});
    hear(470);
    boiling.reset();
    waves->setGain(0.9);
    hear(1200);
    // Starts the sound anew after it was cut short above, at another gain; a mixer that keeps
    // sounds must not have kept a broken-off part as the whole.
    boiling = by.play("SE_GUTUGUTU", {.gain = 0.6});
    tap = by.play("SE_BUTTON", {});
    writing->setGain(0);
    hear(900);
    writing->setGain(1);
    hear(4500);
    return heard;
  };
  // Run in a block of its own, so that the streaming mixer is gone before the keeping one plays to
  // the same output.
  const auto streamed = [&] {
    runtime::Mixer streaming{machine.audio(), machine.paths.data + "/sound", 0};
    return play(streaming);
  }();
  EXPECT_GT(peak(streamed), 0.1);
  runtime::Mixer keeping{machine.audio(), machine.paths.data + "/sound"};
  EXPECT_TRUE(play(keeping) == streamed);
  // Without this the comparison could pass with both mixers reading from the files.
  EXPECT_GT(keeping.keptBytes(), 0u);
}

TEST_F(MixerTest, ShortSoundsAreKeptOnceHeardWithinABound) {
  // A copy of the folder, because the test deletes the files later on.
  const std::filesystem::path folder = machine.paths.storage + "/sounds";
  std::filesystem::create_directories(folder);
  for (const char* name : {"SE_WRITE", "SE_GUTUGUTU", "SE_KARIKARI"}) {
    std::filesystem::copy_file(machine.paths.data + "/sound/" + name + ".ogg", folder / (name + std::string(".ogg")));
  }
  // Bytes of a stereo sound in float samples: 3000 ms are 132,300 frames of 8 bytes, or 1,058,400.
  const auto bytesOf = [](double ms) { return std::lround(ms * 44.1) * 2 * sizeof(float); };
  // Room for the two heard last, each within half of it: the first makes way for the third.
  const std::size_t bound = 2 * bytesOf(3000);
  runtime::Mixer small{machine.audio(), folder, bound};
  std::map<std::string, Samples> first;
  for (const char* name : {"SE_WRITE", "SE_GUTUGUTU", "SE_KARIKARI"}) {
    // Each sound is heard to its end, with 50 ms to spare.
    first[name] = record(small, name, {}, std::lround(small.lengthMs(name)) + 50);
  }
  EXPECT_LE(small.keptBytes(), bound);
  // From here on, a sound can come only from memory. The two heard last still match their first
  // recording, and the one that made way is silent.
  std::filesystem::remove_all(folder);
  for (const char* name : {"SE_GUTUGUTU", "SE_KARIKARI"}) {
    SCOPED_TRACE(name);
    EXPECT_GT(peak(first[name]), 0.01);
    EXPECT_TRUE(record(small, name, {}, std::lround(small.lengthMs(name)) + 50) == first[name]);
  }
  EXPECT_EQ(peak(record(small, "SE_WRITE", {}, 2000)), 0);
}

TEST_F(MixerTest, GainsAboveOneAreLinearUntilTheLimiterHoldsThemInRange) {
  // The peak at gain 2.5 is 2.5 times the plain one as long as it stays in range. The louder sound
  // below would exceed 1 and is held just under it.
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
  // 20 ms on each side of the seam, well within the 100 ms that are recorded beyond the first
  // pass.
  constexpr size_t AROUND_SEAM = SAMPLES_PER_SECOND / 50;
  std::set<double> fingerprints;
  for (const auto rows : {SoundCatalogue::effects(), SoundCatalogue::tracks()}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(row.name);
      const double ms = mixer.lengthMs(row.sound());
      // The minimum length depends on the kind of sound, told by the first letter of its name. The
      // conversion to a string makes this compare the text and not the pointer.
      ASSERT_GT(ms, row.name == std::string("BGM_MAIN") ? 60'000 : row.name[0] == 'B' ? 20'000 : 50);
      const Samples heard = record(row.sound(), {.passes = row.loops, .gain = row.volume}, std::lround(ms) + 100);
      EXPECT_LT(peak(heard), 0.95);
      // Allows -29 to -13 dBFS at the catalogue's own volume.
      EXPECT_NEAR(loudness(heard), -21, 8);
      // Something must be audible within the first 50 ms, so that no sound starts late.
      EXPECT_GT(peak(std::span(heard).first(SAMPLES_PER_SECOND / 20)), 0.001);
      // The sum of all samples serves as the fingerprint: two rows that sound the same would share
      // one entry, and the final count would fall short.
      fingerprints.insert(std::accumulate(heard.begin(), heard.end(), 0.0));
      if (row.loops == 1) continue;
      const auto seam = heard.begin() + std::lround(ms * SAMPLES_PER_SECOND / 1000);
      // Looks at the single step across the seam. It may be no larger than the largest step in the
      // 20 ms before or after, or a click would be heard.
      EXPECT_LE(steepest({seam - 2, seam + 2}),
                std::max(steepest({seam - AROUND_SEAM, seam}), steepest({seam, seam + AROUND_SEAM})));
    }
  }
  EXPECT_EQ(fingerprints.size(), 211u);
}

}  // namespace
