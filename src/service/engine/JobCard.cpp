#include "service/engine/JobCard.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"

namespace service {

const QStringList& Priorities()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Order matters: NewJobCard and LoadJobCard take the first entry as the default.
    static const QStringList l{"NORMAL", "MEDIUM", "HIGH"};
    return l;
}

const QStringList& Warranties()
{
    // A stored card with a blank Warranty loads as the first entry, and saving it again stores
    // that text, so another text put in front changes how such cards read.
    static const QStringList l{"On Paid Service", "On Warranty", "On AMC", "On Extended Warranty"};
    return l;
}

const QStringList& PaymentModes()
{
    // The entries are the same constants the posting rules in JobCardSave.cpp compare with, so the
    // list and the rules cannot drift apart.
    static const QStringList l{kCash, kCredit, kNoPayment};
    return l;
}

const QStringList& JobStatuses()
{
    // "Informed Customer" has no constant because no rule tests for it: DerivedStatus treats it
    // like the stage texts and puts the derived stage in its place.
    static const QStringList l{kStatusBooked,   kStatusAwaiting,
                               kStatusReceived, kStatusSent,
                               kStatusReturned, QStringLiteral("Informed Customer"),
                               kStatusClosed};
    return l;
}

QString DerivedStatus(const QString& shown, const QString& supplier, const QString& repairStatus, const QString& collectedBy)
{
    // The comparison is exact and comes first, so these two stay even when a supplier, a repair
    // status or a collector is filled in.
    if (shown == kStatusAwaiting || shown == kStatusBooked)
        return shown;
    // Each later test overrides the one before, so the order of the tests is the order of the
    // stages. With a supplier and the repair status "Repaired" but no collector, s goes from sent
    // to returned and stays there; a collector alone, without a supplier, still gives closed.
    QString s = supplier.trimmed().isEmpty() ? kStatusReceived : kStatusSent;
    if (!repairStatus.trimmed().isEmpty())
        s = kStatusReturned;
    if (!collectedBy.trimmed().isEmpty())
        s = kStatusClosed;
    return s;
}

// The accessors return the figure unrounded; rounding is left to balanceText and to the save.
double JobCard::advance() const { return fig::value(Advance); }
double JobCard::courierCharge() const { return fig::value(CourierCharge); }
double JobCard::serviceChargePaid() const { return fig::value(ServiceChargePaid); }
double JobCard::finalCharge() const { return fig::value(FinalServiceCharge); }

QString JobCard::balanceText() const
{
    // The difference is rounded, not the two amounts. The save rounds its Balance column the same
    // way, so the box and the row agree.
    return fig::text(fig::roundAmount(balance()));
}

QString JobCard::LogSummary() const
{
    // The delete logs this too, from a freshly loaded card, so its balance is then worked out from
    // the stored amounts.
    return QStringLiteral("VchNo : ") + VchNo + QStringLiteral(",Party : ") + Party + QStringLiteral(" , Date : ") +
           VchDate.toString(QStringLiteral("dd/MMM/yyyy")) + QStringLiteral(" , BillAmt : ") + balanceText();
}

void NewJobCard(sd::Db& db, JobCard& c)
{
    // Filled apart from c and assigned at the end, so nothing of the previous card is left over
    // except the staff. EditMode stays false and VchID 0, which marks the card as new.
    JobCard fresh;
    fresh.StaffID = c.StaffID;
    fresh.Staff = c.Staff;
    const QDate today = AppState.gdtAppDate;
    // Equal dates pass the order checks of JobCardSave, so a card can be saved at once although
    // its later stages have not happened yet.
    fresh.VchDate = fresh.PurchaseDate = fresh.CourierDate = fresh.ReturnDate = fresh.DeliveryDate = today;
    fresh.EstimatedDeliveryDate = today.addDays(7);
    fresh.Priority = Priorities().first();
    fresh.Warranty = Warranties().first();
    fresh.ServiceStatus = JobStatuses().first();
    fresh.MOP = fresh.ReturnMOP = fresh.DeliveryMOP = kCash;
    // Only an offer: the save draws the real number in JobCardSave::writeRows, and it can differ
    // if another card was saved in between.
    fresh.VchNo = QString::number(voucher::RunningNumber::Offered(db, kJobCardNumbers, QString()));
    c = fresh;
}

namespace {
// A list's stored text: the first entry when the row holds none.
QString listText(const sd::Row& r, const char* column, const QStringList& list)
{
    // The stored text is returned as it is, without a check against the list, so a value the list
    // does not hold survives loading.
    const QString t = r.text(QLatin1String(column));
    return t.trimmed().isEmpty() ? list.first() : t;
}
QDate dateOr(const sd::Row& r, const char* column, const QDate& otherwise)
{
    // An invalid date covers the column that holds none, so the card's date fields are filled as
    // long as the fallback is valid.
    const QDate d = r.date(QLatin1String(column));
    return d.isValid() ? d : otherwise;
}
// An amount column as the box shows it: empty for NULL.
QString amountText(const sd::Row& r, const char* column)
{
    const QString c = QLatin1String(column);
    if (r.isNull(c))
        return QString();
    // Text that is no number is handed on unchanged instead of being dropped, so the clerk sees
    // what the row holds.
    const auto n = mdlMain::ParseNumber(r.text(c).trimmed());
    return n ? fig::text(*n) : r.text(c);
}
}  // namespace

