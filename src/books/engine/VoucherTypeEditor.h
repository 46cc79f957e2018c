#pragma once
// One row of tblVchType as the voucher-type editor reads and writes it, the save of an edited
// or a new type (a new type's id drawn under the table's lock) and the restart of a sales
// type's bill numbers.

#include "books/engine/AccountsVoucher.h"
#include "core/db/Db.h"

#include <QString>
#include <optional>

namespace books::vchtype {

struct VoucherTypeRecord {
    int VchTypeID = 0;
    QString VchType, ParentID, Description, Prefix;
    bool Active = true;            // ActiveStatus 1; the editor's "Deactive" box is its opposite
    int numberingCode = 0;
    QString ItemClassIDS, GeneralSettings;
    bool ItemClassNull = false, DebitGroupNull = false, CreditGroupNull = false;  // stored Null: nothing ticked
    int DiscountMode = 0, NegativeBalance = 0, CreditLImit = 0;
    double RoundOffBlock = 0;
    int RoundOffMode = 0;
    std::optional<int> DEFMOPID;   // Null leaves the list as it is
    bool BLNLOCKMOP = false;
    int DEFTAXMODEID = 0;
    bool BLNLOCKTAXMODE = false;
    int DEFAGENTID = 0;
    bool BLNLOCKAGENT = false;
    int DEFPRICELISTID = 0;
    bool BLNLOCKPRICELIST = false;
    int DEFSALESMANID = 0;
    bool BLNLOCKSALESMAN = false;
    int DEFPRINTID = 0;
    bool BLNLOCKPRINT = false;
    QString Colwidthstr, StaffIDS;
    QString GridColor = QStringLiteral("16777215"), windowColor = QStringLiteral("-2147483633"),
            textcolor = QStringLiteral("0");
    int ItemSearchMode = 0;
    int IntAccountsPosting = 2;
    bool IntStockPosting = true;
    QString DebitGroupIDs, CreditGroupIDs;
    QString POSCellWidth = QStringLiteral("1500X1500");
    int ColumPerRow = 15;
};


// The type's own print schemes by name (id: 0 graphical, 1 text-mode).
QVector<ListEntry> PrintSchemesOf(sd::Db& db, const QString& VchType);

// The row, or nothing when there is none. Null columns give the defaults above.
std::optional<VoucherTypeRecord> LoadRecord(sd::Db& db, int VchTypeID);

enum class SaveResult { Saved, NameTaken, Failed };
// Writes the record in one transaction (with its user-log row): an update of VchTypeID when
// editMode, else a new row whose id (written back) is drawn under the table's lock. The name
// loses its apostrophes. A name another type has gives NameTaken; other database errors
// Failed with *error set. Nothing is changed unless Saved.
SaveResult SaveRecord(sd::Db& db, VoucherTypeRecord& rec, bool editMode, QString* error = nullptr);

// Restarts the running bill numbers of a sales type (its bills' AutoNum set to 0) under the
// bills' lock, after the Edit right on "VoucherType" is granted. Refused, with a message and
// nothing changed, while bills of the type carry numbers of its present prefix: a restart would
// hand them out again. Logs the reset with the change.
bool ResetBillNumbers(sd::Db& db, const QString& VchType, const QString& Prefix);

}  // namespace books::vchtype
