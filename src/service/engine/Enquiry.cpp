/*
 * Reads enquiries from the database into the Enquiry record and supplies what its window needs
 * around it: defaults, choice lists and stepping from one enquiry to the next. NewEnquiry and
 * LoadEnquiry both start by resetting the record, so nothing of the enquiry shown before survives.
 * Amounts, quantities and follow-up dates are kept as text, the way a user types them, and are
 * turned back into values when they are saved. The functions here only run queries and show no
 * messages; an enquiry that is not found is reported by the return value.
 */
#include "service/engine/Enquiry.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/TypedDate.h"
#include "voucher/BillNavigation.h"

#include <limits>

namespace service {

// Built once, at the first call, and shared after that. The order matters: NewEnquiry takes the
// first entry as the status of a new enquiry.
const QStringList& EnquiryStatuses()
{
    static const QStringList list{QStringLiteral("Active"), QStringLiteral("Processed"), QStringLiteral("To Be Processed"),
                                  QStringLiteral("Discontinued"), QStringLiteral("Alternate Source")};
    return list;
}

const QStringList& EnquiryProfessions()
{
    static const QStringList list{QStringLiteral("<UNKNOWN>"),       QStringLiteral("GOVT Employee"),
                                  QStringLiteral("IT Professional"), QStringLiteral("Self Employed"),
                                  QStringLiteral("Student"),         QStringLiteral("HouseWife"),
                                  QStringLiteral("Lawyers"),         QStringLiteral("Engineers"),
                                  QStringLiteral("Professors"),      QStringLiteral("Qualified Teachers"),
                                  QStringLiteral("Architects"),      QStringLiteral("Doctors"),
                                  QStringLiteral("Pharmacists, Nurses Or Physicians")};
    return list;
}

// Blanks count as nothing here. ItemID is not looked at, so a row with an id but no texts is
// blank.
bool EnquiryItem::blank() const
{
    return ItemCode.trimmed().isEmpty() && ItemName.trimmed().isEmpty() && Qty.trimmed().isEmpty() && Rate.trimmed().isEmpty();
}

// The working date is handed to the parser along with the text. EnquirySave leaves out follow-ups
// whose date comes back invalid, so the format LoadEnquiry writes into the text must stay readable
// here, or lines would be lost when a stored enquiry is saved again.
QDate EnquiryFollowUp::date() const
{
    return sd::TypedDate(Date, AppState.gdtAppDate).value_or(QDate());
}

QString Enquiry::Summary() const
{
    return QStringLiteral("EnqNo : ") + EnqNo.trimmed() + QStringLiteral(" , Date : ") +
           EnqDate.toString(QLatin1String(mdlMain::kShortDateFormat));
}

// This number is for display until the save: EnquirySave::writeRows draws the number that is
// stored, and it can differ if another enquiry was saved in between.
qint64 OfferedEnquiryNo(sd::Db& db)
{
    return voucher::RunningNumber::Offered(db, kEnquiryNumbers, QString());
}

// EditMode stays false and EnqID 0 after the reset, which is what marks the record as new for the
// save.
void NewEnquiry(sd::Db& db, Enquiry& e)
{
    e = Enquiry();
    e.EnqDate = e.NextFollowUp = AppState.gdtAppDate;
    e.EnqNo = QString::number(OfferedEnquiryNo(db));
    e.Status = EnquiryStatuses().first();
    e.Profession = EnquiryProfessions().first();
}

// When the id is not found, e is left exactly as it was; the reset comes only after the header has
// been read. StaffChoice is not stored with the header and stays empty, yet EnquirySave::checks
// asks for it, so it has to be set before a save.
bool LoadEnquiry(sd::Db& db, qint64 id, Enquiry& e)
{
    const auto h = db.first(QStringLiteral("SELECT * FROM tblEnquiry WHERE EnqID = ?"), {id});
    if (!h)
        return false;
    e = Enquiry();
    e.EditMode = true;
    e.EnqID = id;
    e.EnqNo = h->text(QStringLiteral("EnqNo"));
    e.EnqDate = h->date(QStringLiteral("EnqDate"));
    e.NextFollowUp = h->date(QStringLiteral("NExtFollowUP"));
    e.CustomerName = h->text(QStringLiteral("CustomerName"));
    e.CustAddress = h->text(QStringLiteral("CustAddress"));
    e.LandPhone = h->text(QStringLiteral("LandPhone"));
    e.MObilePhone = h->text(QStringLiteral("MObilePhone"));
    e.Emailid = h->text(QStringLiteral("Emailid"));
    e.Profession = h->text(QStringLiteral("Profession"));
    e.Business = h->text(QStringLiteral("Business"));
    e.Remarks = h->text(QStringLiteral("Remarks"));
    e.Status = h->text(QStringLiteral("Status"));
    e.SMS = h->integer(QStringLiteral("blnSMS")) == 1;
    e.Mail = h->integer(QStringLiteral("blnMail")) == 1;
    e.Phone = h->integer(QStringLiteral("blnPhone")) == 1;
    e.Loan = h->integer(QStringLiteral("blnLoan")) == 1;
    e.OldAsset = h->integer(QStringLiteral("blnOldasset")) == 1;
    // Numbers become text because the record holds these fields as typed; the save converts them
    // back with fig::value.
    e.LoanAmount = mdlMain::NumberText(h->num(QStringLiteral("LoanAmount")));
    e.OldAssetValue = mdlMain::NumberText(h->num(QStringLiteral("valueofOldAsset")));
    e.PurchasePeriod = mdlMain::NumberText(h->num(QStringLiteral("PurchasePeriod")));
    e.SalesManID = h->id(QStringLiteral("SalesManID"));
    e.AgentID = h->id(QStringLiteral("AgentID"));
    e.Processed = h->integer(QStringLiteral("ProcessedToSales")) == 1;
    // Must follow the reading of EnqNo and EnqDate, the two fields Summary uses. The text is kept
    // so that the log can show the enquiry as it was before the user changed it.
    e.OpeningSummary = e.Summary();
    // A line whose staff member or item has left the masters is shown (and kept) all the same.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT d.FollowupDate, d.StaffID, d.Remarks, m.EmpCode "
                                                   "FROM tblEnquiryDetails d LEFT JOIN tblEmployeeMaster m ON m.Empid = d.StaffID "
                                                   "WHERE d.EnqID = ? ORDER BY d.SlNo"),
                                    {id}))
        e.FollowUps.push_back({r.date(QStringLiteral("FollowupDate")).toString(QLatin1String(mdlMain::kShortDateFormat)),
                               r.id(QStringLiteral("StaffID")), r.text(QStringLiteral("EmpCode")),
                               r.text(QStringLiteral("Remarks"))});
    // SlNo is read along with each item because the save keeps it: removing a line in the middle
    // does not renumber the others.
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT d.ItemID, d.Qty, d.Rate, d.SlNo, i.ItemCode, i.ItemName "
                                                   "FROM tblEnquiryItem d LEFT JOIN tblItemMaster i ON i.ItemID = d.ItemID "
                                                   "WHERE d.EnqID = ? ORDER BY d.SlNo"),
                                    {id}))
        e.Items.push_back({r.id(QStringLiteral("ItemID")), r.text(QStringLiteral("ItemCode")), r.text(QStringLiteral("ItemName")),
                           mdlMain::NumberText(r.num(QStringLiteral("Qty"))), fig::amount(r.num(QStringLiteral("Rate"))),
                           r.id(QStringLiteral("SlNo"))});
    return true;
}

