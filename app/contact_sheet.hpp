#pragma once
// A contact sheet: many pictures tiled on one page, each under its name, to look at a run's
// screenshots or a folder of painted pictures at a glance.
#include <ostream>
#include <string>
#include <vector>

namespace dw {

struct ContactSheet {
  std::vector<std::string> inputs;  // PNG files, or folders whose PNGs (at any depth) are taken
  std::string out;                  // the sheet, a PNG
  int columns = 4;
  int width = 1920;                 // of the whole sheet, in pixels
};

// The PNGs of `inputs`, folders' in the order of their paths (recorded screenshots are numbered).
std::vector<std::string> SheetPictures(const std::vector<std::string>& inputs, std::ostream& err);

// Draws and writes the sheet. A picture that cannot be read is named on `err` and left out; the
// exit status is then 1, as it is when nothing could be written.
int ContactSheetTool(const ContactSheet& sheet, std::ostream& out, std::ostream& err);

}  // namespace dw
