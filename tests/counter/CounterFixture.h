#pragma once
// A company with two stocked items, a party and a salesman, and a counter bill on it.

#include "counter/engine/CounterBill.h"
#include "sales/SalesFixture.h"

namespace countertest {

using namespace salestest;
using counter::CounterBill;
using Result = sales::SalesSave::Result;

// The counter grid's column c as the bill holds it.
inline QString cell(const CounterBill& c, int r, int counterCol)
{
    return c.bill.msg.text(r, counter::counterColumns(c.bill.msg, false)[counterCol].sales);
}

class CounterDbTest : public sdtest::DbTest {
protected:
    void SetUp() override
    {
        sdtest::DbTest::SetUp();
        if (IsSkipped())
            return;
        checkBooksAtEnd = true;
        twoItemsAndAParty(db(), 59, 1);
        db().exec("DELETE FROM tblEmployeeMaster");
        db().exec("INSERT INTO tblEmployeeMaster (EmpID, EmpCode, active) VALUES (7, 'RAVI', 1)");
        c.Open(db());
    }
    // An item code looked up into the entry line, with its quantity.
    void line(const QString& code, const QString& qty)
    {
        const int r = c.bill.msg.rows() - 1;
        ASSERT_TRUE(sales::SalesLines(db(), c.bill, c.vch).FillItemInteli(r, code));
        c.bill.msg.setText(r, sales::colQty, qty);
        c.CalcAmounts();
    }
    Result save(std::function<void()> afterLines = nullptr)
    {
        CounterBill::SaveHooks h;
        h.afterLines = std::move(afterLines);
        h.openPartyPad = [this] { ++padOpened; };
        return c.Save(db(), h);
    }
    int rows(const QString& table) { return count(db(), "SELECT COUNT(*) FROM " + table); }
    // Dr - Cr of a ledger on the counter's postings.
    double ledger(qint64 lid)
    {
        return db().scalar("SELECT COALESCE(SUM(AmountD) - SUM(AmountC), 0) FROM tblVoucher WHERE DrLID = ? "
                           "AND TrType = 'POS Billing'",
                           {lid})
            .toDouble();
    }
    CounterBill c;
    int padOpened = 0;
};

}  // namespace countertest
