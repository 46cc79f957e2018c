/*
 * Fills the shared CountVoucher, either as a blank count with an offered id and number or from a
 * saved header row followed by its lines, which CountLines reads back. Listing and stepping work
 * from the same navigation setup and the voucher's own type, so neither touches the voucher.
 */
#include "stock/engine/PhysicalStockLoad.h"

#include "core/AppState.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/StockJournalStore.h"
#include "voucher/BillNavigation.h"

#include <limits>

namespace physical {

void CountLoad::newEntry()
{
    v_.clear();
    v_.VchDate = AppState.gdtAppDate;
    v_.VchID = stock::store::OfferedId(db_);
    v_.ProposedVchNo = v_.VchNo = QString::number(stock::store::OfferedNumber(db_, v_.VchType));
}

bool CountLoad::open(qint64 VchID, qint64 SelItemID)
{
    selectedRow = 0;
    // The header is looked up before anything is cleared, so a count that is not found leaves the
    // voucher as it was. The join also means a header without its ledger row counts as not found.
    const auto h = db_.first(QStringLiteral("SELECT s.* FROM tblStockJournal s JOIN tblLedger l ON l.LID = s.LedgerID WHERE "
                                            "s.VchID = ? AND s.VchType = ?"),
                             {VchID, v_.VchType});
    if (!h)
        return false;
    v_.clear();
    v_.EditMode = true;
    v_.VchID = VchID;
    v_.VchNo = h->text(QStringLiteral("VchNo"));
    v_.AutoNum = h->id(QStringLiteral("AutoNum"));
    // Both dates start equal; LoadedDate stays behind when the user changes VchDate, and the
    // rights checks on saving and deleting use it.
    v_.VchDate = v_.LoadedDate = h->date(QStringLiteral("VchDate"));
    v_.SalesManID = h->id(QStringLiteral("SalesManID"));
    selectedRow = CountLines(db_, v_).Reopen(VchID, SelItemID);
    return true;
}

std::optional<qint64> CountLoad::step(bool up) const
{
    // A new count stands after every saved one.
    const qint64 from = v_.EditMode ? v_.VchID : std::numeric_limits<qint64>::max();
    return voucher::navigation::Step(db_, navigation(), v_.VchType, from, up);
}

QVector<CountEntry> CountLoad::list() const
{
    QVector<CountEntry> out;
    for (const voucher::navigation::BillEntry& e : voucher::navigation::BillList(db_, navigation(), v_.VchType, QDate(1900, 1, 1),
                                                                               QString()))
        out.push_back({e.id, e.text});
    return out;
}

const voucher::navigation::NavigationConfig& CountLoad::navigation()
{
    return voucher::navigation::navigationFor(voucher::navigation::NavWindow::PhysicalStock);
}

}  // namespace physical
