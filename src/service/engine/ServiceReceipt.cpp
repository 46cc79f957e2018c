/*
 * Fills a ServiceReceipt, either fresh or from its tblService rows, and works out its totals. Line
 * amounts stay as text and are parsed each time CalcTotal runs, so totals are derived from the
 * lines and percentages and not stored in the receipt. The unrounded tax and cess serve the
 * display, while the Saved figures are rounded so that gross, tax and cess add up to the net.
 * Default percentages come from the company's settings or the user's registry.
 */
#include "service/engine/ServiceReceipt.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "platform/Registry.h"
#include "shell/pickers/PickerSql.h"

namespace service {

// Blanks are dropped for the comparison only: "service receipt" gives kServiceKind, while any
// other kind comes back exactly as given, blanks included.
QString receiptKind(const QString& given)
{
    QString joined = given;
    joined.remove(u' ');
    return joined.isEmpty() || joined.compare(kServiceKind, Qt::CaseInsensitive) == 0 ? kServiceKind : given;
}

double ServiceLine::amount() const
{
    return mdlMain::ParseNumber(Amount.trimmed()).value_or(0);
}

QString ReceiptTotals::grossText() const { return fig::amount(SavedGross); }
// Whether tax and cess are shown depends on the tax percent, not on the amount: at 10 percent a
// receipt of 0 still shows its tax, and without a tax percent the cess is blank too.
QString ReceiptTotals::taxText() const { return Taxed ? fig::text(ServiceTax, 3) : QString(); }
QString ReceiptTotals::cessText() const { return Taxed ? fig::text(Cess, 3) : QString(); }
QString ReceiptTotals::netText() const { return fig::amount(SavedNet); }

// Entered without tax, a line of 1000 at 10 and 2 percent gives tax 100, cess 2 (a share of the
// tax) and net 1102. The inclusive flag turns this round: the net is fixed and the gross is what
// remains.
ReceiptTotals CalcTotal(const QVector<ServiceLine>& lines, double taxPer, double cessPer, bool inclusive)
{
    QVector<double> amounts;
    amounts.reserve(lines.size());
    for (const ServiceLine& l : lines)
        amounts << l.amount();
    // The service reports work a receipt's taxes out through the same routine.
    const mdlMain::ServiceTaxes taxes = mdlMain::ServiceTaxesOf(amounts, taxPer, cessPer, inclusive);
    ReceiptTotals t;
    t.Gross = taxes.gross;
    t.Taxed = taxPer > 0;
    t.ServiceTax = taxes.tax;
    t.Cess = taxes.cess;
    t.SavedTax = fig::roundAmount(t.ServiceTax);
    t.SavedCess = fig::roundAmount(t.Cess);
    if (inclusive) {
        // Rounding the gross apart as well would make the net a cent off what was entered.
        double entered = 0;
        for (const double a : std::as_const(amounts))
            entered += a;
        t.SavedNet = fig::roundAmount(entered);
        // Take 100 entered at 10 and 2 percent, with two decimals: tax 9.07 and cess 0.18 leave a
        // gross of 90.75. Rounded by itself the gross would be 90.74, and the three would add up
        // to 99.99.
        t.SavedGross = fig::roundAmount(t.SavedNet - t.SavedTax - t.SavedCess);
    } else {
        t.SavedGross = fig::roundAmount(t.Gross);
        t.SavedNet = fig::roundAmount(t.SavedGross + t.SavedTax + t.SavedCess);
    }
    return t;
}

Percentages DefaultPercentages(sd::Db& db)
{
    // Both percentages come from one source. A company tax of 12 with no cess set gives 12 and 0,
    // not 12 with the user's last cess.
    const QString tax = mdlMain::AppSetting(db, QStringLiteral("DBLSERVICETAX"), false, QStringLiteral("0"));
    if (fig::value(tax) > 0)
        return {tax, mdlMain::AppSetting(db, QStringLiteral("DBLCESS"), false, QStringLiteral("0"))};
    return {sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("ServiceTaxPer"),
                                     QStringLiteral("10")),
            sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("CESSPER"),
                                     QStringLiteral("2"))};
}

// Writes the same two registry values DefaultPercentages falls back on, so the key names must
// match there. They have no effect on it while the company sets a tax above 0.
void KeepPercentages(const Percentages& p)
{
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("ServiceTaxPer"), p.serviceTax);
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("CESSPER"), p.cess);
}

