/*
 * Lays out the Form 10 return as one spreadsheet sheet, from the particulars and grids already
 * held in the form it is given. A single pass goes down the page: the head sits on fixed rows,
 * then each grid block takes the row its heading stands on and returns the row for the next
 * heading, since the grids vary in length. From the last grid on, the tax block, net tax lines,
 * payments, enclosures and declaration are placed by offsets from a start row handed from one
 * method to the next. The order of the calls is therefore the order on the page, and moving one
 * shifts whatever follows it.
 */
#include "vat/engine/Form10Sheet.h"

#include "vat/engine/VatReturn.h"

namespace vat {

using mdlReports::SheetModel;

namespace {

// Column numbers counted from 1, so that ranges read like sheet addresses. J is used just as the
// right edge of the boxes of sections D and E, one column beyond the headings, which stop at I.
constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8, I = 9, J = 10;
const QString kTimes = QStringLiteral("Times New Roman");

// Holds references to the form and the sheet, not copies, so both must outlive it. It keeps no
// current row: positions travel as arguments and return values.
class Layout {
public:
    explicit Layout(const Form10Return& form, SheetModel& s) : f_(form), s_(s) {}

    // The head's last heading is on row 23, so the first block starts at 25. For example, a sales
    // grid of 8 rows fills rows 27 to 34, its box closes on row 35 and the next heading goes on
    // row 37.
    void write()
    {
        head();
        int h = 25;
        h = block(h, QStringLiteral("A. SALES /DIS POSALS (With output tax liability)"), f_.sales, {}, I);
        h = block(h, QStringLiteral("Transfer "), f_.transfers, {{A, B}}, I);
        h = block(h, QStringLiteral("Debut Note & Credit Note  "), f_.notes, {{A, B}}, I);
        h = block(h, QStringLiteral("Total Turn Over under the KGST Act  "), f_.kgst, {{A, B}}, I);
        h = block(h, QStringLiteral("B - REVERSE TAX "), f_.reverseTax, {{A, B}}, I);
        h = block(h, QStringLiteral("C - PURCHASE TAX (With output tax liability)"), f_.purchases, {}, I);
        // The note takes the row that block() returned for the next heading, so h has to move on
        // by two before section D is placed.
        HeadingStyle(merged(h, A, h, F).value(QStringLiteral("* Value shown here should be exclusive of VAT paid")));
        h += 2;
        h = block(h, QStringLiteral("D. SPECIAL REBATE U/S. 12"), f_.specialRebate, {{A, C}, {D, E}}, J);
        // Section E takes section D's merges and box, as the printed form draws them.
        h = block(h, QStringLiteral("E. Input tax credit on Capital Goods"), f_.capitalGoods, {{A, C}, {D, E}}, J, false);
        // Takes back the two rows block() added, so the tail counts from the row that closes
        // section E's box.
        tail(h - 2);
    }

private:
    // A merged range: centred vertically, as every merge of the form is but two of the head.
    SheetModel::Range merged(int r1, int c1, int r2, int c2, bool vCentre = true)
    {
        // The range is handed back so that callers can go on to set its alignment, font and value.
        // Rows 2 and 21 are the two that pass false.
        auto r = s_.range(r1, c1, r2, c2).merge();
        if (vCentre)
            r.vAlign(3);
        return r;
    }
    SheetModel::Range text(int row, int col, const QString& value) { return s_.cell(row, col).value(SheetValue(value)); }

