/*
 * Lets the user pick an accounts report from a tree, set its options and open it in a display
 * window. Choosing a node runs nodeClick, which shows the controls that report needs and refills
 * the shared choice combo; cmdShowClick later reads the same controls and builds the request for
 * the node's key. Both methods branch on that key, so a new report needs its node in the tree and
 * a matching case in each where it has options of its own. What the combo's item data means
 * depends on the node chosen last: a ledger, an employee or just 0.
 */
#include "reports/window/frmAccountsReport.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/ReportPeriod.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/Messages.h"
#include "reports/statements/PartyStatements.h"
#include "platform/Screen.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/LedgerStatements.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace reportwin {

namespace la = reports::accounts;

namespace {

const QString kAllTypes = QStringLiteral("<ALL>");
const QString kNeedGroup = QStringLiteral("Select atleast one group to display");
// A twip is 1/1440 inch, so this is 1.75 inches, or 168 pixels at 96 dots per inch.
constexpr int kChoiceListTwips = 2520;

// Root nodes and their children; the ageing groups only with bill-wise ageing.
QList<ReportSelector::Node> tree(bool ageing)
{
    using Node = ReportSelector::Node;
    // The caption serves as the key too, so rewording such a node also changes the text nodeClick
    // and cmdShowClick compare with.
    const auto same = [](const char* t) { return Node{QLatin1String(t), QLatin1String(t), {}}; };
    const auto root = [](const char* t, QList<Node> children) { return Node{QLatin1String(t), QLatin1String(t), std::move(children)}; };
    QList<Node> t = {
        root("Ledger Reports",
             {same("VoucherType Wise"), same("VoucherType Wise Report"), same("Group - Ledger"), same("Ledger"),
              {QStringLiteral("Ledger With Uncleared Cheque"), QStringLiteral("LedgerWithUnclearedCheque"), {}},
              same("SalesStaffLedger"), same("Day Book")}),
        root("OutStanding Customer", {same("Customer Wise"), same("Customer Wise Ageing"), same("Area Wise"), same("SalesMan Wise")}),
        root("OutStanding Supplier", {same("Supplier Wise")}),
    };
    if (ageing) {
        t.append(root("Customer Ageing",
                      {same("BillWise Ageing"), same("BillWise Ageing All Invoices"), same("BillWise Ageing All Invoices Detail")}));
        // The captions repeat those of the customer group, so the keys carry the prefix "Supplier
        // ". Without it the two groups could not be told apart by key.
        t.append(root("Supplier Ageing",
                      {{QStringLiteral("BillWise Ageing"), QStringLiteral("Supplier BillWise Ageing"), {}},
                       {QStringLiteral("BillWise Ageing All Invoices"), QStringLiteral("Supplier BillWise Ageing All Invoices"), {}},
                       {QStringLiteral("BillWise Ageing All Invoices Detail"),
                        QStringLiteral("Supplier BillWise Ageing All Invoices Detail"), {}}}));
    }
    return t;
}

bool isCustomerAgeing(const QString& k)
{
    // "Customer Wise" is an outstanding statement but uses the same controls as the ageing
    // reports, so it is counted here for nodeClick. cmdShowClick tests the keys itself, because it
    // sends that one elsewhere. "Customer Wise Ageing" is not included and has its own branch.
    return k == QLatin1String("Customer Wise") || k == QLatin1String("BillWise Ageing") ||
           k == QLatin1String("BillWise Ageing All Invoices") || k == QLatin1String("BillWise Ageing All Invoices Detail");
}

// The prefix covers the three supplier ageing keys and leaves out "Supplier Wise".
bool isSupplierAgeing(const QString& k) { return k.startsWith(QLatin1String("Supplier BillWise Ageing")); }

}  // namespace

