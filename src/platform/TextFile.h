#pragma once
// Whole text files in the single-byte (Windows-1252) form the program's files and printers use.

#include <QString>
#include <optional>

namespace mdlSalesPrint {

// blnRead: the whole file ("" when it is missing, empty or unreadable).
// Otherwise blnAppend false creates or replaces the file with Text as it is (no line end
// added); blnAppend true creates it with Text, or appends CR LF, the separator line and
// CR LF before Text. Returns "" and gives no message on any failure: a missing folder is not
// created, and a text with a character the code page cannot hold writes nothing.
// A Windows path ("C:\SDData\x.txt") is taken under the data folder.
QString ReadWriteTextFile(const QString& Path, bool blnRead, const QString& Text = QString(), bool blnAppend = false);

inline const QString kAppendSeparator = QStringLiteral("*======================================*");

}  // namespace mdlSalesPrint

namespace sd::textfile {

// Single-byte conversion shared with raw printing. ok is false when a character cannot be held.
QByteArray encode(const QString& text, bool* ok = nullptr);
QString decode(const QByteArray& bytes);
// Whether a decoded text holds what no text file the program reads holds: control characters
// other than tab and line ends, or bytes the Windows code page leaves undefined.
bool holdsBinary(const QString& text);

// The path a caller's file name stands for on this computer.
QString localPath(const QString& path);

// Where a file the user named (typed or chosen) is written: a Windows path as localPath takes it,
// a relative path from the data folder, an absolute one as it is. Nothing when that lies outside
// the data folder ("../../x", "/etc/x"): the program writes its files there and nowhere else.
std::optional<QString> localPathInHome(const QString& path);

}  // namespace sd::textfile