    void head()
    {
        HeadingStyle(merged(2, A, 2, I, false).align(3).value(RulesHeading(f_.state)));
        merged(4, A, 9, C).centred().value(QStringLiteral("VAT OFFICE ADDRESS : ") + f_.officeAddress);
        merged(4, G, 9, I).centred().value(QStringLiteral("HELP LINE : ") + f_.helpline);
        merged(4, D, 4, F).centred().font(kTimes, 14.5, true, true).value(QStringLiteral("FORM No. 10"));
        merged(6, D, 6, F).centred().font(kTimes, 14.5, true).value(QStringLiteral("Return"));
        merged(7, D, 7, F).centred().font(kTimes, 12).value(QStringLiteral("[for VAT Dealer]"));
        merged(9, D, 9, F).centred().font(kTimes, 11.5, false, true).value(QStringLiteral("(See Rule 22 (1))"));
        HeadingStyle(merged(11, A, 11, I).centred().value(QStringLiteral("2. DEALER DETAILS")));
        // The whole block is styled and boxed first; the loop below then merges and fills its
        // cells row by row.
        HeadingStyle(s_.range(13, A, 17, I));
        DrawSheetBox(s_, 13, A, 17, I);
        const struct {
            const char* caption;
            QString value;
            const char* caption2;
            QString value2;
        } rows[] = {
            {"Name of the dealer", f_.dealerName, "Date", f_.date},
            {"Address of the dealer (Principal place of Business)", f_.dealerAddress, "TIN", f_.tin},
            {"Details of Branch", f_.branch, "CST R.C.No", f_.cstNo},
            {"Ph\u2026..Fax\u2026Email\u2026\u2026..Website..", f_.phone, nullptr, {}},
            {"Return furnished for Principal Place of business OR Branch/ es at \u2026\u2026 (Strike out whatever Is not "
             "applicable)",
             f_.place, nullptr, {}},
        };
        // The count is written out, so a row added to the table needs it raised, and also the box,
        // the style range above and the Year box at row 19, because the table ends at row 17.
        for (int k = 0; k < 5; ++k) {
            const int r = 13 + k;
            merged(r, A, r, C).value(QString::fromUtf8(rows[k].caption));
            merged(r, D, r, E).value(SheetValue(rows[k].value));
            if (rows[k].caption2) {
                merged(r, F, r, G).value(QString::fromUtf8(rows[k].caption2));
                merged(r, H, r, I).value(SheetValue(rows[k].value2));
            }
        }
        // Rows 14 and 17 carry the long captions. Their heights are set by hand because a
        // spreadsheet does not grow a row to fit wrapped text in merged cells.
        s_.setRowHeight(14, 25);
        s_.setRowHeight(17, 50);
        s_.cell(14, A).wrap();
        s_.cell(17, A).wrap();
        DrawSheetBox(s_, 19, F, 20, I);
        merged(19, F, 19, G).value(QStringLiteral("Year"));
        merged(19, H, 19, I).value(SheetValue(f_.year));
        merged(20, F, 20, G).value(QStringLiteral("Return Period"));
        merged(20, H, 20, I).value(SheetValue(f_.returnPeriod));
        merged(21, D, 21, I, false).align(4).value(QStringLiteral("(specify whether monthly/OR quarterly/annually)"));
        HeadingStyle(merged(23, A, 23, I).centred().value(QStringLiteral("II. TURNOVER DETAILS (VATABLE GOODS)")));
    }

    // A schedule block: its heading in row h (across A:I, or in A alone), then its grid.
    int block(int h, const QString& heading, const reports::ReportTable& grid, const QVector<std::pair<int, int>>& merges,
              int boxRight, bool headingAcross = true)
    {
        if (headingAcross)
            HeadingStyle(merged(h, A, h, I).centred().value(heading));
        else
            HeadingStyle(s_.cell(h, A).value(heading));
        return gridBelow(h, grid, merges, boxRight);
    }

    // The grid from h + 2 with the given columns merged on every row it takes, boxed through the
    // row below it. Returns the next block's heading row.
    int gridBelow(int h, const reports::ReportTable& grid, const QVector<std::pair<int, int>>& merges, int boxRight)
    {
        // Covers exactly the grid's own rows, its heading row included: with h = 37 and 8 rows,
        // rows 39 to 46. An empty merge list leaves the columns as they are.
        for (int r = h + 2; r <= h + 1 + grid.rowCount(); ++r)
            for (const auto& [from, to] : merges)
                merged(r, from, r, to).centred();
        const int below = CopyGridToSheet(s_, grid, h + 2, f_.gridFont);
        DrawSheetBox(s_, h + 2, A, below, boxRight);
        return below + 2;
    }

    // R is the row that closes the last box. The tax block takes T to T + 8 and the net tax lines
    // T + 9 to T + 16, so the payment heading at T + 18 leaves one empty row; a line added to
    // either moves that offset. The payments grid starts at T + 20, and the row gridBelow returns
    // becomes the heading row of the enclosures.
    void tail(int R)
    {
        HeadingStyle(merged(R + 2, A, R + 2, I).centred().value(f_.billNos1));
        HeadingStyle(s_.cell(R + 4, A).value(f_.billNos2));
        HeadingStyle(s_.cell(R + 6, A).value(QStringLiteral("III. VAT PAYABLE")));
        const int T = R + 8;
        taxBlock(T);
        netTax(T);
        HeadingStyle(merged(T + 18, A, T + 18, I).centred().value(QStringLiteral("Payment Details ")));
        enclosures(gridBelow(T + 18, f_.payments, {{A, B}}, C));
    }

