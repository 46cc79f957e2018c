#pragma once
// Count files of a hand-held scanner loaded into a physical stock count: batch code, counted
// quantity and (for K and V2) the MRP, TAB-separated, one count a line. The file is read whole in
// the program's single-byte form; CR, CR LF and LF end lines, and a last line without an end is
// read too. Codes are looked up in bulk; unknown codes and quantities of 0 or less are named in
// one message at the end. A file that cannot be read, or a lookup that fails, leaves the grid as
// it was. Knows no widget.

#include "core/db/Db.h"
#include "stock/engine/PhysicalStockVoucher.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

namespace physical {

// One line of a count file.
struct CountFileLine {
    bool hasTab = false;
    QString code;  // field 1 as written
    double qty = 0, mrp = 0;
};
QVector<CountFileLine> SplitCountFile(const QByteArray& bytes);

enum class CountFileKind {
    Plain,  // LoadTextFile: rows appended, the item master's rates, merged afterwards
    K,      // Load text file K: grid cleared, merged by code and MRP first
    V2      // Load text file V2: as K, the batch of the line's MRP under several rates per batch
};

// The importers' questions, as asked before the file is chosen.
QString CountFileQuestion(CountFileKind kind);

class CountFiles {
public:
    CountFiles(sd::Db& db, CountVoucher& v) : db_(db), v_(v) {}

    // Reads the file and fills the grid; false (told) when the file could not be read or a lookup
    // failed, the grid then as it was.
    bool Load(CountFileKind kind, const QString& path);
    bool Load(CountFileKind kind, const QByteArray& bytes);

    // Codes that no stock row carries and codes counted at 0 or less, of the last load.
    QStringList unknown, notPositive;

private:
    sd::Db& db_;
    CountVoucher& v_;
};

}  // namespace physical
