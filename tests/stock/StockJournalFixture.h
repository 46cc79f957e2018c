/*
 * Gives the stock journal tests a small company, a way to enter lines and short queries for what a
 * save wrote. A database test calls useMode() first, which builds an empty voucher of the kind
 * with its type settings, then typeLine() for its lines, then save(). The voucher and settings are
 * fixture members shared by all three, so calling useMode() again drops the lines typed so far.
 * typeLine() needs no database and also serves tests that only calculate.
 */
#pragma once
// A company with two items and a party, and a stock voucher of a kind built as the window builds it.

#include "books/Stock.h"
#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "stock/engine/StockJournalCalc.h"
#include "stock/engine/StockJournalLines.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "support/TestEnv.h"

namespace stocktest {

using namespace stock;

inline int count(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    return db.scalar(sql, p).toInt();
}

// A sum over no rows is NULL, so COALESCE makes an item without stock history read as 0.
inline double onHand(sd::Db& db, qint64 item)
{
    return db.scalar("SELECT COALESCE(SUM(QtyIN) - SUM(QtyOut), 0) FROM tblStockHistory WHERE ItemID = ?", {item})
        .toDouble();
}

// One line as typed: item, quantity in and out, the rate of the kind, tax percent.
struct Typed {
    qint64 item = 1;
    QString in, out, rate, tax = "0", inclusive = "NO", free = "", cess = "", batch = "";
};

// Fills the last row, which is the empty one, and adds a new empty row below, so the next call
// finds its place. Returns the row filled. The code and batch columns are asked of the voucher,
// since they are not fixed.
inline int typeLine(StockJournalVoucher& v, const Typed& t)
{
    voucher::ItemGrid& g = v.msg;
    const int r = g.rows() - 1;
    g.setRowData(r, t.item);
    g.setText(r, v.colItemCode(), "I" + QString::number(t.item));
    g.setText(r, colItemName, "Item " + QString::number(t.item));
    g.setText(r, colQtyIn, t.in);
    g.setText(r, colQtyOut, t.out);
    g.setText(r, colFree, t.free);
    // The same rate goes into both rate columns, so a test need not know which one the kind
    // calculates with.
    g.setText(r, colPRate, t.rate);
    g.setText(r, colSRate, t.rate);
    // One and a half times the rate: 40 gives 60, and an empty rate gives 0. Lines of one batch
    // typed at different rates thus get different MRPs.
    g.setText(r, colMRP, QString::number(t.rate.toDouble() * 1.5));
    g.setText(r, colRateInclusive, t.inclusive);
    g.setText(r, colTaxPer, t.tax);
    g.setText(r, colCessPer, t.cess);
    g.setText(r, v.colBatch(), t.batch);
    g.addRow();
    return r;
}

class StockJournalDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        // Set after the skip check, so a skipped test asks for no check of the books.
        checkBooksAtEnd = true;
        for (int id : {1, 2})
            db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER, GstPer, CstPer) "
                      "VALUES (?, ?, ?, 40, 50, 60, 12, 5, 4)",
                      {id, "I" + QString::number(id), "Item " + QString::number(id)});
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address, TargetAmt) "
                  "VALUES (200, 'PARTY A', 'PARTY A', 11, 'Market road', 0)");
    }
    // The order matters: the settings are read for the kind's type id, and the new voucher is then
    // prepared from them. The mode must be one kindOf() knows, as its result is used unchecked.
    // Rounding is turned off for a sales return before that.
    void useMode(int mode)
    {
        v = StockJournalVoucher(mode);
        vch = VchTypeClass();
        vch.VchTypeID = kindOf(mode)->vchTypeID;
        mdlStock::FillVchTypeClass(db(), vch.VchTypeID, vch);
        if (mode == ModeSalesReturn) {
            v.RoundOffMode = 0;
        }
        StockJournalLoad(db(), v, vch).newVoucher();
    }
    StockJournalSave::Result save(std::function<void()> hook = nullptr)
    {
        // The saver lives only for this call, so its focus hints and picker wish are copied to the
        // fixture for the test to read. The hook is handed over before cmdSave() starts.
        StockJournalSave s(db(), v, vch);
        s.afterLinesHook = std::move(hook);
        const auto r = s.cmdSave();
        lastFocus = s.focusHint;
        lastRow = s.focusRow;
        pickerWanted = s.partyPickerWanted;
        return r;
    }
    // Amount of the posting pair Dr dr / Cr cr, and its narration.
    double pair(qint64 dr, qint64 cr, QString* narration = nullptr)
    {
        // Adds up every posting of the pair above zero, whatever voucher it came from. MAX picks
        // one narration when there are several.
        const auto row = db().first("SELECT SUM(AmountD) AS A, MAX(UserNarration) AS N FROM tblVoucher WHERE DrLID = ? "
                                    "AND CrLID = ? AND AmountD > 0",
                                    {dr, cr});
        if (!row)
            return 0;
        if (narration)
            *narration = row->text("N");
        return row->num("A");
    }
    // Everything a voucher writes, counted.
    int written()
    {
        // One total over five tables: taken before and after a save, an equal figure shows that no
        // rows were added on balance.
        return count(db(), "SELECT (SELECT COUNT(*) FROM tblStockJournal) + (SELECT COUNT(*) FROM tblStockJournalDetail) + "
                           "(SELECT COUNT(*) FROM tblStockHistory) + (SELECT COUNT(*) FROM tblVoucher) + "
                           "(SELECT COUNT(*) FROM tblItemRates)");
    }
    StockJournalVoucher v;
    VchTypeClass vch;
    QString lastFocus;
    int lastRow = 0;
    bool pickerWanted = false;
};

}  // namespace stocktest
