/*
 * Fills an empty set of books with the items, supplier, purchases, sales and stock notes that the
 * VAT return tests count on, mostly in June 2026 with a few vouchers at or beyond its edges. Build
 * and BuildForm100 each make their own categories, items and supplier first, because the vouchers
 * after them refer to these by id or code. Categories and items are inserted straight into their
 * tables, while the stock notes go through the stock journal's own load and save. The tests
 * compare exact totals, so changing a rate, a date or a quantity here changes what they must
 * expect.
 */
#include "VatBooks.h"

#include "books/VchTypeClass.h"
#include "purchase/engine/PurchaseVoucher.h"
#include "sales/engine/SalesBill.h"
#include "stock/engine/StockJournalLoad.h"
#include "stock/engine/StockJournalSave.h"
#include "support/GoldenBooks.h"

namespace vatbooks {

namespace {

// Purchase rate and MRP follow from the sale rate: 1000 gives 800 and 1200. The VAT rate goes into
// both GstPer and PSTPER, and rates exclude tax, so 12% on 1000 adds 120. The name is the code
// followed by " ITEM", which the purchase and note lines must repeat.
void item(sd::Db& db, qint64 id, const QString& code, double srate, double vat, double cst, const QString& commodity,
          const QString& schedule, qint64 category, int local)
{
    db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, PSTPER, CstPer, RateInclusive, "
            "CommCode, ScheduleNo, CategoryID, IntLocal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
            {id, code, code + QStringLiteral(" ITEM"), srate * 0.8, srate, srate * 1.2, vat, vat, cst, commodity, schedule,
             category, local});
}

}  // namespace

// June's sales tax comes to 120 + 25 + 4 + 3 = 152, from the vouchers of the 5th, 10th, 15th and
// 30th. The others are there to be left out.
void Build(sd::Db& db)
{
    using sdtest::golden::SaveSale;
    for (const auto& [id, name] : {std::pair{51, "FOOD"}, {52, "PHARMA"}, {53, "ELECTRONICS"}, {54, "HOME"}})
        db.exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (?, ?)", {id, QString::fromLatin1(name)});
    item(db, kBiscuits, "BISCUIT", 500, 5, 2, "1905", "3", 51, 0);
    item(db, kMedicine, "MEDICINE", 1000, 12, 2, "3004", "2(31)", 52, 0);
    item(db, kComputerPart, "CPU", 600, 0.5, 2, "8471", "", 53, 1);
    item(db, kLamp, "LAMP", 200, 12, 2, "9405", "1(7)", 54, 0);
    sdtest::golden::SaveLedger(db, kSupplier, "PHARMA DISTRIBUTORS", "PHARMADIST", 11, 0, "Cr");

    // The two dates lie in different months, so June takes this purchase's tax of 96 only when it
    // goes by the later one.
    sdtest::golden::SavePurchase(db, QDate(2026, 5, 28), QDate(2026, 6, 2), "PD-77", kSupplier, purchase::TaxVAT,
                                 {{kMedicine, "MEDICINE ITEM", "1", "800", "12"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 5), sales::TaxVAT, {{"MEDICINE", "1"}});
    SaveSale(db, VchKind::SalesCash, QDate(2026, 6, 10), sales::TaxVAT, {{"BISCUIT", "1"}});
    // Passed with the closing true, like the lamps of the 17th, this sale adds nothing to the 152;
    // counted, it would bring another 120.
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 12), sales::TaxVAT, {{"MEDICINE", "1"}}, true);
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 15), sales::TaxCST, {{"LAMP", "1"}});
    // A quotation is no sale: its three lamps would otherwise add 12 to the tax.
    SaveSale(db, VchKind::Quotation, QDate(2026, 6, 16), sales::TaxCST, {{"LAMP", "3"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 17), sales::TaxCST, {{"LAMP", "2"}}, true);
    // The month's last day belongs to the return, and the medicine sold the day after does not.
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 30), sales::TaxVAT, {{"CPU", "1"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 7, 1), sales::TaxVAT, {{"MEDICINE", "1"}});
}

}  // namespace vatbooks

