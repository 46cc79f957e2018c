#include "VatBooks.h"

#include "books/VchTypeClass.h"
#include "purchase/engine/PurchaseVoucher.h"
#include "sales/engine/SalesBill.h"
#include "support/GoldenBooks.h"

namespace vatbooks {

namespace {

void item(sd::Db& db, qint64 id, const QString& code, double srate, double vat, double cst, const QString& commodity,
          const QString& schedule, qint64 category, int local)
{
    db.exec("INSERT INTO tblItemMaster (ItemID, ItemCode, ItemName, Prate, Srate, MRP, GstPer, PSTPER, CstPer, RateInclusive, "
            "CommCode, ScheduleNo, CategoryID, IntLocal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?)",
            {id, code, code + QStringLiteral(" ITEM"), srate * 0.8, srate, srate * 1.2, vat, vat, cst, commodity, schedule,
             category, local});
}

}  // namespace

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

    sdtest::golden::SavePurchase(db, QDate(2026, 5, 28), QDate(2026, 6, 2), "PD-77", kSupplier, purchase::TaxVAT,
                                 {{kMedicine, "MEDICINE ITEM", "1", "800", "12"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 5), sales::TaxVAT, {{"MEDICINE", "1"}});
    SaveSale(db, VchKind::SalesCash, QDate(2026, 6, 10), sales::TaxVAT, {{"BISCUIT", "1"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 12), sales::TaxVAT, {{"MEDICINE", "1"}}, true);
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 15), sales::TaxCST, {{"LAMP", "1"}});
    SaveSale(db, VchKind::Quotation, QDate(2026, 6, 16), sales::TaxCST, {{"LAMP", "3"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 17), sales::TaxCST, {{"LAMP", "2"}}, true);
    SaveSale(db, VchKind::Sales, QDate(2026, 6, 30), sales::TaxVAT, {{"CPU", "1"}});
    SaveSale(db, VchKind::Sales, QDate(2026, 7, 1), sales::TaxVAT, {{"MEDICINE", "1"}});
}

}  // namespace vatbooks
