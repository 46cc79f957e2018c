#pragma once
// What the voucher-type editor offers for a type's parent kind: the switches of GeneralSettings
// with their captions and tokens, the default lists, the item-grid widths and which tabs and
// controls apply. The tokens are what the voucher windows act on; the captions what users read.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace books::vchtype {

enum class Group {
    Attendance, SalaryStatement, Accounts, Sales, Purchase, Returns, Notes, Orders, Repacking, PhysicalStock,
    CounterBilling, ServiceReceipt, AttendanceRegister, SalesEnquiry, Other
};
// The group of a parent kind name, compared exactly (letter case and blanks count).
Group GroupOf(const QString& parentKind);

// The parent kinds a new voucher type can be made under, in the order the editor offers them.
QStringList ParentKinds();

struct SettingRow {
    QString caption;
    QString token;
    // The list's text: the caption, 120 blanks, "_", the token.
    QString text() const { return caption + QString(120, u' ') + u'_' + token; }
};
// The token of a list text: everything after its first "_".
QString TokenOf(const QString& rowText);

struct CompanySwitches {
    bool tax = true, agents = false, priceLists = false, batchCodes = false, multiBatchRates = false, itemsCombined = false;
    static CompanySwitches FromAppState();
};

struct NamedId {
    QString text;
    int id = 0;
};

struct WidthRow {
    QString caption;
    QString width;  // twips as text
};

struct Offer {
    Group group = Group::Other;
    QVector<SettingRow> settings;
    QString mopLabel = QStringLiteral("ModeOfPayment[MOP](Default):");
    QStringList mop;                 // positions are what is stored
    QStringList taxModes;
    QVector<NamedId> itemClasses;
    bool printSchemes = false;       // the type's print schemes are listed (parent kind not empty)
    // The item-grid width list: filled for three groups; rows[0] is the heading row (for
    // counter billing the first column's row, shown but never stored).
    bool widthsFilled = false;
    bool widthsShown = false;
    QVector<WidthRow> widths;
    std::array<bool, 5> tabs{{true, true, true, true, true}};
    QString tab4Caption = QStringLiteral("ItemClass");
    bool showMOP = false, showTaxMode = false, showAgent = false, showPriceList = false, showSalesMan = false;
    bool showStaff = true, showResetBillNo = false, showItemClasses = true, showAccountGroups = true;
    bool showDiscountMode = true, showNegativeBalance = true, showRoundOff = true, showPOSLayout = false;
    bool itemSearchEnabled = true;
};

// The offer for a parent kind under the company's switches.
Offer LoadCustomisationDet(const QString& parentKind, const CompanySwitches& company);

// Which rows the stored GeneralSettings tick: every row whose token is among the stored tokens,
// without regard to letter case, the last token counting with or without its ";".
QVector<bool> TickedRows(const QVector<SettingRow>& rows, const QString& generalSettings);
// The text to store: the ticked rows' tokens (each once, in list order, each followed by ";"),
// then the stored tokens this kind does not offer, as they were (the voucher windows may
// honour them).
QString BuildSettings(const QVector<SettingRow>& rows, const QVector<bool>& ticked, const QString& storedSettings);

// The width text of width rows 1 to the last ("1000;2200;"), and the rows given a stored text
// (rows added with caption " " where the list is shorter).
QString WidthText(const QVector<WidthRow>& rows);
void ApplyWidthText(QVector<WidthRow>& rows, const QString& text);

}  // namespace books::vchtype
