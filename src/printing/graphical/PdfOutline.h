#pragma once
// Bookmarks (the PDF outline) on a finished PDF file: one a page, in page order, each with its
// title, opening with the bookmark pane. The PDF writer we print through has none, so they are
// added after the document is complete, as an update appended to the file (its objects, a new
// catalogue, cross-reference and trailer), which leaves every byte written before as it was.
// The new file is read back whole (each page, the outline's entries and their pages) before it
// takes the old one's place; a file it cannot read, or that does not read back, stays as it was.

#include <QString>
#include <QStringList>

namespace printing {

// The title of every page's bookmark in the PDF files the program writes, the same on each page
// as the mailed bills have always carried it.
inline constexpr char kPageBookmark[] = "FileName";

// titles: one a page, first page first; fewer titles than pages leave the last pages without one.
// False (and why, in error) when the file is not a PDF this can read or the update does not read
// back: the file is then untouched.
bool AddPageBookmarks(const QString& pdfPath, const QStringList& titles, QString* error = nullptr);

// What a file's outline holds: each entry's title and the number (1-based) of the page it opens;
// empty when the file has no outline or cannot be read.
struct PdfBookmark {
    QString title;
    int page = 0;
};
std::vector<PdfBookmark> ReadPageBookmarks(const QString& pdfPath, int* pages = nullptr);

}  // namespace printing
