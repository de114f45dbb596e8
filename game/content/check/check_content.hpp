#pragma once
// The content checker for authors (`dreamward --check-content`): every problem of content that
// loads, one line each, "FILE: RECORD: PROBLEM". The game itself does not run it at start.
#include <string>
#include <vector>

namespace dw {

struct Content;
class DataFiles;
class Layouts;

// All the problems, in the order of the checks; empty when the content is sound. A file the mod
// provides is named by its path in the mod.
std::vector<std::string> CheckContent(const Content& content, const Layouts& layouts, const DataFiles& files);

}  // namespace dw