frmAccountsReport::frmAccountsReport(QWidget* parent)
    : ReportSelector(QStringLiteral("frmAccountsReport"), QStringLiteral("Accounts Report"), parent, 2)
{
    txtDays = new QLineEdit;
    txtDays->setObjectName(QStringLiteral("txtDays"));
    lbldays = new QLabel(QStringLiteral("&Days:"));
    lbldays->setBuddy(txtDays);

    auto* options = new QGridLayout;
    int row = 0;
    addPeriod(options, row);
    addRow(options, row, LBLvCHtYPE, cboVchType);
    addRow(options, row, lblitem, txtItem);
    addRow(options, row, lblSeelectList, lstSelect, Qt::AlignTop);
    // The label uses the row as it stands and the box moves it on afterwards, so the two share one
    // row.
    options->addWidget(lbldays, row, 0);
    options->addWidget(txtDays, row++, 1);
    options->addWidget(chkDosPrint, row++, 1);
    // The empty row below the last control takes the spare height and keeps the options together
    // at the top.
    options->setRowStretch(row, 1);
    layOut(options, {trvMain, dtpFrom, dtpTo, cboVchType, txtItem, lstSelect, cmdShow, cmdClose});
    resize(720, 420);
    // On entry the choice's list drops 2,520 twips deep, as many entries as fit.
    watchCombo(cboVchType, QStringLiteral("Select from the list"));
    setChoiceListTwips(kChoiceListTwips);

    // Load.
    try {
        mdlControlManager::FillControl(cboVchType, QStringLiteral("SELECT DISTINCT VchType, VchType FROM tblStockHistory"));
    } catch (const std::exception& e) {
        // A failed query does not stop the window from opening; the combo still gets the entry
        // inserted below.
        sd::ShowWarning(QString::fromUtf8(e.what()));
    }
    cboVchType->insertItem(0, QStringLiteral("<All Vouchers>"), 0);
    cboVchType->setCurrentIndex(0);
    lstSelect->setVisible(false);
    lblSeelectList->setVisible(false);
    // Comes last because setTree selects the first node and applies its settings through
    // nodeClick, which needs the controls above to exist.
    setTree(tree(AppState.gblnBillwiseAgeing));
}

void frmAccountsReport::SetOptionVisibility(bool showChoice, bool showDates, bool showAmount, bool showList, bool showDays)
{
    // Hiding a control leaves its value alone, and cmdShowClick reads the dates and the combo
    // whether they are visible or not.
    for (QWidget* w : std::initializer_list<QWidget*>{LBLvCHtYPE, cboVchType})
        w->setVisible(showChoice);
    for (QWidget* w : std::initializer_list<QWidget*>{LBLfrom, dtpFrom, lblTO, dtpTo})
        w->setVisible(showDates);
    for (QWidget* w : std::initializer_list<QWidget*>{lblitem, txtItem})
        w->setVisible(showAmount);
    for (QWidget* w : std::initializer_list<QWidget*>{lblSeelectList, lstSelect})
        w->setVisible(showList);
    for (QWidget* w : std::initializer_list<QWidget*>{lbldays, txtDays})
        w->setVisible(showDays);
}

void frmAccountsReport::fillChoice(const QString& label, const QString& sql, bool all, qint64 allId)
{
    LBLvCHtYPE->setText(label);
    // The combo is filled before "<ALL>" is inserted, so that entry stands ahead of the sorted
    // names.
    mdlControlManager::FillControl(cboVchType, sql);
    if (all)
        cboVchType->insertItem(0, kAllTypes, allId);
    // Qt selects the first item added to an empty combo, so the index is put back to -1 where the
    // user has to choose. The empty text that results is what cmdShowClick checks for "VoucherType
    // Wise".
    cboVchType->setCurrentIndex(all ? 0 : -1);
}

