#pragma once
// User reports kept in tblReports, one row each: the texts the designer writes, the save (an
// edit replaces its row in one unit of work), a row loaded back into the field grid, the list of
// reports by type, and the delete.

#include "reports/engine/designer/ReportDesign.h"

#include <QVariantMap>

namespace reports::designer {

// The row separators of the stored lists.
inline const QChar kComputedSep = QChar(0x00E6);  // the parts of a computed field
inline const QChar kPairSep = QChar(0x00C7);      // a field and its function or display name
inline const QChar kSubTotalSep = QChar(0x00F4);  // grouping fields and sub-totalled fields
inline const QChar kSubTotalEnd = QChar(0x00E1);  // ends a sub-total record

// Every column of tblReports in the order the table lists them.
QStringList ReportColumns();
bool IsNumberColumn(const QString& column);  // the id, the mode and the two boxes

// The row the definition is saved as (ReportID left out); the select part as BuildQuery gives it.
QVariantMap ReportRow(const Definition& def, const QString& selectPart);
// A text longer than its column, or a stored definition that names what no view of its type
// holds: the column and why; empty when the row may be written.
QString CheckReportRow(const QVariantMap& row);

// Writes the report: a new one under the next id, an edit (def.id) in place of its old row, in
// one unit of work; def.id then holds its id. Throws sd::DbError (a name taken, a lost connection)
// with nothing changed.
void SaveReport(sd::Db& db, Definition& def, bool edit);
// The name belongs to another report than exceptId.
bool NameTaken(sd::Db& db, const QString& name, qint64 exceptId = 0);

// Loads report id into def: the type's field list with the stored ticks, order, functions,
// display names, computed fields and sub-totals. False when there is no such report.
bool LoadReport(sd::Db& db, qint64 id, Definition& def);
// Applies the stored lists of row to the field grid (the rows of the type's field list).
void ApplyStoredRow(const QVariantMap& row, Definition& def);
std::vector<SubTotalPair> SubTotalsOf(const QString& text);
QString SubTotalText(const std::vector<SubTotalPair>& pairs);

struct ReportEntry {
    qint64 id = 0;
    QString name;
    QString type;
};
struct ReportList {
    QStringList types;                 // distinct, in order
    std::vector<ReportEntry> reports;  // by name
};
// The saved reports (of one type when type is not blank); the four stock kinds only when shown.
ReportList ListReports(sd::Db& db, const QString& type = QString(),
                       const std::function<bool(const QString& kind)>& kindShown = {});

// Deletes report id; true when a row went.
bool DeleteReport(sd::Db& db, qint64 id);

}  // namespace reports::designer
