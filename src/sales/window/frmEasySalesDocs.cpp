// The sales window's search list, cancel and delete, snapshot files, the Advanced tab (delivery
// notes, enquiries, service) and the Accounts tab (extra accounts and the ledger chooser).
#include "sales/engine/BillFields.h"
#include "sales/window/frmEasySales.h"

#include "books/window/ExtraAccountsGrid.h"
#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/BillListNavigator.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "maintenance/engine/BillCopy.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "platform/Tray.h"
#include "sales/engine/SalesCalc.h"
#include "sales/engine/SalesConversions.h"
#include "sales/engine/SalesDelete.h"
#include "sales/engine/SalesOrders.h"
#include "sales/engine/SalesSearch.h"
#include "sales/window/SavedBillDelete.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

using namespace sales;

namespace {

// Fills the sales bill from delivery notes, enquiries, orders, service receipts and snapshot
// files, and sends it out again to a file, a paired company or the delete engine. Most handlers
// take the same path: readControls brings the window into bill_, an engine function works on
// bill_, and showBill puts the result back, so reading must come before the engine call.
// mblnFillingLists keeps the tick handlers quiet while code fills the lists, and mblnSyncing does
// the same for edits made by code. The ledger chooser is one frame with two uses, told apart by
// its Tag property.
int px(int twips)
{
    // Integer division drops the rest: 1500 gives 100 pixels, and 500 gives 33.
    return twips / 15;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QListWidget* checkList(QWidget* parent, const char* name)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Rebuilds the list with each entry's id in Qt::UserRole, where checkedIds and allIds look for it.
// The items already belong to the list when their data, flags and tick are set, so itemChanged
// fires for them. Callers therefore raise mblnFillingLists first, or noteTicked and enquiryTicked
// would run for half-built rows.
void fillChecked(QListWidget* list, const QVector<ListEntry>& entries, bool ticked)
{
    list->clear();
    for (const ListEntry& e : entries) {
        auto* it = new QListWidgetItem(e.text, list);
        it->setData(Qt::UserRole, e.id);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Joins the ids of the ticked items in list order: with 5 and 9 ticked and 7 not, the result is
// "5,9". With nothing ticked it is an empty string, which noteTicked takes as the sign to start an
// empty bill.
QString checkedIds(const QListWidget* list)
{
    QStringList ids;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ids << list->item(i)->data(Qt::UserRole).toString();
    return ids.join(u',');
}

// Takes the ids whether ticked or not, unlike checkedIds; DeleteEntry needs them all.
QVector<qint64> allIds(const QListWidget* list)
{
    QVector<qint64> ids;
    for (int i = 0; i < list->count(); ++i)
        ids << list->item(i)->data(Qt::UserRole).toLongLong();
    return ids;
}
}  // namespace

// --- search panel -------------------------------------------------------------------------

void frmEasySales::buildSearchList(QBoxLayout* into)
{
    auto* row = new QHBoxLayout;
    lstBillNos = new QListWidget(fraSearch);
    lstBillNos->setObjectName(QStringLiteral("lstBillNos"));
    lstBillNos->setMinimumHeight(px(1500));
    txtSearchVchNo = new QLineEdit(fraSearch);
    txtSearchVchNo->setObjectName(QStringLiteral("txtSearchVchNo"));
    txtSearchVchNo->setPlaceholderText(QStringLiteral("Bill No"));
    cmdOPenasNew = button(fraSearch, "cmdOPenasNew", QStringLiteral("Convert"));
    CmdOopenHere = button(fraSearch, "CmdOopenHere", QStringLiteral("Open"));
    cmdExport = button(fraSearch, "cmdExport", QStringLiteral("Export"));
    cmdImport = button(fraSearch, "cmdImport", QStringLiteral("Import"));
    cmdExporttoAnother = button(fraSearch, "cmdExporttoAnother", QStringLiteral("To Paired Co."));
    cmdExporttoAnother->setToolTip(QStringLiteral("Copy the saved bill into the company this voucher type is paired with"));
    cmdExporttoAnother->setVisible(AppState.gblnTransTransform);
    cmdEditWindow = button(fraSearch, "cmdEditWindow", QStringLiteral("Edit Window"));
    cmdSearch = button(fraSearch, "cmdSearch", QStringLiteral("Search"));
    // The buttons two by two under the number box: the panel stays short.
    auto* side = new QGridLayout;
    side->addWidget(txtSearchVchNo, 0, 0, 1, 2);
    // Counts cells in a grid two wide: at / 2 is the row and at % 2 the column. Starting at 2
    // skips row 0, which the number box fills. The first button lands at row 1, column 0, the
    // second at row 1, column 1, and the seventh, with at 8, at row 4, column 0.
    int at = 2;
    for (QPushButton* b : {CmdOopenHere, cmdOPenasNew, cmdExport, cmdExporttoAnother, cmdImport, cmdEditWindow, cmdSearch}) {
        side->addWidget(b, at / 2, at % 2);
        ++at;
    }
    side->setRowStretch(at / 2, 1);
    row->addWidget(lstBillNos, 1);
    row->addLayout(side);
    into->addLayout(row);

    wireNavigator();
    // textEdited comes from the user's typing and not from setText, so code may change the box
    // without starting a search. Each keystroke runs a query, and a database error is told here
    // and leaves the list as it was.
    connect(txtSearchVchNo, &QLineEdit::textEdited, this, [this](const QString& typed) {
        try {
            nav_->list(sdui::listed(search::SearchBills(*db_, vch_.VchType, typed)));
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        }
    });
    connect(cmdOPenasNew, &QPushButton::clicked, this, [this] { OpenAsNewVoucher(cboSalesVchType->currentText()); });
    connect(CmdOopenHere, &QPushButton::clicked, this, [this] {
        QListWidgetItem* it = lstBillNos->currentItem();
        if (!it) {
            sd::MsgBox(QStringLiteral("Please Select Voucher to open"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
            return;
        }
        const qint64 id = it->data(Qt::UserRole).toLongLong();
        // An id of 0 opens the window as a new entry, any other id in edit mode. mstrVchType goes
        // before the type in vch_ when it is set, as it does after a save.
        LoadWindow(mstrVchType.isEmpty() ? vch_.VchType : mstrVchType, id != 0, id);
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExportClick(); });
    connect(cmdExporttoAnother, &QPushButton::clicked, this, [this] { cmdExporttoAnotherClick(); });
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        if (!mdlControlManager::CheckPermission(mdlRights::New, vch_.VchType))
            return;
        const auto file = sd::ChooseOpenFile(sd::paths::temp() + u'/' + gstrDatabaseName, QStringLiteral("Voucher files (*.tra)"));
        cmdSave->setEnabled(false);
        if (file)
            ImportSnapshot(*file);
    });
    // The window's title travels as the cboVchType option, so a changed title changes what
    // frmEditWindow is asked for.
    connect(cmdEditWindow, &QPushButton::clicked, this, [this] {
        sd::launcher::OpenArgs a;
        a.windowClass = QStringLiteral("frmEditWindow");
        a.title = QStringLiteral("Edit Window");
        a.options.insert(QStringLiteral("cboVchType"), windowTitle());
        sd::launcher::OpenOrSay(a);
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search")))
            return;
        sd::launcher::OpenArgs a;
        a.windowClass = QStringLiteral("frmSearch");
        a.title = QStringLiteral("Search");
        a.vchType = vch_.VchType;
        a.options.insert(QStringLiteral("Node"), vch_.VchType);
        sd::launcher::OpenOrSay(a);
    });
}

// --- cancel and delete ----------------------------------------------------------------------

void frmEasySales::cmdcancelClick()
{
    const bool cancel = cmdcancel->text().contains(QStringLiteral("Cancel"));
    // LoadedDate goes first, and VchDate stands in when it is not valid. The permission check gets
    // this date, so it can depend on how old the bill is.
    const QDate billDate = bill_.LoadedDate.isValid() ? bill_.LoadedDate : bill_.VchDate;
    if (!mdlControlManager::CheckPermission(cancel ? mdlRights::Cancel : mdlRights::Delete, vch_.VchType, false, billDate))
        return;
    // Disabled while the questions are up, so a second click cannot start another run. Each way
    // out below enables it again.
    cmdcancel->setEnabled(false);
    // A bill that was never saved has no id to cancel or delete, so both edit mode and an InvID
    // above 0 are needed.
    if (!vch_.blnEditMode || bill_.InvID <= 0) {
        sd::MsgBox(QStringLiteral("Select the entry at edit mode and try to delete"), sd::MsgButtons::Ok, sd::MsgIcon::Critical);
        cmdcancel->setEnabled(true);
        return;
    }
    const QString question = cancel ? QStringLiteral("Are you sure to Cancel this entry") : QStringLiteral("Are you sure to delete this entry");
    if (!sd::AskYesNo(question)) {
        if (cancel)
            cmdcancel->setText(QStringLiteral("Cancel [F7]"));
        cmdcancel->setEnabled(true);
        return;
    }
    const bool done = DeleteEntry(bill_.InvID, cancel);
    cmdcancel->setEnabled(true);
    if (done) {
        // Must be set before close(), because close() delivers the close event at once. afterSave
        // uses the same flag when the window goes with the saved bill.
        mblnSavedAndClosing = true;
        close();
    }
}

// Builds the delete request in two layers: RequestFor fills it from bill_, then the fields that
// live in the window or in vch_ are added. The result is what DeleteSavedBill returns, and
// cmdcancelClick closes the window only on true.
bool frmEasySales::DeleteEntry(qint64 RefID, bool blnCancelOnly)
{
    // Runs before RequestFor, which takes its values from bill_; after it, the request would hold
    // what bill_ had before the last edits.
    readControls();
    sales::DeleteRequest req = SalesDelete::RequestFor(bill_, blnCancelOnly);
    req.InvID = RefID;
    // The notes and enquiries listed with the bill, ticked or not.
    req.DeliveryNotes = allIds(lstDeliveryNote);
    req.Enquiries = allIds(lstSalesEnquiry);
    req.OldLogText = vch_.strOldLogText;
    req.OldWindowData = vch_.strOldWindowData;
    // The window as it stands now goes along with OldWindowData and OldLogText, which vch_ has
    // kept from before.
    req.WindowData = mdlGridPrint::SerializeWindow(this);
    // States that the right has been checked already. cmdcancelClick does so before it calls; a
    // new caller has to do the same.
    req.RightChecked = true;
    return sales::DeleteSavedBill(*db_, vch_, bill_, req);
}

// --- snapshots ------------------------------------------------------------------------------

void frmEasySales::cmdExportClick()
{
    if (!mdlControlManager::CheckPermission(mdlRights::Print, vch_.VchType))
        return;
    // The cell editor is left before the controls are read, so that the grid is settled when
    // readControls runs.
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    readControls();
    // The lines' items and the bill's party go with the snapshot.
    for (int vr = 0; vr < msg_->rowCount(); ++vr) {
        auto* h = new QTableWidgetItem(QString::number(vr + 1));
        // Grid row vr is bill row vr + 1, as bill row 0 is the caption. The id is stored as text,
        // and toLongLong turns it back into a number on import.
        h->setData(Qt::UserRole, QString::number(bill_.msg.rowData(vr + 1)));
        msg_->setVerticalHeaderItem(vr, h);
    }
    txtVchNo->setProperty("Tag", QString::number(bill_.InvID));
    txtParty->setProperty("Tag", QString::number(bill_.PartyID));
    // The name joins number and id: bill 12 with id 340 gives "12_340". An empty path back means
    // there is no file to tell about, so no message is shown.
    const QString path = mdlGridPrint::ExportWindowFile(this, bill_.VchNo + u'_' + QString::number(bill_.InvID), vch_.VchType);
    if (!path.isEmpty())
        sd::MsgBox(QStringLiteral("File uploded to ") + path, sd::MsgButtons::Ok, sd::MsgIcon::Information);
}

void frmEasySales::cmdExporttoAnotherClick()
{
    // The copy is read from the books: only a saved bill goes, as it was saved.
    if (!vch_.blnEditMode || bill_.InvID <= 0) {
        sd::MsgBox(QStringLiteral("Open a saved bill to copy it into the paired company."), sd::MsgButtons::Ok,
                   sd::MsgIcon::Exclamation);
        return;
    }
    // The window is disabled and the wait cursor shown for the length of the copy, so the bill
    // cannot be changed or saved while it runs.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool copied = transform::ExportBill(*db_, bill_.InvID, vch_.VchTypeID);
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (copied)
        sd::MsgBox(QStringLiteral("Exported"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
}

// Restores the window from a snapshot, then rebuilds the bill's lines from the restored grid,
// because RestoreWindow fills controls and not bill_. Returns false, with the bill untouched, when
// the file cannot be read as one of this window. After a good import, Save stays off.
bool frmEasySales::ImportSnapshot(const QString& FileName)
{
    const auto text = mdlGridPrint::ReadWindowFile(FileName, this, {QStringLiteral("msg")});
    if (!text) {
        sd::ShowError(QStringLiteral("The file ") + FileName + QStringLiteral(" is not a bill written by this window."));
        return false;
    }
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    // While this is up, the date and scheme handlers and the accounts grid treat changes as made
    // by code. Without it, restoring the controls could mark the bill as changed or set off
    // calculations on half a bill.
    mblnSyncing = true;
    mdlGridPrint::RestoreWindow(*text, this);
    ItemGrid& g = bill_.msg;
    g.clearLines();
    for (int vr = 0; vr < msg_->rowCount(); ++vr) {
        // The target is the last row of the bill, the empty one. It moves on only when addRow is
        // called below, so empty grid rows leave no gaps: if grid rows 0 and 2 hold lines and row
        // 1 is blank, they become bill rows 1 and 2.
        const int r = g.rows() - 1;
        bool any = false;
        for (int c = 0; c < kGridCols && c < msg_->columnCount(); ++c) {
            const QTableWidgetItem* it = msg_->item(vr, c);
            if (it && !it->text().isEmpty()) {
                g.setText(r, c, it->text());
                any = true;
            }
        }
        const QTableWidgetItem* h = msg_->verticalHeaderItem(vr);
        // The row data comes from the header item that cmdExportClick wrote; a row without one
        // gets 0.
        g.setRowData(r, h ? h->data(Qt::UserRole).toLongLong() : 0);
        if (any && !g.rowEmpty(r)) {
            // A kept line gets a new empty row under it, ready for the next grid row.
            g.addRow();
        } else {
            // The row did not make a line, so its texts and row data are wiped. It is used again
            // for the next grid row, or stays as the empty last row.
            for (int c = 0; c < kGridCols; ++c)
                g.setText(r, c, QString());
            g.setRowData(r, 0);
        }
    }
    readControls();
    const qint64 party = txtParty->property("Tag").toLongLong();
    // A missing or zero Tag falls back to party 100, the id enquiryTicked also starts from. This
    // comes after readControls, so it has the last word on the party.
    bill_.PartyID = party > 0 ? party : 100;
    mblnSyncing = false;
    // The flag is down again by now, and the lines and the party are in place, so the totals are
    // worked out for the whole bill.
    CalcAmounts();
    // An imported bill is looked at and printed, not saved from here.
    cmdSave->setEnabled(false);
    return true;
}

// --- Advanced tab ---------------------------------------------------------------------------

void frmEasySales::buildAdvancedTab(QWidget* page)
{
    auto* lay = new QGridLayout(page);
    auto* lblDeliveryNoteList = new QLabel(QStringLiteral("DeliveryNote:"), page);
    lblDeliveryNoteList->setObjectName(QStringLiteral("lblDeliveryNoteList"));
    lstDeliveryNote = checkList(page, "lstDeliveryNote");
    cmdFill = button(page, "cmdFill", QStringLiteral("Refresh D Note"));
    txtDeliveryNote = new QPlainTextEdit(page);
    txtDeliveryNote->setObjectName(QStringLiteral("txtDeliveryNote"));
    // Tab moves on to the next control instead of putting a tab character into the text.
    txtDeliveryNote->setTabChangesFocus(true);
    // The doubled && shows as one ampersand and makes no shortcut key.
    auto* lblDn = new QLabel(QStringLiteral("Delivery Note No && Date:"), page);
    lblDn->setBuddy(txtDeliveryNote);
    auto* lblEnquiryList = new QLabel(QStringLiteral("SalesEnquiry:"), page);
    lblEnquiryList->setObjectName(QStringLiteral("lblEnquiryList"));
    lstSalesEnquiry = checkList(page, "lstSalesEnquiry");
    cmdRefreshEnquiry = button(page, "cmdRefreshEnquiry", QStringLiteral("Refresh S E"));
    cmdService = button(page, "cmdService", QStringLiteral("Service"));
    lstOrderProcessing = new QComboBox(page);
    lstOrderProcessing->setObjectName(QStringLiteral("lstOrderProcessing"));
    cmdRefreshOrder = button(page, "cmdRefreshOrder", QStringLiteral("Refresh Order"));
    txtOrder = new QPlainTextEdit(page);
    txtOrder->setObjectName(QStringLiteral("txtOrder"));
    txtOrder->setTabChangesFocus(true);
    // The &r in the caption makes Alt+R jump to txtOrder, the label's buddy.
    auto* lblOrder = new QLabel(QStringLiteral("Purchase O&rder No and Date:"), page);
    lblOrder->setBuddy(txtOrder);
    lblServiceDetails = new QLabel(page);
    lblServiceDetails->setObjectName(QStringLiteral("lblServiceDetails"));
    lay->addWidget(lblDeliveryNoteList, 0, 0);
    lay->addWidget(lstDeliveryNote, 1, 0, 2, 1);
    lay->addWidget(cmdFill, 3, 0);
    lay->addWidget(lblDn, 0, 1);
    lay->addWidget(txtDeliveryNote, 1, 1, 2, 1);
    lay->addWidget(lblEnquiryList, 0, 2);
    lay->addWidget(lstSalesEnquiry, 1, 2, 2, 1);
    lay->addWidget(cmdRefreshEnquiry, 3, 2);
    lay->addWidget(new QLabel(QStringLiteral("Service Amt:"), page), 0, 3);
    lay->addWidget(lblServiceDetails, 1, 3);
    lay->addWidget(cmdService, 3, 3);
    lay->addWidget(new QLabel(QStringLiteral("SalesOrder:"), page), 0, 4);
    lay->addWidget(lstOrderProcessing, 1, 4);
    lay->addWidget(cmdRefreshOrder, 2, 4);
    lay->addWidget(lblOrder, 0, 5);
    lay->addWidget(txtOrder, 1, 5, 2, 1);
    connect(cmdRefreshOrder, &QPushButton::clicked, this, [this] { cmdRefreshOrderClick(); });
    // activated fires when the user picks an entry, not when code refills the box or sets its
    // index, so cmdRefreshOrderClick cannot load an order by itself.
    connect(lstOrderProcessing, QOverload<int>::of(&QComboBox::activated), this, [this](int i) { lstOrderProcessingClick(i); });
    for (QWidget* w : {static_cast<QWidget*>(lblDeliveryNoteList), static_cast<QWidget*>(lstDeliveryNote),
                       static_cast<QWidget*>(cmdFill)})
        w->setProperty("DeliveryNote", true);
    for (QPlainTextEdit* box : {txtDeliveryNote, txtOrder})
        mdlControlManager::WireMultilineBox(box, 5);
    // A note opens in the stock-journal window for whoever may edit delivery notes (the right
    // button, or the menu key).
    lstDeliveryNote->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lstDeliveryNote, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // itemAt gives null for a click below the last note, and then no window opens.
        const QListWidgetItem* it = lstDeliveryNote->itemAt(at);
        if (!it || !mdlControlManager::CheckPermission(mdlRights::Edit, QStringLiteral("DeliveryNote")))
            return;
        sd::launcher::OpenArgs a;
        a.windowClass = QStringLiteral("frmStockJournal");
        a.title = QStringLiteral("Delivery Note");
        a.vchType = QStringLiteral("Delivery Note");
        a.editMode = true;
        a.id = it->data(Qt::UserRole).toLongLong();
        a.options.insert(QStringLiteral("WinMode"), 4);
        a.options.insert(QStringLiteral("Caption"), QStringLiteral("Delivery Note"));
        sd::launcher::OpenOrSay(a);
    });
    // Header fields: a changed date must be saved before a print; the scheme chosen last is kept
    // per type on this computer; an agent who posts accounts is shown so.
    connect(dtpVchDate, &QDateEdit::dateChanged, this, [this](const QDate&) {
        // The focus test tells the user's change from one made by loading a bill. afterSave clears
        // this flag once the bill is saved.
        if (!mblnSyncing && dtpVchDate->hasFocus())
            mblnBillChanged = true;
    });
    for (QComboBox* scheme : {cboInvScheme, cboInvScheme2})
        connect(scheme, QOverload<int>::of(&QComboBox::activated), this, [this, scheme](int i) {
            // The index, not the scheme's id, is stored under a key with the voucher type and the
            // box's object name. The two boxes therefore keep separate values, and renaming a box
            // loses its stored choice.
            if (!mblnSyncing && scheme->hasFocus())
                sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings\\") + vch_.VchType,
                                          scheme->objectName(), QString::number(i));
        });
    // Unlike activated, currentIndexChanged also fires when code sets the agent, so the label is
    // right after a bill is loaded. An index of -1 or a negative id gives the plain label; an id
    // of 0 or more gives bold blue.
    connect(cboAgent, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int i) {
        const bool posts = i >= 0 && cboAgent->itemData(i).toLongLong() >= 0;
        QFont f = lblAgent->font();
        f.setBold(posts);
        lblAgent->setFont(f);
        lblAgent->setStyleSheet(posts ? QStringLiteral("color: blue;") : QString());
    });
    connect(cmdFill, &QPushButton::clicked, this, [this] { cmdFillClick(); });
    connect(cmdRefreshEnquiry, &QPushButton::clicked, this, [this] { cmdRefreshEnquiryClick(); });
    connect(cmdService, &QPushButton::clicked, this, [this] { cmdServiceClick(); });
    // itemChanged reports any change to an item, those made by fillChecked included, which is why
    // the two handlers test mblnFillingLists first.
    connect(lstDeliveryNote, &QListWidget::itemChanged, this, [this](QListWidgetItem*) { noteTicked(); });
    connect(lstSalesEnquiry, &QListWidget::itemChanged, this, [this](QListWidgetItem* it) { enquiryTicked(it); });
}

void frmEasySales::showDocumentLists()
{
    // A box with the focus is left alone, so text being typed is not overwritten. Equal text is
    // not set again either, as setPlainText would reset the cursor and the undo history.
    if (!txtDeliveryNote->hasFocus() && txtDeliveryNote->toPlainText() != bill_.DeliveryNote)
        txtDeliveryNote->setPlainText(bill_.DeliveryNote);
    if (!txtOrder->hasFocus() && txtOrder->toPlainText() != bill_.Order)
        txtOrder->setPlainText(bill_.Order);
    lblServiceDetails->setText(bill_.ServiceDetails == 0 ? QString() : fig::amount(bill_.ServiceDetails));
    // The Service button shows a receipt is attached.
    QPalette attached;
    // With no receipt the palette stays at its default, and setting that takes an earlier colour
    // off the button.
    if (bill_.ServiceRefID > 0)
        attached.setColor(QPalette::Button, books::ui::kReportedBack);
    cmdService->setPalette(attached);
    showAccounts();
}

// Lists the customer's open delivery notes, unticked. In edit mode the user has to agree first,
// because the bill on screen is given up for a new entry. noteTicked also calls this once the last
// tick is gone.
void frmEasySales::cmdFillClick()
{
    try {
        if (vch_.blnEditMode) {
            if (!sd::AskYesNo(QStringLiteral("Are you sure to reload Delivery Notes in edit mode")))
                return;
            newEntry(true);
        }
        readControls();
        // Ids up to 100 are refused, and 100 is the party a bill gets when it has no customer of
        // its own; the first id that passes is 101. Lists and ticks are untouched when it stops
        // here.
        if (bill_.PartyID < 101) {
            sd::MsgBox(QStringLiteral("Delivery note processing is not possible to a Cash/ General Customer. Select a valid "
                                      "customer to proceed"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            if (txtParty->isEnabled() && txtParty->isVisible())
                txtParty->setFocus();
            return;
        }
        mblnFillingLists = true;
        fillChecked(lstDeliveryNote, convert::OpenDeliveryNotes(*db_, bill_.PartyID), false);
        // Notes and enquiries cannot be on one bill, so loading the first empties the second,
        // together with the ids kept in bill_.
        lstSalesEnquiry->clear();
        bill_.EnqIds.clear();
        mblnFillingLists = false;
    } catch (const sd::DbError& e) {
        // The flag has to come down on this path too, or later ticks would be ignored.
        mblnFillingLists = false;
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Runs after each tick or untick and builds the bill anew from the whole set of ticks, rather than
// adding or removing one note. With notes 5 and 9 ticked, unticking 5 converts "9" from the start.
// Order and despatch texts are cleared first, so nothing of an unticked note stays behind.
void frmEasySales::noteTicked()
{
    if (mblnFillingLists)
        return;
    const QString ids = checkedIds(lstDeliveryNote);
    bill_.Order.clear();
    bill_.Despatch.clear();
    vch_.blnFromDeliveryNote = false;
    if (ids.isEmpty()) {
        // Nothing ticked: an empty bill for the same customer, and its open notes again.
        newEntry(true);
        bill_.NoteIDs.clear();
        cmdFillClick();
        return;
    }
    // No other note can be ticked while the conversion runs. Disabling the list also takes the
    // focus away from it, so it is given back below.
    lstDeliveryNote->setEnabled(false);
    readControls();
    // Set after readControls, so the ids just ticked are the ones ConvertDeliveryNote works with.
    bill_.NoteIDs = ids;
    ConvertDeliveryNote();
    lstDeliveryNote->setEnabled(true);
    lstDeliveryNote->setFocus();
}

// Turns the notes named in bill_.NoteIDs into bill lines and shows them. The caller has to set
// NoteIDs first, as noteTicked does. A database error is told, and whatever bill_ then holds is
// shown.
void frmEasySales::ConvertDeliveryNote()
{
    // The editor must be gone before the engine changes the lines, as it sits over a cell that is
    // about to hold something else.
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    dropEditor();
    try {
        convert::ConvertDeliveryNote(*db_, bill_, vch_);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    // No note ids left after the conversion means there is nothing to bill, so the window goes
    // back to a new entry.
    if (bill_.NoteIDs.isEmpty())
        newEntry(false);
    showBill();
    // Goes to the last bill row, one less in the grid for the caption: three lines make five bill
    // rows with the caption and the empty row, so the cursor lands in grid row 3, the empty one.
    msg_->setCurrentCell(bill_.msg.rows() - 2, 1);
}

// Lists the enquiries that can be billed, whoever the customer is; OpenEnquiries takes no party.
// Both questions come before anything is unloaded, so a "no" leaves the notes and the lines as
// they were.
void frmEasySales::cmdRefreshEnquiryClick()
{
    try {
        if (vch_.blnEditMode && !sd::AskYesNo(QStringLiteral("Are you sure to reload Sales Enquiries in edit mode")))
            return;
        readControls();
        if (!bill_.NoteIDs.isEmpty()) {
            if (!sd::AskYesNo(QStringLiteral("Delivery note is already loaded. Both delivery note and sales enquiry can't be "
                                             "processed simultaneously. Do you want to unload delivery note and load sales enquiry")))
                return;
            // The lines came from the notes, so ids, lines and the flag go together. Keeping one
            // of them would leave a bill that is half delivery note.
            bill_.NoteIDs.clear();
            bill_.msg.clearLines();
            vch_.blnFromDeliveryNote = false;
        }
        mblnFillingLists = true;
        lstDeliveryNote->clear();
        fillChecked(lstSalesEnquiry, convert::OpenEnquiries(*db_), false);
        mblnFillingLists = false;
        // The lines may have been cleared above, so the window is drawn again even when no enquiry
        // was found.
        showBill();
        // An enquiry is saved "Active": the salesman is told what makes one billable.
        if (lstSalesEnquiry->count() == 0)
            sd::MsgBox(QStringLiteral("No Enquiries with  'To Be Processed' Status Found\nAn enquiry is listed here once its "
                                      "Status is set to \"To Be Processed\" in the Enquiry Form."),
                       sd::MsgButtons::Ok, sd::MsgIcon::Critical);
    } catch (const sd::DbError& e) {
        mblnFillingLists = false;
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void frmEasySales::enquiryTicked(QListWidgetItem* item)
{
    if (mblnFillingLists || !item)
        return;
    // One enquiry makes one bill: ticking another lets go of the first.
    mblnFillingLists = true;
    // Skipped when the user unticks an item. Ticking 8 while 5 is ticked unticks 5, so EnqIds
    // below becomes "8"; unticking 8 then leaves it empty.
    if (item->checkState() == Qt::Checked)
        for (int i = 0; i < lstSalesEnquiry->count(); ++i)
            if (lstSalesEnquiry->item(i) != item)
                lstSalesEnquiry->item(i)->setCheckState(Qt::Unchecked);
    mblnFillingLists = false;
    readControls();
    // The editor where the cursor waited covers a cell that is about to hold the enquiry's line.
    mblnSyncing = true;
    GridCellEditor::DiscardEditor(msg_);
    // Leaves the grid without a current cell, so no editor opens over the rows being replaced. The
    // sync flag covers this move.
    msg_->setCurrentCell(-1, -1);
    mblnSyncing = false;
    // Comes after the loop above and after readControls, so it holds one id at most and is not
    // overwritten by the controls.
    bill_.EnqIds = checkedIds(lstSalesEnquiry);
    bill_.msg.clearLines();
    bill_.Party.clear();
    bill_.PartyAddress.clear();
    // Starts from party 100 with empty lines, so nothing of the enquiry ticked before is mixed in.
    // If the database fails below, this empty bill is what is shown.
    bill_.PartyID = 100;
    try {
        if (item->checkState() == Qt::Checked)
            convert::FillFromEnquiry(*db_, bill_, vch_, item->data(Qt::UserRole).toLongLong());
        else
            CalcAmounts();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    showBill();
}

// Fills the box with the open orders of the bill's party. readControls runs first, so a customer
// chosen a moment ago is the one asked for.
void frmEasySales::cmdRefreshOrderClick()
{
    readControls();
    // Holds back the box's signals until the method returns, on the error path too.
    const QSignalBlocker block(lstOrderProcessing);
    lstOrderProcessing->clear();
    try {
        for (const ListEntry& e : orders::OpenOrders(*db_, bill_.PartyID))
            lstOrderProcessing->addItem(e.text, e.id);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    // A combo box selects its first entry when filled from empty. With -1 nothing is selected, and
    // the user has to pick an order before one is loaded.
    lstOrderProcessing->setCurrentIndex(-1);
}

void frmEasySales::lstOrderProcessingClick(int index)
{
    // Both an index below 0 and an entry without an id give 0, which stops here before the grid or
    // the bill is touched.
    const qint64 id = index >= 0 ? lstOrderProcessing->itemData(index).toLongLong() : 0;
    if (id == 0)
        return;
    GridCellEditor::MoveEditor(msg_, GridCellEditor::LeaveCell, editorsFor(msg_->currentRow()));
    dropEditor();
    // Brings the window's latest values into bill_ before the order is laid over them. If the
    // order cannot be read, showBill below draws bill_ as it then is.
    readControls();
    try {
        orders::FillFromOrder(*db_, bill_, vch_, id);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    showBill();
}

// Opens the attached service receipt for editing, or a new one when ServiceRefID is 0. The current
// bill travels in the options, so readControls comes first.
void frmEasySales::cmdServiceClick()
{
    readControls();
    const qint64 linked = bill_.ServiceRefID;
    // The receipt takes the bill's date, and a new one the bill's party and mode.
    QVariantMap opts;
    opts.insert(QStringLiteral("FromSales"), true);
    opts.insert(QStringLiteral("ObjWindow"), QVariant::fromValue<QObject*>(this));
    opts.insert(QStringLiteral("VchDate"), bill_.VchDate);
    opts.insert(QStringLiteral("LedgerID"), bill_.PartyID);
    opts.insert(QStringLiteral("Party"), bill_.Party);
    // Credit goes over as "Credit"; any other mode of payment goes over as "Cash".
    opts.insert(QStringLiteral("MOP"), bill_.MOP == sales::MopCredit ? QStringLiteral("Credit") : QStringLiteral("Cash"));
    const QWidget* w = sd::launcher::OpenOrSay({QStringLiteral("frmService"), QStringLiteral("Service Receipt"),
                                                QStringLiteral("ServiceReceipt"), linked > 0, linked, opts});
    // An attached receipt that is not there any more is let go (one only refused stays attached).
    try {
        // Asked only when no window came up for an attached receipt. A count of 0 proves the
        // receipt is gone, and empty totals detach it; a count above 0 means it is still there, so
        // the bill keeps it.
        if (!w && linked > 0 && db_->scalar(QStringLiteral("SELECT COUNT(*) FROM tblService WHERE VchId = ?"), {linked}).toInt() == 0)
            TakeServiceReceipt({});
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Replaces all the service figures on the bill at once, so an empty argument detaches the receipt
// and nothing of the old one stays in the totals. CalcAmounts has to follow the last assignment.
void frmEasySales::TakeServiceReceipt(const ServiceReceiptTotals& r)
{
    bill_.ServiceRefID = r.id;
    bill_.ServiceTaxPer = r.taxPer;
    bill_.ServiceCessPer = r.cessPer;
    bill_.ServiceTax = r.tax;
    bill_.Cess = r.cess;
    bill_.ServiceDetails = r.gross;
    bill_.ServiceLines = r.lines;
    CalcAmounts();
    // The bill is ready to save once the receipt's window has gone.
    if (r.id > 0)
        QTimer::singleShot(0, cmdSave, [this] {
            if (cmdSave->isEnabled())
                cmdSave->setFocus();
        });
}

// --- Accounts tab ---------------------------------------------------------------------------

void frmEasySales::buildAccountsTab(QWidget* page)
{
    auto* lay = new QGridLayout(page);
    books::ui::ExtraAccountsGrid::Options opts;
    // This query gives the ledgers offered and the next one finds a ledger by its name. Both carry
    // the same group and id filter; if one is changed alone, a name on offer might not be found,
    // or one not on offer might be accepted.
    opts.ledgerSql = QStringLiteral("SELECT LID, LAliasName FROM tblLedger WHERE AccountGroupID IN (1, 7, 6, 9, 15) "
                                    "AND LID NOT IN (44, 23, 35, 36) ORDER BY LAliasName");
    opts.ledgerOfNameSql = QStringLiteral("SELECT LID FROM tblLedger WHERE LAliasName = ? AND AccountGroupID IN "
                                          "(1, 7, 6, 9, 15) AND LID NOT IN (44, 23, 35, 36)");
    opts.applyOn = {QStringLiteral("<Custom>"), QStringLiteral("Taxable"), QStringLiteral("Tax"), QStringLiteral("SalesValue"),
                    QStringLiteral("DiscountAmount"), QStringLiteral("Cess")};
    // Lets the grid see when code is filling the window, through the same flag the other handlers
    // test.
    opts.busy = [this] { return mblnSyncing; };
    // The grid's lines are copied into bill_ before the totals are worked out; the other way
    // round, the totals would lag one edit behind.
    opts.changed = [this] {
        readAccounts();
        CalcAmounts();
    };
    accountsGrid_ = new books::ui::ExtraAccountsGrid(page, opts);
    // These members point at the grid's own widgets, so they exist from here on and not before
    // accountsGrid_ is created.
    msgAccounts = accountsGrid_->msgAccounts;
    cboLEDFloat = accountsGrid_->cboLEDFloat;
    txtAccFloat = accountsGrid_->txtAccFloat;
    msgAccounts->setColumnWidth(1, px(2500));
    auto label = [page](const char* name) {
        auto* l = new QLabel(QStringLiteral("0"), page);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    txtAccountsAdd = label("txtAccountsAdd");
    txtAccountsMinus = label("txtAccountsMinus");
    txtAccountsBalance = label("txtAccountsBalance");
    txtAccBalDisplay = label("txtAccBalDisplay");
    lay->addWidget(msgAccounts, 0, 0, 4, 1);
    lay->addWidget(new QLabel(QStringLiteral("Add:"), page), 0, 1);
    lay->addWidget(txtAccountsAdd, 0, 2);
    lay->addWidget(new QLabel(QStringLiteral("Less:"), page), 1, 1);
    lay->addWidget(txtAccountsMinus, 1, 2);
    lay->addWidget(new QLabel(QStringLiteral("Accounts :"), page), 2, 1);
    lay->addWidget(txtAccBalDisplay, 2, 2);
    // Hidden but still in use: showAccounts writes the balance here and copies its text to
    // txtAccBalDisplay.
    txtAccountsBalance->hide();
    lay->setColumnStretch(0, 1);

    // The ledger chooser: the other-expense ledger, or the card bank of a card bill.
    fraLedgers = new QFrame(this);
    fraLedgers->setObjectName(QStringLiteral("fraLedgers"));
    fraLedgers->setFrameShape(QFrame::Box);
    // Paints its own background, or the controls underneath would show through.
    fraLedgers->setAutoFillBackground(true);
    auto* fl = new QHBoxLayout(fraLedgers);
    fl->addWidget(new QLabel(QStringLiteral("  Ledger"), fraLedgers));
    cboExpense = new QComboBox(fraLedgers);
    cboExpense->setObjectName(QStringLiteral("cboExpense"));
    fl->addWidget(cboExpense, 1);
    lblLedgerReturn = button(fraLedgers, "lblLedgerReturn", QStringLiteral("OK"));
    fl->addWidget(lblLedgerReturn);
    fraLedgers->hide();
    connect(lblLedgerReturn, &QPushButton::clicked, this, [this] { lblLedgerReturnClick(); });
}

// Returns true when the key has been used here and false to let it go on. Insert in the print
// scheme box is the one key it takes.
bool frmEasySales::accountsKey(QObject* watched, QKeyEvent* k)
{
    const int key = k->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (watched == cboInvScheme && key == Qt::Key_Insert) {
        // The two engines offered by name when the type has no scheme of its own.
        readLists();
        bill_.InvSchemes.items.push_back({0, QStringLiteral("WINDOWS PRINT")});
        // The id matters: afterSave takes a scheme with data 1 as text printing and brings that
        // preview to the front.
        bill_.InvSchemes.items.push_back({1, QStringLiteral("DOS PRINT")});
        showLists();
        return true;
    }
    return false;
}

// The two multi-line texts are read for each voucher type, and the accounts only where the type
// has extra accounts. For other types bill_.Accounts keeps what it held.
void frmEasySales::readAccounts()
{
    bill_.DeliveryNote = txtDeliveryNote->toPlainText();
    bill_.Order = txtOrder->toPlainText();
    if (!vch_.blnExtraAccounts)
        return;
    bill_.Accounts = accountsGrid_->lines();
}

void frmEasySales::showAccounts()
{
    double add = 0, minus = 0;
    // The condition picks the variable that is added to: a trimmed "-" goes to minus, anything
    // else, an empty sign too, to add. Lines of 50 with "+" and 20 with "-" show 50 and 20.
    for (const auto& a : std::as_const(bill_.Accounts))
        (a.AddSub.trimmed() == u"-" ? minus : add) += a.Amount;
    txtAccountsAdd->setText(fig::text(fig::roundAmount(add)));
    txtAccountsMinus->setText(fig::text(fig::roundAmount(minus)));
    // The balance is taken from bill_, not worked out from the two sums above, so the calculation
    // must have run before it is right.
    txtAccountsBalance->setText(fig::amount(bill_.AccountsBalance));
    txtAccBalDisplay->setText(txtAccountsBalance->text());
    accountsGrid_->show(bill_.Accounts);
}

// SalesCalc works on bill_ and not on the grid, so the lines are read in before it and shown again
// after it.
void frmEasySales::CalcAccounts()
{
    readAccounts();
    SalesCalc(bill_, vch_).CalcAccounts();
    showAccounts();
}

// Takes the same read, work and show steps as CalcAccounts, for the tags.
void frmEasySales::FillAccountsTags()
{
    readAccounts();
    SalesCalc(bill_, vch_).FillAccountsTags();
    showAccounts();
}

void frmEasySales::lblOtherExpenseClick()
{
    fraLedgers->hide();
    // px(2000) / 4 is 133 / 4, so the frame's top edge sits 33 pixels above the label's. mapTo
    // turns the label's place into window coordinates, which the frame needs as a child of the
    // window.
    fraLedgers->move(lblOtherExpense->mapTo(this, QPoint(0, 0)) - QPoint(0, px(2000) / 4));
    // Tells lblLedgerReturnClick what the choice is for. It has to be set each time the frame is
    // opened, as the frame may last have been used for a card bank.
    fraLedgers->setProperty("Tag", QStringLiteral("EXPENSES"));
    fraLedgers->resize(px(4500), fraLedgers->sizeHint().height());
    fraLedgers->show();
    fraLedgers->raise();
    try {
        cboExpense->clear();
        for (const ListEntry& e : BillFields::ChooserLedgers(*db_, BillFields::LedgerChoice::Expense))
            cboExpense->addItem(e.text, e.id);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    if (mlngOtherExpenseLID == 0)
        mlngOtherExpenseLID = 23;
    mdlControlManager::SelectComboItem(cboExpense, mlngOtherExpenseLID);
    if (cboExpense->isEnabled())
        cboExpense->setFocus();
}

void frmEasySales::showcreditbanks()
{
    // The frame opens 100 pixels left of the payment box's left edge and 33 below its top.
    fraLedgers->move(cboMOP->mapTo(this, QPoint(-px(1500), px(500))));
    fraLedgers->setProperty("Tag", QStringLiteral("MOP"));
    fraLedgers->resize(px(4500), fraLedgers->sizeHint().height());
    fraLedgers->show();
    fraLedgers->raise();
    try {
        cboExpense->clear();
        for (const ListEntry& e : BillFields::ChooserLedgers(*db_, BillFields::LedgerChoice::CardBank))
            cboExpense->addItem(e.text, e.id);
        // The first bank is the choice to fall back on; the one kept in the Tag of lblCardBank, if
        // there is one, is then looked for.
        if (cboExpense->count() > 0)
            cboExpense->setCurrentIndex(0);
        mdlControlManager::SelectComboItem(cboExpense, lblCardBank->property("Tag").toLongLong());
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    cboExpense->setFocus();
}

// Takes the ledger chosen in the frame and acts on it according to the frame's Tag. The frame is
// hidden and the focus moved before anything is tested, so OK closes it even when the list is
// empty, and then no ledger changes.
void frmEasySales::lblLedgerReturnClick()
{
    fraLedgers->hide();
    txtOtherExp->setFocus();
    if (cboExpense->currentIndex() < 0)
        return;
    const qint64 lid = cboExpense->currentData().toLongLong();
    const QString tag = fraLedgers->property("Tag").toString();
    try {
        if (tag == u"EXPENSES") {
            mlngOtherExpenseLID = lid;
            lblOtherExpense->setText(BillFields::TakeLedger(*db_, bill_, BillFields::LedgerChoice::Expense, lid, QString()));
        } else if (tag == u"MOP") {
            // showcreditbanks reads this id back to preselect the same bank next time.
            lblCardBank->setProperty("Tag", lid);
            lblCardBank->setText(
                BillFields::TakeLedger(*db_, bill_, BillFields::LedgerChoice::CardBank, lid, cboExpense->currentText()));
            lblCardBank->show();
            // The focus goes to the first of these that is visible, in this order: with the tax
            // mode hidden and the price list shown, it goes to the price list. If none is visible,
            // it stays in txtOtherExp.
            for (QWidget* w : {static_cast<QWidget*>(cboTaxMode), static_cast<QWidget*>(cboPriceList),
                               static_cast<QWidget*>(txtParty)})
                if (w->isVisible()) {
                    w->setFocus();
                    break;
                }
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Shows the notes and enquiries a loaded bill was made from, ticked, where the refresh buttons
// list open ones unticked. The ids come from bill_, so the bill has to be loaded first.
void frmEasySales::loadDocumentLists()
{
    mblnFillingLists = true;
    try {
        fillChecked(lstDeliveryNote, convert::DeliveryNotesOf(*db_, bill_.NoteIDs), true);
        fillChecked(lstSalesEnquiry, convert::EnquiriesOf(*db_, bill_.EnqIds), true);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // Stands after the catch, so ticks work again whether the lists were read or not.
    mblnFillingLists = false;
    // The flag follows from the list: one note or more marks the bill as made from delivery notes,
    // and the user is told what that means for stock.
    vch_.blnFromDeliveryNote = lstDeliveryNote->count() > 0;
    if (vch_.blnFromDeliveryNote)
        Module2::ShowBalloon(QStringLiteral("This invoice is converted from Delivery Note. Any change in Item details will "
                                            "not affect Stock"));
}

// Empties the three document choosers under the fill flag, so entries listed for one bill do not
// stay on offer for the next. The ids in bill_ are not touched here.
void frmEasySales::clearDocumentLists()
{
    mblnFillingLists = true;
    lstDeliveryNote->clear();
    lstSalesEnquiry->clear();
    lstOrderProcessing->clear();
    mblnFillingLists = false;
}
