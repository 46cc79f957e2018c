// The service receipt window: its layout, opening on a new or a stored receipt, the voucher
// type's looks, the lists, and the receipt shown and read back.
#include "service/window/frmService.h"

#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/TypeColours.h"
#include "core/ui/WindowParts.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "service/engine/ServiceSave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

using sdui::caption;
using sdui::named;

namespace {

// The totals are labels, not boxes, so they can be read but not typed in; CalcTotal writes them.
QLabel* figure(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

// Used for both tax percentages, with the same numeric key filter as the amount editor in the
// grid.
QLineEdit* percentBox(QWidget* parent, const char* name)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(70);
    mdlControlManager::InstallKeyFilter(e, [](int& key, QWidget* box) { mdlControlManager::AllowNumericKey(key, box); });
    return e;
}

}  // namespace

// The builders come first because the tab order, the buttons and the keys all use the widgets they
// create. No receipt is loaded yet: LoadWindow has to be called before the window is of use.
frmService::frmService()
{
    setObjectName(QStringLiteral("frmService"));
    setWindowTitle(QStringLiteral("Service Receipt"));
    auto* all = new QVBoxLayout(this);
    all->addLayout(buildHeader());
    // Unlike the other builders this one returns nothing; it sets msg, which is added on the next
    // line.
    buildGrid();
    all->addWidget(msg, 1);
    all->addLayout(buildFoot());
    all->addLayout(buildButtons());
    mdlControlManager::SetTabOrder({dtpVchDate, cboMOP, cboSalesMan, txtRefNo, txtParty, msg, txtNarration, txtStPer,
                                    txtcessPer, cmdSave, cmdPrint, cmdcancel, cmdREfresh, cmdClose});
    mdlControlManager::WireEntryControls(this);
    wireButtons();
    buildKeys();
    buildNavigator();
    mdlControlManager::ApplyWindowStyle(this);
    // The percentages go straight into the boxes. clearItem reads them from there for each new
    // receipt, so a rate the user has changed carries over to the next one.
    const service::Percentages p = service::DefaultPercentages(db());
    txtStPer->setText(p.serviceTax);
    txtcessPer->setText(p.cess);
    fraPrintSettings->hide();
    resize(900, 560);
}

// Both detach calls need the widgets alive. They still are, because Qt deletes the children only
// later, in the base class destructor.
frmService::~frmService()
{
    mdlControlManager::DetachWindowHandlers(this);
    GridCellEditor::Detach(msg);
}

sd::Db& frmService::db()
{
    return sd::gcnCompany();
}

// Creates the header's widgets as well as their layout. The captions come after the widgets
// because each is tied to the widget its letter leads to.
QLayout* frmService::buildHeader()
{
    txtVchNo = named(new QLineEdit(this), "txtVchNo");
    txtVchNo->setReadOnly(true);  // the number is the receipt's id
    txtVchNo->setMaximumWidth(110);
    dtpVchDate = named(new QDateEdit(this), "dtpVchDate");
    dtpVchDate->setCalendarPopup(true);
    dtpVchDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    cboMOP = named(new QComboBox(this), "cboMOP");
    cboMOP->addItems({QStringLiteral("Cash"), QStringLiteral("Credit")});
    // The user can type in the list, but NoInsert keeps the typed text from becoming an entry. The
    // receipt stores the id of the selected entry, not the text.
    cboSalesMan = named(new QComboBox(this), "cboSalesMan");
    cboSalesMan->setEditable(true);
    cboSalesMan->setInsertPolicy(QComboBox::NoInsert);
    cboSalesMan->lineEdit()->setMaxLength(4000);
    txtParty = named(new QLineEdit(this), "txtParty");
    txtParty->setMaxLength(5000);
    txtRefNo = named(new QLineEdit(this), "txtRefNo");
    txtRefNo->setMaxLength(500);
    UpDInvoiceUp = named(new QToolButton(this), "UpDInvoiceUp");
    UpDInvoiceUp->setArrowType(Qt::UpArrow);
    UpDInvoiceDown = named(new QToolButton(this), "UpDInvoiceDown");
    UpDInvoiceDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {UpDInvoiceUp, UpDInvoiceDown})
        b->setToolTip(QStringLiteral("Click to navigate between Transactions...."));

    auto* head = new QGridLayout;
    head->addWidget(caption(this, QStringLiteral("&VchNo:"), txtVchNo), 0, 0);
    auto* number = new QHBoxLayout;
    number->addWidget(txtVchNo);
    number->addWidget(UpDInvoiceUp);
    number->addWidget(UpDInvoiceDown);
    head->addLayout(number, 0, 1);
    head->addWidget(caption(this, QStringLiteral("&Date:"), dtpVchDate), 0, 2);
    head->addWidget(dtpVchDate, 0, 3);
    // The mode's letter is O: P belongs to the party and the print button.
    head->addWidget(caption(this, QStringLiteral("M&OP:"), cboMOP), 0, 4);
    head->addWidget(cboMOP, 0, 5);
    head->addWidget(caption(this, QStringLiteral("Sales&Man:"), cboSalesMan), 0, 6);
    head->addWidget(cboSalesMan, 0, 7);
    head->addWidget(caption(this, QStringLiteral("&Party [F12]:"), txtParty), 1, 0);
    head->addWidget(txtParty, 1, 1, 1, 5);
    head->addWidget(caption(this, QStringLiteral("&Re. No [F11]:"), txtRefNo), 1, 6);
    head->addWidget(txtRefNo, 1, 7);
    head->setColumnStretch(5, 1);
    head->setColumnStretch(7, 1);
    return head;
}

