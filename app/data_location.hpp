#pragma once
// Where the running executable finds the game's shipped data folder: beside itself once installed
// (PREFIX/bin/dreamward reads PREFIX/share/dreamward), and the source tree's only while it stays in
// the build folder it was made in.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dw {

// Where an executable was built from: its build folder and that source tree's data folder.
struct BuiltFrom {
  std::filesystem::path buildDir;
  std::filesystem::path sourceData;
};

// The folders the data may lie in for the executable at `executable` (its real path), in the order
// they are looked at.
std::vector<std::filesystem::path> DataPlaces(const std::filesystem::path& executable, const BuiltFrom& built);

// The first of `places` that holds the game's content; nullopt with `error` naming every place
// looked at when none does.
std::optional<std::filesystem::path> FindData(const std::vector<std::filesystem::path>& places, std::string& error);

// The running executable's real path (`argv0` when the system does not say).
std::filesystem::path RunningExecutable(const char* argv0);

// The shipped data folder of the running executable, found as above from the build folder and
// source tree it was built from.
std::optional<std::filesystem::path> ShippedData(const char* argv0, std::string& error);

}  // namespace dw
