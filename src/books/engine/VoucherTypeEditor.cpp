/*
 * Moves one voucher type between its table row and a VoucherTypeRecord, and sets back the bill
 * counters of a type. LoadRecord replaces null columns with defaults while reading; SaveRecord
 * tidies the names, then writes through one column list and one value list whose positions must
 * agree. Both writers open a transaction first and add their user-log entry before they commit.
 * Database errors inside those transactions end here: SaveRecord turns them into a result,
 * ResetBillNumbers shows them and returns false. The two read functions have no handler, so their
 * errors reach the caller.
 */
#include "books/engine/VoucherTypeEditor.h"

#include "core/Ids.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"

namespace books::vchtype {

namespace {

// The fallback stands in for Null only; a stored 0 is returned as 0.
int intOr(const sd::Row& r, const char* col, int whenNull)
{
    const QString c = QString::fromLatin1(col);
    return r.isNull(c) ? whenNull : r.integer(c);
}

// Unlike intOr, this treats a blank text like Null, so a column holding only spaces also gives the
// fallback. A text that is kept comes back untrimmed.
QString textOr(const sd::Row& r, const char* col, const QString& whenNull)
{
    const QString c = QString::fromLatin1(col);
    return r.isNull(c) || r.text(c).trimmed().isEmpty() ? whenNull : r.text(c);
}

// The columns the editor writes, in one order for the update and the insert.
const char* const kColumns[] = {"VchType",        "ParentID",       "Description",    "ActiveStatus",  "numberingCode",
                                "Prefix",         "ItemClassIDS",   "DiscountMode",   "NegativeBalance", "CreditLImit",
                                "GeneralSettings", "RoundOffBlock", "RoundOffMode",   "DEFMOPID",      "BLNLOCKMOP",
                                "DEFTAXMODEID",   "BLNLOCKTAXMODE", "DEFAGENTID",     "BLNLOCKAGENT",  "DEFPRICELISTID",
                                "BLNLOCKPRICELIST", "DEFSALESMANID", "BLNLOCKSALESMAN", "DEFPRINTID",   "BLNLOCKPRINT",
                                "Colwidthstr",    "StaffIDS",       "GridColor",      "windowColor",   "textcolor",
                                "ItemSearchMode", "IntAccountsPosting", "IntStockPosting", "DebitGroupIDs", "CreditGroupIDs",
                                "POSCellWidth",   "ColumPerRow"};

// The values are bound by position, so entry n here must belong to entry n of kColumns; both hold
// 37. A field added or moved in one list alone would put values into the wrong columns or make the
// counts differ. Flags are written as 1 or 0, and an unset DEFMOPID is written as 0, so it no
// longer reads as Null after a save.
sd::Params values(const VoucherTypeRecord& r)
{
    return {r.VchType,
            r.ParentID,
            r.Description,
            r.Active ? 1 : 0,
            r.numberingCode,
            r.Prefix,
            r.ItemClassIDS,
            r.DiscountMode,
            r.NegativeBalance,
            r.CreditLImit,
            r.GeneralSettings,
            r.RoundOffBlock,
            r.RoundOffMode,
            r.DEFMOPID.value_or(0),
            r.BLNLOCKMOP ? 1 : 0,
            r.DEFTAXMODEID,
            r.BLNLOCKTAXMODE ? 1 : 0,
            r.DEFAGENTID,
            r.BLNLOCKAGENT ? 1 : 0,
            r.DEFPRICELISTID,
            r.BLNLOCKPRICELIST ? 1 : 0,
            r.DEFSALESMANID,
            r.BLNLOCKSALESMAN ? 1 : 0,
            r.DEFPRINTID,
            r.BLNLOCKPRINT ? 1 : 0,
            r.Colwidthstr,
            r.StaffIDS,
            r.GridColor,
            r.windowColor,
            r.textcolor,
            r.ItemSearchMode,
            r.IntAccountsPosting,
            r.IntStockPosting ? 1 : 0,
            r.DebitGroupIDs,
            r.CreditGroupIDs,
            r.POSCellWidth,
            r.ColumPerRow};
}

}  // namespace

// DISTINCT works on the pair of flag and name, so one name used for both kinds gives two entries.
// ORDER BY 2 sorts by the second selected column, SchemeName; changing the select list would
// change the sort.
QVector<ListEntry> PrintSchemesOf(sd::Db& db, const QString& VchType)
{
    QVector<ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT BlnDoS, SchemeName FROM tblPrintScheme WHERE VchType = ? "
                                                   "ORDER BY 2"),
                                    {VchType}))
        out.push_back({r.value(0).toLongLong(), r.value(1).toString()});
    return out;
}

