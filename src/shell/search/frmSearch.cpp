/*
 * Runs the voucher search window: the user picks a voucher type in a tree, sets conditions, and
 * opens, prints, mails or exports the vouchers found. Choosing a type stores its name in
 * mstrVchType and reshapes the criteria controls to suit it; Find then packs the controls into a
 * Criteria, runs the search and fills the result list. Result rows carry their key in hidden item
 * data, and later actions combine the id in that key with mstrVchType, so the list must be emptied
 * whenever the type changes. A change in a criterion list enables or disables the value controls
 * beside it. One event filter serves the window's shortcuts and takes over the party chosen in the
 * separate picker window.
 */
#include "shell/search/frmSearch.h"

#include "core/AppState.h"
#include "core/PickerChoices.h"
#include "core/Settings.h"
#include "core/print/PrintService.h"
#include "core/reports/ExportGrid.h"
#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "shell/pickers/frmLedgerSubWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace shell::search;

namespace {

// The position of an entry is what criteria() hands to the query as the operator, so these must
// stay in the order of Op: "Between" is entry 5 and equals Op's Between. Reordering or inserting
// an entry changes the meaning of a search without any compile error.
const QStringList kRangeOps = {"<NONE>", "Equals", "Not Equal to ", "Less than", "Greater than", "Between"};
const QStringList kEqualOps = {"<NONE>", "Equals", "Not Equal to"};
// Here entry 3 means "Contains", not Less as in the range list, which is why kContains exists
// beside Op.
const QStringList kTextOps = {"<NONE>", "Equals", "Not Equal to", "Contains"};

// Types for which the party row selects a debit ledger and the MOP row a credit ledger. They are
// compared exactly, case and spaces included, with the names the tree supplies, so "CashDeposit"
// matches but "Cash Deposit" would not.
const QStringList& ledgerKinds()
{
    static const QStringList k = {"Receipt Cheque", "Receipt", "Service Receipt", "Payment", "Debit Note", "Journal",
                                  "Contra", "Credit Note", "Payment Salary", "Petty Cash Payments", "Assets Purchase",
                                  "CashDeposit", "Payment Cheque"};
    return k;
}

QComboBox* criterion(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

QLineEdit* box(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// Builds the controls first, then connects signals and installs filters, and loads data last.
// buildTree must run before Clear: it selects a type, which rebuilds the tax mode list, and Clear
// may append an entry to that list.
frmSearch::frmSearch(QWidget* parent) : QWidget(parent)
{
    sd::ui::FillWorkAreaWhenShown(this);
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Qal Search"));
    // Closing destroys the window, so a caller must not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);

    treVchType = new QTreeWidget(this);
    treVchType->setObjectName(QStringLiteral("treVchType"));
    treVchType->setHeaderHidden(true);
    treVchType->setFixedWidth(2300 / 15);

    fraCriteria = new QGroupBox(QStringLiteral("Search Criteria"), this);
    fraCriteria->setObjectName(QStringLiteral("fraCriteria"));
    cboVchNoCriteria = criterion(fraCriteria, "cboVchNoCriteria", kRangeOps);
    cboDateCriteria = criterion(fraCriteria, "cboDateCriteria", kRangeOps);
    cboAmtCriteria = criterion(fraCriteria, "cboAmtCriteria", kRangeOps);
    cboTaxCriteria = criterion(fraCriteria, "cboTaxCriteria", kEqualOps);
    cboPartyCriteria = criterion(fraCriteria, "cboPartyCriteria", kEqualOps);
    cboMOPCriteria = criterion(fraCriteria, "cboMOPCriteria", kEqualOps);
    cboNarration = criterion(fraCriteria, "cboNarration", kTextOps);
    txtFromVchNo = box(fraCriteria, "txtFromVchNo");
    txtToVchNo = box(fraCriteria, "txtToVchNo");
    txtFromAmt = box(fraCriteria, "txtFromAmt");
    txtToAmt = box(fraCriteria, "txtToAmt");
    txtParty = box(fraCriteria, "txtParty");
    txtNarration = box(fraCriteria, "txtNarration");
    for (QLineEdit* e : {txtFromAmt, txtToAmt})
        mdlControlManager::InstallKeyFilter(e, [](int& k, QWidget* c) { mdlControlManager::AllowNumericKey(k, c); });
    dtpFrom = new QDateEdit(fraCriteria);
    dtpFrom->setObjectName(QStringLiteral("dtpFrom"));
    dtpTo = new QDateEdit(fraCriteria);
    dtpTo->setObjectName(QStringLiteral("dtpTo"));
    for (QDateEdit* d : {dtpFrom, dtpTo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    }
    cboTaxMode = criterion(fraCriteria, "cboTaxMode", {});
    cboDrLedger = criterion(fraCriteria, "cboDrLedger", {});
    cboMOP = criterion(fraCriteria, "cboMOP", {});
    lblVch = new QLabel(QStringLiteral("&Vch. No.:"), fraCriteria);
    lblVch->setObjectName(QStringLiteral("lblVch"));
    lblVch->setBuddy(cboVchNoCriteria);
    lblTaxMode = new QLabel(QStringLiteral("Tax Mode:"), fraCriteria);
    lblTaxMode->setObjectName(QStringLiteral("lblTaxMode"));
    lblParty = new QLabel(QStringLiteral("Party:"), fraCriteria);
    lblParty->setObjectName(QStringLiteral("lblParty"));
    lblMOP = new QLabel(QStringLiteral("&MOP:"), fraCriteria);
    lblMOP->setObjectName(QStringLiteral("lblMOP"));
    lblMOP->setBuddy(cboMOPCriteria);

    auto* g = new QGridLayout(fraCriteria);
    // Puts one criterion on a grid line: label, operator list, value, and an optional second
    // control in the fourth column. For number, date and amount that is the upper bound of
    // "Between".
    auto row = [&](int r, QWidget* label, QComboBox* crit, QWidget* a, QWidget* b = nullptr) {
        g->addWidget(label, r, 0);
        g->addWidget(crit, r, 1);
        g->addWidget(a, r, 2);
        if (b)
            g->addWidget(b, r, 3);
    };
    auto* lblDate = new QLabel(QStringLiteral("&Date:"), fraCriteria);
    lblDate->setBuddy(cboDateCriteria);
    auto* lblAmt = new QLabel(QStringLiteral("&Amount:"), fraCriteria);
    lblAmt->setBuddy(cboAmtCriteria);
    auto* lblNarr = new QLabel(QStringLiteral("&Narration:"), fraCriteria);
    lblNarr->setBuddy(cboNarration);
    row(0, lblVch, cboVchNoCriteria, txtFromVchNo, txtToVchNo);
    row(1, lblDate, cboDateCriteria, dtpFrom, dtpTo);
    row(2, lblAmt, cboAmtCriteria, txtFromAmt, txtToAmt);
    row(3, lblTaxMode, cboTaxCriteria, cboTaxMode);
    // The two party controls are alternatives, not a range: criterionChanged shows the text box or
    // the ledger list according to the type.
    row(4, lblParty, cboPartyCriteria, txtParty, cboDrLedger);
    row(5, lblMOP, cboMOPCriteria, cboMOP);
    row(6, lblNarr, cboNarration, txtNarration);

    cmdFind = button(this, "cmdFind", QStringLiteral("Find[F5]"));
    cmdClear = button(this, "cmdClear", QStringLiteral("Clear"));
    cmdPrint = button(this, "cmdPrint", QStringLiteral("&Print [F6]"));
    CmdEmail = button(this, "CmdEmail", QStringLiteral("Emai&l"));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("Delete"));
    cmdExcel = button(this, "cmdExcel", QStringLiteral("E&xcel"));
    cmdClose = button(this, "cmdClose", QStringLiteral("Close"));
    cmdDelete->hide();

    lsvMain = new QTreeWidget(this);
    lsvMain->setObjectName(QStringLiteral("lsvMain"));
    lsvMain->setRootIsDecorated(false);
    lsvMain->setUniformRowHeights(true);
    lsvMain->setAllColumnsShowFocus(true);
    lsvMain->header()->setSectionsClickable(true);
    lsvMain->setHeaderLabels({QString()});

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdFind, cmdClear, cmdPrint, CmdEmail, cmdDelete, cmdExcel})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    auto* right = new QVBoxLayout;
    right->addWidget(fraCriteria);
    right->addLayout(buttons);
    right->addWidget(lsvMain, 1);
    auto* body = new QHBoxLayout(this);
    body->addWidget(treVchType);
    body->addLayout(right, 1);

    // The seven operator lists share one handler, so the lambda takes c by value to tell it which
    // list changed.
    for (QComboBox* c : {cboVchNoCriteria, cboDateCriteria, cboAmtCriteria, cboTaxCriteria, cboPartyCriteria, cboMOPCriteria,
                         cboNarration})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { criterionChanged(c); });
    connect(treVchType, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) { treVchtype_NodeClick(it); });
    connect(cmdFind, &QPushButton::clicked, this, &frmSearch::Find);
    connect(cmdClear, &QPushButton::clicked, this, &frmSearch::Clear);
    connect(cmdPrint, &QPushButton::clicked, this, &frmSearch::Print);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSearch::Print);
    connect(CmdEmail, &QPushButton::clicked, this, &frmSearch::Email);
    connect(cmdExcel, &QPushButton::clicked, this, &frmSearch::ExportList);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(lsvMain, &QTreeWidget::itemDoubleClicked, this, [this] { OpenSelected(); });
    connect(lsvMain->header(), &QHeaderView::sectionClicked, this,
            [this](int c) { mdlControlManager::SortListView(lsvMain, c); });

    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    installEventFilter(this);
    // A key press goes to the focused child, not to the window, so the filter is put on the
    // children too for F5, F6 and Escape to work from wherever the focus is. This has to follow
    // the creation of the controls, as findChildren sees just those that exist by now.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    buildTree();
    Clear();
    resize(1000, 620);
}