void frmAccountsReport::nodeClick(QTreeWidgetItem* node)
{
    // Undoes what an earlier node may have set, above all the disabled start date. A key with no
    // branch below, such as "Day Book", gets only this reset.
    chkDosPrint->setText(QStringLiteral("Summary/Detail"));
    chkDosPrint->setVisible(false);
    lstSelect->setVisible(false);
    lblSeelectList->setVisible(false);
    dtpFrom->setEnabled(true);
    const QString key = node->data(0, Qt::UserRole).toString();
    // Ends in a space so that the branches can append their own AND condition and order. The
    // "Ledger" branch builds its own SQL and repeats the four excluded ids, so a change to them
    // belongs in both places.
    const QString ledgers = QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE LID NOT IN (45, 46, 47, 48) ");
    try {
        if (isCustomerAgeing(key) || isSupplierAgeing(key)) {
            SetOptionVisibility(true, true, true, false, false);
            // A supplier's ageing lists the suppliers, every one as -2.
            if (isSupplierAgeing(key))
                fillChoice(QStringLiteral("Supplier:"), ledgers + QStringLiteral("AND AccountGroupID = 11 ORDER BY LAliasName"), true, -2);
            else
                fillChoice(QStringLiteral("Customer:"), ledgers + QStringLiteral("AND GroupName = 'CUSTOMER' ORDER BY LName"), true, 0);
            // The user cannot change the start date here, but cmdShowClick still sends it, so it
            // is set explicitly below. The later branches that disable it keep whatever date it
            // held.
            dtpFrom->setEnabled(false);
            lblitem->setText(QStringLiteral("Amount More Than:"));
            dtpFrom->setDate(AppState.gdtFYStart);
            dtpTo->setDate(AppState.gdtAppDate);
        } else if (key == QLatin1String("Group - Ledger")) {
            SetOptionVisibility(false, true, false, true, false);
            mdlControlManager::FillControl(lstSelect,
                                           QStringLiteral("SELECT AccountGroupID, AccountGroup FROM tblAccountGroup ORDER BY AccountGroup"),
                                           true);
            // Nothing starts out selected, since cmdShowClick takes the selected entries as the
            // user's choice and refuses an empty one.
            lstSelect->clearSelection();
        } else if (key == QLatin1String("VoucherType Wise") || key == QLatin1String("VoucherType Wise Report")) {
            SetOptionVisibility(true, true, false, false, false);
            // Every type gets the item data 0, so only its text identifies it; cmdShowClick passes
            // that text as the voucher type name.
            fillChoice(QStringLiteral("VoucherType:"), QStringLiteral("SELECT DISTINCT 0 AS ID, TrType FROM tblVoucher ORDER BY TrType"),
                       false);
        } else if (key == QLatin1String("Ledger") || key == QLatin1String("LedgerWithUnclearedCheque")) {
            SetOptionVisibility(true, true, false, false, false);
            // The alias and the name are joined for display: alias "C01" and name "Cash" show as
            // "C01 - Cash". cmdShowClick passes that whole text on as the alias name, with LID as
            // the id.
            fillChoice(QStringLiteral("Ledger:"),
                       QStringLiteral("SELECT LID, LAliasName || ' - ' || LName AS AliasName FROM tblLedger WHERE LID NOT IN "
                                      "(45, 46, 47, 48) ORDER BY LAliasName || ' - ' || LName"),
                       false);
        } else if (key == QLatin1String("Customer Wise Ageing")) {
            SetOptionVisibility(true, true, false, true, false);
            fillChoice(QStringLiteral("Customer:"), ledgers + QStringLiteral("AND AccountGroupID = 10 ORDER BY LAliasName"), false);
            lstSelect->clear();
            // These texts are data as well as captions: cmdShowClick sends the selected ones
            // unchanged as "Slabs".
            lstSelect->addItems({QStringLiteral("180-More"), QStringLiteral("120-180"), QStringLiteral("90-120"),
                                 QStringLiteral("60-90"), QStringLiteral("45-60"), QStringLiteral("0-45")});
            lstSelect->clearSelection();
            dtpFrom->setEnabled(false);
        } else if (key == QLatin1String("Area Wise")) {
            SetOptionVisibility(true, true, false, false, false);
            // As with the voucher types, the item data is 0 throughout and the area is known by
            // its text alone.
            fillChoice(QStringLiteral("Area:"),
                       QStringLiteral("SELECT DISTINCT 0 AS ID, Area FROM tblLedger WHERE AccountGroupID = 10 ORDER BY Area"), false);
            dtpFrom->setEnabled(false);
        } else if (key == QLatin1String("SalesMan Wise") || key == QLatin1String("SalesStaffLedger")) {
            SetOptionVisibility(true, true, false, false, false);
            // The item data is the employee's id here, not a ledger's, for both reports of this
            // branch.
            fillChoice(QStringLiteral("Sales Man:"), QStringLiteral("SELECT DISTINCT Empid, EmpCode FROM tblEmployeeMaster"), false);
            dtpFrom->setEnabled(false);
        } else if (key == QLatin1String("Supplier Wise")) {
            SetOptionVisibility(true, true, false, false, false);
            // "<ALL>" carries 0 here, whereas the supplier ageing reports use -2 for it.
            fillChoice(QStringLiteral("Supplier:"), ledgers + QStringLiteral("AND AccountGroupID = 11 ORDER BY LAliasName"), true, 0);
            dtpFrom->setEnabled(false);
        }
    } catch (const sd::DbError& e) {
        // A failed query skips the remaining steps of its branch; the message is shown and the
        // window stays open.
        sd::ShowInfo(e.message());
    }
}

