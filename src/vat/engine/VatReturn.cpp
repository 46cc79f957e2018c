/*
 * Works out Form 10's net tax and supplies what surrounds it: period bounds, fixed texts, dealer's
 * particulars and the Enter movement in the grids. The functions take what they need as arguments
 * and keep no state between calls; ReadDealer alone queries the database. Row numbers tie several
 * parts together: the order of the captions, the constants for the tax-payment rows and the jumps
 * in TaxPayMove must change as one.
 */
#include "vat/engine/VatReturn.h"

#include "core/AmountInWords.h"
#include "core/Helpers.h"
#include "core/ReportPeriod.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/StatementKit.h"

#include <stdexcept>

namespace vat {

using reports::statements::Amount;

QDate Period::dayAfter() const
{
    // The refusal text becomes the exception's message, so a caller can show it as it stands. With
    // a last day of 31 March the result is 1 April, to be compared with "less than".
    if (const QString refused = mdlMain::ReportPeriodRefusal(from, to); !refused.isEmpty())
        throw std::invalid_argument(refused.toStdString());
    return to.addDays(1);
}

Period MonthOf(const QDate& day)
{
    const QDate from(day.year(), day.month(), 1);
    // One month on from the 1st and one day back gives the last day whatever the month's length:
    // 10 February 2024 gives 1 March, then 29 February.
    return {from, from.addMonths(1).addDays(-1)};
}

QString RulesHeading(const QString& state)
{
    return QStringLiteral("THE ") + state + QStringLiteral(" VALUE ADDED TAX RULES, 2005");
}

const char* const kDeclaration1 =
    "1. I/ We declare that I/We have compared the above particulars with the records and books of my/ Our business and "
    "the same are truly, correctly and completely stated.";
const char* const kDeclaration3 =
    "3 ) I/We certify that the net tax due has been paid at the designated bank (Chalan enclosed)";

QString Declaration2(const QString& state)
{
    QString text = QStringLiteral(
        "2 Certified that I/We have duly, paid tax under the Kerala value Added Tax Act, 2003 on maximum retail price at "
        "the point of First Sale in respect of sales medicines mentioned above. In respect of sales of taxable medicines "
        "other than first sales, shown as exempted, I/We have purchased the goods from a dealer who has paid tax on MAP "
        "at the point of first sale or from a subsequent seller of such medicines. The actual amount so paid is ,only "
        "recouped on subsequent sales as permitted. Further I/We declare that I/We have compared the above particulars "
        "with the records and books of my/our business and the same are true, correct and complete");
    return text.replace(QStringLiteral("Kerala"), state);
}

QStringList TaxPayCaptions()
{
    // The position in this list is the grid row: 7 is the input total, 8 the blank row, 9 the
    // output heading, 10 the first output line and 15 the output total. Moving a caption without
    // the constants, or the rows paired with the saved grid keys, would put amounts beside the
    // wrong text.
    static const char* const rows[kTaxPayRows] = {
        "F TAX AT CREDIT: Rs.",
        "1. Excess input tax at credit carried over from previous month. Rs.",
        "2. Input tax paid during the return period ( C ) Excluding those for which input tax credit is not admissible "
        "or in respect of which refund of input tax alone is allowed under section 13.",
        "3. Special Rebate ( D ) Excluding those in relation. to transaction for which special rebate credit is not "
        "admissible or in respect of which refund alone is allowed under section 13.",
        "4 Input tax on Capital goods (instalment granted as per Rule 13 in form No, 25B)(E)",
        "5 Input tax on sales returns ",
        "6 Others..Input tax credit on opening stock of goods held as on\u00A01.4.2005 adjusted or refunds Rs.",
        "7. Total tax eligible for set off (1+2+3+4+5+6) Rs.",
        "",
        "G OUTPUT TAX: Rs...",
        "1 Tax due / collected as per Sales invoice (A(i) + A(iii)).",
        "2 Purchase Tax due (A(ii))",
        "3 Reverse Tax due ( B) Rs.",
        "4 Input Tax on purchase returns Rs.",
        "5     Others..Rs.",
        "6 Total output tax due (1+2+3+4+5) Rs.",
    };
    QStringList out;
    // The blank row gets the no-break space too, so its caption is not an empty text.
    for (const char* r : rows)
        out << QChar(0x00A0) + QString::fromUtf8(r);
    return out;
}

QStringList Enclosures()
{
    // The numbers are part of the texts, so a line put in or moved means renumbering those after
    // it by hand.
    return {
        "1) Statement of local sales showing Invoice No. Date Goods,Value, Particulars of the buyer with TIN etc.",
        "2) Statement of interstate sales showing Invoice No. Date. Goods, Value, Particulars of the buyer with TIN etc.",
        "3) Statement of interstate stock transfer showing Invoice No. Date. Goods, Value, Particulars of the consignee "
        "with TIN etc.",
        "4) Statement of export sales with full details",
        "5) Statement of local purchases showing Invoice No. Date. Goods, Value, Particulars of the seller with TIN etc.",
        "6) Statement of interstate purchases showing Invoice No. Date. Goods, Value, Particulars of the seller with TIN "
        "etc.",
        "7) Statement of local purchases from unregistered dealers",
        "8) Statement of import purchases with full details",
        "9) Statement of local/interstate/import purchases of Capital goods with full details",
        "10) Statement of credit/debit notes",
        "11) Bills of lading /airway bill/delivery notes etc",
        QString::fromUtf8("12) Declaration forms \u2013 C/D/E/F/H/lngI"),
        "13) Stock inventory as on 31st March (along with annual return)",
        "14) Statement of Goods sold/disposed of from quantity discount received",
        "15) Cheque/Chelan/",
        "16) Proff Payment of entry tax",
        "17) Others (specify)",
    };
}

Dealer ReadDealer(sd::Db& db)
{
    Dealer d;
    // Of several companies the one with the lowest CompanyID is taken; without the ORDER BY, LIMIT
    // 1 could pick a different row. The TIN is read from the KGST column.
    if (const auto r = db.first(QStringLiteral("SELECT CompanyName, Address, KGST, CST FROM tblCompanyMaster ORDER BY "
                                               "CompanyID LIMIT 1"))) {
        d.name = r->text(QStringLiteral("CompanyName"));
        d.address = r->text(QStringLiteral("Address"));
        d.tin = r->text(QStringLiteral("KGST"));
        d.cst = r->text(QStringLiteral("CST"));
    }
    return d;
}

// With F 1200 and G 1500, H and row 15 show 300 and K shows 0. With F 1500 and G 1200, K and row
// 15 show 300 and H shows 0. Equal figures take the credit branch, where both come to 0.
NetTax CalculateTax(double F, double G, double L, double M)
{
    NetTax t;
    t.row7 = mdlMain::NumberText(F);
    // The side that does not apply shows nothing owed, so the sheet never carries a stale figure.
    const QString none = Amount(0);
    // Set from the formatted amount rather than from the raw difference, so the words agree with
    // the figure printed beside them.
    double words = 0;
    if (F < G) {
        t.H = t.row15 = Amount(G - F);
        t.K = none;
        words = reports::LeadingNumber(t.H);
    } else {
        t.K = t.row15 = Amount(F - G);
        t.H = none;
        words = reports::LeadingNumber(t.K);
    }
    // K is read back as shown before L and M come off: a K of 300 with L 50 and M 100 leaves 150.
    // This must stay below the branches, which set K.
    t.N = Amount(reports::LeadingNumber(t.K) - (L + M));
    t.inWords = AmountInWords::ToWords(words).simplified();
    return t;
}

// The move starts as the current cell, so a case that no branch takes means staying put. In a grid
// of 5 rows and 4 columns, Enter at (2, 3) goes to (3, 0). At the last cell (4, 3) it stays, or
// with rowAdd gives (5, 0) and addRow, a row that exists only once the caller has added it.
GridMove NavigateCtrl(bool shift, int rows, int cols, int row, int col, bool rowAdd)
{
    GridMove m{row, col, false};
    const int lastRow = rows - 1, lastCol = cols - 1;
    if (!shift) {
        if (row != lastRow && col == lastCol)
            m = {row + 1, 0, false};
        else if (col != lastCol)
            m.col = col + 1;
        else if (rowAdd)
            m = {rows, 0, true};
    } else if (row > 1 && col == 0) {
        // Needs a row above 1, so Shift+Enter at (1, 0) stays and going back does not enter the
        // heading row.
        m = {row - 1, lastCol, false};
    } else if (row > 0 && col > 0) {
        m.col = col - 1;
    }
    return m;
}

int TaxPayMove(bool shift, int row)
{
    if (!shift) {
        if (row >= kTaxPayRows - 1)
            return row;
        // From row 7 the next would be the blank row 8, so Enter lands on 10, skipping the heading
        // in row 9 as well.
        return row + 1 == kTaxPayBlankRow ? kTaxPayOutputTaxRow : row + 1;
    }
    if (row <= 1)
        return row;
    // The way back mirrors this: from row 10 the row above is heading 9, so the move goes to 7.
    return row - 1 == kTaxPayOutputHeadRow ? kTaxPayInputTotalRow : row - 1;
}

}  // namespace vat
