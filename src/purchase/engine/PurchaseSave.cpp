#include "purchase/engine/PurchaseSave.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/SaveFailure.h"
#include "core/VoucherChecks.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "books/OrderFulfilment.h"
#include "purchase/engine/PurchaseBatchCodes.h"
#include "purchase/engine/PurchaseCalc.h"
#include "purchase/engine/PurchaseConversion.h"

#include <QLocale>
#include <cmath>

namespace purchase {

namespace {
const QChar kSerialSep(0x00E6);

QString dayText(const QDate& d)
{
    return d.isValid() ? QLocale::c().toString(d, QStringLiteral("dd/MMM/yyyy")) : QString();
}

QStringList noteIdList(const QString& ids)
{
    QStringList out;
    for (const QString& s : ids.split(u',', Qt::SkipEmptyParts))
        if (mdlMain::ParseNumber(s))
            out << s.trimmed();
    return out;
}
}  // namespace

QDate PurchaseSave::lineDate(const QString& text, bool byDay)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    QDate d = mdlStock::ParseLineDate(t);
    if (!d.isValid()) {
        // A month and a year: the first of that month, as "01/" + the text reads.
        for (const char* f : {"MMM/yyyy", "MMM-yyyy", "MMM yyyy", "MM/yyyy", "M/yyyy", "MM-yyyy", "MMMM yyyy"}) {
            d = QLocale::c().toDate(t, QString::fromLatin1(f));
            if (d.isValid())
                break;
        }
        // The window's own month-year text ("Jun-27"): two-digit years are this century's.
        for (const char* f : {"MMM-yy", "MMM/yy", "MMM yy", "MM/yy"}) {
            if (d.isValid())
                break;
            d = QLocale::c().toDate(t, QString::fromLatin1(f));
            if (d.isValid() && d.year() < 1950)
                d = d.addYears(100);
        }
        if (!d.isValid())
            d = mdlStock::ParseLineDate(QStringLiteral("01/") + t);
    }
    if (!d.isValid())
        return QDate();
    return byDay ? d : QDate(d.year(), d.month(), d.daysInMonth());
}

void PurchaseSave::RemoveVoucherRows(sd::Db& db, const QString& VchType, qint64 InvID, const QString& NoteIDs)
{
    db.exec(QStringLiteral("DELETE FROM tblPurchaseItem WHERE InvID = ?"), {InvID});
    db.exec(QStringLiteral("DELETE FROM tblPurchase WHERE InvId = ?"), {InvID});
    // What the voucher delivered of its purchase order is to come again.
    mdlOrders::Release(db, VchType, InvID);
    // The receipt notes the voucher was made from count as open again.
    for (const QString& id : noteIdList(NoteIDs)) {
        if (db.tableExists(QStringLiteral("tblStockJournal")))
            db.exec(QStringLiteral("UPDATE tblStockJournal SET ProcessedToSales = 0 WHERE VchID = ?"), {id.toLongLong()});
        db.exec(QStringLiteral("UPDATE tblVoucher SET Optional = 0 WHERE TrType = 'Receipt Note' AND Particulars = ?"),
                {id});
    }
    StockItemClass none;
    mdlStock::PostStockEntry(db, VchType, mdlStock::StockRemove, InvID, QString(), none, QDate(), false, false, false,
                             false);
}

