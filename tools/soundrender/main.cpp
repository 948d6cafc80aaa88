// soundrender DESCRIPTIONS OUT [--report]: renders every sound description (and its pitch
// variants) into OUT/NAME.wav once, at build time, so the game loads files instead of
// synthesising at every start. Fails on the first description it cannot use. --report prints
// each clip's length, peak and loudness.
#include "platform/audio/synth/Synth.h"
#include "platform/audio/synth/WavFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace Engine;

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::string(argv[3]) != "--report")) {
    std::cerr << "usage: soundrender DESCRIPTIONS OUT [--report]\n";
    return 2;
  }
  const fs::path in = argv[1], out = argv[2];
  const bool report = argc == 4;
  std::error_code ec;
  fs::create_directories(out, ec);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(in, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec || files.empty()) {
    std::cerr << "soundrender: no sound descriptions in " << in << "\n";
    return 1;
  }
  std::sort(files.begin(), files.end());
  try {
    for (const fs::path& file : files) {
      std::ifstream f(file, std::ios::binary);
      std::ostringstream text;
      text << f.rdbuf();
      const SoundDescription d = ParseSoundDescription(text.str(), file.stem().string(), file.string());
      for (const SoundDescription& clip : ClipsOf(d)) {
        const std::vector<float> samples = Synthesize(clip);
        if (!WriteWav(out / (clip.name + ".wav"), samples, SynthFrequency, SoundKey(text.str()))) {
          std::cerr << "soundrender: cannot write " << (out / (clip.name + ".wav")) << "\n";
          return 1;
        }
        if (report)
          std::printf("%-18s %7.2f s  peak %6.1f dBFS  loudness %6.1f dBFS\n", clip.name.c_str(),
                      static_cast<double>(samples.size()) / SynthFrequency, ToDecibels(PeakLevel(samples)),
                      ToDecibels(LoudestRms(samples, SynthFrequency)));
      }
    }
  } catch (const SoundDescriptionError& e) {
    std::cerr << "soundrender: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
