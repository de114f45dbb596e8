#pragma once
// Runs the real executable headless on a driver script over a save folder of its own, and gives back
// its reply to each command, one line each.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_folder.hpp"

namespace dw::testing_support {

// `script` is written to `folder`/script.txt and played with --seed 1 and the save folder
// `folder`/saves; `options` are further command-line words, put as they are.
inline std::vector<std::string> HeadlessReplies(const std::filesystem::path& folder, const std::string& script,
                                                const std::string& options = "") {
  TestFolder::Put(folder, "script.txt", script);
  const std::string command = "'" + std::string(DREAMWARD_EXE) + "' --seed 1 --save-dir '" +
                              (folder / "saves").string() + "' --headless '" + (folder / "script.txt").string() + "' " +
                              options;
  FILE* out = ::popen(command.c_str(), "r");
  EXPECT_NE(out, nullptr);
  std::vector<std::string> replies;
  if (!out) return replies;
  std::string text;
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) text.append(buffer, n);
  ::pclose(out);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) replies.push_back(line);
  return replies;
}

}  // namespace dw::testing_support
