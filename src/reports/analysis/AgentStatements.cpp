// The agents' statements: the period's uncancelled bills with their tax break-up, amount and the
// agent's commission, for one agent or all; the collection statement adds the columns the agent's
// collection is written into by hand.
#include "reports/analysis/AnalysisDispatch.h"
#include "reports/engine/banded/BandedReports.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "reports/engine/GridOps.h"

#include "core/Helpers.h"
#include "core/reports/BandedReport.h"

namespace reports::analysis {

namespace agentstatements {

bool collection(const ReportRequest& r) { return r.kind == InlineKind(QLatin1String(kAgentCollection)); }

QString heading(const ReportRequest& r)
{
    const QString f = QLatin1String(mdlMain::kShortDateFormat);
    return (QLatin1String(collection(r) ? "Agent Wise Collection Statement " : "Agent Wise Commission Statement ") +
            r.options.value(QLatin1String(kOptListText)).toString() + QStringLiteral(" from ") + r.from.toString(f) +
            QStringLiteral(" To ") + r.to.toString(f))
        .toUpper();
}

// The bills of the period, for the agent when one is chosen and of the ticked voucher types;
// a bill whose party has no ledger row is left out. Bound in the order the text names them.
QString bills(const ReportRequest& r, const QString& columns, sd::Params& p)
{
    QString sql = QStringLiteral("SELECT DISTINCT ") + columns +
                  QStringLiteral(" FROM tblSales s INNER JOIN tblLedger l ON s.LedgerId = l.LID WHERE s.Cancelled = 0 AND ");
    if (!r.ids.isEmpty() && r.ids.front() > 0) {
        sql += QStringLiteral("s.AgentID = ? AND ");
        p << r.ids.front();
    }
    sql += r.vchTypes.condition(QStringLiteral("s.VchType"), p);
    // The to date whole, whatever time of day a bill was stamped with.
    sql += QStringLiteral("s.InvDate >= ? AND s.InvDate < ? ORDER BY s.InvDate, s.AutoNum, s.InvNo");
    p << r.from << r.to.addDays(1);
    return sql;
}

const QString kParty = QStringLiteral("s.Party || ' ' || COALESCE(l.Address, '')");

ReportTable statement(sd::Db& db, const ReportRequest& r)
{
    const bool coll = collection(r);
    ReportQuery q;
    QString columns = QStringLiteral(
                          "'OpenTrans' AS opentype, s.InvId AS \"InvID\", s.VchType AS \"Vchtype\", s.InvDate AS \"InvDate\", "
                          "s.InvNo AS \"VchNo\", %1 AS \"Supplier\", l.Fax AS \"Fax\", s.Taxable AS \"Taxable\", "
                          "s.NonTaxable AS \"NonTaxable\", s.TaxAmt AS \"Tax\", s.CessOnTax AS \"CessOnTax\", "
                          "s.OtherExpense AS \"OtherExpense\", s.CashDiscount AS \"CashDiscount\", s.RoundOff AS \"RoundOff\", "
                          "s.BillAmt AS \"Amount\", s.AgentCommAmt AS \"AgentCommAmt\", ")
                          .arg(kParty);
    if (coll)
        columns += QStringLiteral("'' AS \"Less\", '' AS \"Returns\", '' AS \"Cash\", '' AS \"Balance\", ");
    columns += QStringLiteral("s.InvNo AS \"InvoiceNo\", s.AutoNum AS \"AutoNum\", s.AgentCommAmt AS \"Commission\"");
    q.sql = bills(r, columns, q.params);
    ReportTable t = ReadQuery(db, q);
    t.kind = r.kind;
    t.title = heading(r);
    FillStyletoFlexGrid(t);
    if (coll) {
        t.setFormatString(QStringLiteral("|||<InvDate|<Vchno|<Party|<TaxRegNo|>Taxable|>NonTaxable|>Tax|>CessOnTax|>OtherExpense|"
                                         ">CashDiscount|>RoundOff|>Amount|>Commission|<Less|<Returns|Cash|Balance||"));
        MangeColumnWidth(t, true, {0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0, 0, 0});
    } else {
        t.setFormatString(QStringLiteral("|||<InvDate|<Vchno|<Party|<TaxRegNo|>Taxable|>NonTaxable|>Tax|>CessOnTax|>OtherExpense|"
                                         ">CashDiscount|>RoundOff|>Amount|>Commission||"));
        MangeColumnWidth(t, true, {0, 0, 0, 0.1, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0, 0});
    }
    FormatDateinGrid(t, 1, QStringLiteral("3"));
    // Taxable to the commission; the bill number copies after them are no figures.
    SumupCols(t, 1, {7, 8, 9, 10, 11, 12, 13, 14, 15});
    return t;
}

}  // namespace agentstatements

std::optional<sales::SalesPaper> AgentPaper(const ReportRequest& r)
{
    using namespace agentstatements;
    if (r.kind != InlineKind(QLatin1String(kAgentCollection)) && r.kind != InlineKind(QLatin1String(kAgentCommission)))
        return std::nullopt;
    sales::SalesPaper paper;
    paper.report = QStringLiteral("rptVATReport");
    paper.heading = heading(r);
    // The column captioned "Commission" prints the field Tax: it carries the commission alone.
    paper.query.sql = bills(r,
                            QStringLiteral("s.InvDate AS \"iNVdATE\", %1 AS \"Supplier\", l.Fax AS \"FAX\", s.InvNo AS \"InvoiceNo\", "
                                           "s.Taxable AS \"Taxable\", s.AgentCommAmt AS \"Tax\", s.BillAmt AS \"Amount\", s.AutoNum")
                                .arg(kParty),
                            paper.query.params);
    paper.adjust = [](BandedReport& report) {
        // The caption over the field Tax.
        NamedControl(report, QStringLiteral("lbltaxAmt")).caption = QStringLiteral("Commission");
    };
    return paper;
}

ReportTable AgentStatement(sd::Db& db, const ReportRequest& r) { return agentstatements::statement(db, r); }

}  // namespace reports::analysis
