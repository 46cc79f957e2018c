#pragma once
// What the Edit Window's toolbar does with a record: which window opens it or a new one
// (Edit, New), the deletes of master records with their guards, the merge of two items or two
// ledgers, and the spreadsheet of the list. Knows no widget: messages and questions go through
// sd::MsgBox, the merge code through sd::InputBox.

#include "core/db/Db.h"
#include "core/reports/ExportGrid.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace shell::editwin {

// A window to open for a record, after a right is checked.
struct OpenPlan {
    bool none = true;          // nothing to open
    int right = 0;             // mdlRights action; 0 none
    QString rightKey;
    QString windowClass;
    QString title;             // the window's name in messages
    QString vchType;
    bool editMode = false;
    qint64 id = 0;
    QVariantMap options;
    QStringList launcherKeys;  // opened through the launcher instead, in this order (entries without a window of their own)
};

// Edit: the record id of the selected row, and the row's first cell as a date where the kind
// is listed by date (payroll).
OpenPlan EditPlan(const QString& kind, qint64 id, const QDate& rowDate = QDate());
// New: an unnamed kind launches the tree's selected entry.
OpenPlan NewPlan(const QString& kind, const QString& treeEntry);

// Who deletes a voucher of a kind for this window: the voucher's window class ("" for a kind that
// is no voucher) and the question asked before it ("" where that window asks its own: the
// accounts vouchers, service receipts).
struct VoucherDelete {
    QString windowClass;
    QString question;
};
VoucherDelete VoucherDeleteOf(const QString& kind);

enum class DeleteResult {
    Deleted,      // the row leaves the list
    Deactivated,  // an item with vouchers: the row stays, in green
    Refused,      // a guard or the right said no (the user has been told)
    Declined,     // the user answered No
    Failed,       // the unit of work failed and changed nothing (told)
    NotMaster,    // the kind is no master kind of this window
};

// The delete of one master record: right, default guard, reference guards, question, then one
// transaction for the guards again, the deletes, the dependants and the log row.
class MasterDelete {
public:
    explicit MasterDelete(sd::Db& db) : db_(db) {}
    // Runs inside the transaction after the deletes, before the log row (tests force a failure).
    std::function<void()> beforeLogRow;
    DeleteResult Run(const QString& kind, qint64 id, const QString& rowText);
    static bool IsMasterKind(const QString& kind);

private:
    sd::Db& db_;
};

// The company setting that holds the merge access code (plain, or a hash as passwords are kept).
inline constexpr const char* kMergeCodeSetting = "MergeAccessCode";

enum class MergeResult { Merged, NotSet, WrongCode, Nothing, NotAvailable, Refused, Declined, Failed };

// Moves every row that names the source item or ledger to the destination, in one transaction
// with its log row. The code is asked first; a wrong one ends without a word.
class Merge {
public:
    explicit Merge(sd::Db& db) : db_(db) {}
    std::function<void()> beforeLogRow;  // tests force a failure
    MergeResult Run(const QString& kind, qint64 source, qint64 destination);

private:
    MergeResult ledgers(const QString& kind, qint64 source, qint64 destination);
    MergeResult items(qint64 source, qint64 destination);
    sd::Db& db_;
};

// The list as a spreadsheet: "<kind> From:dd/MM/yy To:dd/MM/yy" in row 2, the headers in row
// 4, the rows from row 5, the sheet named by the kind.
mdlReports::TextSheet ExportSheet(const QString& kind, const QDate& from, const QDate& to, const QStringList& headers,
                                  const QVector<QStringList>& rows);

}  // namespace shell::editwin
