#pragma once
// The browsers' card entries: a deck or pile entry shown as a card view of the record browsers.
#include <string>
#include <vector>

namespace dw {

class Control;
class Layouts;
class Node;
class Screen;

// Reports the templates of the card views missing from the layouts.
void NeedCardEntryTemplates(Screen& screen, const Layouts& layouts);

// Appends one card view (template "CardCheckPre") per entry to `list`, in order. An entry whose card
// the content lacks still shows, by its name alone, so the deck keeps its true size. A copy
// carrying an addition is marked as strengthened.
void AddCardEntries(Control& con, Node& list, const std::vector<std::string>& entries);

}  // namespace dw
