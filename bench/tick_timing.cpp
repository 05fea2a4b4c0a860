// How close to its tick each gain change is heard on a device that mixes in
// real time, for the mixing period shipped beside this program and for OpenAL
// Soft's default one. One channel loops a constant-valued sample while its gain
// steps 51 times a second for 10 s; OpenAL Soft's wave writer mixes it into a
// float file. A gain is heard from the start of the first mixing period that
// takes it (the mix ramps to it over that period), so each period's first
// sample tells which tick's gain the period before reached. A tick's error is
// how far its delay lies from the median delay; a tick is lost when a later
// tick's gain came first. Figures only, nothing asserted: real-time timing on
// a shared machine is noisy.
//
// Each setting runs in a process of its own, since OpenAL Soft reads its
// configuration once per process.

#include <AL/alc.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/backends/sound_device.h"
#include "platform/sound/sound_channels.h"
#include "support/temp_folder.h"
#include "support/whole_file.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrequency = 44100;
constexpr int kTicks = 510;
constexpr Clock::duration kTick = std::chrono::nanoseconds(1000000000 / 51);
constexpr int kDefaultPeriodFrames = 1024;
constexpr int kChannel = 1;
constexpr int kDistinctGains = 101;

// Gains 0.2 to 0.8 in 101 steps, visited 37 steps apart: neighbouring ticks
// differ by at least 0.2, and any 101 ticks in a row have gains of their own,
// so a level names its tick among the next 101 not yet heard.
float TickGain(int tick) {
  return 0.2f + 0.6f * static_cast<float>((tick * 37) % kDistinctGains) / static_cast<float>(kDistinctGains);
}

std::optional<int> ShippedPeriodFrames() {
  std::ifstream file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "alsoft.conf");
  std::string line;
  while (std::getline(file, line)) {
    int frames = 0;
    if (std::sscanf(line.c_str(), " period_size = %d", &frames) == 1) return frames;
  }
  return std::nullopt;
}

struct Playback {
  std::vector<double> tickSeconds;  // each gain change, from the device's opening
  int refresh = 0;                  // as the device reports it
};

