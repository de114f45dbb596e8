/*
 * Locates the data folder by listing candidate folders relative to the executable and taking the
 * first that has a content folder inside. ShippedData joins the steps, using the build paths
 * compiled in as macros.
 */
#include "app/data_location.hpp"

namespace dw {

namespace fs = std::filesystem;

namespace {

// Resolves links and dots even where the end of the path does not exist, so that two spellings of
// one folder compare equal; on failure the path is kept as given.
fs::path RealPath(const fs::path& path) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(path, error);
  return error ? path : real;
}

}  // namespace

std::vector<fs::path> DataPlaces(const fs::path& executable, const BuiltFrom& built) {
  const fs::path beside = RealPath(executable).parent_path();
  std::vector<fs::path> places{RealPath(beside / ".." / "share" / "dreamward"), beside / "data"};
  // A copy taken out of its build folder must not read a source tree that may have moved on.
  if (beside == RealPath(built.buildDir)) places.push_back(built.sourceData);
  return places;
}

std::optional<fs::path> FindData(const std::vector<fs::path>& places, std::string& error) {
  std::string looked;
  for (const auto& place : places) {
    std::error_code ignored;
    // A folder that cannot be examined counts as not found, and the search goes on.
    if (fs::is_directory(place / "content", ignored)) return place;
    looked += (looked.empty() ? "" : ", ") + place.string();
  }
  error = "cannot find the game's data folder (looked in " + looked + "); name one with --data DIR";
  return std::nullopt;
}

fs::path RunningExecutable(const char* argv0) {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? RealPath(argv0) : self;
}

std::optional<fs::path> ShippedData(const char* argv0, std::string& error) {
  return FindData(DataPlaces(RunningExecutable(argv0), {DREAMWARD_BUILD_DIR, DREAMWARD_SOURCE_DATA}), error);
}

}  // namespace dw
