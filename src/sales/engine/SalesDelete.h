#pragma once
// Cancelling or deleting a saved sales bill in one unit of work: the bill's rows (cancel keeps
// them, marked), its stock movements, postings, ageing, extra accounts and card points go; the
// delivery notes and enquiries it was made from are free to be billed again; the user-log row
// commits with it. Any failure leaves everything as it was.

#include "books/VchTypeClass.h"
#include "core/db/Db.h"

#include <QDate>
#include <QVector>
#include <functional>

namespace sales {

struct SalesBill;

struct DeleteRequest {
    qint64 InvID = 0;
    bool CancelOnly = false;
    QDate BillDate;                  // the date the bill was saved with (for the current-day right)
    QVector<qint64> DeliveryNotes;   // the notes listed with the bill, ticked or not
    QVector<qint64> Enquiries;       // the enquiries listed with the bill
    // The user log: the bill as described ("VchNo : ..."), the text and window as loaded, and the
    // window as it stands.
    QString Description, OldLogText, OldWindowData, WindowData;
    bool RightChecked = false;       // the caller has asked for the right already
    // What goes with the bill in its unit, after its rows (the attached service receipt deleted
    // or let go): a failure there rolls the whole delete back.
    std::function<void(sd::Db&)> alsoInUnit;
    QString FormName = QStringLiteral("frmEasySales");  // the window the user log names
};

class SalesDelete {
public:
    // True when the bill was cancelled or deleted. A refused right returns false quietly (the
    // check told the user); any failure rolls back and says "Entry deletion terminated abnormally".
    static bool DeleteEntry(sd::Db& db, const VchTypeClass& vch, const DeleteRequest& req);
    // The request of a bill as loaded: its notes and enquiries as saved, its date as loaded, and
    // the bill as described for the user log (before and after alike).
    static DeleteRequest RequestFor(const SalesBill& bill, bool cancelOnly);
    // Runs inside the unit of work after the bill's own rows are gone (tests force a failure).
    static std::function<void()> afterRowsHook;
};

// The numeric ids of a stored comma list ("3,7,"); anything else in it is left out.
QVector<qint64> IdList(const QString& text);

}  // namespace sales