// An unknown id is an ordinary outcome and gives no record; a failing query throws instead. The id
// is taken from the argument, the other fields from the row.
std::optional<VoucherTypeRecord> LoadRecord(sd::Db& db, int VchTypeID)
{
    const auto row = db.first(QStringLiteral("SELECT * FROM tblVchType WHERE VchTypeID = ?"), {VchTypeID});
    if (!row)
        return std::nullopt;
    const sd::Row& r = *row;
    VoucherTypeRecord v;
    v.VchTypeID = VchTypeID;
    v.VchType = r.text(QStringLiteral("VchType"));
    v.ParentID = r.text(QStringLiteral("ParentID"));
    v.Description = r.text(QStringLiteral("Description"));
    // Only a stored 1 means active. Null is read as 0 here, so such a row loads as inactive
    // although a fresh record starts active.
    v.Active = intOr(r, "ActiveStatus", 0) == 1;
    v.numberingCode = intOr(r, "numberingCode", 0);
    v.Prefix = r.text(QStringLiteral("Prefix"));
    // Null is noted beside the text so that a list never stored can be told from one stored empty.
    // The two account group lists below are treated the same way.
    v.ItemClassNull = r.isNull(QStringLiteral("ItemClassIDS"));
    v.ItemClassIDS = r.text(QStringLiteral("ItemClassIDS"));
    v.GeneralSettings = r.text(QStringLiteral("GeneralSettings"));
    v.DiscountMode = intOr(r, "DiscountMode", 0);
    v.NegativeBalance = intOr(r, "NegativeBalance", 0);
    v.CreditLImit = intOr(r, "CreditLImit", 0);
    v.RoundOffBlock = r.num(QStringLiteral("RoundOffBlock"));
    v.RoundOffMode = intOr(r, "RoundOffMode", 0);
    // The sign is dropped, so a stored -3 loads as 3. A Null column leaves the optional empty,
    // which is different from a stored 0.
    if (!r.isNull(QStringLiteral("DEFMOPID")))
        v.DEFMOPID = std::abs(r.integer(QStringLiteral("DEFMOPID")));
    v.BLNLOCKMOP = intOr(r, "BLNLOCKMOP", 0) != 0;
    v.DEFTAXMODEID = intOr(r, "DEFTAXMODEID", 0);
    v.BLNLOCKTAXMODE = intOr(r, "BLNLOCKTAXMODE", 0) != 0;
    v.DEFAGENTID = intOr(r, "DEFAGENTID", 0);
    v.BLNLOCKAGENT = intOr(r, "BLNLOCKAGENT", 0) != 0;
    v.DEFPRICELISTID = intOr(r, "DEFPRICELISTID", 0);
    v.BLNLOCKPRICELIST = intOr(r, "BLNLOCKPRICELIST", 0) != 0;
    v.DEFSALESMANID = intOr(r, "DEFSALESMANID", 0);
    v.BLNLOCKSALESMAN = intOr(r, "BLNLOCKSALESMAN", 0) != 0;
    v.DEFPRINTID = intOr(r, "DEFPRINTID", 0);
    v.BLNLOCKPRINT = intOr(r, "BLNLOCKPRINT", 0) != 0;
    v.Colwidthstr = r.text(QStringLiteral("Colwidthstr"));
    v.StaffIDS = r.text(QStringLiteral("StaffIDS"));
    v.GridColor = textOr(r, "GridColor", QStringLiteral("16777215"));
    v.windowColor = textOr(r, "windowColor", QStringLiteral("-2147483633"));
    v.textcolor = textOr(r, "textcolor", QStringLiteral("0"));
    v.ItemSearchMode = intOr(r, "ItemSearchMode", 0);
    // Null gives 2, and a negative value loses its sign: -1 becomes 1.
    v.IntAccountsPosting = std::abs(intOr(r, "IntAccountsPosting", 2));
    // Null counts as 1 and therefore as posting; a stored value other than 1 switches it off.
    v.IntStockPosting = intOr(r, "IntStockPosting", 1) == 1;
    v.DebitGroupNull = r.isNull(QStringLiteral("DebitGroupIDs"));
    v.DebitGroupIDs = r.text(QStringLiteral("DebitGroupIDs"));
    v.CreditGroupNull = r.isNull(QStringLiteral("CreditGroupIDs"));
    v.CreditGroupIDs = r.text(QStringLiteral("CreditGroupIDs"));
    v.POSCellWidth = textOr(r, "POSCellWidth", QStringLiteral("1500X1500"));
    v.ColumPerRow = intOr(r, "ColumPerRow", 15);
    return v;
}