void frmAccountsReport::showOutstanding(const QVariantMap& options)
{
    // The caller's filters travel as options and the id list stays empty, so a ledger goes as
    // "LegerID" instead. The report opens in the shared display window, not a new one.
    reports::ReportRequest r;
    r.kind = QLatin1String(reports::statements::kOutstandingBills);
    r.to = dtpTo->date();
    r.from = dtpFrom->date();
    r.options = options;
    showReport(r, false, QStringLiteral("frmReportsDisplay"));
}

void frmAccountsReport::cmdShowClick()
{
    const QString key = selectedKey();
    // The voucher type wise day book needs a type chosen, not the first one taken for it.
    if (key == QLatin1String("VoucherType Wise") && cboVchType->currentText().trimmed().isEmpty()) {
        sd::MsgBox(QStringLiteral("Please select the voucher type"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        cboVchType->setFocus();
        return;
    }
    // From here on an entry is certain to be current: an empty combo gets "<ALL>" with data 0, and
    // an unchosen one takes its first entry. For "Ledger" with nothing chosen, that is the first
    // ledger in the sorted list. The check above must therefore run first, or it would never see
    // an empty choice.
    if (cboVchType->count() == 0)
        cboVchType->addItem(kAllTypes, 0);
    if (cboVchType->currentIndex() < 0)
        cboVchType->setCurrentIndex(0);
    const qint64 id = cboVchType->currentData().toLongLong();
    const QString text = cboVchType->currentText();

    // Only the period is common to the requests built from this one; each branch adds its kind and
    // filters. A key that matches no branch, such as a group heading, opens nothing.
    reports::ReportRequest r;
    r.from = dtpFrom->date();
    r.to = dtpTo->date();
    if (key == QLatin1String("BillWise Ageing") || key.startsWith(QLatin1String("BillWise Ageing All")) || isSupplierAgeing(key)) {
        r.kind = QLatin1String(la::kBillWiseAgeing);
        // Whichever entry is current goes as the id, so "<ALL>" sends 0 for customers and -2 for
        // suppliers.
        r.ids = {id};
        // Both flags are read from the key's wording. "Supplier BillWise Ageing All Invoices
        // Detail" sets show-all and detail, "BillWise Ageing All Invoices" only show-all, and
        // "BillWise Ageing" neither.
        r.options.insert(QLatin1String(la::kOptShowAll), key.contains(QLatin1String("All Invoices")));
        r.detail = key.endsWith(QLatin1String("Detail"));
        showReport(r, true, QStringLiteral("frmAccDisplay"));
    } else if (key == QLatin1String("Day Book")) {
        // The day book is sent with its period alone; the id and text read from the combo are not
        // used.
        r.kind = QLatin1String(la::kDayBook);
        showReport(r, false, QStringLiteral("frmAccDisplay"));
    } else if (key == QLatin1String("Customer Wise Ageing") || key == QLatin1String("Group - Ledger")) {
        // In the list's order, whatever order they were chosen in.
        QStringList chosen;
        for (int i = 0; i < lstSelect->count(); ++i)
            if (lstSelect->item(i)->isSelected())
                chosen << lstSelect->item(i)->text();
        if (chosen.isEmpty()) {
            // The ageing's periods are asked for in the group ledger's words.
            sd::MsgBox(kNeedGroup, sd::MsgButtons::Ok, sd::MsgIcon::Information);
            lstSelect->setFocus();
            return;
        }
        if (key == QLatin1String("Group - Ledger")) {
            r.kind = QLatin1String(la::kGroupLedger);
            r.options.insert(QLatin1String(la::kOptGroups), chosen);
            showReport(r, true, QStringLiteral("frmAccDisplay"));
        } else {
            // The combo gives the customer and the list gives the periods. With "180-More" and
            // "0-45" selected, "Slabs" holds those two texts in that order.
            showOutstanding({{QStringLiteral("LegerID"), id},
                             {QStringLiteral("Criteria"), QStringLiteral(" Customer : ") + text},
                             {QStringLiteral("Slabs"), chosen}});
        }
    } else if (key == QLatin1String("VoucherType Wise Report") || key == QLatin1String("VoucherType Wise")) {
        // The type goes by name, because its item data is 0 for every entry.
        r.vchTypes.names = {text};
        r.detail = true;
        r.kind = QLatin1String(key == QLatin1String("VoucherType Wise") ? la::kDayBookDetail : la::kVoucherTypeWiseReport);
        // Only the report variant sets a caption; the day book variant leaves the title empty.
        if (key != QLatin1String("VoucherType Wise"))
            r.title = QStringLiteral("Voucher type wise report");
        showReport(r, true, QStringLiteral("frmAccDisplay"));
    } else if (key == QLatin1String("SalesStaffLedger") || key == QLatin1String("LedgerWithUnclearedCheque") ||
               key == QLatin1String("Ledger")) {
        // The three reports share one request shape, but the id differs in meaning: a ledger for
        // the first two kinds and an employee for the staff ledger.
        r.kind = QLatin1String(key == QLatin1String("Ledger")                      ? la::kFillLedger
                               : key == QLatin1String("LedgerWithUnclearedCheque") ? la::kLedgerUncleared
                                                                                   : la::kSalesStaffLedger);
        r.ids = {id};
        r.options.insert(QLatin1String(la::kOptAliasName), text);
        showReport(r, true, QStringLiteral("frmAccDisplay"));
    } else if (key == QLatin1String("Customer Wise")) {
        // Only this outstanding report sends the amount box, as "AmountLimit". With every customer
        // chosen, "LegerID" is 0 and the criteria text reads " Customer : <ALL>".
        showOutstanding({{QStringLiteral("LegerID"), id},
                         {QStringLiteral("Criteria"), QStringLiteral(" Customer : ") + text},
                         {QStringLiteral("AmountLimit"), fig::value(txtItem->text())}});
    } else if (key == QLatin1String("Area Wise")) {
        // The area is passed by name, since its entries carry no id of their own.
        showOutstanding({{QStringLiteral("AreaName"), text}, {QStringLiteral("Criteria"), QStringLiteral(" Area : ") + text}});
    } else if (key == QLatin1String("SalesMan Wise")) {
        showOutstanding({{QStringLiteral("SalesManID"), id}, {QStringLiteral("Criteria"), QStringLiteral(" SalesMan : ") + text}});
    } else if (key == QLatin1String("Supplier Wise")) {
        // Suppliers use the same "LegerID" option as customers; the extra "Supplier" flag is what
        // tells the two requests apart.
        showOutstanding({{QStringLiteral("LegerID"), id},
                         {QStringLiteral("Criteria"), QStringLiteral(" Supplier : ") + text},
                         {QStringLiteral("Supplier"), true}});
    }
}

}  // namespace reportwin
