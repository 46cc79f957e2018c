/*
 * Sets up a database test with one supplier, two items and an empty cash purchase, and lets a test
 * fill, save and query that purchase without a window. typeLine fills the voucher's grid, save
 * runs PurchaseSave over the shared voucher and type, and count, onHand and pair read the result
 * back from the tables. Voucher and type live in the fixture, so a second purchase in one test
 * needs newVoucher first, and a changed type row has to be read again with useType.
 */
#pragma once
// A company with two items and a supplier, and a purchase voucher built as the window builds it.

#include "books/engine/BooksCheck.h"
#include "core/AppState.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseSave.h"
#include "shell/pickers/ItemSearchIndex.h"
#include "support/TestEnv.h"

namespace purchasetest {

using namespace purchase;

inline int count(sd::Db& db, const QString& sql, const sd::Params& p = {})
{
    return db.scalar(sql, p).toInt();
}

inline double onHand(sd::Db& db, qint64 item)
{
    return db.scalar("SELECT COALESCE(SUM(QtyIN) - SUM(QtyOut), 0) FROM tblStockHistory WHERE ItemID = ?", {item})
        .toDouble();
}

// One purchase line as typed: item, quantity, free, purchase rate, tax percent.
inline void typeLine(PurchaseVoucher& v, qint64 item, const QString& name, const QString& qty, const QString& free,
                     const QString& prate, const QString& tax = "0")
{
    voucher::ItemGrid& g = v.msg;
    // The last row is the empty one waiting for input. addRow below puts a new empty one after it,
    // so the line just typed is then at rows() - 2.
    const int r = g.rows() - 1;
    g.setRowData(r, item);
    g.setText(r, colItemCode, "I" + QString::number(item));
    g.setText(r, colItemName, name);
    g.setText(r, colQty, qty);
    g.setText(r, colFree, free);
    g.setText(r, colPRate, prate);
    g.setText(r, colRateInclusive, "NO");
    g.setText(r, colTaxPer, tax);
    // Both selling rates follow from the purchase rate: 20 gives a sales rate of 25 and an MRP of
    // 30.
    g.setText(r, colSRate, QString::number(prate.toDouble() * 1.25));
    g.setText(r, colMRP, QString::number(prate.toDouble() * 1.5));
    g.setText(r, colPackInBox, "1");
    g.addRow();
}

class PurchaseDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // here before the database is touched.
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        // The in-memory item texts belong to the last test's company.
        pickers::ItemSearchIndex::instance().invalidate();
        for (int id : {1, 2})
            db().exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, PSTPER, CstPer) "
                      "VALUES (?, ?, ?, 40, 50, 60, 12, 4)",
                      {id, "I" + QString::number(id), "Item " + QString::number(id)});
        db().exec("INSERT INTO tblLedger (LID, LName, LAliasName, AccountGroupID, Address, TargetAmt) "
                  "VALUES (200, 'SUPPLIER A', 'SUPPLIER A', 11, 'Market road', 0)");
        useType(VchKind::Purchase);
    }
    void useType(int id)
    {
        vch = VchTypeClass();
        vch.VchTypeID = id;
        mdlStock::FillVchTypeClass(db(), id, vch);
        newVoucher();
    }
    void newVoucher()
    {
        v.clear();
        v.VchDate = v.StockDate = AppState.gdtAppDate;
        v.VchNo = "INV-7";
        v.MOP = MopCash;
        v.PartyID = 200;
        v.Party = "SUPPLIER A";
        v.TaxModeIdx = TaxVAT;
        vch.blnEditMode = false;
    }
    PurchaseSave::Result save(std::function<void()> hook = nullptr)
    {
        // The saver is local to this call, so its focus hint and row are copied out for the test
        // to look at.
        PurchaseSave s(db(), v, vch);
        s.afterLinesHook = std::move(hook);
        const auto r = s.cmdSave();
        lastFocus = s.focusHint;
        lastRow = s.focusRow;
        return r;
    }
    // Amount of the posting pair Dr dr / Cr cr of the voucher, and its narration.
    double pair(qint64 dr, qint64 cr, QString* narration = nullptr)
    {
        // Without such a posting the result is 0 and the caller's narration stays untouched.
        const auto row = db().first("SELECT AmountD, UserNarration, TrDate FROM tblVoucher WHERE DrLID = ? AND CrLID = ? "
                                    "AND AmountD > 0",
                                    {dr, cr});
        if (!row)
            return 0;
        if (narration)
            *narration = row->text("UserNarration");
        return row->num("AmountD");
    }
    PurchaseVoucher v;
    VchTypeClass vch;
    QString lastFocus;
    int lastRow = 0;
};

}  // namespace purchasetest
