#pragma once
// A service job card: a customer's product taken in for repair, sent by courier to an outside
// service centre, returned and handed back, with the money of each stage and the date promised.
// One tblServiceOutSourcing row per card; its id is drawn by the engine and its number is one
// series for the whole table. The card, its fixed lists, a new card, a stored one read back and
// the lists a window offers; no widget.

#include "books/engine/AccountsVoucher.h"
#include "core/db/Db.h"
#include "voucher/RunningNumber.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace service {

inline constexpr voucher::NumberTable kJobCardNumbers{"tblServiceOutSourcing", "VchID", "VchNo", "AutoNum", nullptr, false};
// The window's key: its print schemes, its registry settings and the action of its log rows.
inline const QString kJobCardKind = QStringLiteral("ServiceOutsourcing");
// The delivery receipt's voucher type (its print schemes).
inline const QString kJobCardDelivery = QStringLiteral("ServiceOutsourcing-DELIVERY");
// The postings' TrType.
inline const QString kJobCardPostings = QStringLiteral("ServiceOutSourcing");
// The key of the window's rights.
inline const QString kJobCardRights = QStringLiteral("Service OutSourcing");
inline const QString kJobCardWindow = QStringLiteral("frmServiceOutSourcing");
inline const QString kJobCardCaption = QStringLiteral("Service Outsourcing");
// The courier list's one entry (id 0) when no ledger is a courier company.
inline const QString kNoCourier = QStringLiteral("Create a Courier company from ledger");

// The ledgers a card posts to.
inline constexpr qint64 kFreightLedger = 41, kServiceChargePaidLedger = 53;
inline constexpr qint64 kCourierGroup = 18;

// The fixed lists, in the order the window shows them (the first is a new card's).
const QStringList& Priorities();    // NORMAL, MEDIUM, HIGH
const QStringList& Warranties();    // On Paid Service, ...
const QStringList& PaymentModes();  // CASH, CREDIT, NONE
const QStringList& JobStatuses();   // Onsite Support Booked ... Service Closed
inline const QString kCash = QStringLiteral("CASH"), kCredit = QStringLiteral("CREDIT"), kNoPayment = QStringLiteral("NONE");
inline const QString kStatusBooked = QStringLiteral("Onsite Support Booked"),
                     kStatusAwaiting = QStringLiteral("Awaiting Response from Technician"),
                     kStatusReceived = QStringLiteral("Received From Customer"),
                     kStatusSent = QStringLiteral("Sent to Service Centre"),
                     kStatusReturned = QStringLiteral("Returned from Service Centre"),
                     kStatusClosed = QStringLiteral("Service Closed");

// The status a save stores: the two the user sets stay as chosen; any other gives way to the
// furthest stage filled in (received, sent with a service centre, returned with a repair
// status, closed once someone collected the product).
QString DerivedStatus(const QString& shown, const QString& supplier, const QString& repairStatus, const QString& collectedBy);

struct JobCard {
    bool EditMode = false;
    qint64 VchID = 0;   // 0 for a new card
    qint64 AutoNum = 0;
    QString VchNo;      // the number shown (a new card's is a proposal)
    QDate VchDate, LoadedDate;

    // Receipt
    QString Party;
    qint64 LedgerID = 0;  // 0: a name typed without the party picker
    QString PartyAddress, ContactNo, Email, Priority;
    QString Product;
    qint64 ItemID = 0;    // 0: a product typed without the item picker
    QString SerialNo, PartNumber, ProductDescription, Accessories, Complaint, ComplaintDescription, Damages;
    QString DealerName, BillNo;
    QDate PurchaseDate;
    QString Warranty, ServiceStatus;
    qint64 StaffID = 0;
    QString Staff;        // the staff list's text, printed
    QDate EstimatedDeliveryDate;
    QString RepeatJob;
    QString Advance;      // amounts as typed

    // Courier
    QDate CourierDate;
    QString CourierService;  // as the courier list shows it
    qint64 CourierLedgerID = 0;
    QString CourierNumber, CourierCharge, MOP;
    QString Supplier;
    qint64 SupplierLedgerID = 0;
    QString ShippingAddress;

    // Return
    QDate ReturnDate;
    QString RepairStatus, RackNumber, ReturnSerialNumber, ReturnProduct, ServiceChargePaid, ReturnMOP;

    // Delivery
    QDate DeliveryDate;
    QString ProductDeliveredTo, FinalServiceCharge, DeliveryMOP;

    // The window as it stood, kept with the save's log row.
    QString Snapshot;

    // An amount box's value: 0 when empty or no number.
    double advance() const;
    double courierCharge() const;
    double serviceChargePaid() const;
    double finalCharge() const;
    // The final service charge less the advance, and as the balance box shows it.
    double balance() const { return finalCharge() - advance(); }
    QString balanceText() const;
    // "VchNo : 1,Party : ... , Date : ... , BillAmt : <balance>"
    QString LogSummary() const;
};

// A new card: everything cleared but the staff, the proposed number (the highest + 1), the
// working date in every date and a week after it as the delivery promised.
void NewJobCard(sd::Db& db, JobCard& c);
// The stored card; false (the card untouched) when there is none. Columns a card of older books
// lacks (NULL) read as empty, 0, the working date, or the list's first entry.
bool LoadJobCard(sd::Db& db, qint64 id, JobCard& c);

// The contact numbers the customer's ledger keeps (mobile, then phone; none of them a bare "0").
QString PartyContactNos(sd::Db& db, qint64 ledgerId);
// The courier's name a card keeps: the courier list's hint (kNoCourier) names no courier.
QString CourierName(const QString& shown);
// What the clerk is told when the save put the status its stages give in place of the one
// chosen; empty when the chosen one was kept.
QString StatusReplacedNote(const QString& number, const QString& chosen, const QString& saved);

// The stored cards for the window's list, newest first ("3 - RAVI KUMAR - Sent to Service Centre"),
// and the card next to current (0 for a new card): up the next newer, down the next older.
QVector<books::ListEntry> JobCardEntries(sd::Db& db);
std::optional<qint64> NeighbourJobCard(sd::Db& db, qint64 current, bool up);

// The lists the window fills, in their order.
QVector<books::ListEntry> Couriers(sd::Db& db);          // the courier companies, or kNoCourier (id 0)
QVector<books::ListEntry> StaffMembers(sd::Db& db);      // by code
QStringList RepairStatusesUsed(sd::Db& db);              // every repair status saved before
QStringList ComplaintsUsed(sd::Db& db);                  // every short complaint saved before

}  // namespace service