namespace vatbooks {

namespace {

// A receipt or delivery note of one line, saved as the stock journal window saves it.
void saveNote(sd::Db& db, int mode, const QDate& day, qint64 itemId, const QString& code, const QString& in,
              const QString& out, const QString& rate, const QString& taxPer)
{
    using namespace stock;
    // The mode must be one that kindOf knows, as its result is used at once. It gives the voucher
    // type, whose settings are filled in before the new voucher is prepared.
    StockJournalVoucher v(mode);
    VchTypeClass vch;
    vch.VchTypeID = kindOf(mode)->vchTypeID;
    mdlStock::FillVchTypeClass(db, vch.VchTypeID, vch);
    StockJournalLoad(db, v, vch).newVoucher();
    v.VchDate = day;
    voucher::ItemGrid& g = v.msg;
    // The line goes into the grid's last row, so newVoucher must have left at least one; with
    // none, r would be -1.
    const int r = g.rows() - 1;
    g.setRowData(r, itemId);
    g.setText(r, v.colItemCode(), code);
    g.setText(r, colItemName, code + QStringLiteral(" ITEM"));
    g.setText(r, colQtyIn, in);
    g.setText(r, colQtyOut, out);
    // One rate serves as purchase rate, sale rate and MRP, so the note's value is the same
    // whichever of them is read.
    g.setText(r, colPRate, rate);
    g.setText(r, colSRate, rate);
    g.setText(r, colMRP, rate);
    g.setText(r, colRateInclusive, QStringLiteral("NO"));
    g.setText(r, colTaxPer, taxPer);
    g.addRow();
    // Thrown here because a note that was not saved would otherwise show up only as a wrong total
    // in some later check.
    if (StockJournalSave(db, v, vch).cmdSave() != StockJournalSave::Result::Saved)
        throw std::runtime_error("The stock note was not saved.");
}

}  // namespace

// There is an item for each rate, so that a sale can be told by its tax: RICE4 40, PAINT135 27,
// OIL5 15, MILK0 none, and SUGAR4 8 under CST.
void BuildForm100(sd::Db& db)
{
    using sdtest::golden::SaveSale;
    db.exec("INSERT INTO tblCategories (CategoryID, Category) VALUES (61, 'RETURN GOODS')");
    item(db, kAt4, "RICE4", 1000, 4, 4, "1006", "1", 61, 0);
    item(db, kAt135, "PAINT135", 200, 13.5, 4, "3208", "2", 61, 0);
    item(db, kAt5, "OIL5", 300, 5, 4, "1508", "3", 61, 0);
    item(db, kAt0, "MILK0", 250, 0, 0, "0401", "4", 61, 0);
    item(db, kCstAt4, "SUGAR4", 200, 4, 4, "1701", "5", 61, 0);
    item(db, kNoted, "FAN12", 100, 12, 4, "8414", "6", 61, 0);
    sdtest::golden::SaveLedger(db, kForm100Supplier, "KARNATAKA TRADERS", "KTRADERS", 11, 0, "Cr");

    // The sales run from the first day of June to the last, both inside the month, with one more
    // on 1 July just outside it.
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 1), sales::TaxVAT, {{"RICE4", "1"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 8), sales::TaxVAT, {{"PAINT135", "1"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 9), sales::TaxVAT, {{"OIL5", "1"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 10), sales::TaxVAT, {{"MILK0", "1"}});
    SaveSale(db, VchKind::SalesCash, QDate(2026, 6, 11), sales::TaxVAT, {{"RICE4", "1"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 12), sales::TaxVAT, {{"RICE4", "2"}}, true);
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 15), sales::TaxCST, {{"SUGAR4", "1"}});
    SaveSale(db, VchKind::PettySales, QDate(2026, 6, 16), sales::TaxVAT, {{"MILK0", "1"}});
    SaveSale(db, VchKind::PettySales, QDate(2026, 6, 30), sales::TaxVAT, {{"MILK0", "2"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 7, 1), sales::TaxVAT, {{"RICE4", "1"}});
    // The purchases carry 10 of tax on 200 at 5% and 4 on 100 at 4%. Both dates of each are the
    // same, so the choice of date does not matter here.
    sdtest::golden::SavePurchase(db, QDate(2026, 6, 3), QDate(2026, 6, 3), "KT-1", kForm100Supplier, purchase::TaxVAT,
                                 {{kAt5, "OIL5 ITEM", "1", "200", "5"}});
    sdtest::golden::SavePurchase(db, QDate(2026, 6, 4), QDate(2026, 6, 4), "KT-2", kForm100Supplier, purchase::TaxVAT,
                                 {{kAt4, "RICE4 ITEM", "1", "100", "4"}});
    // FAN12 is in no sale or purchase here, so what a return shows for it comes from these notes:
    // one in at 50, then one out at 100.
    saveNote(db, stock::ModeReceiptNote, QDate(2026, 6, 5), kNoted, QStringLiteral("FAN12"), QStringLiteral("1"), {},
             QStringLiteral("50"), QStringLiteral("12"));
    saveNote(db, stock::ModeDeliveryNote, QDate(2026, 6, 20), kNoted, QStringLiteral("FAN12"), {}, QStringLiteral("1"),
             QStringLiteral("100"), QStringLiteral("12"));
}

}  // namespace vatbooks
