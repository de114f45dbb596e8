/*
 * Lets the player choose a character and see that character's deck. The browser has two states,
 * told apart by whether Char is shown: CheckPlayer goes back to the choice and CheckChar opens a
 * deck over it. Bind also hooks into the clock, so the buttons are matched to the run's decks even
 * when other code shows the panel directly.
 */
#include "game/codex/date_check_con.hpp"

#include <algorithm>
#include <span>

#include "engine/clock.hpp"
#include "engine/operations.hpp"
#include "engine/screen.hpp"
#include "game/codex/card_entry.hpp"
#include "game/content/all_res.hpp"
#include "game/run/control.hpp"

namespace dw {

namespace {

constexpr const char* kPanel = "DateCheck";
constexpr size_t kPairSize = 2;  // the left and the right deck are the run's characters

}  // namespace

void DateCheckCon::Bind(Screen& screen, Node& canvas, Operations& operations) {
  panel_ = &screen.Need(canvas, kPanel);
  CharList = &screen.Need(*panel_, "CharList");
  Char = &screen.Need(*panel_, "Char");
  CharName = &screen.Need(*Char, "CharName");
  cards_ = std::make_unique<ScrolledList>(screen, *Char, "Cards", "CharCard");
  CharCard = &cards_->List;
  CardDesPanel = &screen.Need(*Char, "CardDesPanel");
  screen.Need(*CardDesPanel, "Des/Text");  // where a held card writes its text
  NeedCardEntryTemplates(screen, Con.links.layouts);
  for (const auto& [field, node] : {std::pair{"Char", Char}, {"CharCard", CharCard}, {"CardDesPanel", CardDesPanel},
                                    {"CharList", CharList}, {"CharName", CharName}})
    screen.Expose(std::string("DateCheckCon.") + field, *node);
  operations.Add("DateCheckCon.Show", [this] { Show(); });
  operations.Add("DateCheckCon.CheckChar", [this](const OperationArgs& args) { CheckChar(args[0]); }, 1);
  operations.Add("DateCheckCon.CheckPlayer", [this] { CheckPlayer(); });
  // A panel already shown at binding does not count as newly opened.
  wasShown_ = panel_->shown;
  // The callback keeps `this`, so the browser must live as long as the clock may call it.
  Con.links.clock.EachFrame([this](float) {
    // Acts only on the change from hidden to shown, not on every frame the panel is open.
    if (panel_->shown && !wasShown_) FreshChars();
    wasShown_ = panel_->shown;
  });
}

void DateCheckCon::Show() {
  panel_->shown = true;
  CheckPlayer();
  // Done at once, so the buttons are right without waiting for the next frame.
  FreshChars();
}

void DateCheckCon::FreshChars() {
  const auto& decks = Con.links.res.SaveDate.Cards;
  // The minimum keeps first() within range: with one deck it takes one, and with none every button
  // is hidden.
  const auto pair = std::span(decks).first(std::min<size_t>(decks.size(), kPairSize));
  for (const auto& button : CharList->Children())
    button->shown =
        std::any_of(pair.begin(), pair.end(), [&](const CardList& deck) { return deck.Name == button->name; });
}

void DateCheckCon::CheckChar(const std::string& Tar) {
  panel_->shown = true;  // the deck panel lies inside the browser, whoever asks for a deck
  Char->shown = true;
  CardDesPanel->shown = false;
  CharName->text = Tar;
  CharCard->RemoveChildren();
  // There is no stop at the first match: decks sharing the name are joined, and an unknown name
  // leaves the list empty.
  for (const CardList& deck : Con.links.res.SaveDate.Cards)
    if (deck.Name == Tar) AddCardEntries(Con, *CharCard, deck.AllCard);
  cards_->Fit();
}

// The card views stay in the hidden panel until the next CheckChar removes them.
void DateCheckCon::CheckPlayer() { Char->shown = false; }

}  // namespace dw
