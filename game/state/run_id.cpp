#include "game/state/run_id.hpp"

#include <unistd.h>

#include <atomic>

namespace dw {

std::string NewRunId(const std::string& stamp) {
  static std::atomic<unsigned> given{0};  // the bot plays runs on several threads at once
  return stamp + "-" + std::to_string(::getpid()) + "-" + std::to_string(++given);
}

}  // namespace dw
