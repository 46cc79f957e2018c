/*
 * Brings a repacking voucher into memory, either empty with fresh numbers or read back from the
 * purchase tables, where packed and raw lines lie together. NewEntry and Reopen replace the whole
 * voucher object and carry over its VchType, which must be set beforehand because the numbering
 * and the queries depend on it. Both finish the grids with CalcTotals and note the highest batch
 * id, from which AutoBatchCode builds its codes. A failed Reopen falls back to NewEntry.
 */
#include "stock/engine/RepackingLoad.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Ids.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "stock/engine/RepackingLines.h"
#include "voucher/RunningNumber.h"

#include <QLocale>

namespace repack {

// Built on the first call and shared by Step and BillList, so both walk the same set of vouchers.
const voucher::navigation::NavigationConfig& Navigation()
{
    static const voucher::navigation::NavigationConfig cfg{QStringLiteral("tblPurchase"), false, false,
                                                           {QStringLiteral("<New>")}, false};
    return cfg;
}

// Suppressed rights skip the name check and the right alike. Otherwise the name, compared without
// regard to case, is checked before the right.
bool OpenAllowed(const QString& VchType, bool blnSupressUserPermission)
{
    if (blnSupressUserPermission)
        return true;
    if (VchType.compare(kRightsKey, Qt::CaseInsensitive) != 0) {
        sd::MsgBox(QStringLiteral("the Voucher type ") + VchType +
                       QStringLiteral(" has not identified yet, Changing values may cause problems"),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        return false;
    }
    return mdlControlManager::CheckPermission(mdlRights::Open, kRightsKey);
}

bool DateEditable()
{
    return mdlControlManager::CheckPermission(mdlRights::DateEditable, kRightsKey, true);
}

// The id is set on every call, but the record is read only while blnFound is unset.
void LoadType(sd::Db& db, VchTypeClass& vch)
{
    vch.VchTypeID = kVchTypeID;
    if (!vch.blnFound)
        mdlStock::FillVchTypeClass(db, kVchTypeID, vch);
}

void NewEntry(sd::Db& db, RepackingVoucher& v)
{
    // Saved before v is replaced as a whole. A voucher that has no valid date yet starts at the
    // working date.
    const QDate keepDate = v.VchDate.isValid() ? v.VchDate : AppState.gdtAppDate;
    const QString type = v.VchType;
    v = RepackingVoucher();
    v.VchType = type;
    v.VchDate = keepDate;
    v.StockDate = AppState.gdtAppDate;
    v.EditMode = false;
    // Needs the type restored above, since the number is offered per voucher type.
    v.ProposedVchNo = v.VchNo = QString::number(voucher::RunningNumber::Offered(db, voucher::kPurchaseNumbers, v.VchType));
    v.lngbatchCode = purchase::HighestBatchID(db);
    v.InvId = mdlControlManager::GetNextID(db, QStringLiteral("tblPurchase"), QStringLiteral("InvId"));
    CalcTotals(v);
}

// Type and id must both match. The join also makes a voucher whose ledger record is gone count as
// not found.
bool Reopen(sd::Db& db, RepackingVoucher& v, qint64 id)
{
    const auto h = db.first(QStringLiteral("SELECT p.* FROM tblPurchase p JOIN tblLedger l ON p.LedgerId = l.LID "
                                           "WHERE p.VchType = ? AND p.InvId = ?"),
                            {v.VchType, id});
    if (!h) {
        sd::MsgBox(QStringLiteral("The voucher you are trying to edit Could not be located. Changing to New Mode."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        NewEntry(db, v);
        return false;
    }
    const QString type = v.VchType;
    v = RepackingVoucher();
    v.VchType = type;
    v.EditMode = true;
    v.VchNo = h->text(QStringLiteral("InvNo"));
    v.InvId = id;
    v.AutoNumber = h->integer(QStringLiteral("AutoNumber"));
    v.VchDate = v.LoadedDate = h->date(QStringLiteral("InvDate"));
    v.OrderDet = h->text(QStringLiteral("OrderDet"));
    const QDate stock = h->date(QStringLiteral("StockDate"));
    // A voucher stored without a packing date takes its voucher date instead.
    v.StockDate = v.LoadedStockDate = stock.isValid() ? stock : v.VchDate;
    v.CostFactor = fig::amount(h->num(QStringLiteral("CostFactor")));
    const auto lines = db.rows(QStringLiteral("SELECT si.*, i.blnExpiry AS ItemExpiry, i.ItemCode, i.ItemName, "
                                              "i.ProductGroupIDs FROM tblPurchaseItem si JOIN tblItemMaster i ON "
                                              "i.ItemID = si.ItemId WHERE si.InvID = ? ORDER BY si.SLNO, si.stockID"),
                               {id});
    int count = 0;
    for (const sd::Row& r : lines) {
        // stockID 0 marks a packed line, any other value a raw one.
        const bool packedLine = r.integer(QStringLiteral("stockID")) == 0;
        voucher::ItemGrid& g = packedLine ? v.packed : v.raw;
        const int row = g.rows() - 1;
        const qint64 item = r.id(QStringLiteral("ItemId"));
        const QString code = r.text(QStringLiteral("BatchCode"));
        g.setRowData(row, item);
        // This count runs on across both grids; CalcTotals then numbers each from 1, so two packed
        // and three raw lines end as 1 to 2 and 1 to 3.
        g.setText(row, colSlNo, QString::number(++count));
        g.setText(row, colItemCode, r.text(QStringLiteral("ItemCode")));
        g.setText(row, colItemName, r.text(QStringLiteral("ItemName")));
        g.setText(row, colBatch, code);
        const QString serials = r.text(QStringLiteral("HSerialNos"));
        // The separator character U+00E6 is shown as " : ". The replacement works on a copy,
        // because the untouched list goes into colSerialList below.
        g.setText(row, colSerials,
                  r.isNull(QStringLiteral("SerialNos")) ? QStringLiteral("0")
                                                        : QString(serials).replace(QChar(0x00E6), QStringLiteral(" : ")));
        const int expiry = int(r.num(QStringLiteral("ItemExpiry")));
        g.setText(row, colExpiryFlag, QString::number(expiry));
        // Raw lines show their stored dates regardless, packed lines only when the item has expiry
        // switched on.
        if (!packedLine || expiry != 0) {
            g.setText(row, colMfgDate, ExpiryText(r.date(QStringLiteral("mfgdate"))));
            g.setText(row, colExpiry, ExpiryText(r.date(QStringLiteral("expirydate"))));
        }
        g.setText(row, colQty, fig::qty(r.num(QStringLiteral("Qty"))));
        g.setText(row, colPRate, fig::amount(r.num(QStringLiteral("Prate"))));
        g.setText(row, colCRate, fig::amount(r.num(QStringLiteral("CostRate"))));
        g.setText(row, colSRate, fig::amount(r.num(QStringLiteral("Srate"))));
        g.setText(row, colMRP, fig::amount(r.num(QStringLiteral("MRP"))));
        g.setText(row, colAmount, fig::amount(r.num(QStringLiteral("Amount"))));
        g.setText(row, colSerialList, serials.isEmpty() ? QStringLiteral("0") : serials);
        if (packedLine) {
            // With the code also in the maker's column, AutoBatchCode does not replace it.
            g.setText(row, colMnfCode, code);
            // A reopened line keeps the batch it brought in.
            g.setText(row, colChosen, QStringLiteral("1"));
            const QString list = r.text(QStringLiteral("ProductGroupIDs"));
            // The "0" is short enough to end the scan in FillRawMaterials, just as an empty list
            // would.
            g.setText(row, colGroupList, list.isEmpty() ? QStringLiteral("0") : list);
        } else {
            // On raw lines this column carries the discount, not a component list;
            // FillRawMaterials reads lists from the packed grid only.
            g.setText(row, colGroupList, fig::amount(r.num(QStringLiteral("Discount"))));
            g.setText(row, colChosen, QStringLiteral("1"));
        }
        if (AppState.gblnBatchCode)
            g.setText(row, colUsedElsewhere, IsBatchUsedElsewhere(db, item, code) ? QStringLiteral("-1") : QStringLiteral("0"));
        g.addRow();
    }
    CalcTotals(v);
    v.lngbatchCode = purchase::HighestBatchID(db);
    v.LogOldData = QStringLiteral("VchNo : ") + v.VchNo + QStringLiteral(" , Date : ") +
                   QLocale::c().toString(v.VchDate, QStringLiteral("dd/MMM/yyyy"));
    return true;
}

// Steps from v.InvId, which for a new voucher is the next free id set by NewEntry.
std::optional<qint64> Step(sd::Db& db, const RepackingVoucher& v, bool up)
{
    return voucher::navigation::Step(db, Navigation(), v.VchType, v.InvId, up);
}

QVector<voucher::navigation::BillEntry> BillList(sd::Db& db, const RepackingVoucher& v)
{
    return voucher::navigation::BillList(db, Navigation(), v.VchType, v.VchDate, QString());
}

std::optional<qint64> DuplicateNumber(sd::Db& db, const RepackingVoucher& v)
{
    // A reopened voucher holds its own number and would find itself, so only new ones are checked.
    // A blank number matches nothing.
    if (v.EditMode || v.VchNo.trimmed().isEmpty())
        return std::nullopt;
    const QVariant id = db.scalar(QStringLiteral("SELECT InvId FROM tblPurchase WHERE VchType = ? AND InvNo = ? LIMIT 1"),
                                  {v.VchType, v.VchNo.trimmed()});
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

}  // namespace repack