// One receipt line per row, with the item id of the service as hidden row data. The editors write
// to the cells while the user types, and the last row is always kept free for the next entry.
void frmService::buildGrid()
{
    msg = named(new QTableWidget(1, 4, this), "msg");
    msg->setHorizontalHeaderLabels({QStringLiteral("No "), QStringLiteral("Service Name"), QStringLiteral("Narration"),
                                    QStringLiteral("      Amount")});
    msg->horizontalHeaderItem(colService)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msg->horizontalHeaderItem(colNarration)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    msg->horizontalHeaderItem(colAmount)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    msg->verticalHeader()->hide();
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msg->setSelectionMode(QAbstractItemView::SingleSelection);
    msg->setToolTip(GridCellEditor::kKeyHelp);
    msg->setColumnWidth(colNo, 50);
    msg->setColumnWidth(colService, 320);
    msg->setColumnWidth(colNarration, 320);
    msg->setColumnWidth(colAmount, 140);
    msg->horizontalHeader()->setStretchLastSection(true);

    // A child of the viewport, so that it lies over the cells in their own coordinates, and hidden
    // until a service cell is edited.
    cbo = named(new QComboBox(msg->viewport()), "cbo");
    cbo->setEditable(true);
    cbo->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo has a completer by default that would complete the text by itself; typing
    // is handled by serviceTyped instead.
    cbo->setCompleter(nullptr);
    cbo->lineEdit()->setMaxLength(500);
    cbo->hide();
    txtFloatNarration = GridCellEditor::NewLineEditor(msg, "txtFloatNarration");
    txtFloatNarration->setMaxLength(500);
    txtfloat = GridCellEditor::NewLineEditor(msg, "txtfloat");
    txtfloat->setAlignment(Qt::AlignRight);
    mdlControlManager::InstallKeyFilter(txtfloat, [](int& key, QWidget* box) { mdlControlManager::AllowNumericKey(key, box); });
    editors_.add({colService}, cbo).add({colNarration}, txtFloatNarration).add({colAmount}, txtfloat);
    // The grid keeps one empty line under the last (keepEntryRow): Alt+Down there adds no other.
    GridCellEditor::Options options;
    options.addRowAtEnd = false;
    editors_.attach(msg, options);

    // The typed text and the choice from the list are separate signals: textEdited reports each
    // edit, activated only an entry the user picked.
    connect(cbo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { serviceTyped(t); });
    connect(cbo, QOverload<int>::of(&QComboBox::activated), this, [this](int i) {
        const int row = GridCellEditor::EditingRow(msg);
        if (row >= 0)
            serviceChosen(row, i);
    });
    // The first service added to an empty list takes the hint away.
    connect(cbo->model(), &QAbstractItemModel::rowsInserted, this, [this] { showServiceHint(); });
    // A new service saved in the item master comes back as the combo's last entry.
    connect(cbo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int i) {
        // awaitingItem_ is the row that waits for a new service, or -1 for none. With 8 entries
        // only index 7, the last, is accepted. An index set while the lists are being filled does
        // not count.
        if (awaitingItem_ < 0 || filling_ || i < 0 || i != cbo->count() - 1)
            return;
        const int row = awaitingItem_;
        // Cleared before serviceChosen, so that a further index change made there is not taken for
        // a second new service.
        awaitingItem_ = -1;
        serviceChosen(row, i);
    });
    connect(txtfloat, &QLineEdit::textEdited, this, [this](const QString& t) { amountTyped(t); });
    connect(txtFloatNarration, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int row = GridCellEditor::EditingRow(msg);
        if (row >= 0)
            books::ui::setCell(msg, row, colNarration, t);
        // The first text in the entry row makes it a line, so a new empty row is added under it at
        // once.
        keepEntryRow();
    });
    connect(msg->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        // showReceipt can also remove rows when it sets the row count, but with filling_ up; it
        // calculates once itself at the end.
        if (!filling_)
            CalcTotal();  // Alt+Delete took a line away
    });
    // Keys of the editors reach this window before the grid's own handling.
    connect(msg, &QTableWidget::currentCellChanged, this, [this] {
        // Going to another cell gives up the wait for a new service, so a service saved later does
        // not land in the old row.
        awaitingItem_ = -1;
        // Installed anew at each cell change, because Qt asks the filter installed last first.
        for (QWidget* w : {static_cast<QWidget*>(cbo), static_cast<QWidget*>(txtfloat)})
            w->installEventFilter(this);
    });
    msg->installEventFilter(this);
}