bool LoadJobCard(sd::Db& db, qint64 id, JobCard& c)
{
    if (id == 0)
        return false;
    const auto row = db.first(QStringLiteral("SELECT * FROM tblServiceOutSourcing WHERE VchID = ?"), {id});
    if (!row)
        return false;
    const sd::Row& r = *row;
    const QDate today = AppState.gdtAppDate;
    // Read into a local card and copied to c only at the end, which keeps c untouched when there
    // is no row. Staff and Snapshot are not read from the row, so they come back empty.
    JobCard j;
    j.EditMode = true;
    j.VchID = id;
    j.AutoNum = r.id(QStringLiteral("AutoNum"));
    j.VchNo = r.text(QStringLiteral("VchNo"));
    // VchDate may be edited afterwards; LoadedDate keeps the day the card was loaded with, for the
    // date rule in JobCardSave::dates.
    j.VchDate = j.LoadedDate = dateOr(r, "VchDate", today);
    j.Party = r.text(QStringLiteral("Party"));
    j.LedgerID = r.id(QStringLiteral("LedgerID"));
    j.PartyAddress = r.text(QStringLiteral("PartyAddress"));
    j.ContactNo = r.text(QStringLiteral("ContactNo"));
    j.Email = r.text(QStringLiteral("email"));
    j.Priority = listText(r, "Priority", Priorities());
    j.Product = r.text(QStringLiteral("Product"));
    j.ItemID = r.id(QStringLiteral("ItemID"));
    j.SerialNo = r.text(QStringLiteral("SerialNo"));
    j.PartNumber = r.text(QStringLiteral("PartNumber"));
    j.ProductDescription = r.text(QStringLiteral("ProductDescription"));
    j.Accessories = r.text(QStringLiteral("Accessories"));
    j.Complaint = r.text(QStringLiteral("Complaint"));
    // The column spellings here and below are the table's and must match those
    // JobCardSave::writeRows uses, whatever the field is called.
    j.ComplaintDescription = r.text(QStringLiteral("ComplainTDescription"));
    j.Damages = r.text(QStringLiteral("Damages"));
    j.DealerName = r.text(QStringLiteral("DealerName"));
    j.BillNo = r.text(QStringLiteral("BillNo"));
    j.PurchaseDate = dateOr(r, "PurchaseDate", today);
    j.Warranty = listText(r, "Warranty", Warranties());
    j.ServiceStatus = listText(r, "ServiceStatus", JobStatuses());
    j.StaffID = r.id(QStringLiteral("StaffID"));
    // Without a stored promise, the week counts from the working date, not from the card's own
    // date.
    j.EstimatedDeliveryDate = dateOr(r, "EstimatedDeliveryDate", today.addDays(7));
    j.RepeatJob = r.text(QStringLiteral("RepeatJob"));
    j.Advance = amountText(r, "Advance");
    j.CourierDate = dateOr(r, "CourierDate", today);
    // A row that holds the courier list's hint instead of a name loads with an empty courier.
    j.CourierService = CourierName(r.text(QStringLiteral("CourierService")));
    j.CourierLedgerID = r.id(QStringLiteral("CourierLedgerID"));
    j.CourierNumber = r.text(QStringLiteral("CourierNumber"));
    j.CourierCharge = amountText(r, "CourierCharge");
    j.MOP = listText(r, "MOP", PaymentModes());
    j.Supplier = r.text(QStringLiteral("Supplier"));
    j.SupplierLedgerID = r.id(QStringLiteral("SupplierledgerID"));
    j.ShippingAddress = r.text(QStringLiteral("ShippingAddress"));
    j.ReturnDate = dateOr(r, "ReturnDate", today);
    j.RepairStatus = r.text(QStringLiteral("RepaidStatus"));
    j.RackNumber = r.text(QStringLiteral("RackNUmber"));
    j.ReturnSerialNumber = r.text(QStringLiteral("ReturnSerialNumber"));
    j.ReturnProduct = r.text(QStringLiteral("REturnproduct"));
    j.ServiceChargePaid = amountText(r, "ServiceChargePaid");
    j.ReturnMOP = listText(r, "returnMOP", PaymentModes());
    j.DeliveryDate = dateOr(r, "DeliveryDate", today);
    j.ProductDeliveredTo = r.text(QStringLiteral("ProductDeliveredTo"));
    j.FinalServiceCharge = amountText(r, "FinalServicecharge");
    j.DeliveryMOP = listText(r, "DeliveryMOP", PaymentModes());
    c = j;
    return true;
}

