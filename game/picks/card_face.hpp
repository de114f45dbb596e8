#pragma once
// What every card view shows: the record's name, picture and cost, and the text a press shows.
#include <string>

namespace dw {

class AllRes;
class Node;
struct XCardDate;

// Any of the elements may be missing from a view; those are left alone.
void ShowCardFace(const AllRes& res, const XCardDate& card, Node* name, Node* pic, Node* cost = nullptr);

// The text a pressed card view shows: the card record's own description. It stands in for the
// battle's description composer, which is the one place to swap in once it exists.
std::string CardRecordDes(const AllRes& res, const std::string& cardName);

}  // namespace dw