// Three parts: the narration and the print settings on the left, the totals on the right, and the
// net amount across the full width under the totals.
QLayout* frmService::buildFoot()
{
    txtNarration = named(new QLineEdit(this), "txtNarration");
    txtStPer = percentBox(this, "txtStPer");
    txtcessPer = percentBox(this, "txtcessPer");
    txtBalance = figure(this, "txtBalance");
    txtst = figure(this, "txtst");
    txtCess = figure(this, "txtCess");
    txtNetBalance = figure(this, "txtNetBalance");
    // Where this font is not installed, Qt uses another one; the size and the bold still apply.
    QFont big(QStringLiteral("Square721 BT"), 14);
    big.setBold(true);
    txtNetBalance->setFont(big);

    fraPrintSettings = named(new QGroupBox(QStringLiteral("Print Settings"), this), "fraPrintSettings");
    chkInclusive = named(new QCheckBox(QStringLiteral("Amount Inclusive of tax"), fraPrintSettings), "chkInclusive");
    cboInvScheme = named(new QComboBox(fraPrintSettings), "cboInvScheme");
    cmdPreview = sdui::button(fraPrintSettings, "cmdPreview", QStringLiteral("Preview"));
    auto* print = new QGridLayout(fraPrintSettings);
    print->addWidget(chkInclusive, 0, 0, 1, 3);
    print->addWidget(caption(fraPrintSettings, QStringLiteral("Invoice Scheme:"), cboInvScheme), 1, 0);
    print->addWidget(cboInvScheme, 1, 1);
    print->addWidget(cmdPreview, 1, 2);

    auto* left = new QGridLayout;
    left->addWidget(caption(this, QStringLiteral("&Narration:"), txtNarration), 0, 0);
    left->addWidget(txtNarration, 0, 1);
    left->addWidget(fraPrintSettings, 1, 0, 1, 2);
    // The spare height goes to the empty row below, so the narration stays at the top even while
    // the print settings are hidden.
    left->setRowStretch(2, 1);

    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel(QStringLiteral("Gross Amount:"), this), 0, 0);
    totals->addWidget(txtBalance, 0, 2);
    totals->addWidget(caption(this, QStringLiteral("Service Tax:"), txtStPer), 1, 0);
    totals->addWidget(txtStPer, 1, 1);
    totals->addWidget(txtst, 1, 2);
    totals->addWidget(caption(this, QStringLiteral("Cess on ST:"), txtcessPer), 2, 0);
    totals->addWidget(txtcessPer, 2, 1);
    totals->addWidget(txtCess, 2, 2);
    totals->addWidget(txtNetBalance, 3, 0, 1, 3);

    auto* foot = new QHBoxLayout;
    foot->addLayout(left, 1);
    foot->addLayout(totals);
    return foot;
}

