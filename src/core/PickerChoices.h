#pragma once
// What the pickers hand back to the window that opened them: one typed record each, written by
// the picker on Ok and taken (and emptied) by the caller's box when it gets the focus back. The
// picker and every caller share these fields, so a misspelt key cannot lose a choice.

#include <QString>
#include <QStringList>
#include <optional>

// The item picker's choice (frmSubWindow); the item cell makes one from a typed code too.
struct ItemChoice {
    qint64 ItemID = 0;
    QString ItemCode, ItemName;
    bool TaxOnMRP = false;
    QString Unit;
    double PRate = 0;  // the real purchase rate, also when the list masks it
    double SRate = 0;
    // A rate chosen in the picker's price-list grid, and the list it belongs to; none otherwise.
    std::optional<double> SRateSLECT;
    qint64 PLID = 0;
    double MRP = 0;
    qint64 ProductType = 0;  // the item class
    double GstPer = 0;
    QString Description;
    bool RateInclusive = false;
    QString ScheduleNo;
    double PSTPER = 0, MRPPer = 0;
    QString ProductGroupIDs;  // a group item's members as stored in the item; "0" when none
    double QOH = 0;           // the quantity on hand the picker showed
    bool IntLocal = false;    // chosen from the local list
};

// The party picker's choice (frmLedgerSubWindow).
struct PartyChoice {
    qint64 LedgerID = 0;
    QString Code;  // the ledger's code (LAliasName), the list's first column
    QString Name;  // the ledger's name (LName)
    QString Address;
    QString Phone;  // a supplier's phone; a customer's credit limit
    QString TaxNo;
};

// Between a choice and the caller taking it; empty otherwise.
inline std::optional<ItemChoice> gcolSelectedItem;
inline std::optional<PartyChoice> gcolSelectedParty;
inline QStringList gcolSelectedSerialNos;
