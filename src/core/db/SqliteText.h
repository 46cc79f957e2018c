#pragma once
// Text without regard to case on SQLite for every script, as PostgreSQL's citext does it: the
// NOCASE collation, LIKE, upper() and lower() of SQLite fold only A to Z. These replace them on
// one connection with versions that lower-case each character by the Unicode tables, so "é"
// equals "É" and "ш" finds "Ш" on both engines.

struct sqlite3;

namespace sd::sqlitetext {

// Registers the collation and the functions on the connection; returns an SQLite result code.
int registerOn(sqlite3* db);

}  // namespace sd::sqlitetext