QLayout* frmService::buildButtons()
{
    cmdSave = sdui::button(this, "cmdSave", QStringLiteral("Save [F5]"));
    // The print's letter is I: P belongs to the party.
    cmdPrint = sdui::button(this, "cmdPrint", QStringLiteral(" Pr&int [F6]"));
    cmdcancel = sdui::button(this, "cmdcancel", QStringLiteral("Delete [F7]"));
    cmdREfresh = sdui::button(this, "cmdREfresh", QStringLiteral("Refresh[F8]"));
    cmdClose = sdui::button(this, "cmdClose", QStringLiteral("&Close"));
    cmdPRintSettings = sdui::button(this, "cmdPRintSettings", QStringLiteral("Print Setting"));
    cmdSearch = sdui::button(this, "cmdSearch", QStringLiteral("Search"));
    cmdSearch->setToolTip(QStringLiteral("Left button: voucher search; right button: Edit Window"));
    cmdEditWindow = sdui::button(this, "cmdEditWindow", QStringLiteral("EditWindow"));
    CmdSettings = sdui::button(this, "CmdSettings", QStringLiteral("Settings"));
    CmdSettings->setToolTip(QStringLiteral("Voucher type settings"));
    cmdExport = sdui::button(this, "cmdExport", QStringLiteral("Export"));
    cmdImport = sdui::button(this, "cmdImport", QStringLiteral("Import"));
    // Eleven buttons do not stand whole in one row of a window that leaves room for the
    // Explorer: the tools go on a row of their own above the voucher's actions.
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {CmdSettings, cmdExport, cmdImport, cmdSearch, cmdEditWindow, cmdPRintSettings})
        tools->addWidget(b);
    // The stretch stands after the tools and before the actions, so the tools keep to the left
    // edge and the actions to the right.
    tools->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    for (QPushButton* b : {cmdSave, cmdPrint, cmdcancel, cmdREfresh, cmdClose})
        actions->addWidget(b);
    auto* rows = new QVBoxLayout;
    rows->addLayout(tools);
    rows->addLayout(actions);
    return rows;
}