QString ServiceReceipt::LogSummary() const
{
    return QStringLiteral("VchNo : ") + VchNo + QStringLiteral(",Party : ") + Party + QStringLiteral(" , Date : ") +
           VchDate.toString(QStringLiteral("dd/MMM/yyyy")) + QStringLiteral(" , BillAmt : ") + totals().grossText();
}

void NewReceipt(sd::Db& db, ServiceReceipt& r)
{
    // The kind and the sales flag belong to the opener, so they are put aside before the
    // assignment wipes the receipt. The percentages are left at 0, as DefaultPercentages is not
    // called here.
    const QString kind = r.MVchType;
    const bool fromSales = r.FromSales;
    r = ServiceReceipt();
    r.MVchType = kind;
    r.FromSales = fromSales;
    r.VchDate = AppState.gdtAppDate;
    // The number is only an offer at this point, and VchNo is its text, so the two start out
    // equal.
    r.VchID = voucher::RunningNumber::Offered(db, kServiceNumbers, QString());
    r.VchNo = QString::number(r.VchID);
}

bool LoadReceipt(sd::Db& db, qint64 id, ServiceReceipt& r)
{
    const auto rows = db.rows(QStringLiteral("SELECT * FROM tblService WHERE VchId = ? ORDER BY SLNo"), {id});
    // Leaves before anything is assigned, so r keeps what it held when the id has no rows.
    if (rows.isEmpty())
        return false;
    // The header is repeated on each row, so the first one serves for it. MVchType and FromSales
    // are not read and stay as the caller set them.
    const sd::Row& h = rows.first();
    r.EditMode = true;
    r.VchID = id;
    r.VchNo = h.text(QStringLiteral("VchNo")).trimmed();
    r.VchDate = r.LoadedDate = h.date(QStringLiteral("Vchdate"));
    r.MOP = h.text(QStringLiteral("MOP"));
    r.Narration = h.text(QStringLiteral("Narration"));
    r.RefNo = h.text(QStringLiteral("RefNO"));
    r.Party = h.text(QStringLiteral("Party"));
    r.LedgerID = h.id(QStringLiteral("LedgerID"));
    r.SalesManID = h.id(QStringLiteral("SalesManID"));
    r.STPer = h.num(QStringLiteral("STPer"));
    r.CessPer = h.num(QStringLiteral("AstPer"));
    r.Inclusive = h.integer(QStringLiteral("INCLUSIVE")) != 0;
    r.Quotation = h.integer(QStringLiteral("blnQuotation")) != 0;
    r.SalesRefID = h.id(QStringLiteral("SalesRefID"));
    // Emptied first because the rows are appended; a receipt loaded twice would otherwise double
    // its lines. Stored amounts become formatted text, the form the lines hold.
    r.Lines.clear();
    for (const sd::Row& row : rows)
        r.Lines.push_back({row.id(QStringLiteral("ItemID")), row.text(QStringLiteral("Particulars")),
                           row.text(QStringLiteral("ServiceNarration")), fig::amount(row.num(QStringLiteral("Amount")))});
    // Cleared before the lookup so that a ledger not found leaves no details of an earlier party.
    r.PartyDetails.clear();
    if (const auto l = db.first(QStringLiteral("SELECT Address, Phone, Fax FROM tblLedger WHERE LID = ?"), {r.LedgerID}))
        r.PartyDetails = l->text(QStringLiteral("Address")) + QStringLiteral("  ") + l->text(QStringLiteral("Phone")) +
                         QStringLiteral("  ") + l->text(QStringLiteral("Fax"));
    // Comes after the lines and percentages are set, because the summary works out the gross from
    // them.
    r.OpeningSummary = r.LogSummary();
    return true;
}

QVector<SalesMan> SalesMen(sd::Db& db, const QString& staffIds)
{
    sd::Params p;
    QString sql = QStringLiteral("SELECT DISTINCT Empid, EmpCode FROM tblEmployeeMaster WHERE active = 1");
    // An empty list of ids sets no limit, so all active staff are offered. The condition is given
    // p as well, so p has to go to the query together with this text.
    if (!staffIds.trimmed().isEmpty())
        sql += QStringLiteral(" AND ") + pickers::IdListCondition(db, QStringLiteral("Empid"), pickers::ParseIdList(staffIds), p);
    QVector<SalesMan> out;
    // Staff without a code are left out, as the code is the text a salesman is offered by.
    for (const sd::Row& r : db.rows(sql + QStringLiteral(" ORDER BY EmpCode"), p))
        if (!r.isNull(QStringLiteral("EmpCode")))
            out.push_back({r.id(QStringLiteral("Empid")), r.text(QStringLiteral("EmpCode"))});
    return out;
}

}  // namespace service