bool PurchaseSave::DeleteEntry(sd::Db& db, const VchTypeClass& vch, const PurchaseVoucher& v, const QString& snapshot)
{
    try {
        sd::Transaction tx(db);
        // Exactly the purchase shown, or nothing: an id that is not a saved purchase of the type
        // (deleted meanwhile, or never loaded) removes nothing and logs nothing.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM tblPurchase WHERE InvId = ? AND VchType = ?"), {v.InvID, vch.VchType})
                 .isValid()) {
            sd::MsgBox(QStringLiteral("Please select an existing purchase"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
            return false;
        }
        RemoveVoucherRows(db, vch.VchType, v.InvID, v.LoadedNoteIDs);
        mdlMain::InsertUserLog(db, 4, vch.VchType, QStringLiteral("frmPurchase"), v.OldLogText, v.LogSummary(), snapshot,
                               QString(), QString::number(v.InvID));
        // Every purchase kind keeps its ageing row; it goes with the voucher.
        mdlAccounts::SaveAgeingBill(db, v.VchNo, v.InvID, vch.VchTypeID, v.Balance, true, v.PartyID, v.VchDate, 0,
                                    false);
        mdlAccounts::DeleteAccounts(db, vch.VchType, QString::number(v.InvID));
        mdlAccounts::DeleteAccounts(db, QStringLiteral("PurchaseDiscount"), QString::number(v.InvID));
        if (vch.blnExtraAccounts) {
            qint64 party = v.MOP == MopCredit ? v.PartyID : 3;
            mdlAccounts::SaveExtraAccounts(db, vch.VchType, v.InvID, {}, party, 0, v.StockDate, v.VchNo, 1, false);
        }
        tx.commit();
        return true;
    } catch (const sd::DbError& e) {
        sd::MsgBox(QStringLiteral("Entry deletion terminated abnormally") + u'\n' + e.message(), sd::MsgButtons::Ok,
                   sd::MsgIcon::Critical);
        return false;
    }
}

bool PurchaseSave::LoadHeader(sd::Db& db, qint64 InvID, PurchaseVoucher& v)
{
    const auto row = db.first(QStringLiteral("SELECT InvNo, AutoNumber, InvDate, StockDate, MOP, LedgerId, Party, "
                                             "BillAmount, NoteIDS FROM tblPurchase WHERE InvId = ?"),
                              {InvID});
    if (!row)
        return false;
    v.InvID = InvID;
    v.VchNo = row->text(QStringLiteral("InvNo"));
    v.AutoNumber = row->integer(QStringLiteral("AutoNumber"));
    v.VchDate = v.LoadedDate = row->date(QStringLiteral("InvDate"));
    v.StockDate = row->date(QStringLiteral("StockDate")).isValid() ? row->date(QStringLiteral("StockDate")) : v.VchDate;
    v.MOP = row->text(QStringLiteral("MOP")).compare(mopText(MopCredit), Qt::CaseInsensitive) == 0 ? MopCredit : MopCash;
    v.PartyID = row->id(QStringLiteral("LedgerId"));
    v.Party = row->text(QStringLiteral("Party"));
    v.Balance = row->num(QStringLiteral("BillAmount"));
    v.NoteIDs = v.LoadedNoteIDs = row->text(QStringLiteral("NoteIDS"));
    v.FromReceiptNote = !v.NoteIDs.trimmed().isEmpty();
    v.OldLogText = v.LogSummary();
    return true;
}

bool PurchaseSave::checks()
{
    if (!v_.LoadedDate.isValid())
        v_.LoadedDate = v_.VchDate;
    // Every purchase kind is checked under its own type's name, with the voucher's date.
    if (!mdlControlManager::CheckPermission(vch_.blnEditMode ? mdlRights::Edit : mdlRights::New, vch_.VchType, false,
                                            v_.LoadedDate))
        return false;
    // The invoice date and the stock date the books are posted on keep to the financial year.
    if (!mdlMain::DateInYear(v_.VchDate, vch_.blnEditMode ? v_.LoadedDate : QDate())) {
        focusHint = QStringLiteral("dtpVchDate");
        return false;
    }
    if (!mdlMain::DateInYear(v_.StockDate, vch_.blnEditMode ? v_.LoadedStockDate : QDate())) {
        focusHint = QStringLiteral("dtpStockdate");
        return false;
    }
    PurchaseCalc(v_, vch_).CalcAmounts();
    if (!mdlMain::AmountWithinLimit(v_.Balance))
        return false;
    if (v_.VchNo.trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please enter the Invoice Number"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("txtVchNo");
        return false;
    }
    if (v_.MOP != MopCash && v_.MOP != MopCredit) {
        sd::MsgBox(QStringLiteral("Please Select the Mode of Payment "), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("cboMOP");
        return false;
    }
    if (v_.MOP == MopCredit) {
        if (v_.PartyID < 102) {
            sd::MsgBox(QStringLiteral("Please select a party for the Credit Transaction"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Information);
            focusHint = QStringLiteral("cboParty");
            return false;
        }
    } else if (v_.PartyID == 0) {
        v_.PartyID = 100;
        sd::MsgBox(QStringLiteral("Select the Party "), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focusHint = QStringLiteral("cboParty");
        return false;
    }
    if (vch_.blnExtraAccounts) {
        bool removed = false;
        for (int i = v_.Accounts.size() - 1; i >= 0; --i)
            if (v_.Accounts[i].LedgerID < 1 || v_.Accounts[i].LedgerName.trimmed().isEmpty()) {
                v_.Accounts.removeAt(i);
                removed = true;
            }
        if (removed) {
            sd::MsgBox(QStringLiteral("Accounts details changed. please confirm it. "));
            PurchaseCalc(v_, vch_).CalcAmounts();
            return false;
        }
    }
    return lineChecks();
}

bool PurchaseSave::lineChecks()
{
    voucher::ItemGrid& g = v_.msg;
    auto focus = [this](int r, int c) {
        focusHint = QStringLiteral("msg");
        focusRow = r;
        focusCol = c;
    };
    // Rows without an item hold no line.
    for (int r = v_.lastLine(); r >= 1; --r)
        if (g.rowData(r) == 0)
            g.removeRow(r);
    // Goods sent back go on a purchase return of their own: a line here only brings stock in.
    for (int r = 1; r <= v_.lastLine(); ++r)
        for (int c : {colQty, colFree, colPRate})
            if (g.num(r, c) < 0) {
                sd::MsgBox(QStringLiteral("Line %1: a purchase takes no negative quantity, free quantity or rate. "
                                          "Goods sent back are entered as a purchase return.")
                               .arg(r),
                           sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
                focus(r, c);
                return false;
            }
    if (AppState.gblnBatchCode) {
        for (int r = 1; r <= v_.lastLine(); ++r) {
            const QString name = g.text(r, colItemName);
            if (g.num(r, colLocked) == 1) {
                if (sd::MsgBox(QStringLiteral("The Rate of  ") + name + QStringLiteral("  is going to change. Click Yes to confirm "),
                               sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
                    return false;
                mdlMain::LogUserAction(1, vch_.VchType, QStringLiteral("frmPurchase"),
                                       QStringLiteral("The Rate of  ") + name + QStringLiteral("  is confirmed By user"),
                                       QString(), QString(), QString(), QStringLiteral("0"));
            }
            if (g.num(r, colQty) + g.num(r, colFree) > 0 && g.text(r, colBatchCode).trimmed().isEmpty()) {
                sd::MsgBox(QStringLiteral("Please Select or Enter a valid BarCode to proceed"), sd::MsgButtons::Ok,
                           sd::MsgIcon::Critical);
                focus(r, colBatchCode);
                return false;
            }
            if (AppState.gblnExpiry && g.num(r, colExpiryFlag) == 1 &&
                !lineDate(g.text(r, colExpiry), true).isValid()) {
                sd::MsgBox(QStringLiteral("The item [") + name +
                               QStringLiteral("] is an expiry applicable item. Please enter expiry date in a valid format"),
                           sd::MsgButtons::Ok, sd::MsgIcon::Critical);
                focus(r, colExpiry);
                return false;
            }
        }
    }
    for (int r = v_.lastLine(); r >= 1; --r)
        if (g.num(r, colQty) + g.num(r, colFree) == 0 || g.num(r, colPRate) == 0) {
            focus(r, colSlNo);
            sd::MsgBox(QStringLiteral("Please Correct or remove this invalid Entry"), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
            return false;
        }
    if (AppState.gblnBatchCode && !AppState.gblnMultiBatchRates) {
        for (int r = 1; r <= v_.lastLine(); ++r)
            for (int s = r + 1; s <= v_.lastLine(); ++s) {
                if (g.rowData(r) != g.rowData(s) ||
                    g.text(r, colBatchCode).trimmed().compare(g.text(s, colBatchCode).trimmed(), Qt::CaseInsensitive) != 0)
                    continue;
                if (g.num(r, colSRate) == g.num(s, colSRate) && g.num(r, colMRP) == g.num(s, colMRP))
                    continue;
                if (sd::MsgBox(QStringLiteral("The Item ") + g.text(r, colItemName).toUpper() +
                                   QStringLiteral(" with batch ") + g.text(s, colBatchCode).toUpper() +
                                   QStringLiteral(" has been repeated with diffrent Rates (") + QString::number(r) +
                                   QStringLiteral(" and ") + QString::number(s) +
                                   QStringLiteral(" Positions) . Do you want Correct it now "),
                               sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes) {
                    focus(r, colBatchCode);
                    return false;
                }
            }
    }
    if (g.rows() <= 2) {
        sd::MsgBox(QStringLiteral("Please enter items to save the voucher"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        focus(1, colItemCode);
        return false;
    }
    if (v_.Balance == 0 &&
        sd::MsgBox(QStringLiteral("BIll amount is Zero. are you sure you want to Save Now"), sd::MsgButtons::YesNo,
                   sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return false;
    // Serial numbers that outnumber the units would receive numbers that were never bought: refused.
    for (int r = 1; r <= v_.lastLine(); ++r) {
        QString serials = g.text(r, colHSerialNos);
        if (serials.trimmed().isEmpty())
            continue;
        const double conv = g.num(r, colPackInBox) == 0 ? 1 : g.num(r, colPackInBox);
        const int n = serials.split(kSerialSep, Qt::SkipEmptyParts).size();
        if (n > (g.num(r, colQty) + g.num(r, colFree)) * conv) {
            sd::MsgBox(g.text(r, colItemCode) + QStringLiteral(" - Serial Numbers and quantities does not match. "),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            focus(r, colQty);
            return false;
        }
    }
    return true;
}

PurchaseSave::Result PurchaseSave::cmdSave()
{
    focusHint.clear();
    const qint64 oldInvID = v_.InvID;
    const QString oldVchNo = v_.VchNo;
    auto restore = [&] {
        v_.InvID = oldInvID;
        v_.VchNo = oldVchNo;
    };
    try {
        if (!checks())
            return Result::Stopped;
        if (!vch_.blnEditMode && AppState.gblnBatchCode) {
            if (ReAssignBatchCodes)
                ReAssignBatchCodes();
            else
                purchase::ReAssignBatchCodes(db_, v_);
        }
        PurchaseCalc(v_, vch_).CalcAmounts();
    } catch (const sd::DbError& e) {
        sd::TellSaveFailure(e, QStringLiteral("purchase"));
        return Result::Failed;
    }

    // One unit of work; a caller's transaction is joined, and a failure here rolls it back too,
    // so the caller can never commit half a voucher.
    std::unique_ptr<sd::Transaction> tx;
    QString stockLines;
    try {
        tx = std::make_unique<sd::Transaction>(db_);
        qint64 autoNumber = v_.AutoNumber;
        voucher::ItemGrid& g = v_.msg;
        if (vch_.blnEditMode) {
            // The batch rows of the old lines and the new ones, locked in the order every save takes
            // them, before the old movements go.
            if (vch_.IntStockPosting) {
                QVector<qint64> items;
                for (int r = 1; r <= v_.lastLine(); ++r)
                    items << g.rowData(r);
                mdlStock::LockBatchRows(db_, vch_.VchType, v_.InvID, items);
            }
            // A credit purchase keeps what payments settled against it (see BillChangeRefusal).
            if (const auto own = mdlAccounts::LockAgeingBill(db_, v_.InvID, vch_.VchTypeID)) {
                const QString why =
                    mdlAccounts::BillChangeRefusal(db_, *own, v_.MOP == MopCredit ? v_.PartyID : 0, v_.Balance);
                if (!why.isEmpty())
                    throw books::BooksError(why);
            }
            // The order it delivers stays its order when it is saved again.
            if (v_.OrderID <= 0)
                v_.OrderID = convert::StoredOrderID(db_, v_.InvID);
            RemoveVoucherRows(db_, vch_.VchType, v_.InvID, v_.LoadedNoteIDs);
            mdlAccounts::DeleteAccounts(db_, vch_.VchType, QString::number(v_.InvID));
            if (v_.MOP != MopCredit)
                mdlAccounts::SaveAgeingBill(db_, v_.VchNo, v_.InvID, vch_.VchTypeID, v_.Balance, true, v_.PartyID,
                                            v_.VchDate, 0, false);
        } else {
            v_.InvID = db_.nextId(QStringLiteral("tblPurchase"), QStringLiteral("InvId"));
        }
        v_.VchNo = v_.VchNo.trimmed();
        const QString offeredVchNo = v_.VchNo;
        postStock(stockLines);
        insertLines();
        // The ticked notes (the list's tag) are taken over with the voucher.
        QVector<qint64> notes = v_.ReceiptNotes;
        for (const QString& id : noteIdList(v_.NoteIDs))
            if (!notes.contains(id.toLongLong()))
                notes << id.toLongLong();
        for (qint64 note : std::as_const(notes)) {
            if (db_.tableExists(QStringLiteral("tblStockJournal")))
                db_.exec(QStringLiteral("UPDATE tblStockJournal SET ProcessedToSales = 1 WHERE VchID = ?"), {note});
            db_.exec(QStringLiteral("UPDATE tblVoucher SET Optional = 1 WHERE TrType = 'Receipt Note' AND Particulars = ?"),
                     {QString::number(note)});
        }
        convert::DeliverOrder(db_, v_, vch_);
        WriteItemBarcodes(db_, v_);
        if (afterLinesHook)
            afterLinesHook();
        QVector<mdlAccounts::Posting> posts = postings();
        mdlAccounts::DrawTrIDs(db_, posts);

        // The running number, drawn under the lock that lasts to the commit; everything before
        // it is done while other computers go on saving.
        if (!vch_.blnEditMode) {
            db_.lockTable(QStringLiteral("tblPurchase"));
            autoNumber = db_.scalar(QStringLiteral("SELECT COALESCE(MAX(AutoNumber), 0) + 1 FROM tblPurchase WHERE VchType = ?"),
                                    {vch_.VchType})
                             .toLongLong();
            if (vch_.numberingCode == 0)
                v_.VchNo = vch_.Prefix + QString::number(autoNumber);
            // The batches the lines received were marked with the number offered on screen.
            if (v_.VchNo != offeredVchNo && vch_.IntStockPosting)
                db_.exec(QStringLiteral("UPDATE tblStock SET LastEnteredVchNo = ? WHERE LastEnteredVchtype = ? "
                                        "AND LastEnteredVchNo = ? AND StockID IN (SELECT s.StockID FROM tblStock s "
                                        "JOIN tblStockHistory h ON h.ItemID = s.ItemID AND h.BatchUnique = s.BatchUnique "
                                        "WHERE h.VchType = ? AND h.RefId = ?)"),
                         {v_.VchNo, vch_.VchType, offeredVchNo, vch_.VchType, v_.InvID});
        }
        insertVoucher(autoNumber);
        if (v_.OrderID > 0)
            convert::KeepOrderLink(db_, v_);
        if (!posts.isEmpty())
            mdlAccounts::PostAccountsMany(db_, vch_.VchType, QString::number(v_.InvID), v_.VchNo, posts, false);
        postAgeingAndExtras();
        mdlMain::InsertUserLog(db_, vch_.blnEditMode ? 1 : 2, vch_.VchType, QStringLiteral("frmPurchase"),
                               vch_.blnEditMode ? v_.OldLogText : QString(), v_.LogSummary(), windowSnapshot, QString(),
                               QString::number(v_.InvID));
        if (!vch_.blnEditMode)
            db_.setCommitProof(QStringLiteral("tblPurchase"), QStringLiteral("InvId"), v_.InvID);
        tx->commit();
        v_.AutoNumber = autoNumber;
    } catch (const sd::DbError& e) {
        tx.reset();  // rolls back
        restore();
        // A wait for another counter's rows, a lost connection or a number taken at the same
        // moment is no fault of the stock posting: told as every save tells it.
        if (!stockLines.isEmpty() && e.kind() == sd::DbError::Kind::Other) {
            sd::MsgBox(QStringLiteral("Stock module generated an unexpected error. AT POSITION ") + stockLines +
                           QStringLiteral("  Aborting Save"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            sd::MsgBox(QStringLiteral("Unexpected database error."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        } else {
            sd::TellSaveFailure(e, QStringLiteral("purchase"));
        }
        return Result::Failed;
    } catch (const std::exception& e) {
        tx.reset();
        restore();
        sd::MsgBox(QString::fromLocal8Bit(e.what()), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return Result::Failed;
    }
    v_.Changed = false;
    return Result::Saved;
}

void PurchaseSave::insertVoucher(qint64 autoNumber)
{
    db_.exec(QStringLiteral(
                 "INSERT INTO tblPurchase (InvId, InvNo, AutoNumber, InvDate, VchType, MOP, LedgerId, Discount, "
                 "OtherExpense, TAx, TaxTYpe, BillAmount, Party, StockDate, refNo, OrderDet, EntryTax, RoundOff, "
                 "CostFactor, TaxableAmount, NonTaxableAmount, CessOnTax, Accounts, CashDiscount, DiscPer, GrossAmount, "
                 "ItemDiscountTotal, NoteIDS, VchTypeID, AssValue, EDAmtTot, EDCessAmtTot, SortNumber, UserID, ComputerName) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                 "?, ?, ?)"),
             {v_.InvID, v_.VchNo, autoNumber, v_.VchDate, vch_.VchType, mopText(v_.MOP), v_.PartyID,
              fig::value(v_.DiscountAmt), v_.OtherExp, v_.TaxAmount, taxModeText(v_.TaxModeIdx), v_.Balance, v_.Party,
              v_.StockDate, v_.RefNo, v_.OrderDetails, v_.EntryTax, v_.RoundOff, v_.CostFactor, v_.TaxableAmt,
              v_.NTaxableAmt, v_.CessOnTax, v_.AccountsBalance, v_.CashDisc, fig::value(v_.DiscPer), v_.GrossAmount,
              v_.ItemDisc, v_.NoteIDs, vch_.VchTypeID, v_.AssValue, v_.ExciseDutyTot, v_.EDCessTot, autoNumber,
              fig::value(AppState.gstrUserID), AppState.gstrSystemName});
}

void PurchaseSave::insertLines()
{
    // Many lines to one statement: the round trips of a save do not grow with every line.
    static const char* const cols[] = {
        "SLNO", "InvID", "ItemId", "FreeQty", "Qty", "BAtch", "Prate", "Srate", "MRP", "TaxPer", "TaxAmount", "Amount",
        "HSerialNos", "SerialNos", "BatchCode", "Discount", "RateInclusive", "CostRate", "BlnTaxONMRP", "BlnMNFCode",
        "ItaxableAmount", "ItemDiscount", "ItemDiscountPer", "iCessPer", "NetAmount", "EDPer", "EDAmt", "EDCessAmt",
        "expirydate", "mfgdate", "Conversion"};
    constexpr int nCols = int(std::size(cols));
    constexpr int kChunk = 40;
    QStringList names;
    for (const char* c : cols)
        names << QString::fromLatin1(c);
    const QString marks = QStringLiteral("(") + QStringList(nCols, QStringLiteral("?")).join(u',') + u')';
    const voucher::ItemGrid& g = v_.msg;
    auto dateOrNull = [](const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); };
    for (int first = 1; first <= v_.lastLine(); first += kChunk) {
        const int last = std::min(v_.lastLine(), first + kChunk - 1);
        sd::Params p;
        QStringList rows;
        for (int r = first; r <= last; ++r) {
            QString serialLines = g.text(r, colHSerialNos);
            serialLines.replace(kSerialSep, QStringLiteral("\r\n"));
            const bool byDay = AppState.gblnExpiryDateWise;
            p << r << v_.InvID << g.rowData(r) << g.num(r, colFree) << g.num(r, colQty) << g.text(r, colBatchCode)
              << g.num(r, colPRate) << g.num(r, colSRate) << g.num(r, colMRP) << g.num(r, colTaxPer)
              << g.num(r, colTaxAmt) << g.num(r, colTaxable) << g.text(r, colHSerialNos) << serialLines
              << g.text(r, colBatchCode) << g.num(r, colBillDisc)
              << (g.text(r, colRateInclusive).trimmed().toUpper() == u"YES" ? 1 : 0) << g.num(r, colCRate)
              << g.num(r, colTaxOnMRP) << g.num(r, colMnfBatch) << g.num(r, colTaxable) << g.num(r, colItemDisc)
              << g.num(r, colItemDiscPer) << g.num(r, colCessPer) << g.num(r, colNetAmt) << g.num(r, colEDPer)
              << g.num(r, colEDAmt) << g.num(r, colEDCess) << dateOrNull(lineDate(g.text(r, colExpiry), byDay))
              << dateOrNull(lineDate(g.text(r, colMfgDate), byDay)) << g.num(r, colPackInBox);
            rows << marks;
        }
        db_.exec(QStringLiteral("INSERT INTO tblPurchaseItem (%1) VALUES %2").arg(names.join(u','), rows.join(u',')), p);
    }
}

QVector<mdlAccounts::Posting> PurchaseSave::postings() const
{
    QVector<mdlAccounts::Posting> posts;
    const int mode = vch_.IntAccountsPosting;
    if (mode <= 0)
        return posts;
    // The side the voucher is paid from: the supplier on credit, else cash.
    const qint64 P = v_.MOP == MopCredit ? v_.PartyID : 3;
    auto cur = [](double x) { return mdlMain::RoundTo(x, 4); };
    const double taxTotal = cur(v_.TaxAmount + v_.CessOnTax);
    const double purchaseAmt =
        mode == 2 ? cur(v_.Balance - (taxTotal + v_.OtherExp + v_.EntryTax + v_.AccountsBalance - v_.CashDisc + v_.RoundOff))
                  : cur(v_.Balance - (v_.AccountsBalance + v_.TaxAmount + v_.CessOnTax + v_.OtherExp + v_.EntryTax));
    const QDate d = v_.StockDate;
    const QString narr = v_.OrderDetails;
    auto add = [&](qint64 dr, qint64 cr, double amount, const QString& un, qint64 sm) {
        if (amount != 0)
            posts.push_back({d, dr, cr, amount, un, sm, 0});
    };
    add(2, P, purchaseAmt, narr, 0);
    add(taxLedgerOf(v_.TaxModeIdx), P, taxTotal, narr, 0);
    if (v_.OtherExp >= 0)
        add(v_.FreightLedger, P, v_.OtherExp, narr, 0);
    else
        add(P, v_.FreightLedger, -v_.OtherExp, narr, 0);
    if (v_.EntryTax >= 0)
        add(v_.EntryTaxLedger, P, v_.EntryTax, narr, 0);
    else
        add(P, v_.EntryTaxLedger, -v_.EntryTax, narr, 0);
    if (mode == 2) {
        if (v_.RoundOff > 0)
            add(20, P, v_.RoundOff, QStringLiteral("Being round off posted "), 1);
        else if (v_.RoundOff < 0)
            add(P, 20, -v_.RoundOff, QStringLiteral("Being Round off posted "), 1);
        if (v_.CashDisc > 0)
            add(P, 12, v_.CashDisc, QStringLiteral("Being Cash discount posted "), 1);
        else if (v_.CashDisc < 0)
            add(12, P, -v_.CashDisc, QStringLiteral("Being Cash discount posted "), 1);
    }
    return posts;
}

void PurchaseSave::postAgeingAndExtras()
{
    qint64 P = v_.MOP == MopCredit ? v_.PartyID : 3;
    if (v_.MOP == MopCredit && AppState.gblnBillwiseAgeing)
        mdlAccounts::SaveAgeingBill(db_, v_.VchNo, v_.InvID, vch_.VchTypeID, v_.Balance, false, v_.PartyID, v_.VchDate,
                                    0, false);
    if (vch_.blnExtraAccounts)
        mdlAccounts::SaveExtraAccounts(db_, vch_.VchType, v_.InvID, v_.Accounts, P, 0, v_.StockDate, v_.VchNo, 1, false);
}

void PurchaseSave::postStock(QString& positions)
{
    voucher::ItemGrid& g = v_.msg;
    // Lines with the maker's batch code keep it; the others may be given one by the posting.
    QVector<int> rowsOf[2];
    QVector<StockItemClass> linesOf[2];
    for (int r = 1; r <= v_.lastLine(); ++r) {
        if (g.num(r, colPackInBox) == 0)
            g.setText(r, colPackInBox, QStringLiteral("1"));
        // A receipt note's line brought its goods in already; a line typed beside it did not.
        if (IsNoteLine(v_, r))
            continue;
        g.setText(r, colBatchCode, g.text(r, colBatchCode).trimmed());
        const double conv = g.num(r, colPackInBox);
        StockItemClass line;
        line.ItemID = g.rowData(r);
        line.BatchCode = g.text(r, colBatchCode);
        line.ExpiryDate = dayText(lineDate(g.text(r, colExpiry), AppState.gblnExpiryDateWise));
        line.MfgDate = dayText(lineDate(g.text(r, colMfgDate), AppState.gblnExpiryDateWise));
        line.Qty = (g.num(r, colQty) + g.num(r, colFree)) * conv;
        line.PRate = g.num(r, colPRate) / conv;
        line.CRate = g.num(r, colCRate) / conv;
        line.SRate = g.num(r, colSRate) / conv;
        line.MRP = g.num(r, colMRP) / conv;
        line.FreeQty = g.num(r, colFree);
        line.SerialNos = g.text(r, colHSerialNos).split(kSerialSep);
        line.BlnExpiry = g.num(r, colExpiryFlag) == 1;
        line.VchNo = v_.VchNo;
        // A code of the line's own (chosen, typed or converted) is posted as it is, flagged or not.
        const int autoBatch =
            int(g.num(r, colMnfBatch)) == MnfAuto && g.text(r, colBatchHidden).trimmed().isEmpty() ? 1 : 0;
        rowsOf[autoBatch] << r;
        linesOf[autoBatch] << line;
    }
    if (vch_.IntStockPosting) {
        // Two postings take their batch rows together first, in the order every save takes them.
        if (!rowsOf[0].isEmpty() && !rowsOf[1].isEmpty()) {
            QVector<qint64> items;
            for (const auto& lines : linesOf)
                for (const StockItemClass& l : lines)
                    items << l.ItemID;
            mdlStock::LockBatchRows(db_, vch_.VchType, v_.InvID, items);
        }
        for (int autoBatch : {0, 1}) {
            if (rowsOf[autoBatch].isEmpty())
                continue;
            positions = g.text(rowsOf[autoBatch].first(), colSlNo);
            if (rowsOf[autoBatch].size() > 1)
                positions += QStringLiteral(" - ") + g.text(rowsOf[autoBatch].last(), colSlNo);
            // An automatic line's code is the posting's to give: a code taken meanwhile is passed
            // over without asking, as the renumbering before the save passes over taken codes.
            mdlStock::PostStockEntries(db_, vch_.VchType, mdlStock::StockIn, v_.InvID, QString(), linesOf[autoBatch],
                                       v_.StockDate, true, autoBatch == 1, autoBatch == 1, vch_.BlnupdateItemMasterRates);
            positions.clear();
        }
    }
    for (int autoBatch : {0, 1})
        for (int i = 0; i < rowsOf[autoBatch].size(); ++i)
            g.setText(rowsOf[autoBatch][i], colBatchCode, linesOf[autoBatch][i].BatchCode);
    for (int r = 1; r <= v_.lastLine(); ++r)
        if (g.text(r, colHSerialNos).trimmed().isEmpty())
            g.setText(r, colHSerialNos, g.text(r, colSerialNos));
}

}  // namespace purchase