// The caller's record is changed as well: the tidied name and description stay in it even when the
// save fails, while the id is put back.
SaveResult SaveRecord(sd::Db& db, VoucherTypeRecord& rec, bool editMode, QString* error)
{
    rec.VchType = rec.VchType.trimmed().remove(u'\'');
    rec.Description = rec.Description.trimmed();
    // The insert path overwrites the id before the row is written, so the old one is needed to
    // undo that after an error.
    const int keptId = rec.VchTypeID;
    try {
        sd::Transaction tx(db);
        QStringList cols;
        for (const char* c : kColumns)
            cols << QString::fromLatin1(c);
        if (editMode) {
            QStringList sets;
            for (const QString& c : std::as_const(cols))
                sets << c + QStringLiteral(" = ?");
            // The id goes last among the values because the WHERE placeholder follows all those of
            // the SET list.
            db.exec(QStringLiteral("UPDATE tblVchType SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE VchTypeID = ?"),
                    values(rec) << rec.VchTypeID);
            mdlMain::InsertUserLog(1, QStringLiteral("Voucher Type"), QStringLiteral("frmVoucherType"),
                                   rec.VchType + QStringLiteral(" Edited"),
                                   QStringLiteral(" Voucher type: ") + rec.VchType + QStringLiteral(" Under: ") + rec.VchType,
                                   QString(), QString(), QStringLiteral("0"));
        } else {
            // Both numbers are drawn after the transaction has begun, so drawing them and
            // inserting the row belong to the same unit of work.
            rec.VchTypeID = static_cast<int>(mdlControlManager::GetNextID(db, QStringLiteral("tblVchType"),
                                                                          QStringLiteral("VchTypeID")));
            const qint64 order = mdlControlManager::GetNextID(db, QStringLiteral("tblVchType"), QStringLiteral("SortOrder"));
            QStringList marks;
            // The two extra marks are for VchTypeID and SortOrder, which are not in kColumns: 37
            // columns need 39 marks. These two lead both the column list and the values.
            for (int i = 0; i < cols.size() + 2; ++i)
                marks << QStringLiteral("?");
            db.exec(QStringLiteral("INSERT INTO tblVchType (VchTypeID, SortOrder, ") + cols.join(QStringLiteral(", ")) +
                        QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + u')',
                    sd::Params{rec.VchTypeID, order} + values(rec));
            mdlMain::InsertUserLog(2, QStringLiteral("Voucher Type"), QStringLiteral("frmVoucherType"),
                                   rec.VchType + QStringLiteral(" Created under ") + rec.VchType, QString(), QString(),
                                   QString(), QStringLiteral("0"));
        }
        tx.commit();
    } catch (const sd::DbError& e) {
        // Without this a failed insert would leave the record carrying the id of a row that does
        // not exist.
        rec.VchTypeID = keptId;
        if (error)
            *error = e.message();
        // A broken unique constraint is reported as a taken name; the message is handed over in
        // either case when the caller gave a place for it.
        return e.isUniqueViolation() ? SaveResult::NameTaken : SaveResult::Failed;
    }
    return SaveResult::Saved;
}

// The steps depend on their order: permission first, then the lock, then the look through the
// existing bills, and only then the update. Looking before locking would let a bill with a
// clashing number be saved in between.
bool ResetBillNumbers(sd::Db& db, const QString& VchType, const QString& Prefix)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("VoucherType"), false, QDate()))
        return false;
    try {
        sd::Transaction tx(db);
        // The numbering lock of the type, which its bills' saves take: none draws a number meanwhile.
        db.lockTable(QStringLiteral("tblSales"), VchType);
        // A number the restart would give again: the present prefix followed by digits only.
        for (const sd::Row& r : db.rows(QStringLiteral("SELECT InvNo FROM tblSales WHERE VchType = ?"), {VchType})) {
            const QString no = r.text(QStringLiteral("InvNo")).trimmed();
            if (!no.startsWith(Prefix, Qt::CaseInsensitive))
                continue;
            // With prefix "S-", bill "s-12" leaves "12" and stops the restart, while "S-12A" and a
            // bare "S-" are passed over. An empty prefix matches every bill, so a number made of
            // digits alone stops it then.
            const QString rest = no.mid(Prefix.size());
            bool digits = !rest.isEmpty();
            for (QChar c : rest)
                digits = digits && c.isDigit();
            if (!digits)
                continue;
            sd::MsgBox(QStringLiteral("The bill numbers of %1 cannot be restarted: bill %2 already carries a number of the "
                                      "present prefix \"%3\", and restarting would hand out such numbers again. Give the "
                                      "voucher type a new prefix, save it, and restart the numbers then.")
                           .arg(VchType, no, Prefix),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return false;
        }
        // Only the running counter is cleared; the printed numbers in InvNo stay as they are.
        db.exec(QStringLiteral("UPDATE tblSales SET AutoNum = 0 WHERE VchType = ?"), {VchType});
        mdlMain::InsertUserLog(2, QStringLiteral("frmVoucherType"), QStringLiteral("frmVoucherType"),
                               QStringLiteral("the voucher type ") + VchType + QStringLiteral(" Re setted the bill numbers"),
                               QString(), QString(), QString(), QStringLiteral("0"));
        tx.commit();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return false;
    }
    return true;
}

}  // namespace books::vchtype
