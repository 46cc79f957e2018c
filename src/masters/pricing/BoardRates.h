#pragma once
// Board rates: the day's sales rate and MRP of the items sold at a rate fixed every day, kept per
// date in tblBoardRateMaster and made the items' rates in the item master and every batch; and
// the rate file the shop's weighing scales read. No widget: frmBoardRateFixer shows the grid.

#include "core/db/Db.h"
#include "core/users/Permission.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace masters::BoardRates {

inline const QStringList kMethods = {"Board Rate", "Avg Stock Rate", "Item Master Rate", "Last Purchase Rate"};
inline const QStringList kBrands = {"Meezan electronic Scales", "Digitech Scales", "ESSAE 810"};
inline constexpr const char* kFileSetting = "WeighingMachineFile";
inline constexpr const char* kFormatSetting = "WeighingMachineFormat";

struct Line {
    qint64 ItemID = 0;
    QString Code, Name;
    double Qty = 0;  // the stock on hand
    double AvgPRate = 0, AvgCRate = 0;
    QString SRate, MRP;  // proposed, as the grid shows and takes them
    QString BatchCode, PLUNo;
};

// The board-rate items with stock, in code order: the rates of their latest board-rate date (the
// item's MRP and the batches' average sales rate where none), or those of the method.
QVector<Line> Fill(sd::Db& db, const QString& Method);

struct SaveOutcome {
    bool saved = false;
    QString message;
    int line = -1, column = -1;  // column 6 sales rate, 7 MRP
};

// One transaction: the date's rows replaced, each item's sales rate and MRP and every batch's
// sales rate set, the log row. A rate that is no number stops it first. Throws sd::DbError.
SaveOutcome Save(sd::Db& db, const QDate& Date, const QVector<Line>& Lines, const mdlMain::UserLogEntry& Log);

// The rate file of every board-rate item in a layout (0 A, 1 B, 2 C): fields joined by ",", a
// comma inside a value made a blank, numbers with "." whatever the computer's locale, CR LF after
// every line. Empty when there is no board-rate item.
QString RateFileText(sd::Db& db, int Layout);

// Where the rate file of a typed or chosen path is written: under the data folder, a Windows path
// as the program reads those and a relative one from the data folder. Nothing outside it, with
// the message that says so in message.
std::optional<QString> RateFileLocation(const QString& Path, QString* message);

struct FileOutcome {
    bool written = false;
    QString message;  // "Exported to <path>", or why nothing was written; empty when nothing was asked
};
// Writes the file in the single-byte Windows-1252 code page the scales' programs read
// (characters it lacks become "?"), replacing it whole. A layout outside 0 to 2, an empty path or
// no board-rate item writes nothing and says nothing; a path outside the data folder writes nothing
// and says so.
FileOutcome SaveRateFile(sd::Db& db, int Layout, const QString& Path);

}  // namespace masters::BoardRates