    void taxBlock(int T)
    {
        // Drops the caption's first three characters, as the item number is written in a column of
        // its own. A row the list does not have gives an empty caption, and its amount reads just
        // "Rs. ".
        auto caption = [&](int row) { return f_.taxPayCaptions.value(row).mid(3); };
        auto amount = [&](int row) { return QStringLiteral("Rs. ") + f_.taxPayAmounts.value(row); };
        // Reaches four rows past this block, so the first four net tax lines get this style and
        // alignment as well. It runs first, so the settings made later on single cells stand.
        HeadingStyle(s_.range(T, A, T + 12, I).align(1));
        // Top edges on T and T + 1 draw one line above and one below the row that heads the two
        // halves.
        s_.range(T, A, T, I).edges(mdlReports::EdgeTop);
        s_.range(T + 1, A, T + 1, I).edges(mdlReports::EdgeTop);
        for (int r = T; r <= T + 8; ++r) {
            merged(r, B, r, C);
            merged(r, F, r, G);
        }
        s_.setRowHeight(T, 25);
        s_.cell(T, A).value(QStringLiteral("F"));
        s_.cell(T, B).value(QStringLiteral("TAX AT CREDIT: Rs. \u2026\u2026\u2026\u2026\u2026.")).wrap();
        s_.cell(T, E).value(QStringLiteral("G"));
        s_.cell(T, F).value(QStringLiteral("OUT PUT TAX: Rs. \u2026\u2026\u2026\u2026\u2026..")).wrap();
        // Here i is the printed number, the row offset and the index into the captions and amounts
        // at once, so entries 1 to 7 land on rows T + 1 to T + 7; entry 0 is not printed.
        for (int i = 1; i <= 7; ++i) {
            s_.cell(T + i, A).value(i).wrap();
            s_.cell(T + i, B).value(caption(i)).wrap();
            s_.cell(T + i, D).value(amount(i)).wrap();
        }
        // The right half reads the same two lists, but from the entry after kTaxPayOutputHeadRow.
        for (int i = 1; i <= 5; ++i) {
            s_.cell(T + i, E).value(i).wrap();
            s_.cell(T + i, F).value(caption(kTaxPayOutputHeadRow + i)).wrap();
            s_.cell(T + i, H).value(amount(kTaxPayOutputHeadRow + i)).wrap();
        }
        // The total is numbered 6 but stands on T + 8, below the left half's last row, so E to H
        // stay blank on T + 6 and T + 7.
        s_.cell(T + 8, E).value(6).wrap();
        s_.cell(T + 8, F).value(caption(kTaxPayOutputTotalRow)).wrap();
        s_.cell(T + 8, H).value(amount(kTaxPayOutputTotalRow)).wrap();
    }

    // Writes eight lines on rows T + 9 to T + 16, each merged from B to G. The figures are printed
    // as the form holds them; the formulas in the captions are text and nothing is calculated
    // here.
    void netTax(int T)
    {
        const QString dot = QStringLiteral(" . ");
        const QStringList lines = {
            QStringLiteral("H) NET TAX PAYABLE (VAT) = (G-F) Rs. ") + f_.H,
            QStringLiteral("(I) Tax deferred =") + dot + f_.I,
            QStringLiteral("(J) Net Tax payable (H-I)") + dot + f_.J,
            QStringLiteral("(K) Net Tax Creditable =          (F-G) Rs :") + dot + f_.K,
            QStringLiteral("(L) Amount adjusted towards arrears for previous return periods u/s 11(6)") + dot + f_.L,
            QStringLiteral("(M) Amount adjusted towards CST for the current months") + dot + f_.M,
            QStringLiteral("Balance Tax at Credit Carried forward to next return period = [K- (L+M)]") + dot + f_.N,
            QStringLiteral("(In words) Rupees ") + words(),
        };
        for (int k = 0; k < lines.size(); ++k)
            HeadingStyle(merged(T + 9 + k, B, T + 9 + k, G).value(lines[k]));
    }

    // The words as the form's line takes them: it names the rupees itself.
    QString words() const
    {
        // Only a leading "Rupees " is cut, in whatever case: "Rupees Five Hundred" gives "Five
        // Hundred", and the printed line then says Rupees once. Words that begin otherwise, or are
        // empty, pass unchanged.
        const QString rupees = QStringLiteral("Rupees ");
        return f_.inWords.startsWith(rupees, Qt::CaseInsensitive) ? f_.inWords.mid(rupees.size()) : f_.inWords;
    }

