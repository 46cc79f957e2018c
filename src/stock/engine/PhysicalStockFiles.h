#pragma once
// Count files of a hand-held scanner loaded into a physical stock count: batch code, counted
// quantity and (for K and V2) the MRP, TAB-separated, one count a line. The file is read whole in
// the program's single-byte form; CR, CR LF and LF end lines, and a last line without an end is
// read too. Counts (and MRPs) are read by the number parser that every save reads figures by. Codes
// are looked up in bulk; lines not loaded (codes no stock row carries, counts that are not plain
// numbers or above the ceiling of a voucher's figures) and counts of 0 or less are named in one
// message at the end, the first few of each kind and the number of the rest. A file that cannot
// be read, that holds binary data, or a lookup that fails leaves the grid as it was. Knows no
// widget.

#include "core/db/Db.h"
#include "stock/engine/PhysicalStockVoucher.h"

#include <QByteArray>
#include <QStringList>
#include <QVector>

namespace physical {

// One line of a count file.
struct CountFileLine {
    bool hasTab = false;
    QString code;              // field 1 as written
    QString qtyText, mrpText;  // fields 2 and 3 as written
    double qty = 0, mrp = 0;   // their numbers (a blank field 0)
    bool qtyNumber = true, mrpNumber = true;  // whether each is a plain number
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

    // Of the last load: codes that no stock row carries, codes counted at 0 or less, and lines
    // not loaded for a count (or MRP) that is no plain number or is above the ceiling (each its
    // code and what the file held).
    QStringList unknown, notPositive, notNumbers, tooLarge;

private:
    // name: the file as told when it holds binary data (empty: "The file").
    bool load(CountFileKind kind, const QByteArray& bytes, const QString& name);

    sd::Db& db_;
    CountVoucher& v_;
};

}  // namespace physical