// With stored ids 3, 5 and 9, up from 5 gives 3 and down gives 9. For a new enquiry, up starts
// below the largest possible id and finds 9, and down gives nothing.
std::optional<qint64> NeighbourEnquiry(sd::Db& db, qint64 current, bool up)
{
    // Set up once, from the same table and column names the numbering uses. The type and computer
    // columns are left empty, as enquiries form one series.
    static const voucher::navigation::NavigationConfig cfg = [] {
        voucher::navigation::NavigationConfig c;
        c.table = QLatin1String(kEnquiryNumbers.table);
        c.idColumn = QLatin1String(kEnquiryNumbers.id);
        c.numberColumn = QLatin1String(kEnquiryNumbers.number);
        c.dateColumn = QStringLiteral("EnqDate");
        c.typeColumn.clear();
        c.computerColumn.clear();
        return c;
    }();
    // The enquiry window's up arrow goes to the lower id, where the shared stepping's up goes higher.
    // A new enquiry stands after every stored one: up reaches the last of them.
    if (current <= 0)
        return up ? voucher::navigation::Step(db, cfg, QString(), std::numeric_limits<qint64>::max(), false) : std::nullopt;
    return voucher::navigation::Step(db, cfg, QString(), current, !up);
}

namespace {
// The query has to name its columns Id and Code. Rows without a code are dropped, since they would
// show as empty lines in the list.
QVector<books::ListEntry> entries(sd::Db& db, const QString& sql)
{
    QVector<books::ListEntry> out;
    for (const sd::Row& r : db.rows(sql))
        if (!r.isNull(QStringLiteral("Code")))
            out.push_back({r.id(QStringLiteral("Id")), r.text(QStringLiteral("Code"))});
    return out;
}
}  // namespace

QVector<books::ListEntry> EnquirySalesMen(sd::Db& db)
{
    return entries(db, QStringLiteral("SELECT DISTINCT Empid AS Id, EmpCode AS Code FROM tblEmployeeMaster WHERE active = 1 "
                                      "ORDER BY Code"));
}

// With no agents stored, the list still offers one entry with id 0. The save asks only whether an
// agent was chosen, not whether the id is above 0, so this entry satisfies it.
QVector<books::ListEntry> EnquiryAgents(sd::Db& db)
{
    QVector<books::ListEntry> out =
        entries(db, QStringLiteral("SELECT DISTINCT AgentID AS Id, AgentCode AS Code FROM tblAgent ORDER BY Code"));
    if (out.isEmpty())
        out.push_back({0, QStringLiteral("<NONE>")});
    return out;
}

// Unlike the salesmen, staff are not limited to active employees, so the list also holds the codes
// of those no longer active.
QVector<books::ListEntry> EnquiryStaff(sd::Db& db)
{
    return entries(db, QStringLiteral("SELECT DISTINCT Empid AS Id, EmpCode AS Code FROM tblEmployeeMaster ORDER BY Code"));
}

// The query leaves out NULL and the loop leaves out texts of blanks only. The texts kept are
// returned as stored, untrimmed.
QStringList EnquiryBusinesses(sd::Db& db)
{
    QStringList out;
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT DISTINCT Business FROM tblEnquiry WHERE Business IS NOT NULL "
                                                   "ORDER BY Business")))
        if (const QString b = r.text(QStringLiteral("Business")); !b.trimmed().isEmpty())
            out << b;
    return out;
}

}  // namespace service
