/*
 * Checks a repacking voucher, writes it to the stock and the purchase tables, and deletes a saved
 * one. VoucherSave drives the overrides through run(): checks() tidies and tests the grids, an
 * edited voucher loses its old rows in removeOld(), and writeRows() posts and stores the new ones.
 * prepareStock() sorts the grid lines into three groups whose arrays share one index, and the
 * posting depends on that. Batch codes, id and number given during the save go back into v_, which
 * belongs to the caller. AskAndDelete and DeleteEntry work without the class.
 */
#include "stock/engine/RepackingSave.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "purchase/engine/PurchaseSave.h"
#include "stock/engine/RepackingLines.h"
#include "voucher/SerialText.h"

namespace repack {

namespace {
QDate lineDate(const QString& text)
{
    // The checks, the stock lines and the line rows all read dates through this call, so a text
    // that passes the check gives the same date when it is written.
    return purchase::PurchaseSave::lineDate(text, AppState.gblnExpiryDateWise);
}

QString dayText(const QDate& d)
{
    // The C locale keeps the month name English whatever the machine's settings, as in
    // 05/Mar/2024; an invalid date gives an empty text.
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
}

bool rowBlank(const voucher::ItemGrid& g, int r)
{
    // Starts at column 1 because column 0 is the line number, which would make an otherwise empty
    // row look filled.
    for (int c = 1; c < kCols; ++c)
        if (!g.text(r, c).trimmed().isEmpty())
            return false;
    return true;
}
}  // namespace

// Uses the purchase numbers because a repacking is kept in the purchase tables. The voucher and
// its type are held by reference and must outlive this object.
RepackingSave::RepackingSave(sd::Db& db, RepackingVoucher& v, VchTypeClass& vch)
    : VoucherSave(db, voucher::kPurchaseNumbers,
                  {QStringLiteral("repacking"), QStringLiteral("repacking number"), QStringLiteral("another repacking")}),
      v_(v), vch_(vch)
{
}

// Holds the fields a save overwrites before it is known to succeed: writeRows sets InvId and VchNo
// ahead of the commit.
void RepackingSave::keep()
{
    oldId_ = v_.InvId;
    oldNo_ = v_.VchNo;
    oldAuto_ = v_.AutoNumber;
}

void RepackingSave::restore()
{
    // Without this a new voucher whose save failed would go on showing an id and a number that
    // were never stored.
    v_.InvId = oldId_;
    v_.VchNo = oldNo_;
    v_.AutoNumber = oldAuto_;
}

// Each entry is the date now, the date the voucher was opened with and the control to focus; a new
// voucher has no earlier date and passes a null one.
QVector<voucher::VoucherSave::VoucherDate> RepackingSave::dates() const
{
    // The packing date is the date of the stock movements.
    return {{v_.VchDate, v_.EditMode ? v_.LoadedDate : QDate(), QStringLiteral("dtpVchDate")},
            {v_.StockDate, v_.EditMode ? v_.LoadedStockDate : QDate(), QStringLiteral("dtpStockdate")}};
}

bool RepackingSave::checks()
{
    // A voucher without a loaded date takes its own, so the permission check below has a date to
    // work with.
    if (!v_.LoadedDate.isValid())
        v_.LoadedDate = v_.VchDate;
    // The right is checked under the kind's key whatever the type is called.
    if (!allowed(v_.EditMode, kRightsKey, v_.LoadedDate))
        return false;
    if (v_.VchNo.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter the Invoice Number"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    if (!CheckDupIngrid(v_.packed))
        return false;
    // What is packed and what it is packed from: no figure of either is negative.
    const QVector<voucher::FigureColumn> figures{{colQty, QStringLiteral("quantity")},
                                                 {colPRate, QStringLiteral("rate")},
                                                 {colCRate, QStringLiteral("cost rate")},
                                                 {colSRate, QStringLiteral("sales rate")},
                                                 {colMRP, QStringLiteral("MRP")}};
    const QString negative = QStringLiteral("Line %1: a repacking takes no negative quantity or rate.");
    if (!figuresTaken(v_.packed, figures, negative, QStringLiteral("msgPacked")) ||
        !figuresTaken(v_.raw, figures, negative, QStringLiteral("msgRaw")))
        return false;
    // Has to come before the row count below, since it removes blank rows and rows without an
    // item.
    if (!packedChecks())
        return false;
    if (!rawStockChecks())
        return false;
    // Two rows of the grid are not lines, as lastLine is rows() - 2: three rows hold one line, two
    // rows hold none.
    if (v_.packed.rows() <= 2) {
        sd::MsgBox(QStringLiteral("Please enter items to save the voucher"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("msgPacked");
        focusRow = 1;
        focusCol = colItemCode;
        return false;
    }
    // Worked out again because packedChecks may have removed rows, and BillAmt must belong to the
    // lines that remain.
    CalcTotals(v_);
    if (v_.BillAmt == 0) {
        sd::MsgBox(QStringLiteral("Required Fields are not filled properly. Can't Save Now"), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return false;
    }
    // More serial numbers than units is told; the line is saved all the same.
    for (voucher::ItemGrid* g : {&v_.packed, &v_.raw})
        for (int r = 1; r <= RepackingVoucher::lastLine(*g); ++r) {
            // Only a list with the end mark is counted, so a plain "0" is no serial number. Three
            // serials on a quantity of 2 are told; two on a quantity of 3 are not.
            const int n = voucher::SplitSerialNos(g->text(r, colSerialList)).size();
            if (g->text(r, colSerialList).contains(voucher::kSerialEnd) && g->num(r, colQty) < n)
                sd::MsgBox(g->text(r, colItemCode) + QStringLiteral("- Serial Numbers and quantities does not match. "),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        }
    return true;
}

bool RepackingSave::packedChecks()
{
    voucher::ItemGrid& g = v_.packed;
    // Rows go from the bottom up: removing row 3 moves row 4 into its place, and an upward count
    // would then step over it.
    for (int r = RepackingVoucher::lastLine(g); r >= 1; --r)
        if (rowBlank(g, r))
            g.removeRow(r);
    // A row with text but no item id goes too, without a message, so the checks below see only
    // rows that carry an item.
    for (int r = RepackingVoucher::lastLine(g); r >= 1; --r)
        if (g.rowData(r) == 0)
            g.removeRow(r);
    // Also runs from the bottom, so of several bad lines the lowest one in the grid gets the
    // focus.
    for (int r = RepackingVoucher::lastLine(g); r >= 1; --r)
        if (g.text(r, colItemCode).trimmed().isEmpty() || g.num(r, colQty) == 0) {
            focusHint = QStringLiteral("msgPacked");
            focusRow = r;
            focusCol = colSlNo;
            sd::MsgBox(QStringLiteral("Please Correct or remove this invalid Entry"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
            return false;
        }
    if (AppState.gblnBatchCode)
        for (int r = 1; r <= RepackingVoucher::lastLine(g); ++r) {
            if (g.text(r, colBatch).trimmed().isEmpty() && g.num(r, colQty) > 0) {
                sd::MsgBox(QStringLiteral("Please Select or Enter a valid BarCode to proceed"), sd::MsgButtons::Ok,
                           sd::MsgIcon::Critical);
                focusHint = QStringLiteral("msgPacked");
                focusRow = r;
                focusCol = colBatch;
                return false;
            }
            // Expiry is tested only while batch codes are on, and only for items whose flag is 1.
            if (AppState.gblnExpiry && g.num(r, colExpiryFlag) == 1 && !lineDate(g.text(r, colExpiry)).isValid()) {
                sd::MsgBox(QStringLiteral("The item [") + g.text(r, colItemName) +
                               QStringLiteral("] is an expiry applicable item. Please enter expiry date in a valid format"),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                focusHint = QStringLiteral("msgPacked");
                focusRow = r;
                focusCol = colExpiry;
                return false;
            }
        }
    return true;
}

bool RepackingSave::rawStockChecks()
{
    // NegativeBalance decides what a shortage does: below 1 nothing is checked, 2 refuses the
    // line, and any other value asks the user for each short line.
    if (vch_.NegativeBalance < 1 || !vch_.IntStockPosting)
        return true;
    const voucher::ItemGrid& g = v_.raw;
    for (int r = RepackingVoucher::lastLine(g); r >= 1; --r) {
        if (g.rowData(r) < 1)
            continue;
        // Stock on hand is all that came in less all that went out, with no date limit; COALESCE
        // turns an item without movements into 0.
        QString sql = QStringLiteral("SELECT COALESCE(SUM(QtyIN) - SUM(QtyOut), 0) FROM tblStockHistory WHERE ItemID = ?");
        sd::Params p{g.rowData(r)};
        if (AppState.gblnBatchCode) {
            sql += QStringLiteral(" AND BatchCode = ?");
            p << g.text(r, colBatch).trimmed();
        }
        const double held = db_.scalar(sql, p).toDouble();
        const double entered = g.num(r, colQty);
        // The margin absorbs binary fractions: ten movements of 0.1 add up to 0.9999999999999999
        // in doubles, and a line of 1 would fail a strict comparison.
        if (entered <= held + 1e-9)
            continue;
        const QString told = QStringLiteral("The Actual Qty on hand is ") + fig::text(held) + QStringLiteral("\r\n") +
                             QStringLiteral(" The Entered Qty is ") + fig::text(entered) + QStringLiteral("\r\n");
        const QString code = g.text(r, colItemCode);
        bool stop = true;
        if (vch_.NegativeBalance == 2)
            sd::MsgBox(told + code + QStringLiteral(" Please correct Qty to proceed"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Critical);
        else
            stop = sd::MsgBox(told + QStringLiteral("PROCEED"), sd::MsgButtons::YesNo, sd::MsgIcon::Question, code) !=
                   sd::MsgResult::Yes;
        if (stop) {
            focusHint = QStringLiteral("msgRaw");
            focusRow = r;
            focusCol = colItemCode;
            return false;
        }
    }
    return true;
}

void RepackingSave::removeOld()
{
    // The batch rows of both grids are locked in one call, before the old movements are removed.
    if (vch_.IntStockPosting) {
        QVector<qint64> items;
        for (const voucher::ItemGrid* g : {&v_.packed, &v_.raw})
            for (int r = 1; r <= RepackingVoucher::lastLine(*g); ++r)
                if (g->rowData(r) > 0)
                    items << g->rowData(r);
        mdlStock::LockBatchRows(db_, v_.VchType, v_.InvId, items);
    }
    // Only the repacking shown is removed: an id that is no longer one fails the save whole.
    if (!db_.scalar(QStringLiteral("SELECT 1 FROM tblPurchase WHERE InvId = ? AND VchType = ?"), {v_.InvId, v_.VchType})
             .isValid())
        throw voucher::SaveStop{QStringLiteral("The voucher you are trying to edit Could not be located."),
                                sd::MsgIcon::Exclamation, QString(), 0, 1};
    purchase::PurchaseSave::RemoveVoucherRows(db_, v_.VchType, v_.InvId, QString());
    // An edited voucher keeps its running number; a new one gets its own from number_ in
    // writeRows.
    autoNumber_ = v_.AutoNumber;
}

void RepackingSave::drawIds()
{
    db_.drawIdsAhead(QStringLiteral("tblPurchase"), QStringLiteral("InvId"), 1);
}

void RepackingSave::prepareStock()
{
    // Cleared first, so a second run on the same object does not post the lines of the first
    // again.
    for (int k = 0; k < 3; ++k) {
        rows_[k].clear();
        lines_[k].clear();
        read_[k] = {};
    }
    for (int side = 0; side < 2; ++side) {
        voucher::ItemGrid& g = side == 0 ? v_.packed : v_.raw;
        for (int r = 1; r <= RepackingVoucher::lastLine(g); ++r) {
            if (g.rowData(r) < 1)
                continue;
            // The trimmed code goes back to the grid because writeRows takes the batch of the line
            // rows from there, and it has to match the posted one.
            g.setText(r, colBatch, g.text(r, colBatch).trimmed());
            StockItemClass line;
            line.ItemID = g.rowData(r);
            line.VchNo = v_.VchNo;
            line.Qty = g.num(r, colQty);
            line.PRate = g.num(r, colPRate);
            line.CRate = g.num(r, colCRate);
            line.SRate = g.num(r, colSRate);
            line.MRP = g.num(r, colMRP);
            // Serials as stored (column 13), not as shown.
            line.SerialNos = voucher::SerialNosForPosting(g.text(r, colSerialList) == u"0" ? QString()
                                                                                             : g.text(r, colSerialList));
            line.BatchCode = g.text(r, colBatch);
            line.ExpiryDate = dayText(lineDate(g.text(r, colExpiry)));
            line.MfgDate = dayText(lineDate(g.text(r, colMfgDate)));
            line.BlnExpiry = g.num(r, colExpiryFlag) == 1;
            // Taken before the posting, which may put another code into colBatch.
            g.setText(r, colSavedBatch, line.BatchCode);
            // A packed line marked "1" goes to group 0, a packed line with any other mark to group
            // 1, and a raw line to group 2 whatever its mark.
            const int k = side == 1 ? 2 : (g.text(r, colChosen).trimmed() == u"1" ? 0 : 1);
            // Both arrays grow together, so index i means the same line in each; writing back the
            // batch codes and naming the row in checkRawBatches rely on it.
            rows_[k] << r;
            lines_[k] << line;
        }
    }
}

void RepackingSave::checkRawBatches(const mdlStock::StockOnHand& onHand)
{
    const voucher::ItemGrid& g = v_.raw;
    for (int i = 0; i < rows_[2].size(); ++i) {
        const StockItemClass& l = lines_[2][i];
        // With batch codes on, the item's own batch must be among those read; with them off it is
        // enough that the item is. prepareStock does not set BatchUnique, so this check belongs
        // inside the stock read and not before it.
        const bool there = AppState.gblnBatchCode ? onHand.batches.contains(mdlStock::BatchKey(l.ItemID, l.BatchUnique))
                                                  : onHand.items.contains(l.ItemID);
        if (there)
            continue;
        const int r = rows_[2][i];
        // Carries the grid row and column, so the refusal can put the focus on the batch cell at
        // fault.
        throw voucher::SaveStop{QStringLiteral("The batch ") + g.text(r, colBatch) + QStringLiteral(" of ") +
                                    g.text(r, colItemCode) +
                                    QStringLiteral(" is not in stock. Select the BatchCode from list"),
                                sd::MsgIcon::Exclamation, QStringLiteral("msgRaw"), r, colBatch};
    }
}

// The order matters: read the stock, take the id, post, draw the number, write the lines, then the
// header. The posting needs the id, and the line rows need the batch codes the posting gives.
void RepackingSave::writeRows()
{
    v_.VchNo = v_.VchNo.trimmed();
    prepareStock();
    if (vch_.IntStockPosting) {
        int groups = 0;
        QVector<qint64> items;
        for (int k = 0; k < 3; ++k) {
            groups += lines_[k].isEmpty() ? 0 : 1;
            for (const StockItemClass& l : std::as_const(lines_[k]))
                items << l.ItemID;
        }
        // Several reads take their batch rows together first, in the order every save takes them.
        if (groups > 1)
            mdlStock::LockBatchRows(db_, v_.VchType, v_.EditMode ? v_.InvId : 0, items);
        // All groups are read before the first is written, so a missing raw batch stops the save
        // ahead of the new movements. It also means this voucher's own packed goods do not count
        // as stock for its raw lines.
        for (int k = 0; k < 3; ++k)
            if (!lines_[k].isEmpty())
                read_[k] = mdlStock::ReadStockRows(db_, lines_[k],
                                                   k == 2 ? mdlStock::StockCheck([this](const mdlStock::StockOnHand& h) {
                                                       checkRawBatches(h);
                                                   })
                                                          : mdlStock::StockCheck());
    }
    if (!v_.EditMode)
        v_.InvId = db_.nextId(QStringLiteral("tblPurchase"), QStringLiteral("InvId"));
    for (int k = 0; k < 3; ++k) {
        // A group without data was empty, or the type posts no stock; in the latter case only the
        // lines and the header are written.
        if (!read_[k].d)
            continue;
        // Groups 0 and 1 come in and group 2 goes out, all on the packing date. The raw group
        // passes false for the item master rates, whatever the type's setting.
        mdlStock::WriteStockEntries(db_, read_[k], v_.VchType, k == 2 ? mdlStock::StockOut : mdlStock::StockIn, v_.InvId,
                                    QString(), lines_[k], v_.StockDate, true, k == 1, k == 1,
                                    k == 2 ? false : vch_.BlnupdateItemMasterRates);
        read_[k] = {};
        // The packed goods show the batch the posting gave them.
        if (k < 2)
            for (int i = 0; i < rows_[k].size(); ++i)
                v_.packed.setText(rows_[k][i], colBatch, lines_[k][i].BatchCode);
    }
    if (!v_.EditMode) {
        voucher::NumberRule rule;
        // An untouched proposal shows the type's next number; a typed one stays (it may repeat).
        rule.showsNext = v_.VchNo == v_.ProposedVchNo.trimmed();
        rule.typed = v_.VchNo;
        number_.draw(v_.VchType, rule, v_.InvId);
        // The header below is filled from v_, so the drawn number has to be there first.
        v_.VchNo = number_.number();
        autoNumber_ = number_.running();
    }
    QVector<purchase::PurchaseLineRow> rows;
    for (int side = 0; side < 2; ++side) {
        const voucher::ItemGrid& g = side == 0 ? v_.packed : v_.raw;
        for (int r = 1; r <= RepackingVoucher::lastLine(g); ++r) {
            if (g.rowData(r) < 1)
                continue;
            purchase::PurchaseLineRow l;
            // Numbering starts again in each grid and stockID tells the sides apart: two packed
            // lines and one raw line are stored as 1 and 2 under stockID 0, then 1 under stockID
            // 1.
            l.SLNO = r;
            l.InvID = v_.InvId;
            l.ItemId = g.rowData(r);
            l.Qty = g.num(r, colQty);
            l.BAtch = l.BatchCode = g.text(r, colBatch);
            l.Prate = g.num(r, colPRate);
            l.Srate = g.num(r, colSRate);
            l.MRP = g.num(r, colMRP);
            l.Amount = g.num(r, colAmount);
            l.HSerialNos = g.text(r, colSerialList);
            // Each end mark becomes a line break in this copy, while HSerialNos keeps the marks.
            l.SerialNos = QString(l.HSerialNos).replace(voucher::kSerialEnd, QStringLiteral("\r\n"));
            l.CostRate = g.num(r, colCRate);
            // In the packed grid this column is the raw-material list, so only the raw side may be
            // read as a discount.
            l.Discount = side == 1 ? g.num(r, colGroupList) : 0;
            l.expirydate = lineDate(g.text(r, colExpiry));
            l.mfgdate = lineDate(g.text(r, colMfgDate));
            l.stockID = side;
            rows << l;
        }
    }
    purchase::PurchaseSave::WriteLineRows(db_, rows);
    if (afterLinesHook)
        afterLinesHook();
    purchase::PurchaseHeaderRow h;
    h.InvId = v_.InvId;
    h.InvNo = v_.VchNo;
    h.AutoNumber = autoNumber_;
    h.InvDate = v_.VchDate;
    h.VchType = v_.VchType;
    // Payment mode, ledger, tax type and party are fixed values, since the voucher has no such
    // fields to take them from.
    h.MOP = QStringLiteral("CASH");
    h.LedgerId = 100;
    h.TaxTYpe = QStringLiteral("VAT");
    h.BillAmount = v_.BillAmt;
    h.Party = QStringLiteral("<GEN>");
    h.StockDate = v_.StockDate;
    h.OrderDet = v_.OrderDet;
    h.CostFactor = v_.costFactor();
    h.VchTypeID = kVchTypeID;
    number_.writeNumbered(purchase::PurchaseSave::HeaderColumns(h));
}

void RepackingSave::logRow()
{
    // Action 1 logs an edited voucher and 2 a new one; DeleteEntry uses 4.
    mdlMain::InsertUserLog(db_, v_.EditMode ? 1 : 2, v_.VchType, QStringLiteral("frmRepacking"), v_.LogOldData,
                           v_.LogSummary(), windowSnapshot, QString(), QString::number(v_.InvId));
}

voucher::VoucherSave::Proof RepackingSave::proof() const
{
    // A new voucher is identified by its tblPurchase row under the id just taken; an edited one
    // gives an empty proof.
    return v_.EditMode ? Proof() : Proof{QStringLiteral("tblPurchase"), QStringLiteral("InvId"), v_.InvId};
}

void RepackingSave::tellFailure(const sd::DbError& e)
{
    // The user declined a new batch code: the posting said so already.
    if (dynamic_cast<const books::BatchDeclined*>(&e))
        return;
    VoucherSave::tellFailure(e);
}

void RepackingSave::afterCommit()
{
    if (!v_.EditMode) {
        v_.VchNo = number_.number();
        v_.AutoNumber = number_.running();
    }
}

bool AskAndDelete(sd::Db& db, const RepackingVoucher& v, const VchTypeClass&, const QString& question)
{
    // A voucher that was never saved is turned away before the right is checked and the question
    // asked.
    if (!v.EditMode) {
        sd::MsgBox(QStringLiteral("Please select an existing Repacking"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return false;
    }
    if (!mdlControlManager::CheckPermission(mdlRights::Delete, kRightsKey, false, v.LoadedDate))
        return false;
    if (sd::MsgBox(question.isEmpty() ? QStringLiteral("Are  you sure to Delete this ") + v.VchType : question, sd::MsgButtons::YesNo,
                   sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return false;
    return DeleteEntry(db, v);
}

bool DeleteEntry(sd::Db& db, const RepackingVoucher& v, const std::function<void()>& hook)
{
    try {
        sd::Transaction tx(db);
        // Looked up inside the transaction, so a voucher that is already gone is told and nothing
        // is removed.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM tblPurchase WHERE InvId = ? AND VchType = ?"), {v.InvId, v.VchType})
                 .isValid()) {
            sd::MsgBox(QStringLiteral("Please select an existing Repacking"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
            return false;
        }
        purchase::PurchaseSave::RemoveVoucherRows(db, v.VchType, v.InvId, QString());
        if (hook)
            hook();
        // The log row shares the transaction with the removal, so neither is kept without the
        // other.
        mdlMain::InsertUserLog(db, 4, v.VchType, QStringLiteral("frmRepacking"),
                               QStringLiteral("Deleted ") + v.VchType + QStringLiteral(" with VoucherNo : ") + v.VchNo,
                               QString(), QString(), QString(), QStringLiteral("0"));
        tx.commit();
        return true;
    } catch (const sd::DbError& e) {
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally") + u'\n' + e.message(), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
}

}  // namespace repack
