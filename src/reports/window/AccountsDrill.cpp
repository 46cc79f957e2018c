/*
 * Turns what a row of the accounts display points at into a message or an open window.
 * OpenDrillTarget switches on the target's kind; for a voucher it asks DrillVoucherWindow for the
 * window's arguments, which come either from a few windows named here or from the voucher search.
 * Each window is then handed to the launcher through OpenOrSay. No state is kept between calls
 * beyond the constant lookup tables.
 */
#include "reports/window/AccountsDrill.h"

#include "core/db/Connections.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "shell/search/VoucherSearch.h"

#include <QDate>
#include <QHash>
#include <QSet>

namespace reportwin {

namespace {

// The kinds a row of the accounts display opens a window for.
const QSet<QString>& openedKinds()
{
    // Matching is exact, spaces and case included, so a kind that rows write in two ways needs
    // both spellings here: "SalesCash" and "Sales Cash" are separate entries.
    static const QSet<QString> k = {
        "Opening",        "Sales",          "Petty Sales",     "PettySales",      "Sales Cash",    "SalesCash",
        "Sales Credit",   "SalesCredit",    "Estimate",        "Quotation",       "Sales Advanced", "SalesAdvanced",
        "POS Billing",    "Purchase",       "Local Purchase",  "Purchase Cash",   "PurchaseCash",  "Purchase Credit",
        "PurchaseCredit", "PhysicalStock",  "SalesOrder",      "Sales Order",     "PurchaseOrder", "Purchase Order",
        "Receipt",        "Receipt Cheque", "Payment",         "Payment Cheque",  "DebitNote",     "Debit Note",
        "CreditNote",     "Credit Note",    "Contra",          "Journal",         "ServiceReceipt", "AttendanceRegister",
        "SalaryStatement", "Sales Return",  "Purchase Return", "Receipt Note",    "Delivery Note"};
    return k;
}

// The voucher search's spelling of the kinds a report row writes otherwise.
QString searchKind(const QString& kind)
{
    // The respelling has no single direction: notes gain a space while orders lose theirs. A kind
    // not listed passes through unchanged, so this table rejects nothing and relies on openedKinds
    // having been checked first.
    static const QHash<QString, QString> spelled = {{"DebitNote", "Debit Note"},       {"CreditNote", "Credit Note"},
                                                    {"Sales Order", "SalesOrder"},     {"Purchase Order", "PurchaseOrder"},
                                                    {"ServiceReceipt", "Service Receipt"}};
    return spelled.value(kind, kind);
}

// No id is set, so the window opens on the day and not on the row that was clicked.
sd::launcher::OpenArgs onToday(const char* cls, const char* title)
{
    sd::launcher::OpenArgs a;
    a.windowClass = QLatin1String(cls);
    a.title = QLatin1String(title);
    a.options.insert(QStringLiteral("Date"), QDate::currentDate());
    return a;
}

}  // namespace

std::optional<sd::launcher::OpenArgs> DrillVoucherWindow(const QString& kind, qint64 id)
{
    // This must come before the respelling, which would hand an unknown kind on to the search as
    // it stands.
    if (!openedKinds().contains(kind))
        return std::nullopt;
    // The row's id is used as the ledger's own id here, not as a voucher's.
    if (kind == u"Opening") {
        sd::launcher::OpenArgs a;
        a.windowClass = QStringLiteral("frmLedger");
        a.title = QStringLiteral("Ledger");
        a.editMode = true;
        a.id = id;
        return a;
    }
    if (kind == u"AttendanceRegister")
        return onToday("frmattendance", "Attendance Register");
    if (kind == u"SalaryStatement")
        return onToday("frmSalaryStatement", "Salary Statement");
    // For example, "CreditNote" with id 12 asks the search for "Credit Note" and 12, while
    // "Contra" goes through as written.
    const QString k = searchKind(kind);
    return shell::search::OpenFound(k, k, id);
}

void OpenDrillTarget(const reports::accounts::DrillTarget& d)
{
    using Kind = reports::accounts::DrillTarget::Kind;
    switch (d.kind) {
    case Kind::Message:
        sd::MsgBox(d.message, sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return;
    case Kind::Voucher:
        // A kind that opens nothing ends quietly here, with no message.
        if (const auto a = DrillVoucherWindow(d.vchKind, d.id)) {
            // The windows a voucher's own load does not guard ask for the launcher's right first.
            static const QHash<QString, QString> rightOf = {{"frmLedger", "Ledger"},
                                                             {"frmattendance", "AttendanceRegister"},
                                                             {"frmSalaryStatement", "SalaryStatement"}};
            // The right is looked up by window class, so any class outside the table goes straight
            // to the launcher.
            if (const auto right = rightOf.constFind(a->windowClass);
                right != rightOf.constEnd() && !mdlControlManager::CheckPermission(mdlRights::Open, *right))
                return;
            sd::launcher::OpenOrSay(*a);
        }
        return;
    case Kind::StockHistory: {
        sd::launcher::OpenArgs a;
        a.windowClass = QStringLiteral("frmStockHistory");
        a.title = QStringLiteral("Stock History");
        // A kind of "0" stands for no kind and is passed as an empty text.
        a.vchType = d.vchKind == u"0" ? QString() : d.vchKind;
        a.id = d.id;
        a.options.insert(QStringLiteral("FromDate"), d.from);
        a.options.insert(QStringLiteral("ToDate"), d.to);
        // The name is read before the window is asked for, so a database error gives a warning and
        // opens no window.
        try {
            a.options.insert(QStringLiteral("ItemName"),
                             sd::gcnCompany().scalar(QStringLiteral("SELECT ItemName FROM tblItemMaster WHERE ItemID = ?"), {d.id}).toString());
        } catch (const sd::DbError& e) {
            sd::ShowWarning(e.message());
            return;
        }
        a.options.insert(QStringLiteral("Show"), true);
        sd::launcher::OpenOrSay(a);
        return;
    }
    case Kind::Statement: {
        sd::launcher::OpenArgs a;
        a.windowClass = QStringLiteral("frmAccDisplay");
        a.title = QStringLiteral("Accounts Display");
        a.options.insert(QStringLiteral("ReportRequest"), QVariant::fromValue(d.statement));
        a.options.insert(QStringLiteral("NewInstance"), true);
        // Both flags are always set on the new window: one that the statement's options lack goes
        // in as false.
        for (const char* local : {"gblnLocal", "gblnLocalVisible"})
            a.options.insert(QLatin1String(local), d.statement.options.value(QLatin1String(local)).toBool());
        sd::launcher::OpenOrSay(a);
        return;
    }
    }
}

}  // namespace reportwin
