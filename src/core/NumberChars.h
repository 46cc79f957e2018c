#pragma once
// A number's plain text as characters, for the writers of very many figures (a report's cells)
// that put them where they are kept without a string made for each.

namespace mdlMain {

// NumberText(value)'s text written into buf (48 characters at least, Latin-1, not terminated);
// returns how many characters it wrote, or 0 for a figure only NumberText writes.
int NumberChars(double value, char* buf);

}  // namespace mdlMain
