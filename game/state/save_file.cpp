/*
 * Sorts whatever stands in a save file's place into one Outcome, then turns that into a notice
 * and, where needed, protection. Found only classifies, which lets Peek use it silently through
 * Parse; Present and Read hand its result to Tell. Once Tell has protected a name, Found answers
 * Kept without reading and Write refuses, so the notice is not repeated.
 */
#include "game/state/save_file.hpp"

#include "game/state/fault_reason.hpp"

namespace dw {

SaveFile::SaveFile(DataDir& saves, const char* name, const char* called, std::string instead, Notify notify)
    : saves_(saves), name_(name), called_(called), instead_(std::move(instead)), notify_(std::move(notify)) {}

SaveFile::Outcome SaveFile::Found(std::string& text, std::string& problem) const {
  if (saves_.IsProtected(name_)) return Outcome::Kept;
  FileText read = saves_.ReadText(name_);
  text = std::move(read.text);
  if (read.found == FileText::Found::Missing) return Outcome::None;
  if (read.found == FileText::Found::Text) return Outcome::Read;
  problem = PlayerReason(read.fault);
  return Outcome::Unreadable;
}

bool SaveFile::WriteText(const std::string& text, std::string& error) {
  FileFault fault;
  if (saves_.Write(name_, text, &fault)) return true;
  error = PlayerReason(fault);
  return false;
}

bool SaveFile::Present() {
  std::string text, problem;
  const Outcome found = Found(text, problem);
  // Nothing has been parsed here: text that is not a valid record still counts as present, and
  // form 0 leaves the newer-version notice to Read.
  Tell(found, problem, 0);
  return found == Outcome::Read;
}

void SaveFile::Tell(Outcome outcome, const std::string& problem, int form) {
  const std::string file = name_;
  const std::string named = std::string(called_) + " " + file;
  if (outcome == Outcome::Unreadable) {
    saves_.Protect(file);
    notify_(named + " 无法读取，已原样保留。\n为保护它，本次游戏不会写入该文件。\n（" + problem + "）");
  } else if (outcome == Outcome::Damaged) {
    if (!SetAsideDamaged(saves_, file, called_, problem, instead_, notify_)) saves_.Protect(file);
  } else if (outcome == Outcome::Read && form > kSaveForm && !toldNewer_) {
    // With kSaveForm at 1, form 2 gets here once per SaveFile.
    toldNewer_ = true;
    notify_(named + " 来自更新版本的游戏（存档格式 " + std::to_string(form) + "，本版本为 " +
            std::to_string(kSaveForm) + "）。\n本次使用本版本认识的内容，其余内容原样保留，保存时一并写回。");
  }
}

}  // namespace dw
