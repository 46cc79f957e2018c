#pragma once
// Reads back what a test wrote as a spreadsheet: the cells of its first sheet as texts, the
// sheet's name, its merged ranges, column widths and each cell's number format and font.

#include <QHash>
#include <QString>

namespace sdtest {

// A cell's format: its number format ("General", "@", "#0.00" ...) and font.
struct CellLook {
    QString numberFormat = QStringLiteral("General");
    bool bold = false, italic = false, underline = false;
    double size = 11;
    QString fontName;
    QString color;  // "#rrggbb", empty when none is set
    bool centred = false;
};

struct Sheet {
    QString name;
    QHash<QString, QString> cells;  // "A2" -> text
    QHash<QString, double> numbers;  // the cells written as numbers, by their values
    QHash<QString, CellLook> looks;  // "A2" -> its format, for every cell written (blank ones too)
    QStringList merges;              // "A1:H1"
    QHash<int, double> widths;       // column (1 = A) -> width in characters as the spreadsheet shows it
    QHash<int, bool> hidden;         // column -> hidden
    bool ok = false;
    CellLook look(const QString& cell) const { return looks.value(cell); }
};
Sheet ReadXlsx(const QString& path);

}  // namespace sdtest