// The configuration read last: the wave writer, mono float at 44.1 kHz, and
// the default period in place of the shipped one when asked.
void ConfigureWaveWriter(const TempFolder& folder, const std::string& wavePath, bool defaultPeriod) {
  std::string config =
      "[general]\ndrivers = wave\nchannels = mono\nsample-type = float32\nfrequency = " + std::to_string(kFrequency) +
      "\n";
  if (defaultPeriod) config += "period_size = " + std::to_string(kDefaultPeriodFrames) + "\n";
  config += "[wave]\nfile = " + wavePath + "\n";
  setenv("ALSOFT_CONF", folder.Write("bench.conf", config).c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
}

Playback StepGains() {
  Playback playback;
  const Clock::time_point opened = Clock::now();
  UseOpenAlSoundDevice();
  alcGetIntegerv(alcGetContextsDevice(alcGetCurrentContext()), ALC_REFRESH, 1, &playback.refresh);
  Root<c_Sound> sound = AllocateObject<c_Sound>(kFrequency, 1, std::vector<int16_t>(441, 16384));
  SetChannelGain(kChannel, 1.0f);
  PlayOnChannel(sound, kChannel, 1);
  // Half a second at gain 1 tells the level of the sample in the mix.
  const Clock::time_point first = opened + std::chrono::milliseconds(500);
  for (int tick = 0; tick < kTicks; ++tick) {
    std::this_thread::sleep_until(first + tick * kTick);
    const Clock::time_point now = Clock::now();
    SetChannelGain(kChannel, TickGain(tick));
    playback.tickSeconds.push_back(std::chrono::duration<double>(now - opened).count());
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  CloseSoundDevice();
  return playback;
}

// The samples of the wave writer's float file after its data chunk header.
std::vector<float> ReadFloatSamples(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  size_t at = 12;
  while (at + 8 <= bytes.size() && std::memcmp(&bytes[at], "data", 4) != 0) {
    uint32_t size = 0;
    std::memcpy(&size, &bytes[at + 4], 4);
    at += 8 + size;
  }
  std::vector<float> samples;
  if (at + 8 > bytes.size()) return samples;
  samples.resize((bytes.size() - at - 8) / sizeof(float));
  std::memcpy(samples.data(), &bytes[at + 8], samples.size() * sizeof(float));
  return samples;
}

struct Heard {
  std::vector<double> delaySeconds;  // of each heard tick, from its call to its period's start
  int lost = 0;
  int unexplained = 0;  // level changes that match no tick: the method failed
};

Heard MatchTicks(const std::vector<float>& samples, int periodFrames, const std::vector<double>& tickSeconds) {
  Heard heard;
  std::vector<float> periodStarts;
  for (size_t frame = 0; frame < samples.size(); frame += static_cast<size_t>(periodFrames)) {
    periodStarts.push_back(samples[frame]);
  }
  // The first level that holds for a period once the sample sounds: gain 1.
  size_t period = 1;
  while (period < periodStarts.size() &&
         !(periodStarts[period] != 0.0f && periodStarts[period] == periodStarts[period - 1])) {
    ++period;
  }
  if (period >= periodStarts.size()) return heard;
  const float unitLevel = periodStarts[period];
  int next = 0;
  for (; period < periodStarts.size() && next < kTicks; ++period) {
    if (periodStarts[period] == periodStarts[period - 1]) continue;
    const float gain = periodStarts[period] / unitLevel;
    const int pastCandidates = std::min(next + kDistinctGains, kTicks);
    int tick = next;
    while (tick < pastCandidates && std::fabs(TickGain(tick) - gain) > 1e-4f) ++tick;
    if (tick == pastCandidates) {
      ++heard.unexplained;
      continue;
    }
    const double onsetSeconds = static_cast<double>(period - 1) * periodFrames / kFrequency;
    heard.delaySeconds.push_back(onsetSeconds - tickSeconds[static_cast<size_t>(tick)]);
    heard.lost += tick - next;
    next = tick + 1;
  }
  heard.lost += kTicks - next;
  return heard;
}

double Percentile(const std::vector<double>& sorted, double fraction) {
  const size_t rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::max<size_t>(rank, 1) - 1];
}

void MeasureAndPrint(const char* label, int periodFrames, bool defaultPeriod) {
  TempFolder folder;
  const std::string wavePath = folder.Path("mix.wav");
  ConfigureWaveWriter(folder, wavePath, defaultPeriod);
  const Playback playback = StepGains();
  const Heard heard = MatchTicks(ReadFloatSamples(wavePath), periodFrames, playback.tickSeconds);
  if (heard.delaySeconds.empty()) {
    std::printf("%-10s %6d %7d   no tick heard: no wave writer?\n", label, periodFrames, playback.refresh);
    return;
  }
  std::vector<double> delays = heard.delaySeconds;
  std::sort(delays.begin(), delays.end());
  const double median = Percentile(delays, 0.5);
  std::vector<double> errors;
  for (const double delay : delays) errors.push_back(std::fabs(delay - median) * 1000.0);
  std::sort(errors.begin(), errors.end());
  std::printf("%-10s %6d %7d %8.2f %8.2f %8.2f %11.1f", label, periodFrames, playback.refresh, Percentile(errors, 0.5),
              Percentile(errors, 0.95), errors.back(), 100.0 * heard.lost / kTicks);
  if (heard.unexplained) std::printf("   (%d level changes match no tick)", heard.unexplained);
  std::printf("\n");
}

}  // namespace

int main() {
  const std::optional<int> shipped = ShippedPeriodFrames();
  if (!shipped) {
    std::printf("No period_size in the alsoft.conf beside this program\n");
    return 1;
  }
  std::printf("%d ticks at 51 Hz, tick error in ms\n", kTicks);
  std::printf("%-10s %6s %7s %8s %8s %8s %11s\n", "setting", "period", "refresh", "median", "p95", "max",
              "lost in 100");
  struct Setting {
    const char* label;
    int periodFrames;
    bool defaultPeriod;
  };
  for (const Setting& setting : {Setting{"shipped", *shipped, false}, Setting{"default", kDefaultPeriodFrames, true}}) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      MeasureAndPrint(setting.label, setting.periodFrames, setting.defaultPeriod);
      std::fflush(stdout);
      _exit(0);
    }
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
  }
  return 0;
}
