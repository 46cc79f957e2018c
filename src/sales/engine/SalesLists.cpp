/*
 * Fills the bill's pick lists from the database and sets which entry is chosen in each. Refresh
 * loads salesmen, agents and price lists, while RefreshPrintSchemes does the same for the two
 * print-scheme lists. ApplyDefaults and SelectSaved then choose among the entries already loaded,
 * so Refresh belongs before them. Refresh replaces the items wholesale, so entries that
 * SelectSaved appended for a saved bill are gone after it and the choice goes back to the type's
 * defaults. All state lives in the SalesBill passed in.
 */
#include "sales/engine/SalesLists.h"

#include "core/db/Db.h"

#include <cstdlib>

namespace sales::SalesLists {

namespace {
// The query must name its columns id and txt; the rows keep the order the SQL gives them.
QVector<ListEntry> entries(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    QVector<ListEntry> out;
    for (const sd::Row& r : db.rows(sql, p))
        out.push_back({static_cast<qint64>(r.num(QStringLiteral("id"))), r.text(QStringLiteral("txt"))});
    return out;
}
}  // namespace

// The text "3, 7,,x" gives 3 and 7: empty parts are skipped, blanks trimmed, and a part that does
// not convert is dropped.
QList<qint64> StaffIds(const QString& StaffIDS)
{
    QList<qint64> ids;
    for (const QString& part : StaffIDS.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 id = part.trimmed().toLongLong(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

void Refresh(sd::Db& db, SalesBill& b, const VchTypeClass& vch)
{
    // Salesmen: the type's staff when it names any, else every active one; none at all lists everyone.
    QString sql = QStringLiteral("SELECT DISTINCT EmpID AS id, EmpCode AS txt FROM tblEmployeeMaster WHERE active = 1");
    sd::Params p;
    const QList<qint64> staff = StaffIds(vch.StaffIDS);
    if (!staff.isEmpty()) {
        // One placeholder per id, so staff 3 and 7 become "EmpID IN (?,?)" with both bound in the
        // same order. An empty staff list must not get here, since "IN ()" is no valid condition.
        QStringList marks;
        for (qint64 id : staff) {
            marks << QStringLiteral("?");
            p << id;
        }
        sql += QStringLiteral(" AND EmpID IN (") + marks.join(u',') + u')';
    }
    b.SalesMen.items = entries(db, sql + QStringLiteral(" ORDER BY EmpCode"), p);
    if (b.SalesMen.items.isEmpty())
        b.SalesMen.items =
            entries(db, QStringLiteral("SELECT DISTINCT EmpID AS id, EmpCode AS txt FROM tblEmployeeMaster ORDER BY EmpCode"));
    // The items were just replaced, so the old position could point at a different person.
    b.SalesMen.index = -1;
    // Agents that post no accounts carry their id negative.
    b.Agents.items = entries(db, QStringLiteral("SELECT DISTINCT AgentID * CASE WHEN blnPOstAccounts = 0 THEN -1 ELSE 1 END "
                                                "AS id, AgentCode AS txt FROM tblAgent ORDER BY AgentCode"));
    if (b.Agents.items.isEmpty())
        b.Agents.items.push_back({0, QStringLiteral("<NONE>")});
    b.Agents.index = -1;
    b.PriceLists.items = entries(db, QStringLiteral("SELECT DISTINCT PLID AS id, PriceList AS txt FROM tblPricelist "
                                                    "WHERE PLID > 0 AND ActiveStatus = 1 ORDER BY PriceList"));
    // The query takes only ids above 0, which leaves 0 free to mean no price list.
    b.PriceLists.items.prepend({0, QStringLiteral("<None>")});
    b.PriceLists.index = -1;
    b.PriceLists.select(vch.DEFPRICELISTID);
    if (vch.BLNPRICELLIST)
        b.PriceLists.select(vch.DEFPRICELISTID);
    b.Agents.select(vch.DEFAGENTID);
    b.SalesMen.select(vch.DEFSALESMANID);
    b.ListsLoaded = true;
    b.PriceLists.enabled = !vch.BLNLOCKPRICELIST;
    b.Agents.enabled = !vch.BLNLOCKAGENT;
    b.SalesMen.enabled = !vch.BLNLOCKSALESMAN;
}

void RefreshPrintSchemes(sd::Db& db, SalesBill& b, const VchTypeClass& vch, int savedIndex, int savedIndex2)
{
    const QString sql = QStringLiteral("SELECT DISTINCT BlnDoS AS id, SchemeName AS txt FROM tblPrintScheme "
                                       "WHERE VchType = ? ORDER BY SchemeName");
    PickList& first = b.InvSchemes;
    // Read before the index is reset below, because it is the fallback when the type's default is
    // negative and no position was saved.
    const int current = first.index;
    first.items = entries(db, sql, {vch.VchType});
    first.index = -1;
    if (first.items.size() <= 1) {
        first.items.push_back({0, QStringLiteral("WINDOWS PRINT")});
        first.items.push_back({1, QStringLiteral("DOS PRINT")});
    }
    PickList& second = b.InvSchemes2;
    // The second copy's schemes: the same key the print engines store and read them under.
    second.items = entries(db, sql, {vch.VchType + QStringLiteral("DUP")});
    second.index = -1;
    if (second.items.size() <= 1) {
        // NONE and WINDOWS PRINT both carry id 0, so only the position in the list tells them
        // apart.
        second.items.push_back({0, QStringLiteral("NONE")});
        second.items.push_back({0, QStringLiteral("WINDOWS PRINT")});
        second.items.push_back({1, QStringLiteral("DOS PRINT")});
    }
    // A negative default restores the scheme last used here; otherwise the type's own.
    const int wanted = vch.DEFPRINTID < 0 ? (savedIndex >= 0 ? savedIndex : current) : vch.DEFPRINTID;
    // The wanted value is a position, not an id, and one outside the list falls back to the first
    // entry. With a default of -1, a saved position of 4 and three entries, 4 is out of range and
    // 0 is chosen.
    first.index = wanted >= 0 && wanted < first.items.size() ? wanted : 0;
    second.index = savedIndex2 >= 0 && savedIndex2 < second.items.size() ? savedIndex2 : 0;
    first.enabled = !vch.BLNLOCKPRINT;
}

void ApplyDefaults(SalesBill& b, const VchTypeClass& vch, qint64 rememberedSalesMan)
{
    if (b.Agents.items.isEmpty())
        b.Agents.items.push_back({0, QStringLiteral("<NONE>")});
    if (!b.Agents.chosen())
        b.Agents.index = 0;
    if (rememberedSalesMan != 0)
        b.SalesMen.select(rememberedSalesMan);
    b.PriceLists.select(vch.DEFPRICELISTID);
    b.Agents.select(vch.DEFAGENTID);
    b.SalesMen.select(vch.DEFSALESMANID);
    // Copied last so that the bill's price list matches the final choice in the list.
    b.PriceListID = b.PriceLists.id();
    b.PriceListText = b.PriceLists.text();
}

void SelectSaved(sd::Db& db, SalesBill& b)
{
    if (b.PriceListID == 0)
        b.PriceLists.select(0);
    else if (!b.PriceLists.select(b.PriceListID)) {
        // Looked up without the ActiveStatus condition that Refresh applies, so a list since made
        // inactive is still found for the old bill.
        const auto row = db.first(QStringLiteral("SELECT DISTINCT PLID AS id, PriceList AS txt FROM tblPricelist "
                                                 "WHERE PLID = ?"),
                                  {b.PriceListID});
        if (row) {
            b.PriceLists.items.push_back({b.PriceListID, row->text(QStringLiteral("txt"))});
            b.PriceLists.index = b.PriceLists.items.size() - 1;
        }
    }
    b.PriceListText = b.PriceLists.text();
    // The bill keeps its own agent and salesman even when they are no longer offered: an update
    // would otherwise quietly hand the bill to whoever the list shows.
    if (!b.Agents.select(b.AgentID)) {
        // The bill's agent id may be negative while the table's is matched as positive, so the
        // sign is dropped for the lookup and the query sets it again from the agent's posting
        // flag.
        const auto row = b.AgentID == 0
                             ? std::nullopt
                             : db.first(QStringLiteral("SELECT AgentID * CASE WHEN blnPOstAccounts = 0 THEN -1 ELSE 1 END "
                                                       "AS id, AgentCode AS txt FROM tblAgent WHERE AgentID = ?"),
                                        {std::abs(b.AgentID)});
        if (b.AgentID == 0)
            b.Agents.items.push_back({0, QStringLiteral("<NONE>")});
        else if (row)
            b.Agents.items.push_back({static_cast<qint64>(row->num(QStringLiteral("id"))), row->text(QStringLiteral("txt"))});
        b.Agents.select(b.AgentID);
    }
    if (!b.SalesMen.select(b.SalesManID) && b.SalesManID != 0) {
        const auto row = db.first(QStringLiteral("SELECT EmpCode FROM tblEmployeeMaster WHERE EmpID = ?"), {b.SalesManID});
        // When the employee record is gone too, the name held in the bill is shown with its id.
        b.SalesMen.items.push_back({b.SalesManID, row ? row->text(QStringLiteral("EmpCode")) : b.SalesMan});
        b.SalesMen.select(b.SalesManID);
    }
}

}  // namespace sales::SalesLists
