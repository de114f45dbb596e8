/*
 * Filters the listing to plain names, creates the folders, then lets a pool of threads paint and
 * save the pictures. Workers share only an atomic index, a counter and the failure list behind a
 * mutex. Failures are sorted at the end, so their order does not depend on timing.
 */
#include "app/art/draw_pictures.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>

#include "app/art/painter.hpp"
#include "app/art/surface.hpp"
#include "engine/data_dir.hpp"

namespace dw::art {

int DrawPictures(const std::vector<ListedPicture>& listing, const Looks& looks, const GlyphFont* glyphs,
                 const std::filesystem::path& dir, SavePng save, std::ostream& out, std::ostream& problems) {
  std::mutex report;
  std::vector<std::string> failures;
  auto fail = [&](const std::string& message) {
    std::lock_guard lock(report);
    failures.push_back(message);
  };
  // A name is a file name in its list's folder, never a path out of it.
  std::vector<const ListedPicture*> work;
  std::set<std::string> lists;
  for (const ListedPicture& picture : listing) {
    if (!DataDir::IsPlainName(picture.list) || !DataDir::IsPlainName(picture.name)) {
      fail(picture.list + "/" + picture.name + ": not a plain file name, not painted");
      continue;
    }
    // Points into the listing, which outlives the threads because they are joined before
    // returning.
    work.push_back(&picture);
    lists.insert(picture.list);
  }
  // Done before any thread starts, so workers can count on their folder being there. A folder that
  // already exists is no error.
  for (const std::string& list : lists) {
    std::error_code error;
    std::filesystem::create_directories(dir / list, error);
    if (error) {
      problems << "dreamward: cannot make the folder " << (dir / list).string() << ": " << error.message() << "\n";
      return 1;
    }
  }
  std::atomic<size_t> next{0}, painted{0};
  auto worker = [&] {
    // The atomic increment gives each index to exactly one worker, and a slow picture does not
    // hold up the others.
    for (size_t i = next++; i < work.size(); i = next++) {
      const ListedPicture& picture = *work[i];
      SDL_Surface* surface = NewSurface(PaintPicture(picture, looks, glyphs));
      const std::string file = (dir / picture.list / (picture.name + ".png")).string();
      // Without a surface, save is not called. SDL keeps its error per thread, so this reads the
      // worker's own.
      if (!surface || save(surface, file.c_str()) != 0) fail("cannot write " + file + ": " + SDL_GetError());
      else ++painted;
      SDL_FreeSurface(surface);
    }
  };
  // hardware_concurrency may return 0, hence the lower bound of 1; 8 cores with 3 pictures use 3
  // threads.
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::max<size_t>(1, work.size()));
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too.
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  std::sort(failures.begin(), failures.end());
  for (const std::string& failure : failures) problems << "dreamward: " << failure << "\n";
  out << "painted " << painted << " pictures into " << dir.string() << "\n";
  return failures.empty() ? 0 : 1;
}

}  // namespace dw::art