    // The parameter is the heading's own row; the list starts two rows lower, a row for each
    // enclosure.
    void enclosures(int below)
    {
        HeadingStyle(merged(below, A, below, I).centred().value(QStringLiteral("ENCLOSERS ATTACHED")));
        const int L = below + 2;
        for (int i = 0; i < f_.enclosures.size(); ++i) {
            const int r = L + i;
            s_.setRowHeight(r, 25);
            HeadingStyle(merged(r, A, r, H).value(f_.enclosures[i]).wrap());
            // The marks are matched to the enclosures by position, and an enclosure with no mark
            // of its own prints "N".
            HeadingStyle(s_.cell(r, I).align(3).value(f_.enclosed.value(i) ? QStringLiteral("Y") : QStringLiteral("N")));
        }
        // Leaves one empty row after the list: with 5 enclosures from row 82, the last is on row
        // 86 and the declaration starts at 88.
        declaration(L + static_cast<int>(f_.enclosures.size()) + 1);
    }

    // Everything from here is fixed text at fixed offsets from S, apart from the second
    // declaration, which comes from the form and gets five merged rows to wrap in.
    void declaration(int S)
    {
        auto line = [&](int r, const QString& value) { return merged(r, A, r, I).value(value); };
        line(S, QStringLiteral("SELF ASSESSMENT DECLARATION")).centred();
        line(S + 2, QString::fromUtf8(kDeclaration1));
        merged(S + 3, A, S + 7, I).wrap().value(f_.declaration2);
        line(S + 8, QString::fromUtf8(kDeclaration3));
        merged(S + 12, A, S + 16, D).centred().value(QStringLiteral("Seal"));
        merged(S + 12, E, S + 12, I).centred().value(QStringLiteral("Signature"));
        merged(S + 13, E, S + 13, I).value(QStringLiteral("Name:"));
        merged(S + 14, E, S + 14, I).value(QStringLiteral("Status:"));
        s_.setRowHeight(S + 15, 25);
        merged(S + 15, E, S + 15, I)
            .wrap()
            .value(QStringLiteral("(Whether Proprietor, Manager ,Partner,Director, secretary etc. with seal)"));
        merged(S + 16, E, S + 16, I).value(QStringLiteral("\u00FC Whichever applicable"));
        HeadingStyle(s_.range(S, A, S + 16, I));
        // The acknowledgement.
        line(S + 18, QStringLiteral("ACKNOWLEDGEMENT")).centred();
        line(S + 20, QStringLiteral("The undersigned acknowledges having received the original of this return on the date "
                                    "mentioned below."));
        merged(S + 23, A, S + 25, C).centred().value(QStringLiteral("Date of receipt of return."));
        merged(S + 23, D, S + 25, F).centred().value(QStringLiteral("Seal"));
        merged(S + 23, G, S + 25, I).centred().value(QStringLiteral("Signature of the receiving officer."));
        // For office use.
        line(S + 29, QStringLiteral("FOR OFFICE USE")).centred();
        static const char* const office[] = {
            "1. Date of filling of return: [Counterfoil to be issued to the dealer within 15 days)",
            "2. Whether return accepted/ found defective:",
            "3. If the return is defective, defects in.",
            "4. Date of issue of notice:",
            "5. Date of compliance :",
            "6. State whether revised return filed and if so details:",
            "7. Details of payments (of additional demand):",
            "8. Signature of the official making data entry",
            "9. Signature of the assessing authority",
        };
        // Merges eleven rows: the counterfoil note goes on S + 31, the nine office lines on S + 32
        // to S + 40, and S + 41 stays empty. Text written to column A shows across the merge
        // because A is its first cell.
        for (int r = S + 31; r <= S + 41; ++r)
            merged(r, A, r, I);
        s_.cell(S + 31, A)
            .align(4)
            .value(QStringLiteral("[Counterfoil to be issued to the dealer within 15 days of the filing of returns]"));
        for (int k = 0; k < 9; ++k)
            s_.cell(S + 32 + k, A).value(QString::fromLatin1(office[k]));
        HeadingStyle(s_.range(S + 18, A, S + 41, I));
    }

    const Form10Return& f_;
    SheetModel& s_;
};

}  // namespace

// 5 March 2024 at 14:07:09 gives "VATFORMNo.10_05-03-24_14-07-09", 30 characters, one under the 31
// a sheet name may have. The parts are joined with hyphens because a sheet name cannot hold a
// slash or a colon.
QString Form10SheetName(const QDate& workingDate, const QTime& now)
{
    return QStringLiteral("VATFORMNo.10_") + workingDate.toString(QStringLiteral("dd-MM-yy")) + u'_' +
           now.toString(QStringLiteral("HH-mm-ss"));
}

// The layout object lives for this one statement and writes straight into the local model, which
// is then returned. The sheet name is used as given, so the caller must pass a valid one.
SheetModel Form10Sheet(const Form10Return& form, const QString& sheetName)
{
    SheetModel s;
    s.name = sheetName;
    Layout(form, s).write();
    return s;
}

}  // namespace vat
