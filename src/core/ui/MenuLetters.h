#pragma once
// Each entry of a menu gets a letter of its own, so Alt and the letter runs it instead of cycling
// through the entries that share it. An entry keeps the letter its caption marks unless an entry
// above it has it already; one without a letter of its own takes the first free letter of its
// caption (a word's first letter before the others); an entry whose letters are all taken shows
// none (the arrows reach it). Only the entries shown take part, so the menu is lettered afresh
// each time it opens.

class QMenu;

namespace sdui {

void GiveOwnLetters(QMenu* menu);
// Letters the menu and its sub-menus each time they open.
void KeepOwnLetters(QMenu* menu);

}  // namespace sdui
