#pragma once
// A sales enquiry: who asked (name, address, phones, e-mail, profession, business), which items at
// which rates, the salesman who attended and the agent who brought the customer, the interest in a
// loan or an exchange, the channels for news of offers, a status, and the follow-ups with the next
// follow-up date. Kept in tblEnquiry with its items (tblEnquiryItem) and follow-ups
// (tblEnquiryDetails); a sale takes over an enquiry "To Be Processed" and marks it processed
// (ProcessedToSales), after which it is no longer saved. The record and its reading; no widget.

#include "books/engine/AccountsVoucher.h"
#include "core/db/Db.h"
#include "voucher/RunningNumber.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace service {

// The enquiry's id is drawn by the engine; its number is one series over the table.
inline constexpr voucher::NumberTable kEnquiryNumbers{"tblEnquiry", "EnqID", "EnqNo", "EnqNo", nullptr, false};
// The key of its rights and the action of its log rows; the window's name.
inline const QString kEnquiryRights = QStringLiteral("Sales Enquiry");
inline const QString kEnquiryWindow = QStringLiteral("frmEnquiry");
inline const QString kProcessedText = QStringLiteral("This is a processed sales");
inline const QString kEnquiryMissingText = QStringLiteral("The enquiry you are trying to edit could not be located.");

// The status list in its order (a new enquiry starts at the first); the sales window offers the
// enquiries "To Be Processed".
const QStringList& EnquiryStatuses();
// The professions offered to a new enquiry, "<UNKNOWN>" first; any other may be typed.
const QStringList& EnquiryProfessions();

struct EnquiryItem {
    qint64 ItemID = 0;
    QString ItemCode, ItemName;
    QString Qty, Rate;  // as typed
    qint64 SlNo = 0;    // the line number its row showed
    bool blank() const;  // nothing in code, name, quantity or rate
};

struct EnquiryFollowUp {
    QString Date;  // as typed
    qint64 StaffID = 0;
    QString Staff;  // the staff member's code
    QString Remarks;
    QDate date() const;  // invalid when the text is no date
};

struct Enquiry {
    bool EditMode = false;
    qint64 EnqID = 0;  // the stored id; 0 for a new enquiry
    QString EnqNo;     // as shown: a new enquiry shows the number it is offered
    QDate EnqDate, NextFollowUp;
    QString CustomerName, CustAddress, LandPhone, MObilePhone, Emailid, Profession, Business, Remarks, Status;
    bool SMS = false, Mail = false, Phone = false, Loan = false, OldAsset = false;
    QString LoanAmount, OldAssetValue, PurchasePeriod;  // as typed
    // What the salesman, agent and staff lists have chosen; nothing when a list chose nothing.
    std::optional<qint64> SalesManID, AgentID, StaffChoice;
    bool Processed = false;  // taken over by a sale: looked at, not saved
    QVector<EnquiryItem> Items;
    QVector<EnquiryFollowUp> FollowUps;
    // The enquiry as stored when it was opened ("EnqNo : 3 , Date : 05-Feb-2027"), and the window's
    // snapshot as it is saved: what its log row keeps.
    QString OpeningSummary, Snapshot;

    QString Summary() const;
};

// A new enquiry: the working date for its date and next follow-up, the next number, the first
// status and profession; the lists' choices are the window's.
void NewEnquiry(sd::Db& db, Enquiry& e);
// The stored enquiry with its follow-ups and items in their line order; false when it is not there.
bool LoadEnquiry(sd::Db& db, qint64 id, Enquiry& e);
// The number a new enquiry is offered (the highest stored plus one; 1 for the first).
qint64 OfferedEnquiryNo(sd::Db& db);
// The stored enquiry next to current: up the next lower id, down the next higher one (current 0,
// a new enquiry, stands after the last: up is the last, down none); none when there is none.
std::optional<qint64> NeighbourEnquiry(sd::Db& db, qint64 current, bool up);

// The window's lists (id, code): active salesmen, agents (none: "<NONE>", id 0), every employee as
// follow-up staff, and the business texts typed before.
QVector<books::ListEntry> EnquirySalesMen(sd::Db& db);
QVector<books::ListEntry> EnquiryAgents(sd::Db& db);
QVector<books::ListEntry> EnquiryStaff(sd::Db& db);
QStringList EnquiryBusinesses(sd::Db& db);

}  // namespace service
