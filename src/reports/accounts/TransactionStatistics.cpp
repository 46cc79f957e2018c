// The size of the books at a glance: the masters of each kind, whatever their date, and the
// vouchers of each kind dated in the period.
#include "reports/accounts/Registers.h"
#include "reports/engine/GridOps.h"

namespace reports::accounts {

namespace {

// A row's count: a master's whole table, or the period's vouchers of a table under the types
// named (each also matched without its blanks: "Debit Note" and "DebitNote").
struct Statistic {
    const char* text;
    const char* master = nullptr;  // the whole count's SQL
    const char* table = nullptr;   // the vouchers'
    QStringList types = {};        // none: every voucher of the table
};

const std::vector<Statistic>& statistics()
{
    static const std::vector<Statistic> rows = {
        {"Category", "SELECT COUNT(CategoryID) FROM tblCategories"},
        {"Item", "SELECT COUNT(ItemID) FROM tblItemMaster"},
        // A group item carries its list of raw materials; a plain item has fewer than three
        // characters there.
        {"Group Item", "SELECT COUNT(ItemID) FROM tblItemMaster WHERE LENGTH(COALESCE(ProductGroupIDs, '')) >= 3"},
        {"Supplier", "SELECT COUNT(LID) FROM tblLedger WHERE AccountGroupID = 11"},
        {"Ledger", "SELECT COUNT(LID) FROM tblLedger WHERE AccountGroupID NOT IN (10, 11)"},
        {"Customer", "SELECT COUNT(LID) FROM tblLedger WHERE AccountGroupID = 10"},
        {"SalesMan", "SELECT COUNT(EmpID) FROM tblEmployeeMaster"},
        // The price lists, each counted once however many items it prices.
        {"PriceList", "SELECT COUNT(DISTINCT PLID) FROM tblPricelist"},
        {"Account Group", "SELECT COUNT(AccountGroupID) FROM tblAccountGroup"},
        {""},
        {"Sales", nullptr, "tblSales", {QStringLiteral("Sales")}},
        {"Petty Sales", nullptr, "tblSales", {QStringLiteral("Petty Sales")}},
        {"Quotation", nullptr, "tblSales", {QStringLiteral("Quotation")}},
        {"SalesOrder", nullptr, "tblOrder", {QStringLiteral("Sales Order")}},
        {"Sales Return", nullptr, "tblStockJournal", {QStringLiteral("Sales Return")}},
        {"Purchase", nullptr, "tblPurchase", {QStringLiteral("Purchase")}},
        {"Local Purchase", nullptr, "tblPurchase", {QStringLiteral("Local Purchase")}},
        {"PurchaseOrder", nullptr, "tblOrder", {QStringLiteral("Purchase Order")}},
        {"Purchase Return", nullptr, "tblStockJournal", {QStringLiteral("Purchase Return")}},
        {"Receipt", nullptr, "tblNotes", {QStringLiteral("Receipt"), QStringLiteral("Receipt Cheque")}},
        {"ServiceReceipt", nullptr, "tblService"},
        {"Payment", nullptr, "tblNotes",
         {QStringLiteral("Payment Salary"), QStringLiteral("Petty Cash Payments"), QStringLiteral("Assets Purchase"),
          QStringLiteral("Cash Deposit"), QStringLiteral("Payment Cheque"), QStringLiteral("Payment")}},
        {"DebitNote", nullptr, "tblNotes", {QStringLiteral("Debit Note")}},
        {"Journal", nullptr, "tblNotes", {QStringLiteral("Journal")}},
        {"Contra", nullptr, "tblNotes", {QStringLiteral("Contra")}},
        {"CreditNote", nullptr, "tblNotes", {QStringLiteral("Credit Note")}},
        {"Stock Adjustment", nullptr, "tblStockJournal", {QStringLiteral("Stock Adjustment")}},
        {"Receipt Note", nullptr, "tblStockJournal", {QStringLiteral("Receipt Note")}},
        {"Delivery Note", nullptr, "tblStockJournal", {QStringLiteral("Delivery Note")}},
        {"Opening Stock", nullptr, "tblStockJournal", {QStringLiteral("Opening Stock")}},
        {"Repacking", nullptr, "tblPurchase", {QStringLiteral("Repacking")}},
        {"PhysicalStock", nullptr, "tblStockJournal", {QStringLiteral("Physical Stock")}},
    };
    return rows;
}

// The analysis window's form of a row where it differs: a group item is any item, and "Payment"
// is the plain payments alone.
const Statistic* analysisStatistic(const Statistic& s)
{
    static const Statistic groupItem{"Group Item", "SELECT COUNT(ItemID) FROM tblItemMaster"};
    static const Statistic payment{"Payment", nullptr, "tblNotes", {QStringLiteral("Payment")}};
    if (qstrcmp(s.text, groupItem.text) == 0)
        return &groupItem;
    if (qstrcmp(s.text, payment.text) == 0)
        return &payment;
    return &s;
}

// A voucher counts once, however many lines it keeps in its table; the analysis form counts the
// table's rows, so a service receipt of three lines counts three.
QString countOf(const Statistic& s, const QDate& from, const QDate& to, bool rows, sd::Params& p)
{
    const QString table = QLatin1String(s.table);
    const bool invoices = table == QLatin1String("tblSales") || table == QLatin1String("tblOrder") || table == QLatin1String("tblPurchase");
    const QString id = invoices ? QStringLiteral("InvId") : QStringLiteral("VchId");
    const QString date = invoices ? QStringLiteral("InvDate") : QStringLiteral("VchDate");
    QString sql = QStringLiteral("SELECT COUNT(%1%2) FROM %3 WHERE %4 BETWEEN ? AND ?")
                      .arg(rows ? QString() : QStringLiteral("DISTINCT "), id, table, date);
    p << from << to;
    if (!s.types.isEmpty()) {
        QStringList names;
        for (const QString& type : s.types) {
            names << type;
            if (type.contains(u' '))
                names << QString(type).remove(u' ');
        }
        VoucherTypeFilter filter{names};
        sql += QStringLiteral(" AND") + filter.condition(QStringLiteral("VchType"), p);
        sql.chop(5);  // the condition's trailing " AND "
    }
    return sql;
}

}  // namespace

ReportTable FillTransactionStatistics(sd::Db& db, const QDate& from, const QDate& to, bool analysisForm)
{
    ReportTable t;
    t.kind = QLatin1String(kTransactionStatistics);
    t.setColumnCount(4);
    t.setFormatString(QStringLiteral("OpenTrans |InvID|<Particulars    |>Count"));
    MangeColumnWidth(t, true, {0, 0, 0.1, 0.2});
    t.setRowCount(2);
    t.fixedRows = 1;
    for (const Statistic& s : statistics()) {
        t.setText(t.rowCount() - 1, 2, QLatin1String(s.text));
        t.addRow();
    }
    Step(sd::MsgIcon::Exclamation, [&] {
        int row = 1;
        for (const Statistic& listed : statistics()) {
            const Statistic& s = analysisForm ? *analysisStatistic(listed) : listed;
            const int at = row++;
            if (!s.master && !s.table)
                continue;
            sd::Params p;
            const QString sql = s.master ? QLatin1String(s.master) : countOf(s, from, to, analysisForm, p);
            t.setText(at, 3, QString::number(db.scalar(sql, p).toLongLong()));
        }
    });
    return t;
}

}  // namespace reports::accounts
