#pragma once
// The Explorer's lists of entries and which voucher commands of the main menu are shown, built
// from the company's settings and its active voucher types. Knows no widget.

#include "core/db/Db.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace shell {

// One list: fixed entries, empty entries not shown, the last slot never shown.
struct ExplorerList {
    QStringList entries;
    explicit ExplorerList(int size = 0) : entries(size) {}
    void set(int slot, const QString& text)
    {
        if (slot >= 0 && slot < entries.size())
            entries[slot] = text;
    }
    QStringList shown() const;  // entries 0 to size - 2, non-empty, trimmed
};

struct ExplorerLists {
    ExplorerList groups{13}, favourites{36}, settings{7}, masters{20}, transactions{101}, analysis{11}, accounts{13},
        reports{15}, userAdmin{10}, tools{15};
    // Main-window commands by object name that the set-up shows or hides.
    QSet<QString> shownCommands;
    QSet<QString> hiddenCommands;
    // The list a group key (blanks removed) names; nullptr for any other key.
    const ExplorerList* group(const QString& key) const;
};

inline constexpr const char* kDefaultFavourites =
    "Create Company,Application Settings,Items,Supplier,Ledger,Customer,SalesMan,Sales,POS Billing,Sales Return,"
    "Purchase,Purchase Return,Receipt,Payment,Journal,Contra,Item View,Customer View,Supplier View,Edit Window,"
    "Qal Search,Analysis Reports,Day Book,Stock Reports,Sales Reports,Return Reports,Purchase Reports,"
    "Account Reports,Graphical Reports,Report Designer,Backup Database";

// The voucher commands of the Transactions menu, hidden before the active types show theirs.
QStringList VoucherCommandNames();
// The command a voucher type's name shows; empty for a user-defined type.
QString VoucherCommandOf(const QString& vchType);

// Builds every list from db (settings through mdlMain::AppSetting, switches from AppState).
ExplorerLists BuildExplorerLists(sd::Db& db);

// Program-wide copies the Edit Window reads.
inline QStringList gstrMasterItems, gstrTransactionItems, gstrUserAdminItems;

}  // namespace shell