QString PartyContactNos(sd::Db& db, qint64 ledgerId)
{
    // Blank entries, a bare "0" and repeats are skipped, so a ledger with the same mobile and
    // phone gives that number once. An unknown ledger gives an empty string.
    QStringList numbers;
    if (const auto l = db.first(QStringLiteral("SELECT MobileNo, Phone FROM tblLedger WHERE LID = ?"), {ledgerId}))
        for (const char* column : {"MobileNo", "Phone"})
            if (const QString n = l->text(QLatin1String(column)).trimmed(); !n.isEmpty() && n != u"0" && !numbers.contains(n))
                numbers << n;
    return numbers.join(QStringLiteral(", "));
}

QString CourierName(const QString& shown)
{
    // Spaces are ignored only for the comparison; a real name is returned as it was given.
    return shown.trimmed() == kNoCourier ? QString() : shown;
}

QString StatusReplacedNote(const QString& number, const QString& chosen, const QString& saved)
{
    if (chosen.trimmed().isEmpty() || chosen == saved)
        return QString();
    // One arg call with all the texts fills the places in a single pass, so a "%1" inside a number
    // or status is not replaced again.
    return QStringLiteral("Job card %1 is saved with the status \"%2\" in place of \"%3\": the status follows the stages "
                          "filled in (\"%4\" with a Supplier/Dealer, \"%5\" with a Repair Status, \"%6\" once the "
                          "Product Collected By is filled).")
        .arg(number.trimmed(), saved, chosen, kStatusSent, kStatusReturned, kStatusClosed);
}

QVector<books::ListEntry> JobCardEntries(sd::Db& db)
{
    // Ordered by id, the same order NeighbourJobCard steps through.
    QVector<books::ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT VchID, VchNo, Party, ServiceStatus FROM tblServiceOutSourcing "
                                                   "ORDER BY VchID DESC")))
        out.push_back({r.id(QStringLiteral("VchID")), r.text(QStringLiteral("VchNo")).trimmed() + QStringLiteral(" - ") +
                                                          r.text(QStringLiteral("Party")) + QStringLiteral(" - ") +
                                                          r.text(QStringLiteral("ServiceStatus"))});
    return out;
}

std::optional<qint64> NeighbourJobCard(sd::Db& db, qint64 current, bool up)
{
    // A new card stands after every stored one.
    if (current <= 0 && up)
        return std::nullopt;
    // With stored ids 3, 5 and 9: from 5, up gives 9 and down gives 3; from a new card, down gives
    // 9. Comparing ids instead of adding 1 steps over the gaps deleted cards leave.
    const QVariant id =
        current <= 0 ? db.scalar(QStringLiteral("SELECT MAX(VchID) FROM tblServiceOutSourcing"))
        : up ? db.scalar(QStringLiteral("SELECT MIN(VchID) FROM tblServiceOutSourcing WHERE VchID > ?"), {current})
             : db.scalar(QStringLiteral("SELECT MAX(VchID) FROM tblServiceOutSourcing WHERE VchID < ?"), {current});
    // MIN and MAX over no rows return a NULL, not an empty result, so both ends of the list arrive
    // here.
    if (!id.isValid() || id.isNull())
        return std::nullopt;
    return id.toLongLong();
}

QVector<books::ListEntry> Couriers(sd::Db& db)
{
    QVector<books::ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE AccountGroupID = ? "
                                                   "AND LAliasName IS NOT NULL ORDER BY LAliasName, LID"),
                                    {kCourierGroup}))
        out.push_back({r.id(QStringLiteral("LID")), r.text(QStringLiteral("LAliasName"))});
    // Picking this entry leaves the courier ledger id at 0, which the save refuses for a courier
    // charge on credit.
    if (out.isEmpty())
        out.push_back({0, kNoCourier});
    return out;
}

QVector<books::ListEntry> StaffMembers(sd::Db& db)
{
    // DISTINCT applies to the pair, so one code shared by two employee ids is listed twice.
    QVector<books::ListEntry> out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT Empid, EmpCode FROM tblEmployeeMaster "
                                                   "WHERE EmpCode IS NOT NULL ORDER BY EmpCode")))
        out.push_back({r.id(QStringLiteral("Empid")), r.text(QStringLiteral("EmpCode"))});
    return out;
}

namespace {
QStringList usedTexts(sd::Db& db, const QString& column)
{
    // A column name cannot be bound as a parameter, so it is put into the SQL text: pass fixed
    // names only, as both callers do. The query drops NULLs, the loop drops blank texts.
    QStringList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT %1 AS Used FROM tblServiceOutSourcing WHERE %1 IS NOT NULL "
                                                   "ORDER BY %1")
                                        .arg(column)))
        if (const QString t = r.text(QStringLiteral("Used")); !t.trimmed().isEmpty())
            out << t;
    return out;
}
}  // namespace

QStringList RepairStatusesUsed(sd::Db& db)
{
    return usedTexts(db, QStringLiteral("RepaidStatus"));
}

QStringList ComplaintsUsed(sd::Db& db)
{
    return usedTexts(db, QStringLiteral("Complaint"));
}

}  // namespace service
