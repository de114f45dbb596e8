// The sound files the content names: each music track, sound effect and voice must be a file under
// audio/ that starts as its kind of sound file does. A missing one would only be silence in play,
// which no one notices until a player asks why a scene has no music.
#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/data_files.hpp"
#include "game/content/check/checks.hpp"
#include "game/content/check/content_check.hpp"
#include "game/content/content.hpp"

namespace dw {

namespace {

struct SoundList {
  const char* field;
  std::vector<std::string> AudioDate::*names;
};
constexpr std::array<SoundList, 3> kSoundLists = {{
    {"Bgms", &AudioDate::Bgms},
    {"Audios", &AudioDate::Audios},
    {"Human", &AudioDate::Human},
}};

// How a file of each kind the mixer decodes begins ("?" for any byte); a file of another kind is
// only looked for.
struct SoundHeader {
  const char* extension;
  const char* kind;
  std::string_view start;
};
constexpr std::array<SoundHeader, 4> kHeaders = {{
    {".ogg", "an Ogg file", "OggS"},
    {".opus", "an Ogg file", "OggS"},
    {".wav", "a WAVE file", "RIFF????WAVE"},
    {".flac", "a FLAC file", "fLaC"},
}};

bool StartsAs(std::string_view bytes, std::string_view start) {
  if (bytes.size() < start.size()) return false;
  for (size_t i = 0; i < start.size(); ++i)
    if (start[i] != '?' && start[i] != bytes[i]) return false;
  return true;
}

// What is wrong with the sound file `name`, or "" when it is sound.
std::string SoundProblem(const DataFiles& files, const std::string& name) {
  if (name.empty()) return "names no file";
  const std::string relative = "audio/" + name;
  const auto path = files.Resolve(relative);
  if (!path) {
    std::error_code ec;
    const bool there = DataFiles::IsSafeRelative(relative) && std::filesystem::exists(files.Base() / relative, ec);
    return relative + (there ? " is not a file" : " is missing");
  }
  const std::string shown = files.Shown(relative);
  std::string extension = path->extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto header = std::find_if(kHeaders.begin(), kHeaders.end(),
                                   [&](const SoundHeader& h) { return extension == h.extension; });
  std::ifstream in(*path, std::ios::binary);
  if (!in) return shown + " cannot be read";
  if (header == kHeaders.end()) return "";
  std::string bytes(header->start.size(), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return StartsAs(bytes, header->start) ? "" : shown + " is not " + header->kind + " (it does not start as one)";
}

}  // namespace

void CheckAudio(ContentCheck& check) {
  for (const SoundList& list : kSoundLists) {
    const std::vector<std::string>& names = check.content.Audio.*list.names;
    for (size_t i = 0; i < names.size(); ++i)
      if (const std::string problem = SoundProblem(check.Files(), names[i]); !problem.empty())
        check.Report(kAudioFile, std::string(list.field) + "[" + std::to_string(i) + "]", problem);
  }
}

}  // namespace dw