// Opens the window on a new or a stored receipt and can be called again on the same window. It
// returns false when the permission is missing or the stored receipt is not found. The kind is set
// first, because the lists, the stored receipt and the print scheme all depend on it.
bool frmService::LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, const QString&,
                            bool blnSupressUserPermission, bool blnFocus, bool BlnfromSales)
{
    r_.MVchType = service::receiptKind(VchType);
    if (!blnSupressUserPermission &&
        !mdlControlManager::CheckPermission(blnEditMode ? mdlRights::Edit : mdlRights::New, service::kServiceRights))
        return false;
    // A receipt opened otherwise than from its sale is no longer the sale's.
    if (!BlnfromSales)
        ObjWindow.clear();
    // The date can be changed only if no sale owns the receipt and the user has the right to
    // change dates.
    dtpVchDate->setEnabled(!ObjWindow &&
                           mdlControlManager::CheckPermission(mdlRights::DateEditable, service::kServiceRights, true));
    try {
        // SetWindow has to come before fillLists, which limits the salesmen by the staff ids of
        // the voucher type.
        SetWindow();
        // The lists are filled on the first opening and kept for later ones; while there is no
        // service at all, they are read again each time.
        if (cbo->count() == 0)
            fillLists();
        if (blnEditMode) {
            // Loaded into a record of its own, so a receipt that is not found leaves r_ as it was.
            service::ServiceReceipt stored;
            stored.MVchType = r_.MVchType;
            stored.FromSales = BlnfromSales;
            if (!service::LoadReceipt(db(), RefID, stored)) {
                sd::MsgBox(service::kMissingText + QStringLiteral(" Changing to New Mode."), sd::MsgButtons::Ok,
                           sd::MsgIcon::Critical);
                // The window turns to a new receipt, with the permission for new ones checked this
                // time. The false that follows still tells the caller that the receipt asked for
                // was not opened.
                LoadWindow(r_.MVchType, false, 0, QString(), false, true, false);
                return false;
            }
            r_ = stored;
            // A locked receipt is still shown and can be printed; only Save and Delete are off.
            if (r_.locked())
                sd::MsgBox(service::kLockedText, sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            showReceipt();
            cmdSave->setEnabled(!r_.locked());
            cmdcancel->setEnabled(!r_.locked());
            cmdREfresh->setEnabled(false);
            cmdPrint->setEnabled(true);
        } else {
            r_.FromSales = BlnfromSales;
            // Takes over the salesman, percentages and tax setting that stand in the window, then
            // shows the empty receipt.
            clearItem();
            cmdSave->setEnabled(true);
            cmdPrint->setEnabled(false);
            cmdcancel->setEnabled(false);
            cmdREfresh->setEnabled(true);
            if (!blnFocus && dtpVchDate->isEnabled() && dtpVchDate->isVisibleTo(this))
                dtpVchDate->setFocus();
        }
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    imported_ = false;
    closingAsked_ = false;
    chooseScheme();
    // Taken last, when the fields, the totals and the scheme are all in place. This is the state
    // unsaved() compares with, so anything set by the program after this point would look like the
    // user's typing.
    loaded_.take(this);
    return true;
}

// Ties the receipt to the sale that opened it. It belongs after LoadWindow, which replaces r_ and,
// when not told of a sale, clears the link.
void frmService::attachToSale(frmEasySales* sale, const QVariantMap& from)
{
    ObjWindow = sale;
    r_.FromSales = true;
    filling_ = true;
    const QDate date = from.value(QStringLiteral("VchDate")).toDate();
    // Without a valid date from the sale the receipt keeps its own.
    if (date.isValid()) {
        r_.VchDate = date;
        mdlControlManager::SetVoucherDate(dtpVchDate, date);
    }
    dtpVchDate->setEnabled(false);
    // Only a new receipt takes its party and mode of payment from the sale; a stored one keeps
    // what was saved with it.
    if (!r_.EditMode) {
        r_.LedgerID = from.value(QStringLiteral("LedgerID")).toLongLong();
        r_.Party = from.value(QStringLiteral("Party")).toString();
        r_.MOP = from.value(QStringLiteral("MOP"), QStringLiteral("Cash")).toString();
        txtParty->setText(r_.Party);
        txtParty->setProperty("Tag", r_.LedgerID);
        // The name of a ledger id above kGeneralCustomer is fixed. For that id or a lower one,
        // such as 0, the name can be typed freely.
        txtParty->setReadOnly(r_.LedgerID > service::kGeneralCustomer);
        cboMOP->setCurrentText(r_.MOP);
        cmdcancel->setEnabled(false);
    }
    filling_ = false;
    // Taken again, so that the values that came from the sale do not count as unsaved entries.
    loaded_.take(this);
    // The date is the sale's: entry starts at the party, once the window is shown.
    QTimer::singleShot(0, txtParty, [this] { txtParty->setFocus(); });
}

void frmService::SetWindow()
{
    if (!vchLoaded_) {
        // Set before the read, so the voucher type is read once per window even if the read fails.
        // The window then goes on with what vch_ holds, and the type id is set in either case.
        vchLoaded_ = true;
        try {
            mdlStock::FillVchTypeClass(db(), VchKind::ServiceReceipt, vch_);
        } catch (const sd::DbError&) {
        }
        vch_.VchTypeID = VchKind::ServiceReceipt;
        sdui::applyTypeColours(this, msg, vch_.windowColor, vch_.GridColor, vch_.textcolor);
    }
    setWindowTitle(vch_.VchType + u'(' + vch_.Description + u')');
}

// NewReceipt prepares the record, then the window's own values are put on top. The order matters,
// as does showing the receipt last, because showReceipt works from r_.
void frmService::clearItem()
{
    service::NewReceipt(db(), r_);
    // Starts with the first salesman in the list; with an empty list the value from NewReceipt
    // stays.
    if (cboSalesMan->count() > 0)
        r_.SalesManID = cboSalesMan->itemData(0).toLongLong();
    r_.STPer = fig::value(txtStPer->text());
    r_.CessPer = fig::value(txtcessPer->text());
    r_.Inclusive = chkInclusive->isChecked();
    showReceipt();
    askedDate_ = QDate();
}

void frmService::fillLists()
{
    // While the lists are refilled the combo changes its index by itself. With filling_ up, that
    // is not taken for a new service coming back from the item master.
    filling_ = true;
    mdlControlManager::FillControl(cbo, QStringLiteral("SELECT DISTINCT ItemID, ItemCode FROM tblItemMaster WHERE "
                                                       "PRoductTypeID = 3 ORDER BY ItemCode"));
    // No entry is selected, so an empty line does not appear to have a service already.
    cbo->setCurrentIndex(-1);
    showServiceHint();
    cboSalesMan->clear();
    // The id is stored as the entry's data; showReceipt selects by it and readWindow reads it
    // back.
    for (const service::SalesMan& s : service::SalesMen(db(), vch_.StaffIDS))
        cboSalesMan->addItem(s.code, s.id);
    mdlControlManager::FillControl(cboInvScheme,
                                   QStringLiteral("SELECT DISTINCT blnDos, SchemeName FROM tblPrintScheme WHERE VchType = ? "
                                                  "ORDER BY SchemeName"),
                                   false, false, false, QString(), QStringLiteral("0"), {r_.MVchType});
    // These two come after the stored schemes, so the list has at least two entries even when the
    // voucher type has no scheme of its own.
    cboInvScheme->addItem(QStringLiteral("WINDOWS PRINT"), 0);
    cboInvScheme->addItem(QStringLiteral("DOS PRINT"), 1);
    filling_ = false;
}

// Reads the lists again and leaves the lines of the receipt alone. The scheme is chosen anew
// because refilling its list loses the selection.
void frmService::cmdREfresh_Click()
{
    try {
        fillLists();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    chooseScheme();
}

void frmService::chooseScheme()
{
    // The setting is a position in the list, kept separately for each kind of receipt. A position
    // that no longer exists, such as 5 in a list of 3, falls back to the first entry, as does a
    // text that is no number.
    const int i = sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + r_.MVchType,
                                           QStringLiteral("cboInvScheme"), QStringLiteral("0"))
                      .toInt();
    if (cboInvScheme->count() > 0)
        cboInvScheme->setCurrentIndex(i >= 0 && i < cboInvScheme->count() ? i : 0);
}

// Writes r_ into the window. filling_ stays up throughout, because CalcTotal would otherwise read
// a half-filled window back into r_.
void frmService::showReceipt()
{
    filling_ = true;
    txtVchNo->setText(r_.VchNo);
    txtVchNo->setProperty("Tag", r_.VchID);
    mdlControlManager::SetVoucherDate(dtpVchDate, r_.VchDate);
    // Anything but Credit, in whatever case or with spaces around it, is shown as Cash.
    cboMOP->setCurrentIndex(r_.MOP.trimmed().compare(QStringLiteral("Credit"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    if (!mdlControlManager::SelectComboItem(cboSalesMan, r_.SalesManID) && cboSalesMan->count() > 0)
        cboSalesMan->setCurrentIndex(0);
    txtParty->setText(r_.Party);
    // The ledger id and the party's details travel as properties of the text box, and readWindow
    // takes them from there. Code that changes the party has to set them together with the text.
    txtParty->setProperty("Tag", r_.LedgerID);
    txtParty->setProperty("Details", r_.PartyDetails);
    txtParty->setReadOnly(r_.LedgerID > service::kGeneralCustomer);
    txtRefNo->setText(r_.RefNo);
    txtNarration->setText(r_.Narration);
    // For a new receipt the boxes are left alone, since clearItem has just read these values from
    // them.
    if (r_.EditMode) {
        txtStPer->setText(mdlMain::NumberText(r_.STPer));
        txtcessPer->setText(mdlMain::NumberText(r_.CessPer));
        chkInclusive->setChecked(r_.Inclusive);
    }
    // The editors are hidden first, so that none is left lying over a row that now shows something
    // else.
    for (QWidget* e : {static_cast<QWidget*>(cbo), static_cast<QWidget*>(txtFloatNarration), static_cast<QWidget*>(txtfloat)})
        e->hide();
    msg->clearContents();
    // One row more than there are lines: 3 lines give 4 rows, the last being the entry row.
    msg->setRowCount(int(r_.Lines.size()) + 1);
    for (int i = 0; i < r_.Lines.size(); ++i) {
        const service::ServiceLine& l = r_.Lines[i];
        books::ui::setCell(msg, i, colService, l.Service);
        books::ui::setCell(msg, i, colNarration, l.Narration);
        books::ui::setCell(msg, i, colAmount, l.Amount);
        books::ui::setRowData(msg, i, l.ItemID);
    }
    books::ui::setRowData(msg, int(r_.Lines.size()), 0);
    filling_ = false;
    // Called only after filling_ is down, as it does nothing while that is up. It numbers the rows
    // and shows the totals.
    CalcTotal();
}

// Line i is grid row i, so an empty row between two lines is kept. Rows holding A, nothing, B,
// nothing give three lines: only the empty end is cut off. A row without text that still has an
// item id is kept as well.
QVector<service::ServiceLine> frmService::gridLines() const
{
    QVector<service::ServiceLine> lines;
    for (int r = 0; r < msg->rowCount(); ++r)
        lines.push_back({books::ui::rowData(msg, r), books::ui::cell(msg, r, colService), books::ui::cell(msg, r, colNarration),
                         books::ui::cell(msg, r, colAmount)});
    // The entry row and empty rows under the last line are no lines.
    while (!lines.isEmpty() && lines.last().blank() && lines.last().ItemID == 0)
        lines.removeLast();
    return lines;
}

// The counterpart of showReceipt: the window is the master of these fields, and what r_ held in
// them is overwritten. The receipt's number and id are not read back.
void frmService::readWindow()
{
    r_.VchDate = dtpVchDate->date();
    r_.MOP = cboMOP->currentText();
    // Text typed without a matching selection has no index, and the receipt then gets 0 as its
    // salesman.
    r_.SalesManID = cboSalesMan->currentIndex() >= 0 ? cboSalesMan->currentData().toLongLong() : 0;
    r_.Party = txtParty->text();
    r_.LedgerID = txtParty->property("Tag").toLongLong();
    r_.PartyDetails = txtParty->property("Details").toString();
    r_.RefNo = txtRefNo->text();
    r_.Narration = txtNarration->text();
    r_.STPer = fig::value(txtStPer->text());
    r_.CessPer = fig::value(txtcessPer->text());
    r_.Inclusive = chkInclusive->isChecked();
    r_.Lines = gridLines();
}

// Adds one row when the last has text in any of its three columns, or when the grid has no row at
// all. If the last row is still empty nothing happens, so it can be called at every keystroke.
void frmService::keepEntryRow()
{
    const int last = msg->rowCount() - 1;
    const bool blank = last >= 0 && books::ui::cell(msg, last, colService).trimmed().isEmpty() &&
                       books::ui::cell(msg, last, colNarration).trimmed().isEmpty() &&
                       books::ui::cell(msg, last, colAmount).trimmed().isEmpty();
    if (!blank) {
        const bool was = filling_;
        // Keeps the handlers quiet during the insertion; the earlier value is restored because the
        // caller may have raised it itself.
        filling_ = true;
        msg->insertRow(msg->rowCount());
        books::ui::setRowData(msg, msg->rowCount() - 1, 0);
        filling_ = was;
    }
}

// The one place where the totals are renewed. The entry row is secured first so that it gets a
// number too, and the window is read into r_ before r_ adds up, so the figures match what is on
// screen.
void frmService::CalcTotal()
{
    if (filling_)
        return;
    keepEntryRow();
    readWindow();
    for (int r = 0; r < msg->rowCount(); ++r)
        books::ui::setCell(msg, r, colNo, QString::number(r + 1));
    const service::ReceiptTotals t = r_.totals();
    txtBalance->setText(t.grossText());
    txtst->setText(t.taxText());
    txtCess->setText(t.cessText());
    txtNetBalance->setText(t.netText());
}

// Depends only on whether the list is empty, so it can be called after any change to it, and it
// also takes an old hint away.
void frmService::showServiceHint()
{
    // Services are items of their own class: a company that has none is told where they are made.
    const bool none = cbo->count() == 0;
    cbo->lineEdit()->setPlaceholderText(none ? QStringLiteral("No services yet: F3 makes one (type SERVICE)") : QString());
    cbo->setToolTip(none ? QStringLiteral("Services are items of the product type SERVICE: F3 here, or the item master, makes one")
                         : QString());
}

// Compares the window with the state that loaded_ took at the end of LoadWindow or attachToSale,
// so an entry changed back to its first value need not be tracked separately.
bool frmService::unsaved() const
{
    // Anything typed since the receipt came up, a party or a narration as much as a line.
    return !imported_ && loaded_.changed(this, {msg});
}

void frmService::closeEvent(QCloseEvent* e)
{
    // closingAsked_ lets the window close without the question. If the user chooses to stay, the
    // event is ignored and the window remains open with all its entries.
    if (!closingAsked_ && unsaved() && !sdui::mayDrop(true, sdui::closeQuestion())) {
        e->ignore();
        return;
    }
    // The user's percentages are kept for the next window.
    service::KeepPercentages({txtStPer->text(), txtcessPer->text()});
    e->accept();
}