frmSearch::~frmSearch()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Rebuilds the tree from the active voucher types and selects the first of them, which sets
// mstrVchType and prepares the criteria. If reading the types fails, a warning appears and the
// root stays, so SelectKind still finds a top-level item.
void frmSearch::buildTree()
{
    treVchType->clear();
    auto* root = new QTreeWidgetItem(treVchType, {QStringLiteral("Transactions")});
    root->setData(0, Qt::UserRole, QStringLiteral("Transactions"));
    QFont bold = root->font(0);
    bold.setBold(true);
    root->setFont(0, bold);
    try {
        for (const QString& t : ActiveTypes(*db_)) {
            auto* node = new QTreeWidgetItem(root, {t});
            // The type name is kept as item data as well; selection and SelectKind go by this,
            // while titles use the displayed text.
            node->setData(0, Qt::UserRole, t);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    root->setExpanded(true);
    if (root->childCount() > 0)
        treVchtype_NodeClick(root->child(0));
}

bool frmSearch::ledgerKind() const
{
    return ledgerKinds().contains(mstrVchType);
}

// Types whose result rows get tick boxes and for which the Print button is shown.
bool frmSearch::salesKind() const
{
    static const QStringList k = {"POS Billing", "Sales", "Petty Sales", "Estimate", "Quotation"};
    return k.contains(mstrVchType);
}

// Disabling also empties the control, so a value from an earlier condition does not linger behind
// a greyed field. For a line edit this includes the "Tag" property, which holds the ledger id of
// the chosen party. A combo box goes to index -1 when disabled and to its first entry when enabled
// with nothing chosen.
void frmSearch::enable(QWidget* control, bool on)
{
    control->setEnabled(on);
    if (auto* e = qobject_cast<QLineEdit*>(control); e && !on) {
        e->clear();
        e->setProperty("Tag", QVariant());
    }
    if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (on && c->currentIndex() < 0 && c->count() > 0)
            c->setCurrentIndex(0);
        if (!on)
            c->setCurrentIndex(-1);
    }
}

// Matches the value controls to the operator just chosen. It is called by the signal and also
// directly after a type change, because currentIndexChanged stays silent when the index is already
// the wanted one.
void frmSearch::criterionChanged(QComboBox* c)
{
    const int i = c->currentIndex();
    // The first value is needed from "Equals" (1) upwards, the second for "Between" (5) alone.
    // Going from "Between" to "Greater than" (4) keeps the lower value and empties the upper one.
    auto range = [&](QWidget* a, QWidget* b) {
        enable(a, i >= 1);
        enable(b, i == 5);
    };
    if (c == cboVchNoCriteria)
        range(txtFromVchNo, txtToVchNo);
    else if (c == cboDateCriteria) {
        // Date fields are switched directly and keep their dates while disabled.
        dtpFrom->setEnabled(i >= 1);
        dtpTo->setEnabled(i == 5);
    } else if (c == cboAmtCriteria)
        range(txtFromAmt, txtToAmt);
    else if (c == cboTaxCriteria)
        enable(cboTaxMode, i > 0);
    else if (c == cboMOPCriteria)
        enable(cboMOP, i > 0);
    else if (c == cboNarration)
        enable(txtNarration, i > 0);
    else if (c == cboPartyCriteria) {
        // Which control stands for the party depends on mstrVchType, so that must be set before
        // this runs. The one not in use is hidden and left as it is; criteria() reads the one that
        // belongs to the type.
        const bool ledgers = ledgerKind();
        txtParty->setVisible(!ledgers);
        cboDrLedger->setVisible(ledgers);
        enable(ledgers ? static_cast<QWidget*>(cboDrLedger) : txtParty, i > 0);
    }
}

// Makes a type current. It first undoes what the previous type may have hidden, disabled or
// relabelled, then applies the rules of the new one, and finally brings the value controls into
// line with their operators. Number, date and amount conditions carry over between types, except
// that an enquiry resets the amount.
void frmSearch::treVchtype_NodeClick(QTreeWidgetItem* node)
{
    if (!node)
        return;
    CmdEmail->hide();
    // The root stands for no type of its own, so a click on it selects the first type below it.
    if (!node->parent()) {
        if (node->childCount() > 0)
            treVchtype_NodeClick(node->child(0));
        return;
    }
    treVchType->setCurrentItem(node);
    // The old rows must go before mstrVchType changes: their ids belong to the previous type and
    // would open or print a different voucher under the new one.
    lsvMain->clear();
    mstrVchType = node->data(0, Qt::UserRole).toString();
    for (int i = 0; i < node->parent()->childCount(); ++i) {
        QFont f = node->parent()->child(i)->font(0);
        f.setBold(node->parent()->child(i) == node);
        node->parent()->child(i)->setFont(0, f);
    }
    cmdPrint->hide();
    // The party, tax, amount and narration lists can have been disabled by an earlier type, so
    // they are enabled again before the new type's own limits apply.
    cboPartyCriteria->setEnabled(true);
    cboPartyCriteria->setCurrentIndex(0);
    lblMOP->setText(QStringLiteral("MOP:"));
    lblTaxMode->setText(QStringLiteral("Tax Mode:"));
    lblParty->setText(QStringLiteral("Party:"));
    cboTaxMode->clear();
    cboTaxMode->addItems({QStringLiteral("VAT"), QStringLiteral("CST"), QStringLiteral("UNREGISTERED")});
    cboTaxMode->setCurrentIndex(-1);
    cboTaxCriteria->setEnabled(true);
    cboAmtCriteria->setEnabled(true);
    cboNarration->setEnabled(true);
    cboMOP->clear();
    if (mstrVchType == u"Sales Enquiry") {
        lblVch->setText(QStringLiteral("&Enquiry No.:"));
        // The reset comes with the disabling because criteria() reads disabled controls too;
        // without it an old condition would still be sent with the enquiry search.
        for (QComboBox* c : {cboAmtCriteria, cboNarration, cboPartyCriteria}) {
            c->setCurrentIndex(0);
            c->setEnabled(false);
        }
        lblMOP->setText(QStringLiteral("&Status"));
        cboMOP->addItems({QStringLiteral("Active"), QStringLiteral("processed"), QStringLiteral("Discontinued"),
                          QStringLiteral("Alternate Source")});
    } else {
        lblVch->setText(QStringLiteral("&Vch. No.:"));
        lblMOP->setText(QStringLiteral("&MOP:"));
        cboMOP->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
    }
    // Adding entries to an empty combo box selects the first one, so the choice is taken back
    // here. criterionChanged below selects an entry again if the operator asks for a value.
    cboMOP->setCurrentIndex(-1);
    static const QStringList purchases = {"Purchase", "Local Purchase", "Stock Adjustment", "Receipt Note", "Delivery Note"};
    if (ledgerKind()) {
        cboTaxCriteria->setCurrentIndex(0);
        cboTaxCriteria->setEnabled(false);
        lblParty->setText(QStringLiteral("Dr Ledger:"));
        lblMOP->setText(QStringLiteral("Cr Ledger:"));
        // Both combo boxes list the same ledgers. criteria() reads the ledger id from the item
        // data, so LID has to end up there, with the alias as the visible text.
        const QString sql = QStringLiteral("SELECT LID, LAliasName FROM tblLedger ORDER BY LAliasName");
        mdlControlManager::FillControl(cboDrLedger, sql);
        mdlControlManager::FillControl(cboMOP, sql);
        cboMOP->setCurrentIndex(-1);
        cboDrLedger->setCurrentIndex(-1);
    } else if (mstrVchType == u"SalesOrder" || mstrVchType == u"PurchaseOrder" || mstrVchType == u"Sales Enquiry") {
        cboTaxCriteria->setCurrentIndex(0);
        cboTaxCriteria->setEnabled(false);
    } else if (salesKind()) {
        cmdPrint->show();
        if (mstrVchType != u"POS Billing")
            CmdEmail->show();
    } else if (purchases.contains(mstrVchType)) {
        CmdEmail->show();
    }
    // The ledger lists take typing; the fixed lists are picked from.
    cboMOP->setEditable(ledgerKind());
    cboTaxMode->setEditable(false);
    // These calls are needed even if no operator changed, since the lists were refilled and the
    // party control may have to be swapped. With MOP on "Equals", going from "Sales" to "Receipt"
    // leaves cboMOP at -1 after the refill; this enables it and selects the first ledger.
    criterionChanged(cboPartyCriteria);
    criterionChanged(cboMOPCriteria);
    criterionChanged(cboTaxCriteria);
}

// Selects a type by its exact name, as a click would. A name that is not in the tree leaves the
// present selection alone.
void frmSearch::SelectKind(const QString& vchType)
{
    QTreeWidgetItem* root = treVchType->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (root->child(i)->data(0, Qt::UserRole).toString() == vchType) {
            treVchtype_NodeClick(root->child(i));
            return;
        }
}

// Takes the conditions back to "<NONE>" and empties the results, but keeps the chosen voucher
// type. Operators that really change also empty their value controls through criterionChanged.
void frmSearch::Clear()
{
    for (QComboBox* c : {cboVchNoCriteria, cboDateCriteria, cboAmtCriteria, cboTaxCriteria, cboPartyCriteria, cboMOPCriteria,
                         cboNarration})
        c->setCurrentIndex(0);
    for (QLineEdit* e : {txtFromVchNo, txtToVchNo, txtFromAmt, txtToAmt})
        e->clear();
    dtpFrom->setDate(AppState.gdtAppDate);
    dtpTo->setDate(AppState.gdtAppDate);
    txtParty->clear();
    // The ledger id has to go together with the text, or the next party condition could search for
    // a party no longer shown.
    txtParty->setProperty("Tag", QVariant());
    lsvMain->clear();
    try {
        if (mdlMain::AppSetting(QStringLiteral("BLNTAXONMRP"), false, QStringLiteral("0")).trimmed() == u"1")
            cboTaxMode->addItem(QStringLiteral("TaxOnMRP"));
    } catch (const sd::DbError&) {
        // the list keeps its values
    }
}

// Takes the state of the controls as it is, without checking it. Operators are plain list
// positions, and a combo box with nothing selected yields an id of 0, which Criteria defines as
// none chosen.
Criteria frmSearch::criteria() const
{
    Criteria c;
    c.numberOp = cboVchNoCriteria->currentIndex();
    c.numberFrom = txtFromVchNo->text();
    c.numberTo = txtToVchNo->text();
    c.dateOp = cboDateCriteria->currentIndex();
    c.dateFrom = dtpFrom->date();
    c.dateTo = dtpTo->date();
    c.amountOp = cboAmtCriteria->currentIndex();
    c.amountFrom = txtFromAmt->text();
    c.amountTo = txtToAmt->text();
    c.taxOp = cboTaxCriteria->currentIndex();
    c.tax = cboTaxMode->currentText();
    c.partyOp = cboPartyCriteria->currentIndex();
    // For a text box the id comes from the "Tag" that eventFilter sets with the picked party; the
    // visible text is not used for the search.
    c.partyId = ledgerKind() ? cboDrLedger->currentData().toLongLong() : txtParty->property("Tag").toLongLong();
    c.mopOp = cboMOPCriteria->currentIndex();
    c.mop = cboMOP->currentText();
    // cboMOP serves two purposes: for accounts types its item data is the credit ledger, for
    // others just its text counts (payment mode or enquiry status) and the ledger id is 0.
    c.creditLedgerId = ledgerKind() && cboMOP->currentIndex() >= 0 ? cboMOP->currentData().toLongLong() : 0;
    c.narrationOp = cboNarration->currentIndex();
    c.narration = txtNarration->text();
    return c;
}

void frmSearch::Find()
{
    // Emptied before the query, so a failed or empty search does not leave earlier rows looking
    // like its result.
    lsvMain->clear();
    try {
        // The namespace must be written out, because inside this class plain Find means the member
        // function.
        const Found found = shell::search::Find(*db_, mstrVchType, criteria());
        if (found.headers.isEmpty())
            return;
        // setHeaderLabels adds columns but does not remove any, so without this a narrower result
        // would keep leftover columns of a wider one.
        lsvMain->setColumnCount(static_cast<int>(found.headers.size()));
        lsvMain->setHeaderLabels(found.headers);
        const bool ticks = salesKind();
        for (const FoundRow& r : found.rows) {
            auto* it = new QTreeWidgetItem(lsvMain, r.cells);
            // The key travels with the row as hidden data on column 0, so sorting the list cannot
            // separate a voucher from its id.
            it->setData(0, Qt::UserRole, r.key);
            if (ticks)
                it->setCheckState(0, Qt::Unchecked);
        }
        // A current row lets Enter in the list open the first result straight away.
        if (lsvMain->topLevelItemCount() > 0)
            lsvMain->setCurrentItem(lsvMain->topLevelItem(0));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmSearch::OpenSelected()
{
    if (lsvMain->topLevelItemCount() == 0) {
        sd::MsgBox(QStringLiteral("There are no items to display"), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return;
    }
    QTreeWidgetItem* row = lsvMain->currentItem() ? lsvMain->currentItem() : lsvMain->topLevelItem(0);
    // The voucher id is the leading digits of the key: "12Key34" opens voucher 12, and 34 is the
    // line id within a cash voucher.
    const qint64 id = IdOfKey(row->data(0, Qt::UserRole).toString());
    const QTreeWidgetItem* node = treVchType->currentItem();
    const QString typeName = node ? node->text(0) : mstrVchType;
    if (const auto a = OpenFound(mstrVchType, typeName, id))
        sd::launcher::OpenOrSay(*a);
}

// Returns the ticked rows in the order the list shows them. Rows without a tick box count as
// unticked.
QList<QTreeWidgetItem*> frmSearch::tickedRows() const
{
    QList<QTreeWidgetItem*> out;
    for (int i = 0; i < lsvMain->topLevelItemCount(); ++i)
        if (lsvMain->topLevelItem(i)->checkState(0) == Qt::Checked)
            out << lsvMain->topLevelItem(i);
    return out;
}

// An empty result means there is nothing to do, for whatever reason: no right, no rows, nothing
// ticked or no printing available. F6 gets here even while the Print button is hidden; types
// without tick boxes then yield an empty list.
QList<QTreeWidgetItem*> frmSearch::billsToPrint() const
{
    // Printing and mailing hand the bills out alike: one right of the window, then the ticked rows.
    if (!mdlControlManager::CheckPermission(mdlRights::Print, QStringLiteral("Qal Search"), false, QDate()) ||
        lsvMain->topLevelItemCount() == 0)
        return {};
    const QList<QTreeWidgetItem*> ticked = tickedRows();
    // Asked only when something is ticked, so that pressing Print with no selection does not bring
    // up a message about printing.
    if (!ticked.isEmpty() && !sd::print::Available()) {
        sd::MsgBox(QString::fromLatin1(sd::print::kNotAvailable), sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return {};
    }
    return ticked;
}

// Describes how to open the bill of a row for editing in the sales window. The type comes from
// mstrVchType, so the row must stem from a search of that same type.
sd::OpenRequest frmSearch::billRequest(const QTreeWidgetItem* row) const
{
    sd::OpenRequest r;
    r.windowClass = QStringLiteral("frmEasySales");
    r.vchType = mstrVchType;
    r.editMode = true;
    r.id = IdOfKey(row->data(0, Qt::UserRole).toString());
    return r;
}

// Prints by remote control: it opens each ticked bill in its own window, presses that window's
// print button and closes it again. A bill whose window does not open is passed over.
void frmSearch::Print()
{
    for (QTreeWidgetItem* it : billsToPrint()) {
        QWidget* w = sd::openRegisteredWindow(billRequest(it));
        if (!w)
            continue;
        // The button is found by its object name, so the opened window must keep a QPushButton
        // called "cmdPrint". click() runs the connected slots before it returns, so the close
        // comes after them.
        if (auto* print = w->findChild<QPushButton*>(QStringLiteral("cmdPrint")); print && print->isEnabled())
            print->click();
        w->close();
    }
}

void frmSearch::Email()
{
    const QList<QTreeWidgetItem*> ticked = billsToPrint();
    if (ticked.isEmpty())
        return;
    // One mail a bill through the sales window's own mailer; a failure is named and the rest go,
    // but a mail the user cancelled stops the ones after it.
    QStringList sent, notSent;
    bool stopped = false;
    for (QTreeWidgetItem* it : ticked) {
        const QString bill = mstrVchType + u' ' + it->text(0);
        // With three bills ticked and the second cancelled, the first is reported as mailed, and
        // two as not mailed: the second with the mailer's reason, the third with this text.
        if (stopped) {
            notSent << bill + QStringLiteral(": not sent, as the mail before it was cancelled");
            continue;
        }
        const sd::BillMailed m = sd::mailBill(billRequest(it));
        if (m.sent) {
            sent << bill + QStringLiteral(" to ") + m.address;
        } else {
            notSent << bill + QStringLiteral(": ") + m.why;
            // An ordinary failure leaves this false and the loop goes on; once it is true it stays
            // so, since later bills no longer reach the mailer.
            stopped = m.cancelled;
        }
    }
    QStringList told;
    if (!sent.isEmpty())
        told << QStringLiteral("Mailed (%1):\n").arg(sent.size()) + sent.join(u'\n');
    if (!notSent.isEmpty())
        told << QStringLiteral("Not mailed (%1):\n").arg(notSent.size()) + notSent.join(u'\n');
    sd::MsgBox(told.join(QStringLiteral("\n\n")), sd::MsgButtons::Ok,
               notSent.isEmpty() ? sd::MsgIcon::Information : sd::MsgIcon::Exclamation, QStringLiteral("Email"));
}

// Exports the list as displayed, in its current order and with all rows, ticked or not. The keys
// stay out of the sheet because they are item data, not cell text.
void frmSearch::ExportList()
{
    mdlReports::TextSheet s;
    const QTreeWidgetItem* node = treVchType->currentItem();
    s.Title = node ? node->text(0) : mstrVchType;
    s.SheetName = s.Title;
    for (int c = 0; c < lsvMain->columnCount(); ++c)
        s.Headers << lsvMain->headerItem()->text(c);
    for (int i = 0; i < lsvMain->topLevelItemCount(); ++i) {
        QStringList line;
        for (int c = 0; c < lsvMain->columnCount(); ++c)
            line << lsvMain->topLevelItem(i)->text(c);
        s.Rows << line;
    }
    mdlReports::ExportTextSheet(s);
}

// Opens the shared ledger picker for the party box. No choice is returned here; eventFilter
// collects it from gcolSelectedParty when the box next gains focus.
void frmSearch::openPartyPicker()
{
    frmLedgerSubWindow::instance().OpenFor(txtParty, QStringLiteral("Search"), false);
}

// Sees events before the control they are meant for. Returning true consumes a key; other events
// and keys go on to their control.
bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Collects a waiting party choice: the code for display, the ledger id for the search. The
    // global is reset at once so that the same choice is not applied again on a later focus.
    if (event->type() == QEvent::FocusIn && watched == txtParty && gcolSelectedParty) {
        txtParty->setText(gcolSelectedParty->Code);
        txtParty->setProperty("Tag", gcolSelectedParty->LedgerID);
        gcolSelectedParty.reset();
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* k = static_cast<QKeyEvent*>(event);
    // The button follows the Shift state of the latest key press. Releasing Shift does not hide
    // it; the next key press without Shift does.
    cmdDelete->setVisible(k->modifiers() & Qt::ShiftModifier);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // A letter opens the picker and is consumed, so it does not appear in the box. Enter does the
    // same while the box is empty; with a party already in it, Enter keeps its usual effect.
    if (watched == txtParty && ((!k->text().isEmpty() && k->text().at(0).isLetter()) ||
                                (enter && txtParty->text().isEmpty()))) {
        openPartyPicker();
        return true;
    }
    switch (k->key()) {
    case Qt::Key_Escape:
        close();
        return true;
    case Qt::Key_F5:
        Find();
        return true;
    case Qt::Key_F6:
        Print();
        return true;
    default:
        break;
    }
    if (enter && (watched == lsvMain || watched == lsvMain->viewport())) {
        OpenSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmSearch::closeEvent(QCloseEvent* e)
{
    // An invalid value removes the tick box itself rather than unticking it, so tickedRows finds
    // nothing from here on.
    for (int i = 0; i < lsvMain->topLevelItemCount(); ++i)
        lsvMain->topLevelItem(i)->setData(0, Qt::CheckStateRole, QVariant());
    QWidget::closeEvent(e);
}

