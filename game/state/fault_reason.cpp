/*
 * Turns a FileFault into a notice by table lookup: the step picks a sentence, and the system
 * error, or the file's kind when there is no error, picks the reason set into it. A Write fault
 * with ENOSPC on a/b.json gives "无法写入 a/b.json：", then "磁盘已满" on the next line.
 */
#include "game/state/fault_reason.hpp"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

namespace dw {

namespace {

using Step = FileFault::Step;

// Whether a reason reads for reading, for writing, or for both.
enum class Use { Any, Read, Write };

struct ErrorWords {
  int error;
  Use use;
  const char* words;
};
// The first matching row wins; an error worded differently for reading and writing needs a row for
// each use.
constexpr std::array<ErrorWords, 20> kErrors = {{
    {ENOSPC, Use::Any, "磁盘已满"},
    {EDQUOT, Use::Any, "磁盘配额已用完"},
    {EACCES, Use::Read, "没有读取权限"},
    {EACCES, Use::Write, "没有写入权限"},
    {EPERM, Use::Read, "没有读取权限"},
    {EPERM, Use::Write, "没有写入权限"},
    {EROFS, Use::Any, "该位置是只读的"},
    {ENOTDIR, Use::Any, "存档文件夹的路径中有一个同名文件"},
    {EISDIR, Use::Any, "它是一个文件夹，不是文件"},
    {ELOOP, Use::Any, "链接指向自身"},
    {ENOENT, Use::Any, "路径中的文件夹不存在"},
    {EIO, Use::Read, "读取时出错（输入/输出错误）"},
    {EIO, Use::Write, "写入时出错（输入/输出错误）"},
    {ENAMETOOLONG, Use::Any, "路径太长"},
    {EMFILE, Use::Any, "同时打开的文件太多"},
    {ENFILE, Use::Any, "同时打开的文件太多"},
    {ENOMEM, Use::Any, "内存不足"},
    {EFBIG, Use::Any, "文件太大"},
    {EBUSY, Use::Any, "文件正被占用"},
    {ETXTBSY, Use::Any, "文件正被占用"},
}};

// What stands at a file's name instead of a file.
constexpr std::array<std::pair<mode_t, const char*>, 5> kKinds = {{
    {S_IFDIR, "它是一个文件夹，不是文件"},
    {S_IFIFO, "它是一个命名管道，不是文件"},
    {S_IFCHR, "它是一个设备，不是文件"},
    {S_IFBLK, "它是一个设备，不是文件"},
    {S_IFSOCK, "它是一个套接字，不是文件"},
}};

// Each step's sentence: "{path}" stands for the file or folder, "{why}" for the reason (on a line of
// its own after a path, which the notice would otherwise break anywhere).
constexpr std::array<std::pair<Step, std::string_view>, 6> kSentences = {{
    {Step::Name, "“{path}”不是普通的文件名"},
    {Step::Kept, "{path} 无法读取，已原样保留，不会写入它"},
    {Step::Folder, "无法建立存档文件夹 {path}：\n{why}"},
    {Step::Kind, "{why}"},
    {Step::Read, "{why}"},
    {Step::Write, "无法写入 {path}：\n{why}"},
}};

std::string ErrorReason(int error, Use use) {
  for (const ErrorWords& words : kErrors)
    if (words.error == error && (words.use == Use::Any || words.use == use)) return words.words;
  return std::strerror(error);
}

// Compares the whole value, so `kind` must hold the file type bits alone: with permission bits
// left in, no row matches.
std::string KindReason(mode_t kind) {
  for (const auto& [type, words] : kKinds)
    if (type == kind) return words;
  return "它不是文件";
}

std::string Why(const FileFault& fault) {
  if (!fault.error) return KindReason(fault.kind);
  // Every step but Read takes the writing words: EACCES while making the folder reads "没有写入权限".
  std::string why = ErrorReason(fault.error, fault.step == Step::Read ? Use::Read : Use::Write);
  if (!fault.inTheWay.empty()) why += "（" + fault.inTheWay.string() + "）";
  return why;
}

// Replaces the first `mark` only; a sentence without it stays as it is, which lets one pair of
// calls serve every form.
void Fill(std::string& sentence, std::string_view mark, const std::string& with) {
  if (const size_t at = sentence.find(mark); at != std::string::npos) sentence.replace(at, mark.size(), with);
}

}  // namespace

std::string PlayerReason(const FileFault& fault) {
  // A step with no row in kSentences still tells its bare reason.
  std::string sentence = "{why}";
  for (const auto& [step, form] : kSentences)
    if (step == fault.step) sentence = form;
  Fill(sentence, "{path}", fault.path.string());
  Fill(sentence, "{why}", Why(fault));
  return sentence;
}

}  // namespace dw
