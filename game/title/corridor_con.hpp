#pragma once
// The corridor: the galleries of the endings reached, the news pages bought with fate points, the card and relic galleries, the runs settled so far, and the nightmare difficulty of the mode menu.
#include <span>
#include <string>
#include <string_view>

#include "game/title/gallery_scroll.hpp"

namespace dw {

class AllRes;
class DateScreen;
class Node;
class Operations;

class CorridorCon {
 public:
  explicit CorridorCon(DateScreen& screen);
  void Register(Operations& operations);

  AllRes& Res;
  Node& PanelLeft;   // the side panels: one shows at a time
  Node& EndPanel;    // the endings, each a child named by its ending with the cover "??"
  Node& SpeEnd;      // the special endings, likewise
  Node& NewPanel;    // "NewList" with the news pages, "Buy" with the fate points "Left"
  Node& CardPanel;   // the card gallery's entries; the panel shown is its parent
  Node& RelicPanel;
  Node& RelicList;
  Node& HistoryPanel;  // "List"/"RunList" with a card per settled run, newest first
  std::string CardPre = "UICardCheckPre";
  std::string RelicPre = "RelicPre";

  void CloseBeforeOpen();
  void OpenEnd();
  void OpenSpeEnd();
  void OpenNew();
  // Shows the news pages bought so far and the fate points left.
  void NewFresh();
  // A page for 10 fate points; the cross-run file is written even when nothing could be paid.
  void BuyNew();
  // Why no news page can be bought now (all bought, too few points); "" when one can.
  std::string WhyNotBuyNew() const;
  void OpenCard();
  void OpenRelic();
  void OpenHistory();
  // Steps the nightmare difficulty of the coming run, kept within 1 to 3, and names it on the mode menu.
  void DreamHardCon(float How);

 private:
  // Shows the gallery, each of its endings uncovered once reached.
  void ShowEndings(Node& gallery, std::span<const std::string_view> endings);
  void ShowHard();

  DateScreen& screen_;
  Node& newList_;
  Node& left_;
  Node& buyButton_;
  Node& hard_;
  Node& runList_;
  Node& historyHint_;
  Node& historyEmpty_;
  Node& cardCount_;  // the card gallery's "已遇见 N/M" in its head
  GalleryScroll newScroll_;
  GalleryScroll cardScroll_;
  GalleryScroll relicScroll_;
  GalleryScroll historyScroll_;
};

}  // namespace dw
