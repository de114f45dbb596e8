#pragma once
// Where a wrapped text breaks its lines, as Chinese typesetting has it: no line starts with a
// closing mark ("，。、！？）」…") and none ends with an opening one ("（「“《"); such a mark takes the
// character beside it onto the next line with it. A run of Latin letters and digits ("Tab", "14", with
// a sign before digits: "+15") and a keyword in square brackets ("[弱点]") stay whole, and a signed
// number does not start a line without the two characters of the word it counts ("金币+10").
#include <functional>
#include <string>

namespace dw {

// `text` with a line break wherever a line would grow wider than `width`, by `measure` (the
// width of a piece of text). Its own breaks stay; a single piece wider than `width` stands alone.
std::string BreakLines(const std::string& text, int width, const std::function<int(const std::string&)>& measure);

}  // namespace dw
