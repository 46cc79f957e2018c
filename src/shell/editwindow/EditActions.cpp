/*
 * Decides what the Edit Window does with a record of a given kind: which window opens it or starts
 * a new one, which window deletes it as a voucher, and how a master record is deleted or merged.
 * The trimmed kind text is the key, and the plan functions only describe a window and a right
 * without opening anything. MasterDelete::Run and Merge::Run check rights and references and ask
 * the user, then make the changes, call the hook and write the log row in one transaction.
 * DataNotifier tells other windows only after the commit.
 */
#include "shell/editwindow/EditActions.h"

#include "books/Accounts.h"
#include "core/Settings.h"
#include "core/ui/DataNotifier.h"
#include "core/users/Passwords.h"
#include "core/users/Permission.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QSet>

namespace shell::editwin {

namespace {

// The kinds that frmReceipt handles. EditPlan(), NewPlan() and VoucherDeleteOf() all test this
// list, so a spelling added here is opened, created and deleted alike. The match is exact,
// including case and blanks, which is why both "CreditNote" and "Credit Note" stand in it.
const QStringList& accountsKinds()
{
    static const QStringList k = {"Payment Salary", "Petty Cash Payments", "Assets Purchase", "CashDeposit", "Receipt Cheque",
                                  "Payment Cheque", "Receipt", "Payment", "Contra", "Journal", "CreditNote", "DebitNote",
                                  "Credit Note", "Debit Note"};
    return k;
}

// The kinds that frmEasySales handles. "Sales Return" is missing because it belongs to the stock
// journal, and "POS Billing" because it has its own window. VoucherDeleteOf() takes "Quotation"
// and "Estimate" out before it tests this list.
const QStringList& salesKinds()
{
    static const QStringList k = {"Sales", "Petty Sales", "PettySales", "Sales Cash", "SalesCash", "Sales Credit",
                                  "SalesCredit", "Estimate", "Quotation", "Sales Advanced", "SalesAdvanced"};
    return k;
}

// The kinds that frmPurchase handles. "Purchase Return" is not among them, since
// stockJournalMode() sends it to the stock journal, and "Purchase Order" goes to frmOrder.
const QStringList& purchaseKinds()
{
    static const QStringList k = {"Purchase", "Local Purchase", "Purchase Cash", "PurchaseCash", "Purchase Credit",
                                  "PurchaseCredit"};
    return k;
}

// The stock-journal layout of a kind, and the caption the window takes with it.
std::optional<std::pair<int, QString>> stockJournalMode(const QString& kind)
{
    // Several spellings lead to one layout: "Opening" and "OpeningStock" both give 7 with the
    // caption "OpeningStock". The caption also serves the callers as the voucher type, so it is
    // more than a title. The match is exact, and EditPlan() and NewPlan() each leave out some of
    // these spellings.
    static const QHash<QString, std::pair<int, QString>> modes = {
        {"StockAdjustment", {2, "Stock Adjustment"}}, {"Stock Adjustment", {2, "Stock Adjustment"}},
        {"OpeningStock", {7, "OpeningStock"}},         {"Opening", {7, "OpeningStock"}},
        {"Sales Return", {5, "Sales Return"}},         {"Delivery Note", {4, "Delivery Note"}},
        {"DeliveryNote", {4, "Delivery Note"}},        {"DELIVERY NOTE", {4, "Delivery Note"}},
        {"Receipt Note", {3, "Receipt Note"}},         {"ReceiptNote", {3, "Receipt Note"}},
        {"RECEIPT NOTE", {3, "Receipt Note"}},         {"Purchase Return", {6, "Purchase Return"}}};
    const auto it = modes.constFind(kind);
    if (it == modes.constEnd())
        return std::nullopt;
    return *it;
}

// Builds a plan that names a window class. The id counts only for an edit, and a new record
// carries 0 whatever was passed in. No right is set here, so a plan that needs one must go through
// checked().
OpenPlan window(const QString& cls, const QString& title, bool edit, qint64 id, QVariantMap options = {},
                const QString& vchType = QString())
{
    OpenPlan p;
    p.none = false;
    p.windowClass = cls;
    p.title = title;
    p.editMode = edit;
    p.id = edit ? id : 0;
    p.options = std::move(options);
    p.vchType = vchType;
    return p;
}

// Adds the right to be asked before the window opens. The key is not always the kind: "Salary
// Statement" is asked as "SalaryStatement", for instance.
OpenPlan checked(OpenPlan p, int right, const QString& key)
{
    p.right = right;
    p.rightKey = key;
    return p;
}

// Makes the voucher type from a kind's text: "Sales Order" becomes "SalesOrder", while a text
// without blanks stays as it is.
QString noBlanks(QString s)
{
    return s.remove(u' ');
}

// ---------------------------------------------------------------------------------------------
// Deleting: references, questions and the unit of work.

// A table and the condition under which one of its rows names the record ('?' = the id); the
// columns named must exist for the condition to be asked.
struct Ref {
    // table and condition go into the SQL text as they stand, so they must be constants of the
    // code and never user input. Only the id is bound as a parameter.
    const char* table;
    const char* condition;
    // Left empty where the condition may be asked as soon as the table exists. A column listed
    // here but absent from the table makes named() pass the whole entry over instead of failing.
    QStringList columns;
};

// True when the table and each column listed for it are there.
bool exists(sd::Db& db, const Ref& r)
{
    if (!db.tableExists(QString::fromLatin1(r.table)))
        return false;
    for (const QString& c : r.columns)
        if (!db.columnExists(QString::fromLatin1(r.table), c))
            return false;
    return true;
}

// True as soon as one of the references names id. Entries whose table or columns are missing are
// passed over. The master deletes call it before the question, to refuse early, and again inside
// the transaction, because a voucher may have been entered while the question stood open.
bool named(sd::Db& db, const QVector<Ref>& refs, qint64 id)
{
    for (const Ref& r : refs) {
        if (!exists(db, r))
            continue;
        const QString cond = QString::fromLatin1(r.condition);
        sd::Params params;
        // The id is bound once for each '?': "DrLid = ? OR CrLid = ?" takes it twice. A condition
        // must therefore hold no '?' that means anything else.
        for (int i = 0; i < cond.count(u'?'); ++i)
            params << id;
        if (db.first(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(QString::fromLatin1(r.table), cond), params))
            return true;
    }
    return false;
}

// Every table whose rows name a ledger (its opening postings, bill and points aside).
const QVector<Ref>& ledgerRefs()
{
    // The parts left out by the conditions are the ones the ledger delete in MasterDelete::Run
    // removes itself: the 'Opening' vouchers, the 'Opening' card points and the settlements of
    // type 1005. The two places must change together, or a delete leaves rows behind or is refused
    // because of the ledger's own opening.
    static const QVector<Ref> refs = {
        {"tblVoucher", "TrType <> 'Opening' AND DrLID = ?", {}},
        {"tblNotes", "DrLid = ? OR CrLid = ?", {}},
        {"tblPurchase", "LedgerID = ?", {"LedgerID"}},
        {"tblSales", "LedgerId = ? OR CardLedgerID = ?", {}},
        {"tblStockJournal", "LedgerID = ?", {"LedgerID"}},
        {"tblOrder", "LedgerID = ?", {"LedgerID"}},
        {"tblService", "LedgerID = ?", {}},
        {"tblServiceOutSourcing", "LedgerID = ? OR SupplierledgerID = ?", {}},
        {"tblExtraAccounts", "LedgerID = ?", {}},
        {"tblAgeingSettlement", "LedgerID = ? AND VchTypeID <> 1005", {}},
        {"tblCCardLedger", "CustomerID = ? AND COALESCE(VchType, '') <> 'Opening'", {}},
        {"tblAssetRegister", "LedgerID = ?", {}},
        {"tblEmployeeMaster", "LedgerID = ?", {}},
        {"tblItemMaster", "LedgerID = ?", {"LedgerID"}},
        {"tblAgent", "AgentID = ?", {}},
    };
    return refs;
}

// Every table whose rows name an item in a voucher (a movement with a quantity, a line).
const QVector<Ref>& itemVoucherRefs()
{
    // A stock movement counts only if its quantities do not add up to 0: 5 in and 0 out names the
    // item, 0 in and 0 out does not. Such empty rows are removed together with the item.
    static const QVector<Ref> refs = {
        {"tblStockHistory", "(QtyIN + QtyOut) <> 0 AND ItemID = ?", {}},
        {"tblSalesItem", "ItemId = ?", {}},
        {"tblPurchaseItem", "ItemID = ?", {"ItemID"}},
        {"tblOrderItem", "ItemID = ?", {"ItemID"}},
        {"tblStockJournalDetail", "ItemID = ?", {"ItemID"}},
        {"tblEnquiryItem", "ItemID = ?", {}},
        {"tblService", "ItemID = ?", {}},
        {"tblServiceOutSourcing", "ItemID = ?", {}},
        {"tblBatchManagement", "ItemID = ?", {}},
    };
    return refs;
}

// Any answer but Yes, including closing the box, counts as no.
bool ask(const QString& text)
{
    return sd::MsgBox(text, sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes;
}

// Tells the reason and returns Refused, so that a check can end a delete in one statement.
DeleteResult refuse(const QString& text, sd::MsgIcon icon = sd::MsgIcon::Critical)
{
    sd::MsgBox(text, sd::MsgButtons::Ok, icon);
    return DeleteResult::Refused;
}

// Asks the delete right for key. No voucher date is passed, since masters carry none.
bool right(const QString& key)
{
    return mdlControlManager::CheckPermission(mdlRights::Delete, key, false, QDate());
}

// A refusal found inside the unit of work: told once the unit is rolled back.
struct Refusal {
    // Shown to the user as it stands, so it must be a full sentence.
    QString text;
    sd::MsgIcon icon = sd::MsgIcon::Critical;
};
using Work = std::function<std::optional<Refusal>()>;

// One unit of work: work() does the deletes (or finds a refusal), then the hook, the log row and
// the commit. A failure changes nothing and is told.
DeleteResult unit(sd::Db& db, const QString& kind, const std::function<void()>& hook, const Work& work,
                  const mdlMain::UserLogEntry& log)
{
    // Declared outside the try block so that the refusal outlives the transaction. The message is
    // then shown after the rollback, and no transaction stays open while the user reads it.
    std::optional<Refusal> stop;
    try {
        sd::Transaction tx(db);
        // A refusal skips the hook, the log row and the commit, so tx is left uncommitted and
        // whatever work() did before it is undone.
        stop = work();
        if (!stop) {
            if (hook)
                hook();
            // A negative ActionType means none was given and is logged as 4, the number logOf()
            // sets for deletes. The row is written before the commit, so if writing it throws, the
            // delete is undone as well.
            mdlMain::InsertUserLog(log.ActionType < 0 ? 4 : log.ActionType, log.Action, log.FormName, log.OldData,
                                   log.NewData, QString(), QString(), QStringLiteral("0"));
            tx.commit();
        }
    } catch (const std::exception& e) {
        // The database error brings its own message, and any other exception is shown by its
        // what() text.
        const QString why = dynamic_cast<const sd::DbError*>(&e) ? static_cast<const sd::DbError&>(e).message()
                                                                 : QString::fromUtf8(e.what());
        sd::MsgBox(QStringLiteral("The %1 could not be deleted: %2\nNothing was changed.").arg(kind, why), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return DeleteResult::Failed;
    }
    if (stop)
        return refuse(stop->text, stop->icon);
    return DeleteResult::Deleted;
}

// The log row of a delete, with action number 4. The caller may change the fields afterwards, as
// the item branch does when it only deactivates.
mdlMain::UserLogEntry logOf(const QString& kind, const QString& form, const QString& old)
{
    mdlMain::UserLogEntry e;
    e.Action = kind;
    e.FormName = form;
    e.OldData = old;
    e.ActionType = 4;
    return e;
}

// A plain one-row delete guarded by a default limit and an optional reference.
struct SimpleDelete {
    // The key the delete right is asked by, which may be spelled differently from the kind.
    QString rightKey;
    // Decides which refusal the user meets first for a built-in record: the missing right when
    // true, the default text when false.
    bool rightFirst = true;
    qint64 below = 0;  // ids below this are built-in
    QString defaultText;
    // What may still name the record. An empty list means no such check is made.
    QVector<Ref> refs;
    QString refText;
    QString question;
    QString table, keyColumn;
    // form and oldPrefix go only into the log row, where the row's text follows the prefix.
    QString form, oldPrefix;
    bool checkRight = true;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

OpenPlan EditPlan(const QString& kindText, qint64 id, const QDate& rowDate)
{
    // Chooses the window for editing the record by its exact kind. Kinds wrapped in checked()
    // carry the right to be asked before opening, and the others carry none in the plan. rowDate
    // serves only the attendance register and the salary statement.
    const QString kind = kindText.trimmed();
    const int open = mdlRights::Open;
    if (kind == u"User Group")
        return window(QStringLiteral("frmUserGroups"), QStringLiteral("User Groups"), true, id);
    // Categories and agents share frmAgent, and the Mode option tells it which of the two it
    // shows.
    if (kind == u"Category")
        return window(QStringLiteral("frmAgent"), kind, true, id, {{"Mode", "Category"}, {"NewInstance", true}});
    if (kind == u"VoucherType")
        return window(QStringLiteral("frmVoucherType"), QStringLiteral("Voucher Type"), true, id);
    if (kind == u"GroupItems" || kind == u"Group Items")
        return window(QStringLiteral("frmGroupItems"), QStringLiteral("Group Items"), true, id);
    if (kind == u"Items")
        return window(QStringLiteral("frmItem"), QStringLiteral("Item"), true, id, {{"NewInstance", true}});
    if (kind == u"User")
        return window(QStringLiteral("frmUsers"), QStringLiteral("Users"), true, id);
    // The one kind here that asks the Edit right; the other checked kinds ask the Open right.
    if (kind == u"SmsScheme")
        return checked(window(QStringLiteral("frmSMSScheme"), QStringLiteral("SMS Scheme"), true, id), mdlRights::Edit, kind);
    if (kind == u"Service Outsourcing")
        return window(QStringLiteral("frmServiceOutSourcing"), kind, true, id);
    if (kind == u"Sales Enquiry")
        return window(QStringLiteral("frmEnquiry"), kind, true, id);
    if (kind == u"BarCodeChanger")
        return window(QStringLiteral("frmBatchChanger"), QStringLiteral("Barcode Changer"), true, id);
    if (kind == u"Service Receipt")
        return window(QStringLiteral("frmService"), kind, true, id, {}, QStringLiteral("ServiceReceipt"));
    if (accountsKinds().contains(kind))
        return window(QStringLiteral("frmReceipt"), kind, true, id, {}, kind);
    // "DELIVERY NOTE" and "RECEIPT NOTE" in capitals are left out and, matching nothing further
    // down, end in the empty plan. For the rest, "Opening" for example opens frmStockJournal with
    // WinMode 7, titled "OpeningStock", while the right is still asked under "Opening".
    if (const auto mode = stockJournalMode(kind); mode && kind != u"DELIVERY NOTE" && kind != u"RECEIPT NOTE")
        return checked(window(QStringLiteral("frmStockJournal"), mode->second, true, id,
                              {{"WinMode", mode->first}, {"Caption", mode->second}}, mode->second),
                       open, kind);
    if (kind == u"Physical Stock")
        return checked(window(QStringLiteral("frmPhysicalStock"), kind, true, id, {}, QStringLiteral("PhysicalStock")), open, kind);
    if (kind == u"Repacking")
        return checked(window(QStringLiteral("frmRepacking"), kind, true, id, {}, kind), open, kind);
    if (purchaseKinds().contains(kind))
        return checked(window(QStringLiteral("frmPurchase"), QStringLiteral("Purchase"), true, id, {}, kind), open, kind);
    // The title keeps the blank and the voucher type loses it: "Purchase Order" opens with the
    // type "PurchaseOrder".
    if (kind == u"Sales Order" || kind == u"Purchase Order")
        return checked(window(QStringLiteral("frmOrder"), kind, true, id, {}, noBlanks(kind)), open, kind);
    if (kind == u"POS Billing")
        return checked(window(QStringLiteral("frmPOS"), kind, true, id, {}, kind), open, kind);
    if (salesKinds().contains(kind))
        return checked(window(QStringLiteral("frmEasySales"), QStringLiteral("Sales"), true, id, {}, kind), open, kind);
    // The row's date goes along as an option, since these windows are opened with a date besides
    // the id.
    if (kind == u"Attendance Register")
        return checked(window(QStringLiteral("frmattendance"), QStringLiteral("Attendance"), true, id, {{"Date", rowDate}}),
                       open, QStringLiteral("AttendanceRegister"));
    if (kind == u"Salary Statement")
        return checked(window(QStringLiteral("frmSalaryStatement"), QStringLiteral("Salary Statement"), true, id,
                              {{"Date", rowDate}}),
                       open, QStringLiteral("SalaryStatement"));
    // Ledgers, suppliers and customers share frmLedger. The View option tells them apart: 0 for a
    // ledger, 1 for a supplier, 2 for a customer.
    if (kind == u"Customer")
        return window(QStringLiteral("frmLedger"), QStringLiteral("Ledger"), true, id, {{"View", 2}});
    if (kind == u"Supplier" || kind == u"SUPPLIER")
        return window(QStringLiteral("frmLedger"), QStringLiteral("Ledger"), true, id, {{"View", 1}, {"LockAccountGroup", true}});
    if (kind == u"Customer Card Scheme")
        return checked(window(QStringLiteral("frmCustomerpoints"), kind, true, id), open, QStringLiteral("CustomerCardScheme"));
    if (kind == u"Offers")
        return checked(window(QStringLiteral("frmOffers"), kind, true, id), open, kind);
    if (kind == u"Agent")
        return checked(window(QStringLiteral("frmAgent"), kind, true, id, {{"Mode", "Agent"}}), open, kind);
    if (kind == u"PriceList")
        return checked(window(QStringLiteral("frmPriceList"), QStringLiteral("Price List"), true, id), open, kind);
    if (kind == u"Account Group")
        return window(QStringLiteral("frmAccountGroup"), kind, true, id);
    if (kind == u"SalesMan")
        return window(QStringLiteral("frmEmployee"), QStringLiteral("Salesman"), true, id);
    if (kind == u"Ledger")
        return window(QStringLiteral("frmLedger"), QStringLiteral("Ledger"), true, id, {{"View", 0}});
    // A kind without a window gives a plan as constructed. window() sets none to false, so the
    // caller tells the two apart by that flag.
    return OpenPlan{};
}

// Chooses the window for a new record. Its spellings are not quite those of EditPlan(), so a new
// kind must be checked in both. A kind not found falls back to treeEntry, the entry selected in
// the tree, which is handed to the launcher.
OpenPlan NewPlan(const QString& kindText, const QString& treeEntry)
{
    const QString kind = kindText.trimmed();
    const int add = mdlRights::New;
    // Builds a plan that names launcher entries instead of a window class. Without a right given
    // it carries 0 and an empty key.
    auto launch = [](const QStringList& keys, int right = 0, const QString& rightKey = QString()) {
        OpenPlan p;
        p.none = false;
        p.launcherKeys = keys;
        p.right = right;
        p.rightKey = rightKey;
        return p;
    };
    if (kind == u"Category")
        return checked(window(QStringLiteral("frmAgent"), kind, false, 0, {{"Mode", "Category"}, {"NewInstance", true}}), add, kind);
    if (kind == u"User")
        return checked(window(QStringLiteral("frmUsers"), QStringLiteral("Users"), false, 0), add, kind);
    if (kind == u"User Group")
        return checked(window(QStringLiteral("frmUserGroups"), QStringLiteral("User Groups"), false, 0), add, kind);
    if (kind == u"Customer")
        return checked(window(QStringLiteral("frmLedger"), QStringLiteral("Ledger"), false, 0, {{"View", 2}}), add, kind);
    if (kind == u"Day Book")
        return launch({QStringLiteral("DayBook")}, mdlRights::Open, kind);
    // A customer group is made of a category and the group item under it.
    if (kind == u"CustomerGroup")
        return launch({QStringLiteral("Category"), QStringLiteral("GroupItems")});
    if (kind == u"SMSSender")
        return checked(window(QStringLiteral("frmSmsSender"), QStringLiteral("SMS Sender"), false, 0), add, QStringLiteral("SmsSender"));
    if (kind == u"SmsScheme")
        return checked(window(QStringLiteral("frmSMSScheme"), QStringLiteral("SMS Scheme"), false, 0), add, kind);
    // Items carry no right in the plan, here as in EditPlan(). CloseFirst takes the place of the
    // NewInstance option used when editing.
    if (kind == u"Items")
        return window(QStringLiteral("frmItem"), QStringLiteral("Item"), false, 0, {{"CloseFirst", true}});
    if (kind == u"GroupItems" || kind == u"Group Items")
        return window(QStringLiteral("frmGroupItems"), QStringLiteral("Group Items"), false, 0);
    if (kind == u"VoucherType")
        return checked(window(QStringLiteral("frmVoucherType"), QStringLiteral("Voucher Type"), false, 0), add, kind);
    // Both spellings ask the right under "Supplier". The account group is set in advance to 11 and
    // locked, while a plain ledger further down gets the same group without the lock.
    if (kind == u"Supplier" || kind == u"SUPPLIER")
        return checked(window(QStringLiteral("frmLedger"), QStringLiteral("Ledger"), false, 0,
                              {{"View", 1}, {"AccountGroupID", 11}, {"LockAccountGroup", true}}),
                       add, QStringLiteral("Supplier"));
    if (kind == u"Offers")
        return checked(window(QStringLiteral("frmOffers"), kind, false, 0), add, kind);
    if (kind == u"Agent")
        return checked(window(QStringLiteral("frmAgent"), kind, false, 0, {{"Mode", "Agent"}}), add, kind);
    if (kind == u"Customer Card Scheme")
        return checked(window(QStringLiteral("frmCustomerpoints"), kind, false, 0), add, QStringLiteral("CustomerCardScheme"));
    if (kind == u"Ledger")
        return checked(window(QStringLiteral("frmLedger"), QStringLiteral("Ledger"), false, 0, {{"View", 0}, {"AccountGroupID", 11}}),
                       add, kind);
    if (kind == u"Account Group")
        return checked(window(QStringLiteral("frmAccountGroup"), kind, false, 0), add, kind);
    if (kind == u"SalesMan")
        return checked(window(QStringLiteral("frmEmployee"), QStringLiteral("Salesman"), false, 0), add, kind);
    if (kind == u"PriceList")
        return checked(window(QStringLiteral("frmPriceList"), QStringLiteral("Price List"), false, 0), add, kind);
    if (kind == u"Salary Statement")
        return checked(window(QStringLiteral("frmSalaryStatement"), kind, false, 0), add, QStringLiteral("SalaryStatement"));
    if (kind == u"Attendance Register")
        return checked(window(QStringLiteral("frmattendance"), QStringLiteral("Attendance"), false, 0), add,
                       QStringLiteral("AttendanceRegister"));
    if (salesKinds().contains(kind))
        return checked(window(QStringLiteral("frmEasySales"), QStringLiteral("Sales"), false, 0, {{"NewInstance", true}}, kind),
                       add, kind);
    // Both spellings open with the voucher type "POS Billing", but the right is asked under the
    // spelling that came in.
    if (kind == u"POS Billing" || kind == u"POS")
        return checked(window(QStringLiteral("frmPOS"), QStringLiteral("POS Billing"), false, 0, {}, QStringLiteral("POS Billing")),
                       add, kind);
    // Four spellings come down to two voucher types, since noBlanks() turns "Sales Order" into
    // "SalesOrder" and leaves "SalesOrder" alone. The title and the right key keep the text as it
    // came.
    if (kind == u"SalesOrder" || kind == u"Sales Order" || kind == u"PurchaseOrder" || kind == u"Purchase Order")
        return checked(window(QStringLiteral("frmOrder"), kind, false, 0, {}, noBlanks(kind)), add, kind);
    if (purchaseKinds().contains(kind))
        return checked(window(QStringLiteral("frmPurchase"), QStringLiteral("Purchase"), false, 0, {}, kind), add, kind);
    if (kind == u"Repacking")
        return checked(window(QStringLiteral("frmRepacking"), kind, false, 0, {}, kind), add, kind);
    if (kind == u"PhysicalStock")
        return checked(window(QStringLiteral("frmPhysicalStock"), QStringLiteral("Physical Stock"), false, 0,
                              {{"Caption", "PhysicalStock"}}, QStringLiteral("PhysicalStock")),
                       add, kind);
    // The three spellings left out match nothing below and so go to the launcher through
    // treeEntry. EditPlan() leaves out other spellings than these.
    if (const auto mode = stockJournalMode(kind); mode && kind != u"StockAdjustment" && kind != u"DeliveryNote" &&
                                                  kind != u"ReceiptNote") {
        OpenPlan p = window(QStringLiteral("frmStockJournal"), mode->second, false, 0,
                            {{"WinMode", mode->first}, {"Caption", mode->second}}, mode->second);
        // Returns and notes ask no right here: the window asks it.
        if (mode->first == 2 || mode->first == 7)
            p = checked(p, add, kind);
        return p;
    }
    if (accountsKinds().contains(kind))
        return window(QStringLiteral("frmReceipt"), kind, false, 0, {}, kind);
    if (kind == u"Service Receipt")
        return window(QStringLiteral("frmService"), kind, false, 0, {}, QStringLiteral("ServiceReceipt"));
    if (kind == u"Service Outsourcing")
        return window(QStringLiteral("frmServiceOutSourcing"), kind, false, 0);
    if (kind == u"Sales Enquiry")
        return window(QStringLiteral("frmEnquiry"), kind, false, 0);
    if (kind == u"BarCodeChanger")
        return window(QStringLiteral("frmBatchChanger"), QStringLiteral("Barcode Changer"), false, 0);
    // Anything not matched is started by its tree entry, with no right in the plan.
    return launch({treeEntry});
}

// Names the window whose deleter removes a voucher of this kind, and the question to put before
// it. An empty question means that none is to be put from here. A kind that is no voucher gives an
// empty result, without a window.
VoucherDelete VoucherDeleteOf(const QString& kindText)
{
    const QString kind = kindText.trimmed();
    const QString entry = QStringLiteral("Are you sure to delete this entry");
    // The accounts vouchers' and the service receipts' own windows ask.
    if (accountsKinds().contains(kind))
        return {QStringLiteral("frmReceipt"), {}};
    // Must stand before the test of salesKinds(), which holds both kinds too and would give them
    // the question of a sale.
    if (kind == u"Quotation" || kind == u"Estimate")
        return {QStringLiteral("frmEasySales"), entry};
    // The other sales kinds delete as a sale does.
    if (salesKinds().contains(kind))
        return {QStringLiteral("frmEasySales"), QStringLiteral("Are you sure to delete this Sales entry")};
    if (kind == u"POS Billing")
        return {QStringLiteral("frmPOS"), QStringLiteral("Are you sure to delete this POS entry")};
    if (kind == u"Sales Order" || kind == u"Purchase Order")
        return {QStringLiteral("frmOrder"), QStringLiteral("Are you sure to delete this ") + kind + QStringLiteral(" entry")};
    if (purchaseKinds().contains(kind))
        return {QStringLiteral("frmPurchase"), entry};
    if (kind == u"Repacking")
        return {QStringLiteral("frmRepacking"), entry};
    if (kind == u"Physical Stock")
        return {QStringLiteral("frmPhysicalStock"), entry};
    // All spellings of the stock journal kinds are taken here, including those that EditPlan() and
    // NewPlan() leave out.
    if (stockJournalMode(kind))
        return {QStringLiteral("frmStockJournal"), entry};
    if (kind == u"Service Receipt")
        return {QStringLiteral("frmService"), {}};
    if (kind == u"Service Outsourcing" || kind == u"ServiceOutsourcing")
        return {QStringLiteral("frmServiceOutSourcing"), QStringLiteral("Are you sure to delete this Service Outsourcing")};
    if (kind == u"Sales Enquiry" || kind == u"SalesEnquiry")
        return {QStringLiteral("frmEnquiry"), QStringLiteral("Are you sure to delete this Sales enquiry")};
    if (kind == u"BarCodeChanger")
        return {QStringLiteral("frmBatchChanger"), {}};
    return {};
}

// ---------------------------------------------------------------------------------------------

bool MasterDelete::IsMasterKind(const QString& kindText)
{
    // Must list the same kinds as the branches of Run(). A kind missing here is not known as a
    // master although Run() could delete it, and one listed here without a branch there ends in
    // NotMaster.
    static const QSet<QString> kinds = {"User", "User Group", "Category", "Items", "GroupItems", "Group Items", "Ledger",
                                        "Customer", "Supplier", "SUPPLIER", "Manufacturer", "Offers", "Agent", "SalesMan",
                                        "PriceList", "Account Group", "SmsScheme", "Customer Card Scheme",
                                        "Salary Statement", "Attendance Register"};
    return kinds.contains(kindText.trimmed());
}

// Deletes one master record by its kind. Each branch checks the right, the built-in ids and the
// references in its own order, asks the user, and hands the SQL to unit(). rowText is the row as
// the user sees it: it goes into messages and the log, and for a price list it also tells the
// default one.
DeleteResult MasterDelete::Run(const QString& kindText, qint64 id, const QString& rowText)
{
    const QString kind = kindText.trimmed();
    sd::Db& db = db_;
    // Runs a SimpleDelete: right and built-in limit in the order asked for, then the references,
    // the question and the delete of the one row by its key column. It refuses ids below the
    // limit, so with below at 2, id 1 is built-in and id 2 can be deleted.
    auto one = [&](const SimpleDelete& d) -> DeleteResult {
        if (d.checkRight && d.rightFirst && !right(d.rightKey))
            return DeleteResult::Refused;
        if (id < d.below)
            return refuse(d.defaultText);
        if (d.checkRight && !d.rightFirst && !right(d.rightKey))
            return DeleteResult::Refused;
        if (named(db, d.refs, id))
            return refuse(d.refText, sd::MsgIcon::Exclamation);
        if (!ask(d.question))
            return DeleteResult::Declined;
        return unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            // Checked a second time, now inside the transaction, because another user may have
            // named the record while the question was open.
            if (named(db, d.refs, id))
                return Refusal{d.refText, sd::MsgIcon::Exclamation};
            db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(d.table, d.keyColumn), {id});
            return std::nullopt;
        }, logOf(kind, d.form, d.oldPrefix + rowText));
    };

    // Ids 0 and 1 count as default users. With no references listed, nothing else holds the delete
    // back.
    if (kind == u"User")
        return one({QStringLiteral("User"), true, 2, QStringLiteral("You can't Delete the default Users"), {}, {},
                    QStringLiteral("Are you sure to delete this User"), QStringLiteral("tblUserMaster"), QStringLiteral("UserID"),
                    QStringLiteral("USER"), QStringLiteral("Deleted User : ")});
    if (kind == u"User Group")
        return one({QStringLiteral("User Group"), true, 3, QStringLiteral("You can't Delete the default User group"), {}, {},
                    QStringLiteral("Are you sure to delete this User Group"), QStringLiteral("tblUserGroup"), QStringLiteral("ID"),
                    QStringLiteral("UserGroup"), QStringLiteral("Deleted User group : ")});
    // The limit of 0 means that offers have no built-in ids, so the default text stays empty.
    if (kind == u"Offers")
        return one({QStringLiteral("Offers"), true, 0, QString(), {}, {}, QStringLiteral("Are you sure to delete this Offers"),
                    QStringLiteral("tblOffers"), QStringLiteral("OfferID"), QStringLiteral("Offers"), QStringLiteral("Deleted Offer : ")});
    // With rightFirst false, the built-in manufacturer 0 is refused by its own message before the
    // right is asked.
    if (kind == u"Manufacturer")
        return one({QStringLiteral("Manufacturer"), false, 1, QStringLiteral("You can't Delete the default Manufacturer"),
                    {{"tblItemMaster", "MnfID = ?", {"MnfID"}}},
                    QStringLiteral("You have already assigned this Manufacturer for Customers. You can't delete it now"),
                    QStringLiteral("Are you sure to delete this Manufacturer"), QStringLiteral("tblManufacturers"),
                    QStringLiteral("MnfID"), kind, QStringLiteral("Deleted Manufacturer : ")});
    if (kind == u"Customer Card Scheme")
        return one({QStringLiteral("Customer Card Scheme"), true, 2, QStringLiteral("You can't Delete the default Customer Card Scheme"),
                    {{"tblLedger", "CustomerCardID = ?", {}}},
                    QStringLiteral("This  CustomerCard  is associated with Ledger. You can't delete this."),
                    QStringLiteral("Are you sure to delete this Customer Card"), QStringLiteral("tblCustomerCard"),
                    QStringLiteral("CustomerCardID"), QStringLiteral("Customer Card Scheme"),
                    QStringLiteral(" Deleted Customer Card : ")});
    if (kind == u"SmsScheme")
        // A scheme is its rows in tbltransSMSScheme, one per sending scenario.
        return one({QStringLiteral("SMSScheme"), true, 2, QStringLiteral("You can't Delete the default smsscheme"),
                    {{"tblLedger", "SMSSchID = ?", {}}},
                    QStringLiteral("This  SMSScheme  is associated with Ledger. You can't delete this."),
                    QStringLiteral("Are you sure to delete this smsscheme"), QStringLiteral("tbltransSMSScheme"),
                    QStringLiteral("SMSSchID"), QStringLiteral("SMS Scheme"), QStringLiteral("Deleted smsscheme : ")});

    // Only id 0 is built-in. The items using the category are counted inside the transaction
    // alone, so the number told is the one found at the moment of the delete, after the user has
    // said yes.
    if (kind == u"Category") {
        if (!right(kind))
            return DeleteResult::Refused;
        if (id == 0)
            return refuse(QStringLiteral("You can't Delete the default Category"));
        if (!ask(QStringLiteral("Are you sure to delete this Category")))
            return DeleteResult::Declined;
        const DeleteResult r = unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            const qint64 n = db.scalar(QStringLiteral("SELECT COUNT(*) FROM tblItemMaster WHERE CategoryID = ?"), {id}).toLongLong();
            if (n > 0)
                return Refusal{QStringLiteral("This Category is associated with ") + QString::number(n) +
                               QStringLiteral(" Items. Can't Delete now")};
            db.exec(QStringLiteral("DELETE FROM tblCategories WHERE CategoryID = ?"), {id});
            return std::nullopt;
        }, logOf(kind, QStringLiteral("CATEGORY"), QStringLiteral("Deleted Category : ") + rowText));
        // Told only after a committed delete, so that listeners reading the table again no longer
        // find the category.
        if (r == DeleteResult::Deleted)
            emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblCategories"));
        return r;
    }

