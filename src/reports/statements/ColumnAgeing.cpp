// The column ageing statements: each customer's balance to a date spread over the age bands of
// the customer's debits. Every band of every customer comes from one grouped query; the three
// forms differ in how long the bands are, what they sum and how the credits are set against them.
#include "companydb/steps/Steps.h"
#include "reports/engine/CellText.h"
#include "reports/engine/GridOps.h"
#include "reports/statements/PartyStatements.h"
#include "reports/statements/StatementKit.h"

#include <QHash>
#include <cmath>
#include <optional>
#include <set>

namespace reports::statements {

namespace {

constexpr int kTotal = 1, kOldest = 2, kCredit = 7;

// One band: the days after `start` (everything when none) up to `end`, into a column.
struct Band {
    int col = 0;
    std::optional<QDate> start;
    QDate end;
    QString label;  // row 1's text over the column (labels row of TORMA and FiFo)
};

struct Plan {
    std::vector<Band> bands;
    std::set<int> hidden;
};

QString ddmmyy(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yy")); }

// TORMA: bands between consecutive boundaries, newest first, the rest older than the oldest to
// column 2. An unticked boundary is no boundary: its column is hidden and its days join the
// next newer band, so every shown column holds the days its label names.
Plan tormaPlan(const QVector<AgeingBand>& list, const QDate& asOn)
{
    Plan plan;
    QDate end = asOn;
    int i = static_cast<int>(list.size()) - 3;
    while (i >= 0) {
        const int col = i + 3;
        int j = i;
        while (j >= 0 && !list[j].ticked)
            plan.hidden.insert(2 + j--);
        if (j < 0) {
            plan.bands.push_back({col, std::nullopt, end, QStringLiteral("<=") + CellText(end)});
            break;
        }
        const QDate start = asOn.addDays(-list[j].value.toInt());
        plan.bands.push_back({col, start, end, u'>' + ddmmyy(start) + QStringLiteral("to") + ddmmyy(end) + QStringLiteral("' ")});
        end = start;
        if (j == 0) {
            plan.bands.push_back({kOldest, std::nullopt, end, QStringLiteral("<=") + CellText(end)});
            break;
        }
        i = j - 1;
    }
    return plan;
}

// FiFo and the plain form: each ticked boundary's band is as many days long as its value, one
// after the other from the date back; FiFo's boundary of 46 takes everything up to its end.
Plan lengthPlan(const QVector<AgeingBand>& list, const QDate& asOn, bool labels)
{
    Plan plan;
    QDate end = asOn;
    for (int i = static_cast<int>(list.size()) - 3; i >= 0; --i) {
        if (!list[i].ticked) {
            plan.hidden.insert(i + 2);
            continue;
        }
        const int days = list[i].value.toInt();
        if (labels && days == 46) {
            plan.bands.push_back({i + 3, std::nullopt, end, QStringLiteral("<= '") + CellText(end)});
            continue;
        }
        const QDate start = end.addDays(-days);
        plan.bands.push_back({i + 3, start, end, labels ? CellText(start) + u'-' + CellText(end) : QString()});
        end = start;
    }
    return plan;
}

QVector<AgeingBand> bandsOf(const ReportRequest& request)
{
    const QVariantList given = request.options.value(QLatin1String(kOptAgeingBands)).toList();
    if (given.isEmpty())
        return StandardAgeingBands();
    QVector<AgeingBand> list;
    for (const QVariant& v : given) {
        const QVariantMap m = v.toMap();
        list.push_back({m.value(QStringLiteral("Value")).toString(), m.value(QStringLiteral("Ticked"), true).toBool()});
    }
    return list;
}

double cell(const ReportTable& t, int r, int c) { return LeadingNumber(t.text(r, c)); }
bool differs(double a, double b) { return std::fabs(a - b) >= 0.005; }

ReportTable columnAgeing(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows, AgeingForm form)
{
    const QDate asOn = request.to;
    const QVector<AgeingBand> list = bandsOf(request);
    ReportTable t;
    t.kind = QLatin1String(kColumnAgeing);
    t.title = QStringLiteral("SALES AGEING ANALYSIS ON ") + asOn.toString(QStringLiteral("dd/MMM/yyyy")) +
              QStringLiteral("\r\n  MODE : ") + request.options.value(QLatin1String(kOptRouteName)).toString();
    t.setFormatString(form == AgeingForm::Plain
                          ? QStringLiteral("<Party Name|>Total  |> >45|> >30   | >15   |> >8 |> Rest |> Credit|")
                          : QStringLiteral("<Party Name|>Total  |> >45|> >45-30   |> >30-15   |> >15- 8 |> 0 - 8 days |> Credit|"));
    t.setColumnCount(8);
    MangeColumnWidth(t, true, {0.28, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
    const bool labelRow = form != AgeingForm::Plain;
    t.fixedRows = form == AgeingForm::Torma ? 2 : 1;
    if (labelRow)
        t.addRow();
    const Plan plan = form == AgeingForm::Torma ? tormaPlan(list, asOn) : lengthPlan(list, asOn, labelRow);
    for (int c : plan.hidden)
        t.column(c).width = 0;
    if (labelRow)
        for (const Band& band : plan.bands)
            t.setText(1, band.col, band.label);
    try {
        // Every band of every customer at once: debits (the plain form: debits less credits) per
        // band in whole ten-thousandths, and the credits.
        const QString units = companydb::steps::journalUnits(QStringLiteral("v"));
        const QString debits = QStringLiteral("CAST(ROUND(COALESCE(v.AmountD, 0) * 10000) AS BIGINT)");
        const QString credits = QStringLiteral("CAST(ROUND(COALESCE(v.AmountC, 0) * 10000) AS BIGINT)");
        const QString banded = form == AgeingForm::Plain ? units : debits;
        QString sums;
        sd::Params p;
        for (size_t b = 0; b < plan.bands.size(); ++b) {
            const Band& band = plan.bands[b];
            sums += band.start ? QStringLiteral(", SUM(CASE WHEN v.TrDate > ? AND v.TrDate <= ? THEN %1 ELSE 0 END) AS B%2")
                               : QStringLiteral(", SUM(CASE WHEN v.TrDate <= ? THEN %1 ELSE 0 END) AS B%2");
            sums = sums.arg(banded).arg(b);
            if (band.start)
                p << *band.start;
            p << band.end;
        }
        p << asOn;
        QHash<qint64, sd::Row> bandsOfParty;
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT v.DrLID AS LedgerID, SUM(%1) AS Cr%2 FROM tblVoucher v WHERE "
                                                       "v.Optional = 0 AND v.TrDate <= ? AND v.DrLID IN (SELECT l.LID FROM "
                                                       "tblLedger l WHERE l.GroupName = 'Customer') GROUP BY v.DrLID")
                                            .arg(credits, sums),
                                        p))
            bandsOfParty.insert(r.id(QStringLiteral("LedgerID")), r);

        // TORMA's Total counts uncleared postings too; the reconciliation below moves what the
        // bands cannot show into the oldest band.
        const QString optional = form == AgeingForm::Torma ? QString() : QStringLiteral("v.Optional = 0 AND ");
        const QString customers =
            QStringLiteral("SELECT v.DrLID AS LedgerID, l.LAliasName, l.Address, SUM(%1) AS Units FROM tblVoucher v JOIN tblLedger l "
                           "ON l.LID = v.DrLID WHERE %2l.GroupName = 'Customer' AND v.TrDate <= ? GROUP BY v.DrLID, l.LAliasName, "
                           "l.Address HAVING SUM(%1) <> 0 ORDER BY l.LAliasName, v.DrLID")
                .arg(units, optional);
        const int firstCustomerRow = t.rowCount();
        int row = t.addRow();
        Pager pager(onRows, firstCustomerRow);
        db.eachAsSent(customers, {asOn}, [&](const sd::Row& r) {
            const qint64 id = r.id(QStringLiteral("LedgerID"));
            const double balance = r.num(QStringLiteral("Units")) / companydb::steps::kJournalUnitsPerAmount;
            t.row(row).rowData = id;
            t.setText(row, 0, r.text(QStringLiteral("LAliasName")) + QStringLiteral(" , ") +
                                  r.text(QStringLiteral("Address")).replace(QStringLiteral("\r\n"), QStringLiteral(",")));
            t.setText(row, kTotal, Amount(balance));
            double remaining = cell(t, row, kTotal);
            if (balance < 0)
                t.setText(row, kCredit, Amount(std::fabs(balance)));
            const auto found = bandsOfParty.constFind(id);
            if (remaining > 0 && found != bandsOfParty.cend()) {
                const sd::Row& sumsRow = *found;
                for (size_t b = 0; b < plan.bands.size(); ++b) {
                    const Band& band = plan.bands[b];
                    const double sum = sumsRow.num(QStringLiteral("B%1").arg(b)) / companydb::steps::kJournalUnitsPerAmount;
                    if (sum <= 0)
                        continue;
                    if (form == AgeingForm::Plain) {
                        // Newest first: each band its net sum while the balance lasts.
                        if (remaining <= 0)
                            break;
                        t.setText(row, band.col, Amount(remaining > sum ? sum : remaining));
                        remaining -= sum;
                    } else {
                        t.setText(row, band.col, Amount(sum));
                    }
                }
                if (form == AgeingForm::Plain && remaining > 0 && !plan.bands.empty())
                    t.setText(row, kOldest, Amount(remaining));
                if (form != AgeingForm::Plain) {
                    // First in, first out: the credits cover the oldest debits first.
                    double credit = sumsRow.num(QStringLiteral("Cr")) / companydb::steps::kJournalUnitsPerAmount;
                    const int last = form == AgeingForm::Torma ? static_cast<int>(list.size())
                                                               : static_cast<int>(list.size()) - 2;
                    for (int c = kOldest; c <= std::min(last, kCredit - 1); ++c) {
                        const double v = cell(t, row, c);
                        if (v <= 0)
                            continue;
                        if (credit >= v) {
                            t.setText(row, c, QStringLiteral("0"));
                            credit -= v;
                        } else {
                            t.setText(row, c, Amount(v - credit));
                            credit = 0;
                        }
                    }
                }
            }
            row = t.addRow();
            return pager.added(t);
        });
        if (pager.stopped())
            return t;
        const int lastCustomerRow = t.rowCount() - 1;
        t.setColumnCount(t.columnCount() + 1);
        const int rule = t.addRow();
        DrawLineOnGrid(t, rule, 1);
        const int totals = t.addRow();
        // The oldest shown band absorbs what the bands cannot show, so each row adds up to its total.
        int absorb = kOldest;
        while (absorb < kCredit && t.column(absorb).width == 0)
            ++absorb;
        std::vector<double> sum(kCredit + 1, 0);
        for (int r = 1; r <= lastCustomerRow; ++r) {
            if (form == AgeingForm::Torma && r >= firstCustomerRow) {
                double shown = -cell(t, r, kCredit);
                for (int c = kOldest; c < kCredit; ++c)
                    shown += cell(t, r, c);
                if (differs(cell(t, r, kTotal), shown))
                    t.setText(r, absorb, Amount(cell(t, r, absorb) + cell(t, r, kTotal) - shown));
            }
            if (r >= firstCustomerRow)
                for (int c = kTotal; c <= kCredit; ++c)
                    sum[c] += cell(t, r, c);
        }
        for (int c = kTotal; c <= kCredit; ++c)
            t.setText(totals, c, Amount(sum[c]));
        DrawLineOnGrid(t, t.addRow(), 0);
        FillStyletoFlexGrid(t);
        pager.end(t);
    } catch (const std::exception& e) {
        Tell(e);
    }
    return t;
}

}  // namespace

QVector<AgeingBand> StandardAgeingBands()
{
    QVector<AgeingBand> list;
    for (const char* v : {"45", "30", "15", "8", "Rest", "Credit"})
        list.push_back({QLatin1String(v), true});
    return list;
}

ReportTable FillColumnAgeingTORMA(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    return columnAgeing(db, request, onRows, AgeingForm::Torma);
}

ReportTable FillColumnAgeingFiFo(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    return columnAgeing(db, request, onRows, AgeingForm::FiFo);
}

ReportTable FillColumnAgeing(sd::Db& db, const ReportRequest& request, const RowsArrived& onRows)
{
    return columnAgeing(db, request, onRows, AgeingForm::Plain);
}

}  // namespace reports::statements
