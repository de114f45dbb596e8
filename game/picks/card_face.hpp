#pragma once
// What every card view shows: the record's name, picture and cost, the text a press shows, and
// what a resting pointer explains.
#include <string>

namespace dw {

class AllRes;
class Node;
struct XCardDate;

// Any of the elements may be missing from a view; those are left alone.
void ShowCardFace(const AllRes& res, const XCardDate& card, Node* name, Node* pic, Node* cost = nullptr);

// The text a pressed card view shows: the composed description of the card (or deck entry) in the
// content's card list, as the main controller's CardCheck composes it.
std::string CardRecordDes(const AllRes& res, const std::string& cardName);

// What a card view tells a resting mouse, so that it reads the card without a press: the text a
// press shows (CardRecordDes), then the lines of its keywords.
std::string CardViewTip(const AllRes& res, const std::string& cardName);

// Makes `view` explain itself with CardViewTip.
void ExplainCard(Node& view, const AllRes& res, const std::string& cardName);

}  // namespace dw