    // Items and group items share a table and differ in the right asked, the texts and the log
    // row. Only a plain item is tested for the default id 0.
    if (kind == u"Items" || kind == u"GroupItems" || kind == u"Group Items") {
        const bool group = kind != u"Items";
        if (!group && id == 0)
            return refuse(QStringLiteral("You can't Delete the default Entry"));
        if (!right(group ? QStringLiteral("Group Item") : QStringLiteral("Item")))
            return DeleteResult::Refused;
        if (named(db, itemVoucherRefs(), id)) {
            // An item that vouchers name is never deleted (its lines and postings would lose it):
            // it can only be deactivated, and then it is offered no more.
            if (sd::MsgBox(QStringLiteral("You can't Delete the this Item <") + rowText +
                               QStringLiteral("> as One or more vouchers are associalted with this item\n You can Deactivate "
                                              "this item. Deactivated items will not prompt for Vouchers. Are you sure to "
                                              "deactivate this item"),
                           sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
                return DeleteResult::Declined;
            mdlMain::UserLogEntry log = logOf(kind, QStringLiteral("Item : ") + rowText, QString());
            // Deactivating changes the row instead of removing it, so it is logged as 3 and not
            // with the 4 that logOf() sets.
            log.ActionType = 3;
            const DeleteResult r = unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
                db.exec(QStringLiteral("UPDATE tblItemMaster SET ActiveStatus = 0 WHERE ItemID = ?"), {id});
                return std::nullopt;
            }, log);
            if (r != DeleteResult::Deleted)
                return r;
            // The item still exists, so listeners are told it was saved, not deleted. The caller
            // gets Deactivated, to tell this from a true delete.
            emit sd::DataNotifier::instance().itemSaved(id);
            return DeleteResult::Deactivated;
        }
        if (!ask(group ? QStringLiteral("Are you sure to delete this GroupItem ") + rowText
                       : QStringLiteral("Are you sure to delete this item ") + rowText))
            return DeleteResult::Declined;
        mdlMain::UserLogEntry log = group ? logOf(kind, QStringLiteral("GroupItems"), QStringLiteral("Item ") + rowText)
                                          : logOf(kind, QStringLiteral("Item"), QStringLiteral("Item : ") + rowText);
        if (!group)
            log.NewData = QStringLiteral("Item:") + rowText;
        const DeleteResult r = unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            // The first check led to the question, and a voucher entered since then would lose its
            // item. This time the delete is refused without offering to deactivate.
            if (named(db, itemVoucherRefs(), id))
                return Refusal{QStringLiteral("A voucher names this item now: it was not deleted."), sd::MsgIcon::Exclamation};
            // Read before the row is deleted, because the stock row to remove is found by this
            // barcode.
            const QString barcode =
                db.scalar(QStringLiteral("SELECT mfgBarcode FROM tblItemMaster WHERE ItemID = ?"), {id}).toString().trimmed();
            db.exec(QStringLiteral("DELETE FROM tblItemMaster WHERE ItemID = ?"), {id});
            // With a blank barcode no stock row can be told to be the item's own, so none is
            // removed.
            if (!barcode.isEmpty())
                db.exec(QStringLiteral("DELETE FROM tblStock WHERE ItemID = ? AND BatchCode = ?"), {id, barcode});
            // After the check above, the item has no movement whose quantities add up to anything
            // but 0. This clears the empty ones, such as 0 in and 0 out.
            db.exec(QStringLiteral("DELETE FROM tblStockHistory WHERE (QtyIN - QtyOut) = 0 AND ItemID = ?"), {id});
            db.exec(QStringLiteral("DELETE FROM tblItemRates WHERE ItemID = ?"), {id});
            // A later item takes the freed id: it must not inherit this one's rates or picture.
            db.exec(QStringLiteral("DELETE FROM tblPricelist WHERE ItemID = ? AND ItemID > 0"), {id});
            db.exec(QStringLiteral("DELETE FROM tblImageData WHERE SourceWindow = 'ITEM' AND TemplateID = ?"), {id});
            return std::nullopt;
        }, log);
        if (r == DeleteResult::Deleted)
            emit sd::DataNotifier::instance().itemDeleted(id);
        return r;
    }

    // Customers and suppliers are ledgers as well and are deleted from the same table; the kind
    // only changes the right asked and the log row. Ids up to 101 are built-in and refused before
    // the right is asked.
    if (kind == u"Ledger" || kind == u"Customer" || kind == u"Supplier" || kind == u"SUPPLIER") {
        if (id < 102)
            return refuse(QStringLiteral("You can't Delete the default ledger"));
        if (!right(kind))
            return DeleteResult::Refused;
        const QString refused = QStringLiteral("This  Ledger/Supplier/Customer  is associated with transactions. You can't delete this.");
        if (named(db, ledgerRefs(), id))
            return refuse(refused, sd::MsgIcon::Exclamation);
        if (!ask(QStringLiteral("Are you sure to delete this Ledger")))
            return DeleteResult::Declined;
        const DeleteResult r = unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            // Repeated inside the transaction with the same text, since a voucher may have been
            // entered for the ledger while the question was open.
            if (named(db, ledgerRefs(), id))
                return Refusal{refused, sd::MsgIcon::Exclamation};
            const QString key = QString::number(id);
            db.exec(QStringLiteral("DELETE FROM tblLedger WHERE LID = ?"), {id});
            // From here on go the rows that ledgerRefs() does not count as a use: the opening
            // points, the opening postings and the settlements of type 1005. Left behind, they
            // would belong to a ledger that no longer exists.
            db.exec(QStringLiteral("DELETE FROM tblCCardLedger WHERE VchType = 'Opening' AND InvID = ?"), {id});
            mdlAccounts::DeleteAccounts(db, QStringLiteral("Opening"), key);
            db.exec(QStringLiteral("DELETE FROM tblAgeingSettlement WHERE VchTypeID = 1005 AND InvID = ?"), {id});
            db.exec(QStringLiteral("DELETE FROM tblImageData WHERE SourceWindow = 'LEDGER' AND TemplateID = ?"), {id});
            return std::nullopt;
        }, logOf(kind, kind, QStringLiteral("Deleted Ledger : ") + rowText));
        if (r == DeleteResult::Deleted)
            emit sd::DataNotifier::instance().ledgerDeleted(id);
        return r;
    }

    // Ids 0 and 1 are built-in. The agent's id is also looked for as a ledger number, since an
    // agent's ledger carries the same number as the agent.
    if (kind == u"Agent") {
        if (id < 2)
            return refuse(QStringLiteral("You can't Delete the default Agent"));
        const QVector<Ref> refs = {{"tblVoucher", "TrType <> 'Opening' AND DrLID = ?", {}}, {"tblSales", "AgentID = ?", {}},
                                   {"tblNotes", "AgentID = ?", {}}};
        const QString refused = QStringLiteral("This  Agent  is associated with transactions. You can't delete this.");
        if (named(db, refs, id))
            return refuse(refused, sd::MsgIcon::Exclamation);
        if (!right(kind))
            return DeleteResult::Refused;
        if (!ask(QStringLiteral("Are you sure to delete this Agent")))
            return DeleteResult::Declined;
        const DeleteResult r = unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            if (named(db, refs, id))
                return Refusal{refused, sd::MsgIcon::Exclamation};
            db.exec(QStringLiteral("DELETE FROM tblAgent WHERE AgentID = ?"), {id});
            // Only the agent's own ledger goes (the mark of an agent's ledger), never another one
            // that happens to carry the number.
            db.exec(QStringLiteral("DELETE FROM tblLedger WHERE LID = ? AND TargetAmt = -333"), {id});
            return std::nullopt;
        }, logOf(kind, QStringLiteral("Agent"), QStringLiteral("Deleted agent : ") + rowText));
        if (r == DeleteResult::Deleted) {
            // Two messages, because windows that list ledgers and windows that list agents both
            // have to drop the record.
            emit sd::DataNotifier::instance().ledgerDeleted(id);
            emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblAgent"));
        }
        return r;
    }

    if (kind == u"SalesMan") {
        if (id < 2)
            return refuse(QStringLiteral("You can't Delete the default SalesMan"));
        if (!right(kind))
            return DeleteResult::Refused;
        // Pairs a reference with its own message, so the user learns what holds the salesman. The
        // first one found decides, so attendance is told before salary statements and sales.
        struct Guard {
            Ref ref;
            const char* text;
        };
        const QVector<Guard> guards = {
            {{"tblAttendance", "EmpID = ?", {}}, "This  SalesMan  is associated with Attendance. You can't delete this."},
            {{"tblSalaryStatement", "EmpID = ?", {}}, "This  SalesMan  is associated with Salary statement. You can't delete this."},
            {{"tblSales", "SalesManID = ?", {}}, "This  SalesMan  is associated with transactions. You can't delete this."},
            {{"tblNotes", "SalesManID = ?", {}}, "This  SalesMan  is associated with transactions. You can't delete this."},
        };
        // Used before the question and again inside the transaction, which keeps the two checks
        // the same.
        auto guarded = [&]() -> std::optional<Refusal> {
            for (const Guard& g : guards)
                if (named(db, {g.ref}, id))
                    return Refusal{QString::fromLatin1(g.text), sd::MsgIcon::Exclamation};
            return std::nullopt;
        };
        if (const auto stop = guarded())
            return refuse(stop->text, stop->icon);
        if (!ask(QStringLiteral("Are you sure to delete this SalesMan")))
            return DeleteResult::Declined;
        // Filled inside the transaction and read after it, so that the ledger's removal is
        // announced only once it is committed. 0 means no ledger was removed.
        qint64 ledger = 0;
        const DeleteResult r = unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            if (const auto stop = guarded())
                return stop;
            // Must be read before the employee row is deleted. A missing or null ledger gives 0,
            // which the limit below turns away.
            ledger = db.scalar(QStringLiteral("SELECT COALESCE(LedgerID, 0) FROM tblEmployeeMaster WHERE EmpID = ?"), {id})
                         .toLongLong();
            // This has to come before the ledger is tested: ledgerRefs() includes
            // tblEmployeeMaster, so the salesman's own row would otherwise count as a use and the
            // ledger would stay.
            db.exec(QStringLiteral("DELETE FROM tblEmployeeMaster WHERE EmpID = ?"), {id});
            // The salesman's own ledger goes with it while nothing else names it.
            if (ledger >= 102 &&
                db.first(QStringLiteral("SELECT 1 FROM tblLedger WHERE LID = ? AND AccountGroupID = 20"), {ledger}) &&
                !named(db, ledgerRefs(), ledger)) {
                // Reached only for a ledger that is not built-in (102 or above), stands in account
                // group 20 and is named by nothing else. Its opening postings go with it.
                db.exec(QStringLiteral("DELETE FROM tblLedger WHERE LID = ?"), {ledger});
                mdlAccounts::DeleteAccounts(db, QStringLiteral("Opening"), QString::number(ledger));
            } else {
                // The ledger stays, so no ledgerDeleted follows.
                ledger = 0;
            }
            return std::nullopt;
        }, logOf(kind, QStringLiteral("SalesMan"), QStringLiteral("Deleted Employee : ") + rowText));
        if (r == DeleteResult::Deleted) {
            emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblEmployeeMaster"));
            if (ledger != 0)
                emit sd::DataNotifier::instance().ledgerDeleted(ledger);
        }
        return r;
    }

    if (kind == u"PriceList") {
        if (!right(kind))
            return DeleteResult::Refused;
        // The default list is known by its text and not by its id, whatever the case and outer
        // blanks: " mrp=auto " is refused too.
        if (rowText.trimmed().toUpper() == u"MRP=AUTO")
            return refuse(QStringLiteral("Default pricelist can't be deleted"), sd::MsgIcon::Information);
        if (!ask(QStringLiteral("Are you sure to delete this Price List")))
            return DeleteResult::Declined;
        const DeleteResult r = unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            // The use in sales is tested only here, after the question. The condition holds two
            // '?', since a sale can name the list in either column, and named() binds the id to
            // both.
            if (named(db, {{"tblSales", "PLID = ? OR PriceListID = ?", {}}}, id))
                return Refusal{QStringLiteral("Pricelist is associated with Sales")};
            // A list is its rows in tblPricelist under one PLID, so this removes all rates of the
            // list.
            db.exec(QStringLiteral("DELETE FROM tblPricelist WHERE PLID = ?"), {id});
            return std::nullopt;
        }, logOf(kind, QStringLiteral("PriceList"), QStringLiteral("Deleted PriceList : ") + rowText));
        if (r == DeleteResult::Deleted)
            emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblPricelist"));
        return r;
    }

    // The checks run in a fixed order: id 0, ledgers in the group, the right, then the built-in
    // ids below 20. A built-in group 5 that has ledgers is therefore refused because of the
    // ledgers, and an empty one by the default text once the right is granted.
    if (kind == u"Account Group") {
        if (id == 0)
            return refuse(QStringLiteral("You can't Delete the default AccountGroup"));
        const QVector<Ref> refs = {{"tblLedger", "AccountGroupID = ?", {}}};
        const QString refused = QStringLiteral("There are Ledgers Under this account group. This can't be deleted now");
        if (named(db, refs, id))
            return refuse(refused);
        if (!right(kind))
            return DeleteResult::Refused;
        if (id < 20)
            return refuse(QStringLiteral("You cant delete the default Accountgroup"));
        if (!ask(QStringLiteral("Are you sure to delete this Account Group")))
            return DeleteResult::Declined;
        const DeleteResult r = unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            // A ledger may have been put into the group while the question was open.
            if (named(db, refs, id))
                return Refusal{refused};
            db.exec(QStringLiteral("DELETE FROM tblAccountGroup WHERE AccountGroupID = ?"), {id});
            return std::nullopt;
        }, logOf(kind, QStringLiteral("Account Group"), QStringLiteral("Deleted Accountgroup : ") + rowText));
        if (r == DeleteResult::Deleted)
            emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblAccountGroup"));
        return r;
    }

    // Both kinds are sheets whose amounts were posted to the accounts. No built-in ids and no
    // references are tested, and the postings go in the same transaction as the sheet, so neither
    // can stay without the other.
    if (kind == u"Salary Statement" || kind == u"Attendance Register") {
        const bool salary = kind == u"Salary Statement";
        if (!right(salary ? QStringLiteral("SalaryStatement") : QStringLiteral("AttendanceRegister")))
            return DeleteResult::Refused;
        if (!ask(salary ? QStringLiteral("Are you sure to delete this Salary Statement")
                        : QStringLiteral("Are you sure to delete this Attendance Register")))
            return DeleteResult::Declined;
        return unit(db, kind, beforeLogRow, [&]() -> std::optional<Refusal> {
            const QString key = QString::number(id);
            if (salary) {
                // The sheet's id, as text, is also the key its postings are found by.
                db.exec(QStringLiteral("DELETE FROM tblSalaryStatement WHERE ID = ?"), {id});
                mdlAccounts::DeleteAccounts(db, QStringLiteral("SalaryStatement"), key);
            } else {
                // The sheet's advances were posted under "SalaryAdvance" with the sheet's id.
                db.exec(QStringLiteral("DELETE FROM tblAttendance WHERE ID = ?"), {id});
                mdlAccounts::DeleteAccounts(db, QStringLiteral("SalaryAdvance"), key);
                mdlAccounts::DeleteAccounts(db, QStringLiteral("AttendanceRegister"), key);
            }
            return std::nullopt;
        }, logOf(kind, kind, salary ? QStringLiteral("Deleted Salary Statement ") + rowText
                                     : QStringLiteral("Deleted Attendance Register : ") + rowText));
    }
    // Reached by a kind that no branch above takes. Nothing was asked or changed.
    return DeleteResult::NotMaster;
}

