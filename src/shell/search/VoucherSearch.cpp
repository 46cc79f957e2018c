/*
 * Turns a voucher kind and a set of search criteria into one SQL query, runs it and returns rows
 * ready to display, and tells which window opens a hit. FamilyOf sorts the kind into a family, and
 * the family decides the tables, columns, filters and order in BuildQuery. Find runs that query
 * and splits each record into its key and its cells, matching cells to column types by position,
 * so the select list and the columns() list must stay in step. Criteria values are bound as
 * parameters in the order of their question marks. OpenFound goes by the kind itself, not by the
 * family.
 */
#include "shell/search/VoucherSearch.h"

#include "core/Figures.h"
#include "reports/engine/PendingCopies.h"
#include "shell/pickers/PickerSql.h"

namespace shell::search {

namespace {

using editwin::ColType;

// Counterpart of REPLACE(VchType, ' ', '') in the queries: "Sales Cash" and "SalesCash" both
// become "SalesCash", so either spelling finds the other.
QString noBlanks(QString s)
{
    return s.remove(u' ');
}

// Appends conditions with their values to a query under construction.
class Where {
public:
    // Only a reference is kept, so the query must outlive this object.
    explicit Where(Query& q) : q_(q) {}

    // Compares as text, so on a text column "10" comes before "9"; num() is there for true number
    // order. An operator without a case adds no condition, which leaves the column unfiltered, and
    // the second value counts only for Between.
    void text(int op, const QString& column, const QString& from, const QString& to = QString())
    {
        switch (op) {
        case Equals: add(column + QStringLiteral(" = ?"), {from}); break;
        case NotEqual: add(column + QStringLiteral(" <> ?"), {from}); break;
        case Less: add(column + QStringLiteral(" < ?"), {from}); break;
        case Greater: add(column + QStringLiteral(" > ?"), {from}); break;
        case Between: add(column + QStringLiteral(" BETWEEN ? AND ?"), {from, to}); break;
        default: break;
        }
    }
    void num(int op, const QString& column, const QString& from, const QString& to = QString())
    {
        const double a = fig::value(from), b = fig::value(to);
        switch (op) {
        case Equals: add(column + QStringLiteral(" = ?"), {a}); break;
        case NotEqual: add(column + QStringLiteral(" <> ?"), {a}); break;
        case Less: add(column + QStringLiteral(" < ?"), {a}); break;
        case Greater: add(column + QStringLiteral(" > ?"), {a}); break;
        case Between: add(column + QStringLiteral(" BETWEEN ? AND ?"), {a, b}); break;
        default: break;
        }
    }
    // Amounts are kept to the paisa: equal is within half of one.
    void amount(int op, const QString& column, const QString& from, const QString& to)
    {
        // For 100, a stored 99.996 is equal (0.004 off) and 99.99 is not (0.01 off). The tolerance
        // serves only the two equality tests; the others compare with the plain value.
        const double a = fig::value(from), b = fig::value(to);
        switch (op) {
        case Equals: add(QStringLiteral("ABS(%1 - ?) < 0.005").arg(column), {a}); break;
        case NotEqual: add(QStringLiteral("ABS(%1 - ?) >= 0.005").arg(column), {a}); break;
        case Less: add(column + QStringLiteral(" < ?"), {a}); break;
        case Greater: add(column + QStringLiteral(" > ?"), {a}); break;
        case Between: add(column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?"), {a, b}); break;
        default: break;
        }
    }
    // Dates are whole days, whatever time a column keeps.
    void date(int op, const QString& column, const QDate& from, const QDate& to)
    {
        // Uses half-open ranges, so a time of day in the column does not matter. Equal to 5 March
        // means from 5 March up to but not including 6 March, greater means from 6 March on, and
        // between 1 and 31 March ends before 1 April.
        switch (op) {
        case Equals: add(QStringLiteral("%1 >= ? AND %1 < ?").arg(column), {from, from.addDays(1)}); break;
        // The brackets are needed because the condition is joined to the others with AND, which
        // binds tighter than OR.
        case NotEqual: add(QStringLiteral("(%1 < ? OR %1 >= ?)").arg(column), {from, from.addDays(1)}); break;
        case Less: add(column + QStringLiteral(" < ?"), {from}); break;
        case Greater: add(column + QStringLiteral(" >= ?"), {from.addDays(1)}); break;
        case Between: add(QStringLiteral("%1 >= ? AND %1 < ?").arg(column), {from, to.addDays(1)}); break;
        default: break;
        }
    }
    void id(int op, const QString& column, qint64 value)
    {
        // Ids have no useful order, so other operators add nothing.
        if (op == Equals)
            add(column + QStringLiteral(" = ?"), {value});
        else if (op == NotEqual)
            add(column + QStringLiteral(" <> ?"), {value});
    }
    // Equals, not equal to, or contains (the text as it stands, its % and _ included).
    void narration(int op, const QString& column, const QString& text)
    {
        // The parameter named text hides the method of the same name, hence this->.
        if (op == Equals || op == NotEqual)
            this->text(op, column, text);
        else if (op == kContains)
            add(column + QStringLiteral(" LIKE ?") + pickers::kEscape, {pickers::LikeAnywhere(text)});
    }
    // Appends the condition and its values in one step, which keeps placeholders and parameters in
    // the same order. Because it starts with AND, every base query must already have a WHERE
    // clause and must not yet have its ORDER BY.
    void add(const QString& condition, const sd::Params& params)
    {
        q_.sql += QStringLiteral(" AND ") + condition;
        q_.params += params;
    }

private:
    Query& q_;
};

// Takes heading and type in pairs so the two lists always have the same length. Key columns are
// left out, as Find strips them before it looks up a type.
void columns(Query& q, std::initializer_list<std::pair<const char*, ColType>> cols)
{
    for (const auto& [h, t] : cols) {
        q.headers << QString::fromLatin1(h);
        q.types << t;
    }
}

// Some kinds are listed both with and without blanks because contains() wants an exact match, case
// included.
const QStringList& salesKinds()
{
    static const QStringList k = {"Sales", "Petty Sales", "PettySales", "Sales Cash", "SalesCash", "Sales Credit",
                                  "SalesCredit", "Estimate", "Quotation", "Sales Advanced", "SalesAdvanced", "POS Billing"};
    return k;
}

const QStringList& accountsKinds()
{
    static const QStringList k = {"Journal", "Payment", "Receipt Cheque", "Receipt", "Contra", "Debit Note", "Credit Note",
                                  "Payment Salary", "Petty Cash Payments", "Assets Purchase", "CashDeposit", "Payment Cheque",
                                  "PettyCashPayments"};
    return k;
}

const QStringList& stockKinds()
{
    static const QStringList k = {"Sales Return", "Purchase Return", "Delivery Note", "Stock Adjustment", "Receipt Note",
                                  "PhysicalStock"};
    return k;
}

}  // namespace

// The names are compared exactly. An unknown kind gives None, for which BuildQuery returns no
// query and Find an empty result.
Family FamilyOf(const QString& kind)
{
    if (salesKinds().contains(kind))
        return Family::Sales;
    if (kind == u"SalesOrder" || kind == u"PurchaseOrder")
        return Family::Order;
    // The cash and credit purchase types list like every purchase.
    if (kind == u"Purchase" || kind == u"Local Purchase" || kind == u"Repacking" || kind == u"Purchase Cash" ||
        kind == u"Purchase Credit")
        return Family::Purchase;
    if (kind == u"Sales Enquiry")
        return Family::Enquiry;
    if (stockKinds().contains(kind))
        return Family::StockJournal;
    if (kind == u"Service Receipt")
        return Family::Service;
    if (accountsKinds().contains(kind))
        return Family::Accounts;
    return Family::None;
}

std::optional<Query> BuildQuery(const QString& kind, const Criteria& c)
{
    Query q;
    Where w(q);
    QString order;
    switch (FamilyOf(kind)) {
    case Family::None:
        return std::nullopt;
    case Family::Sales:
        q.tables << QStringLiteral("tblSales");
        q.sql = QStringLiteral("SELECT InvId AS RowKey, ") + reports::kPendingSales.number() +
                QStringLiteral(" AS InvNo, InvDate, BillAmt, Party, MOP, TaxType, Discount, Taxable, NonTaxable, "
                               "RoundOFF, CASE WHEN Cancelled = 1 THEN 'YES' ELSE 'NO' END AS Cancelled, UserNarration, "
                               "ComputerName, AutoNum FROM tblSales WHERE REPLACE(VchType, ' ', '') = ?");
        // The kind belongs to the first question mark, so it has to be pushed before any filter
        // adds its own values.
        q.params << noBlanks(kind);
        columns(q, {{"InvNo", ColType::Text}, {"InvDate", ColType::Date}, {"BillAmt", ColType::Number}, {"Party", ColType::Text},
                    {"MOP", ColType::Text}, {"TaxType", ColType::Text}, {"Discount", ColType::Number},
                    {"Taxable", ColType::Number}, {"NonTaxable", ColType::Number}, {"RoundOff", ColType::Number},
                    {"Cancelled", ColType::Text}, {"UserNarration", ColType::Text}, {"COMPUTERNAME", ColType::Text},
                    {"AutoNum", ColType::Number}});
        // Equality is tested on the printed number as text, so a number with letters in it can be
        // found. Ranges use the numeric AutoNum, where 10 comes after 9.
        if (c.numberOp == Equals || c.numberOp == NotEqual)
            w.text(c.numberOp, QStringLiteral("InvNo"), c.numberFrom.trimmed());
        else
            w.num(c.numberOp, QStringLiteral("AutoNum"), c.numberFrom, c.numberTo);
        w.date(c.dateOp, QStringLiteral("InvDate"), c.dateFrom, c.dateTo);
        w.amount(c.amountOp, QStringLiteral("BillAmt"), c.amountFrom, c.amountTo);
        w.text(c.taxOp, QStringLiteral("TaxType"), c.tax);
        w.id(c.partyOp, QStringLiteral("LedgerId"), c.partyId);
        w.text(c.mopOp, QStringLiteral("MOP"), c.mop);
        // The narration or a line's serial numbers.
        if (c.narrationOp == Equals || c.narrationOp == NotEqual) {
            // Only the operator, one of two fixed texts, is put into the SQL; the narration is
            // bound twice, once for each question mark. EXISTS keeps a voucher to one row however
            // many of its lines match, where a join would repeat it.
            const QString op = c.narrationOp == Equals ? QStringLiteral("=") : QStringLiteral("<>");
            w.add(QStringLiteral("(UserNarration %1 ? OR EXISTS (SELECT 1 FROM tblSalesItem si WHERE si.InvID = tblSales.InvId "
                                 "AND si.SerialNos %1 ?))")
                      .arg(op),
                  {c.narration, c.narration});
        } else if (c.narrationOp == kContains) {
            // The same pattern serves both question marks, and the escape clause must follow each
            // LIKE, so %1 stands there twice.
            const QString like = pickers::LikeAnywhere(c.narration);
            w.add(QStringLiteral("(UserNarration LIKE ?%1 OR EXISTS (SELECT 1 FROM tblSalesItem si WHERE si.InvID = tblSales.InvId "
                                 "AND si.SerialNos LIKE ?%1))")
                      .arg(pickers::kEscape),
                  {like, like});
        }
        // The table name is needed on InvNo: the select list gives an expression that alias, and
        // the sort is meant for the stored column. Among equal numbers the highest InvId comes
        // first.
        order = QStringLiteral("AutoNum, tblSales.InvNo, InvId DESC");
        break;
    case Family::Purchase:
        q.tables << QStringLiteral("tblPurchase");
        q.sql = QStringLiteral("SELECT InvId AS RowKey, ") + reports::kPendingPurchases.number() +
                QStringLiteral(" AS InvNo, InvDate, BillAmount, Party, MOP, TaxType, VchType, OtherExpense, "
                               "Discount, Tax, SortNumber FROM tblPurchase WHERE VchType = ?");
        // Unlike sales, purchases are matched on the exact stored spelling, blanks included.
        q.params << kind;
        columns(q, {{"InvNo", ColType::Text}, {"InvDate", ColType::Date}, {"BillAmount", ColType::Number},
                    {"Party", ColType::Text}, {"MOP", ColType::Text}, {"TaxType", ColType::Text}, {"VchType", ColType::Text},
                    {"OtherExpense", ColType::Number}, {"Discount", ColType::Number}, {"Tax", ColType::Number},
                    {"SortNumber", ColType::Number}});
        w.narration(c.narrationOp, QStringLiteral("oRDERdET"), c.narration);
        // All operators, ranges too, compare the purchase number as text, while the sort below
        // uses SortNumber.
        w.text(c.numberOp, QStringLiteral("InvNo"), c.numberFrom.trimmed(), c.numberTo.trimmed());
        w.date(c.dateOp, QStringLiteral("InvDate"), c.dateFrom, c.dateTo);
        w.amount(c.amountOp, QStringLiteral("BillAmount"), c.amountFrom, c.amountTo);
        w.text(c.taxOp, QStringLiteral("TaxType"), c.tax);
        w.id(c.partyOp, QStringLiteral("LedgerID"), c.partyId);
        w.text(c.mopOp, QStringLiteral("MOP"), c.mop);
        order = QStringLiteral("SortNumber, tblPurchase.InvNo, InvId DESC");
        break;
    case Family::Order:
        q.tables << QStringLiteral("tblOrder");
        q.sql = QStringLiteral("SELECT InvId AS RowKey, InvNo, InvDate, BillAmount, Party, MOP, VchType, OtherExpense FROM tblOrder "
                               "WHERE VchType = ?");
        q.params << kind;
        columns(q, {{"InvNo", ColType::Text}, {"InvDate", ColType::Date}, {"BillAmount", ColType::Number},
                    {"Party", ColType::Text}, {"MOP", ColType::Text}, {"VchType", ColType::Text},
                    {"OtherExpense", ColType::Number}});
        w.text(c.numberOp, QStringLiteral("InvNo"), c.numberFrom.trimmed(), c.numberTo.trimmed());
        w.date(c.dateOp, QStringLiteral("InvDate"), c.dateFrom, c.dateTo);
        w.amount(c.amountOp, QStringLiteral("BillAmount"), c.amountFrom, c.amountTo);
        // A filter may use a column that is not in the select list, as TaxType here; only
        // displayed columns need an entry in columns().
        w.text(c.taxOp, QStringLiteral("TaxType"), c.tax);
        w.id(c.partyOp, QStringLiteral("LedgerID"), c.partyId);
        w.text(c.mopOp, QStringLiteral("MOP"), c.mop);
        order = QStringLiteral("InvNo, InvId DESC");
        break;
    case Family::Enquiry:
        q.tables << QStringLiteral("tblEnquiry") << QStringLiteral("tblEnquiryItem");
        // EXISTS leaves out enquiries that have no item line, and also supplies the WHERE that the
        // filters attach to. The kind is not bound, as the table holds one kind.
        q.sql = QStringLiteral("SELECT e.EnqID AS RowKey, e.EnqDate, e.EnqNo, e.CustomerName, e.LandPhone, e.MObilePhone, e.Status, "
                               "e.FollowupDate AS LastFollowupDate, e.Remarks FROM tblEnquiry e WHERE EXISTS "
                               "(SELECT 1 FROM tblEnquiryItem i WHERE i.EnqID = e.EnqID)");
        columns(q, {{"EnqDate", ColType::Date}, {"EnqNo", ColType::Number}, {"CustomerName", ColType::Text},
                    {"LandPhone", ColType::Text}, {"MObilePhone", ColType::Text}, {"Status", ColType::Text},
                    {"LastFollowupDate", ColType::Date}, {"Remarks", ColType::Text}});
        w.num(c.numberOp, QStringLiteral("e.EnqNo"), c.numberFrom, c.numberTo);
        w.date(c.dateOp, QStringLiteral("e.EnqDate"), c.dateFrom, c.dateTo);
        // For enquiries the payment mode criterion carries the status. Party, amount, tax and
        // narration criteria have no effect in this family.
        w.text(c.mopOp, QStringLiteral("e.Status"), c.mop);
        order = QStringLiteral("e.EnqID, e.EnqNo DESC");
        break;
    case Family::StockJournal:
        q.tables << QStringLiteral("tblStockJournal") << QStringLiteral("tblLedger");
        // This is an inner join, so a voucher whose ledger no longer exists is not listed.
        // Accounts uses left joins and keeps such rows with an empty ledger name.
        q.sql = QStringLiteral("SELECT s.VchID AS RowKey, s.VchNo AS \"Voucher No\", s.VchDate AS \"Voucher Date\", "
                               "l.LAliasName AS Party, s.Amount FROM tblLedger l, tblStockJournal s WHERE l.LID = s.LedgerID "
                               "AND REPLACE(s.VchType, ' ', '') = ?");
        q.params << noBlanks(kind);
        columns(q, {{"Voucher No", ColType::Text}, {"Voucher Date", ColType::Date}, {"Party", ColType::Text},
                    {"Amount", ColType::Number}});
        w.text(c.numberOp, QStringLiteral("s.VchNo"), c.numberFrom.trimmed(), c.numberTo.trimmed());
        w.date(c.dateOp, QStringLiteral("s.VchDate"), c.dateFrom, c.dateTo);
        w.amount(c.amountOp, QStringLiteral("s.Amount"), c.amountFrom, c.amountTo);
        w.text(c.taxOp, QStringLiteral("s.TaxType"), c.tax);
        w.id(c.partyOp, QStringLiteral("s.LedgerID"), c.partyId);
        w.narration(c.narrationOp, QStringLiteral("s.Narration"), c.narration);
        w.text(c.mopOp, QStringLiteral("s.MOP"), c.mop);
        order = QStringLiteral("s.VchNo");
        break;
    case Family::Service:
        q.tables << QStringLiteral("tblService");
        // Two key columns come first here, SLNo and then VchId as RecordID; Find recognises the
        // pair by that alias. WHERE 1 = 1 filters nothing and is there so that the conditions can
        // begin with AND.
        q.sql = QStringLiteral("SELECT s.SLNo AS RowKey, s.VchId AS RecordID, s.VchNo AS \"Voucher No\", s.Vchdate AS \"Voucher Date\", "
                               "s.Party, s.Amount FROM tblService s WHERE 1 = 1");
        columns(q, {{"Voucher No", ColType::Text}, {"Voucher Date", ColType::Date}, {"Party", ColType::Text},
                    {"Amount", ColType::Number}});
        w.text(c.numberOp, QStringLiteral("s.VchNo"), c.numberFrom.trimmed(), c.numberTo.trimmed());
        w.date(c.dateOp, QStringLiteral("s.Vchdate"), c.dateFrom, c.dateTo);
        w.amount(c.amountOp, QStringLiteral("s.Amount"), c.amountFrom, c.amountTo);
        w.id(c.partyOp, QStringLiteral("s.LedgerID"), c.partyId);
        w.narration(c.narrationOp, QStringLiteral("s.Narration"), c.narration);
        w.text(c.mopOp, QStringLiteral("s.MOP"), c.mop);
        order = QStringLiteral("s.VchNo");
        break;
    case Family::Accounts:
        q.tables << QStringLiteral("tblNotes") << QStringLiteral("tblLedger");
        // Kinds compare without their blanks: "Credit Note" finds the notes stored under that name.
        q.sql = QStringLiteral("SELECT s.ID AS RowKey, s.VchId AS RecordID, s.VchNo AS \"Voucher No\", s.Vchdate AS \"Voucher Date\", "
                               "dl.LAliasName AS DRLedger, cl.LAliasName AS CRLedger, s.amount AS Amount, s.narration AS Narration "
                               "FROM tblNotes s LEFT JOIN tblLedger dl ON dl.LID = s.DrLid LEFT JOIN tblLedger cl ON cl.LID = s.CrLid "
                               "WHERE REPLACE(s.VchType, ' ', '') = ?");
        q.params << noBlanks(kind);
        columns(q, {{"Voucher No", ColType::Text}, {"Voucher Date", ColType::Date}, {"DRLedger", ColType::Text},
                    {"CRLedger", ColType::Text}, {"Amount", ColType::Number}, {"Narration", ColType::Text}});
        // The same split as for sales: text equality on the voucher number, numeric ranges on
        // AutoNum.
        if (c.numberOp == Equals || c.numberOp == NotEqual)
            w.text(c.numberOp, QStringLiteral("s.VchNo"), c.numberFrom.trimmed());
        else
            w.num(c.numberOp, QStringLiteral("s.AutoNum"), c.numberFrom, c.numberTo);
        w.date(c.dateOp, QStringLiteral("s.Vchdate"), c.dateFrom, c.dateTo);
        w.narration(c.narrationOp, QStringLiteral("s.narration"), c.narration);
        w.amount(c.amountOp, QStringLiteral("s.amount"), c.amountFrom, c.amountTo);
        // The party criterion narrows the debit side, and the payment mode operator is reused for
        // the credit side. An id of 0 means no ledger was chosen, and its operator is then
        // ignored; without the test, Equals would look for ledger 0.
        if (c.partyId != 0)
            w.id(c.partyOp, QStringLiteral("s.DrLid"), c.partyId);
        if (c.creditLedgerId != 0)
            w.id(c.mopOp, QStringLiteral("s.CrLid"), c.creditLedgerId);
        order = QStringLiteral("s.Vchdate, s.AutoNum, s.VchNo, s.ID");
        break;
    }
    // Must come last, since each filter is appended to the end of the SQL.
    q.sql += QStringLiteral(" ORDER BY ") + order;
    return q;
}

// Reads back the id from a key made by Find: "12Key7" and "12Key" both give 12. A key that does
// not begin with a digit gives 0, as does a run of digits too long for 64 bits.
qint64 IdOfKey(const QString& key)
{
    int n = 0;
    while (n < key.size() && key.at(n).isDigit())
        ++n;
    return key.left(n).toLongLong();
}

Found Find(sd::Db& db, const QString& kind, const Criteria& c)
{
    Found out;
    const auto q = BuildQuery(kind, c);
    if (!q)
        return out;
    out.headers = q->headers;
    // A missing table gives the headings without rows instead of a database error. The tables list
    // must therefore name what the query reads.
    for (const QString& t : q->tables)
        if (!db.tableExists(t))
            return out;
    // The SQL text itself tells the layout, so renaming the RecordID alias in BuildQuery would
    // make Find take the second key for a display cell.
    const bool twoKeys = q->sql.contains(QStringLiteral("AS RecordID"));
    db.each(q->sql, q->params, [&](const sd::Row& r) {
        FoundRow row;
        // The value passes through a double, which holds whole numbers exactly up to 2^53.
        const qint64 first = static_cast<qint64>(r.value(0).toDouble());
        int from = 1;
        // With two keys the second is the record's id and the first is added to the key: SLNo 7
        // with VchId 12 gives id 12 and key "12Key7". With one key, 12 gives "12Key".
        if (twoKeys) {
            row.id = static_cast<qint64>(r.value(1).toDouble());
            row.key = QString::number(row.id) + QStringLiteral("Key") + QString::number(first);
            from = 2;
        } else {
            row.id = first;
            row.key = QString::number(first) + QStringLiteral("Key");
        }
        // Cells begin after the keys, so the types are shifted by the same amount: with two keys,
        // record column 2 uses type 0.
        for (int i = from; i < r.count(); ++i)
            row.cells << editwin::DisplayText(r.value(i), q->types.value(i - from));
        out.rows << row;
        return true;
    });
    return out;
}

QStringList ActiveTypes(sd::Db& db)
{
    QStringList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchType FROM tblVchType WHERE ActiveStatus = 1 ORDER BY SortOrder, VchTypeID")))
        out << r.text(QStringLiteral("VchType"));
    return out;
}

// Picks the window class, title, voucher type and options for opening a found voucher in edit
// mode. The first matching test wins, and a kind with no window gives nullopt, which the caller
// must check for.
std::optional<sd::launcher::OpenArgs> OpenFound(const QString& kind, const QString& typeName, qint64 id)
{
    sd::launcher::OpenArgs a;
    a.editMode = true;
    a.id = id;
    // Fills in the shared arguments, which already hold the id and edit mode, and returns a copy
    // of them.
    auto with = [&](const char* cls, const QString& title, const QString& type, QVariantMap options = {}) {
        a.windowClass = QString::fromLatin1(cls);
        a.title = title;
        a.vchType = type;
        a.options = std::move(options);
        return a;
    };
    // Maps a kind to its WinMode number and its full name. Spellings without blanks lead to the
    // same entry, so "ReceiptNote" opens with mode 3 as "Receipt Note".
    static const QHash<QString, std::pair<int, QString>> stock = {
        {"Sales Return", {5, "Sales Return"}},       {"Delivery Note", {4, "Delivery Note"}},
        {"DeliveryNote", {4, "Delivery Note"}},      {"Receipt Note", {3, "Receipt Note"}},
        {"ReceiptNote", {3, "Receipt Note"}},        {"Purchase Return", {6, "Purchase Return"}},
        {"OpeningStock", {7, "OpeningStock"}},       {"Opening", {7, "OpeningStock"}},
        {"Stock Adjustment", {2, "Stock Adjustment"}}};
    if (kind == u"Repacking")
        return with("frmRepacking", kind, typeName);
    if (kind == u"Purchase" || kind == u"Local Purchase" || kind == u"Purchase Cash" || kind == u"PurchaseCash" ||
        kind == u"Purchase Credit" || kind == u"PurchaseCredit")
        return with("frmPurchase", QStringLiteral("Purchase"), typeName);
    // POS Billing is also in the sales list, so it must be excluded here to reach its own window
    // in the next test.
    if (salesKinds().contains(kind) && kind != u"POS Billing")
        return with("frmEasySales", QStringLiteral("Sales"), kind);
    if (kind == u"POS Billing")
        return with("frmPOS", kind, kind);
    if (kind == u"SalesOrder" || kind == u"PurchaseOrder")
        return with("frmOrder", typeName, typeName);
    if (kind == u"Service Outsourcing")
        return with("frmServiceOutSourcing", kind, kind);
    if (kind == u"Sales Enquiry")
        return with("frmEnquiry", kind, kind);
    if (accountsKinds().contains(kind))
        return with("frmReceipt", typeName, typeName);
    // The name from the table is passed on instead of kind, so the window gets the one spelling
    // whichever was asked for.
    if (const auto it = stock.constFind(kind); it != stock.constEnd())
        return with("frmStockJournal", it->second, it->second, {{"WinMode", it->first}, {"Caption", it->second}});
    // Physical stock is listed with the stock journals but opens in a window of its own, so it is
    // missing from the table above.
    if (kind == u"PhysicalStock")
        return with("frmPhysicalStock", QStringLiteral("Physical Stock"), kind, {{"Caption", "PhysicalStock"}});
    if (kind == u"Service Receipt")
        return with("frmService", kind, typeName);
    return std::nullopt;
}

}  // namespace shell::search
