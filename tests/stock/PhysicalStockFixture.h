#pragma once
// A company with two items, a salesman and stock moved through stock adjustments; a physical
// stock count built as the count window builds it.

#include "StockJournalFixture.h"
#include "stock/engine/PhysicalStockFiles.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/PhysicalStockLoad.h"
#include "stock/engine/PhysicalStockSave.h"
#include "stock/engine/PhysicalStockZero.h"

namespace stocktest {

using namespace physical;

inline const QDate kCountDate(2026, 6, 15);

class CountDbTest : public StockJournalDbTest {
protected:
    void SetUp() override
    {
        StockJournalDbTest::SetUp();
        if (IsSkipped())
            return;
        db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, EmpName, active) VALUES (7, 'SM7', 'Sales man', 1)");
        db().exec("UPDATE tblItemMaster SET Prate = 40");
    }
    // Stock of an item's batch moved in (qty > 0) or out on a date, by a stock adjustment.
    void move(qint64 item, const QString& batch, double qty, const QDate& date, double mrp = 60,
              const QString& expiry = QString())
    {
        useMode(ModeStockAdjustment);
        v.VchDate = date;
        const int r = typeLine(v, {item, qty > 0 ? QString::number(qty) : "", qty < 0 ? QString::number(-qty) : "", "40"});
        v.msg.setText(r, v.colBatch(), batch);
        v.msg.setText(r, colMRP, QString::number(mrp));
        if (!expiry.isEmpty()) {
            v.msg.setText(r, colExpiryFlag, "1");
            v.msg.setText(r, colExpiry, expiry);
        }
        ASSERT_EQ(save(), StockJournalSave::Result::Saved) << msgs().last().toStdString();
    }
    void newCount()
    {
        c = CountVoucher();
        CountLoad(db(), c).newEntry();
        c.SalesManID = 7;
    }
    voucher::SaveResult saveCount(std::function<void()> hook = nullptr)
    {
        CountSave s(db(), c);
        s.afterLinesHook = std::move(hook);
        return s.cmdSave();
    }
    CountLines lines() { return CountLines(db(), c); }
    double batchQty(qint64 item, const QString& key)
    {
        return db().scalar("SELECT COALESCE(SUM(QtyIN) - SUM(QtyOut), 0) FROM tblStockHistory WHERE ItemID = ? AND "
                           "BatchUnique = ?",
                           {item, key})
            .toDouble();
    }
    CountVoucher c;
};

}  // namespace stocktest