// ---------------------------------------------------------------------------------------------

MergeResult Merge::Run(const QString& kindText, qint64 source, qint64 destination)
{
    // Guards every merge with the company's access code. Without a stored code no merge is
    // possible and the user is told where it is set. After the code, the ids are tested and the
    // kind picks the ledger or the item merge.
    const QString stored = mdlMain::AppSetting(db_, QString::fromLatin1(kMergeCodeSetting), false, QString()).trimmed();
    if (stored.isEmpty()) {
        sd::MsgBox(QStringLiteral("Records cannot be merged: this company has no merge access code yet. An administrator "
                                  "sets it as the company setting \"%1\".")
                       .arg(QString::fromLatin1(kMergeCodeSetting)),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return MergeResult::NotSet;
    }
    const auto typed = sd::InputBox(QStringLiteral("Enter Merge paswors to proceed with merging"));
    // A cancelled box ends like a wrong code: nothing is merged.
    if (!typed)
        return MergeResult::WrongCode;
    const bool ok = mdlPasswords::IsHash(stored) ? mdlPasswords::VerifyPassword(*typed, stored) : typed->trimmed() == stored;
    if (!ok)
        return MergeResult::WrongCode;
    // Equal ids must stop here. Merging an item into itself would reach the last price list step
    // of items(), which deletes the rows of the source, and so lose the item's own rates.
    if (source == 0 || destination == 0 || source == destination)
        return MergeResult::Nothing;
    const QString kind = kindText.trimmed();
    if (kind == u"Ledger" || kind == u"Customer" || kind == u"Supplier")
        return ledgers(kind, source, destination);
    if (kind == u"Items")
        return items(source, destination);
    sd::MsgBox(QStringLiteral("Merge feature is not available for this data"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    return MergeResult::NotAvailable;
}

namespace {

// One column that holds the id to be rewritten. A table with two such columns needs two entries.
struct Move {
    const char* table;
    const char* column;
};

// Rewrites column from source to destination in each table that exists; returns nothing.
void move(sd::Db& db, const QVector<Move>& moves, qint64 source, qint64 destination)
{
    // All rows move, without any condition, so a table that needs care with duplicates, such as
    // tblPricelist, is treated apart in items(). Missing tables or columns are passed over.
    for (const Move& m : moves) {
        const QString table = QString::fromLatin1(m.table), column = QString::fromLatin1(m.column);
        if (!db.tableExists(table) || !db.columnExists(table, column))
            continue;
        // The new id is bound first and the old one second, in the order of the two '?'.
        db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(table, column), {destination, source});
    }
}

// Called from the catch blocks, when the transaction is already gone without a commit, so its text
// can say that nothing was changed.
MergeResult failed(const std::exception& e)
{
    const QString why = dynamic_cast<const sd::DbError*>(&e) ? static_cast<const sd::DbError&>(e).message()
                                                             : QString::fromUtf8(e.what());
    sd::MsgBox(QStringLiteral("The records could not be merged: %1\nNothing was changed.").arg(why), sd::MsgButtons::Ok,
               sd::MsgIcon::Exclamation);
    return MergeResult::Failed;
}

// Writes the log row of a merge, for example "Merged Items 12 into 15", with the destination as
// its last value. It is called before the commit, so the row stands or falls with the merge.
void log(const QString& kind, qint64 source, qint64 destination)
{
    mdlMain::InsertUserLog(4, kind, QStringLiteral("frmEditWindow"),
                           QStringLiteral("Merged %1 %2 into %3").arg(kind).arg(source).arg(destination), QString(), QString(),
                           QString(), QString::number(destination));
}

}  // namespace

// Moves the transactions of the source ledger to the destination. The source ledger itself is not
// deleted: its row stays, with nothing moved left on it. The merge asks the delete right of the
// kind.
MergeResult Merge::ledgers(const QString& kind, qint64 source, qint64 destination)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, kind, false, QDate()))
        return MergeResult::Refused;
    // The opening balance lives on the ledger row and is posted again from it at the next edit:
    // moved with the rows it would be lost or doubled then, so it is moved by the user first.
    const auto src = db_.first(QStringLiteral("SELECT OpBalance, openingpoint FROM tblLedger WHERE LID = ?"), {source});
    // Three signs show an opening: a balance on the ledger row, opening points there, or an
    // 'Opening' voucher whose Particulars holds the ledger's id as text. Any one of them stops the
    // merge.
    const bool opening = (src && (src->num(QStringLiteral("OpBalance")) != 0 || src->num(QStringLiteral("openingpoint")) != 0)) ||
                         db_.first(QStringLiteral("SELECT 1 FROM tblVoucher WHERE TrType = 'Opening' AND Particulars = ? LIMIT 1"),
                                   {QString::number(source)});
    if (opening) {
        sd::MsgBox(QStringLiteral("The dragged ledger has an opening balance, which a merge would lose or count twice. Move "
                                  "its opening balance to the ledger you keep in the ledger window, then merge."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return MergeResult::Refused;
    }
    if (!ask(QStringLiteral("You opted to merge the Ledger, all transactions of Source ledger will be transfered to "
                            "Destination Ledger")))
        return MergeResult::Declined;
    try {
        sd::Transaction tx(db_);
        // Notes, vouchers, sales and outsourced services name a ledger in two columns, so each
        // column has an entry of its own. A voucher with the source on either side is then moved
        // on that side alone.
        move(db_,
             {{"tblNotes", "DrLid"},
              {"tblNotes", "CrLid"},
              {"tblVoucher", "DrLID"},
              {"tblVoucher", "CrLID"},
              {"tblPurchase", "LedgerID"},
              {"tblSales", "LedgerId"},
              {"tblSales", "CardLedgerID"},
              {"tblStockJournal", "LedgerID"},
              {"tblOrder", "LedgerID"},
              {"tblAgeingSettlement", "LedgerID"},
              {"tblCCardLedger", "CustomerID"},
              {"tblExtraAccounts", "LedgerID"},
              {"tblService", "LedgerID"},
              {"tblServiceOutSourcing", "LedgerID"},
              {"tblServiceOutSourcing", "SupplierledgerID"},
              {"tblAssetRegister", "LedgerID"},
              {"tblItemMaster", "LedgerID"}},
             source, destination);
        // Runs inside the transaction, so an exception from the hook undoes the merge as well.
        if (beforeLogRow)
            beforeLogRow();
        log(kind, source, destination);
        tx.commit();
    } catch (const std::exception& e) {
        return failed(e);
    }
    // Sent after the commit, and for the destination, whose transactions have grown.
    emit sd::DataNotifier::instance().ledgerSaved(destination);
    sd::MsgBox(QStringLiteral("Transfered Data to Destination Ledger"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    return MergeResult::Merged;
}

// Moves everything that names the source item to the destination, then settles the price lists and
// the batch quantities. A batch with 10 in and 3 out ends with Qty 7, and a batch without
// movements with 0. The source's own row in tblItemMaster stays.
MergeResult Merge::items(qint64 source, qint64 destination)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, QStringLiteral("Item"), false, QDate()))
        return MergeResult::Refused;
    if (!ask(QStringLiteral("You opted to merge the Items, all transactions of Source Item will be transfered to Destination Item")))
        return MergeResult::Declined;
    try {
        sd::Transaction tx(db_);
        // Stock and movements must move before the quantities are worked out below, since that
        // step sums the movements found under the destination.
        move(db_,
             {{"tblStock", "ItemID"},
              {"tblStockJournalDetail", "ItemID"},
              {"tblStockHistory", "ItemID"},
              {"tblStockHistorySerialNo", "ItemID"},
              {"tblSalesItem", "ItemId"},
              {"tblPurchaseItem", "ItemID"},
              {"tblOrderItem", "ItemID"},
              {"tblItemrates", "ItemID"},
              {"tblEnquiryItem", "ItemID"},
              {"tblService", "ItemID"},
              {"tblServiceOutSourcing", "ItemID"},
              {"tblBatchManagement", "ItemID"},
              {"tblBoardRateMaster", "ItemID"}},
             source, destination);
        // A list the destination has a rate in keeps that rate.
        db_.exec(QStringLiteral("UPDATE tblPricelist SET ItemID = ? WHERE ItemID = ? AND PLID NOT IN "
                                "(SELECT PLID FROM tblPricelist WHERE ItemID = ?)"),
                 {destination, source, destination});
        // Removes what the update left behind. With source rates in lists 1 and 2 and a
        // destination rate in list 2, the rate of list 1 has moved and the source's rate of list 2
        // goes here.
        db_.exec(QStringLiteral("DELETE FROM tblPricelist WHERE ItemID = ?"), {source});
        // The batches' quantities follow their movements (the movement trigger saw the batches
        // and the movements move one after the other).
        db_.exec(QStringLiteral("UPDATE tblStock SET Qty = COALESCE((SELECT ROUND(CAST(SUM(h.QtyIN - h.QtyOut) AS NUMERIC), 5) "
                                "FROM tblStockHistory h WHERE h.ItemID = tblStock.ItemID AND h.BatchUnique = tblStock.BatchUnique), 0) "
                                "WHERE ItemID = ?"),
                 {destination});
        if (beforeLogRow)
            beforeLogRow();
        log(QStringLiteral("Items"), source, destination);
        tx.commit();
    } catch (const std::exception& e) {
        return failed(e);
    }
    // Both items are announced: the destination gained stock and movements, and the source still
    // exists without them.
    emit sd::DataNotifier::instance().itemSaved(destination);
    emit sd::DataNotifier::instance().itemSaved(source);
    sd::MsgBox(QStringLiteral("Transfered Transactions to Destination Item"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
    return MergeResult::Merged;
}

// Puts the rows shown into a sheet for export, without changing them. The title joins the kind and
// the period, day first with a two-digit year, and an invalid date leaves its place blank. Only
// the sheet name is trimmed, so blanks around the kind stay in the title.
mdlReports::TextSheet ExportSheet(const QString& kind, const QDate& from, const QDate& to, const QStringList& headers,
                                  const QVector<QStringList>& rows)
{
    mdlReports::TextSheet s;
    s.Title = kind + QStringLiteral(" From:") + from.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" To:") +
              to.toString(QStringLiteral("dd/MM/yy"));
    s.Headers = headers;
    s.Rows = rows;
    s.SheetName = kind.trimmed();
    return s;
}

}  // namespace shell::editwin
