// The job-card window: its layout, its lists, a new or a stored card shown and read back.
#include "service/window/frmServiceOutSourcing.h"

#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

using sdui::named;

namespace {

// The cap holds for setText as well as for typing, so showCard can show no more characters than
// this and readWindow reads back just those. A field whose stored text may be longer than 50 needs
// its own maxLength, as the 250 of the address and description boxes.
QLineEdit* box(QWidget* parent, const char* name, int maxLength = 50)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setMaxLength(maxLength);
    return e;
}

// Starts from box with a cap of 20 characters and adds right alignment and the number filter; the
// text stays a string, which showCard and readWindow pass to and from r_ without converting it.
QLineEdit* amountBox(QWidget* parent, const char* name)
{
    auto* e = box(parent, name, 20);
    e->setAlignment(Qt::AlignRight);
    // A plain number of no sign, typed or pasted.
    mdlControlManager::AcceptPlainNumbers(e, 0);
    return e;
}

QDateEdit* dateBox(QWidget* parent, const char* name)
{
    auto* d = named(new QDateEdit(parent), name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    return d;
}

// A list of fixed entries, or (editable) free text with the entries offered.
QComboBox* list(QWidget* parent, const char* name, const QStringList& entries, bool editable = false)
{
    // The entries go in before the list is made editable. Lists built with no entries here get
    // theirs elsewhere, as fillLists does for the staff, couriers, complaints, repair statuses and
    // print schemes.
    auto* c = named(new QComboBox(parent), name);
    c->addItems(entries);
    c->setEditable(editable);
    // lineEdit() is null for a list that is not editable, so the cap can be set only in this
    // branch. NoInsert keeps a typed text out of the entries when Enter is pressed. A caller that
    // wants another cap than 250 sets it after this call.
    if (editable) {
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->setMaxLength(250);
    }
    return c;
}

// Caption and box side by side in column pair `pair` of row `row`.
void put(QGridLayout* g, int row, int pair, const QString& caption, QWidget* field, int span = 1)
{
    // The label takes the field's own parent, so the field must already have been created on the
    // page it belongs to. A buddy is set only when the caption carries an & letter, which then
    // moves the focus to the field.
    auto* l = new QLabel(caption, field->parentWidget());
    if (caption.contains(u'&'))
        l->setBuddy(field);
    // Each pair owns two grid columns, caption then field. Pair 1 puts its caption in column 2 and
    // its field in column 3. A span counts pairs: pair 0 with span 2 gives a field 2 * 2 - 1 = 3
    // columns wide, columns 1 to 3, so the next free pair in that row is 2.
    g->addWidget(l, row, pair * 2);
    g->addWidget(field, row, pair * 2 + 1, 1, span * 2 - 1);
}

// A list's entry by its text; a stored text the list lacks is added, so it is never lost.
void showText(QComboBox* c, const QString& text)
{
    // The index is cleared first because clearing it also empties the edit line; the other way
    // round the text just set would be lost. The text is shown as it is, whether or not the
    // entries contain it.
    if (c->isEditable()) {
        c->setCurrentIndex(-1);
        c->setEditText(text);
        return;
    }
    // MatchFixedString ignores case, so a stored "high" selects an entry "High", and readWindow
    // then reads back the entry's spelling. An empty text with no empty entry leaves at = -1,
    // which shows no choice. An added entry stays in the list for the cards shown later.
    int at = c->findText(text, Qt::MatchFixedString);
    if (at < 0 && !text.isEmpty()) {
        c->addItem(text);
        at = c->count() - 1;
    }
    c->setCurrentIndex(at);
}

}  // namespace

// The steps depend on each other: the pages create the widgets that the tab orders name, fillLists
// gives the lists their entries, and GetNextAutoNum then reads the staff list and shows a first
// new card.
frmServiceOutSourcing::frmServiceOutSourcing()
{
    setObjectName(QStringLiteral("frmServiceOutSourcing"));
    setWindowTitle(service::kJobCardCaption);
    tabMain = named(new QTabWidget(this), "tabMain");
    // buildReceipt also builds the three inner tabs, so after this line the widgets of all the
    // entry pages exist; those of the search page follow with the next one.
    tabMain->addTab(buildReceipt(), QStringLiteral("Product R&eceipt"));
    tabMain->addTab(buildSearch(), QStringLiteral("&Search"));
    auto* all = new QVBoxLayout(this);
    all->addWidget(tabMain);
    // The pointers are read at the moment of the call, so this has to come after the pages are
    // built. A widget added to a page needs a place in one of the two lists, which give the order
    // of the Tab key for the receipt with its inner tabs and for the search page.
    mdlControlManager::SetTabOrder(
        {txtVchNo,         dtpVchDate,        cboStatus,           txtParty,           txtContactNo,       txtEmail,
         txtPartyAddress,  cboPriority,       txtProduct,          txtSerialNo,        txtPartNumber,      txtProductDescription,
         txtAccesssories,  cboComplaint,      txtComplaintDescription, txtDamages,     cboWarranty,        txtDealerName,
         txtBillNo,        dtpPurchaseDate,   cboStaff,            dtpEstimatedDelivery, cboRepeatJob,     txtAdvance,
         dtpCourierDate,   cboCourierService, txtCourierNumber,    txtCourierCharge,   cboMOP,             txtSupplier,
         txtShippingAddress, cboInvScheme,    chkAutoPrint,        chkPrintPriview,    cmdPreview,         dtpReturnDate,
         cborepairStatus,  txtRackNumber,     txtreturnSerialNo,   txtReturnProduct,   txtServiceChargePaid, cboReturnMOP,
         DtpDeliveryDate,  txtProductDeliveredTo, txtFinalServicecharge, cboDeliveryMop, txtBalance,      cboInvScheme2,
         CmdTestPrint2,    cmdSave,           cmdPrint,            cmdcancel,          cmdClose});
    mdlControlManager::SetTabOrder({chkSearchDate, dtpsearchVchDate, txtSearchParty, txtSearchProduct, txtSearchSupplier,
                                    txtSearchJobCardNo, txtSearchContactNo, txtSearchPartNo, txtSearchSerialNo, chkInstaSearch,
                                    cmdFind, cmdClear, cmdShowReport, cmdExcel, msgItemSub});
    mdlControlManager::WireEntryControls(this);
    mdlControlManager::ApplyWindowStyle(this);
    wire();
    buildNavigator();
    buildKeys();
    // A database error is shown and the window still opens, with the lists read after the error
    // left unfilled. The error also leaves filling_ true; the GetNextAutoNum below sets it back
    // through showCard.
    try {
        fillLists();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    GetNextAutoNum();
    tabMain->setCurrentIndex(0);
    tabStages->setCurrentIndex(0);
    restorePrintChoices();
    resize(1180, 560);
}

// The child widgets still exist at this point, as the QWidget base class deletes them only after
// this body has run.
frmServiceOutSourcing::~frmServiceOutSourcing()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// The connection is asked for at each use and not kept in a member, so the window holds no
// reference of its own to it.
sd::Db& frmServiceOutSourcing::db()
{
    return sd::gcnCompany();
}

// Creates the fields first and places them afterwards, since put takes its label's parent from the
// field. The page starts as a child of the window and is moved into tabMain by addTab.
QWidget* frmServiceOutSourcing::buildReceipt()
{
    auto* page = new QWidget(this);
    txtVchNo = box(page, "txtVchNo");
    dtpVchDate = dateBox(page, "dtpVchDate");
    txtParty = box(page, "txtParty");
    txtPartyAddress = box(page, "txtPartyAddress", 250);
    txtContactNo = box(page, "txtContactNo");
    txtEmail = box(page, "txtEmail");
    cboPriority = list(page, "cboPriority", service::Priorities());
    txtProduct = box(page, "txtProduct");
    txtSerialNo = box(page, "txtSerialNo", 250);
    txtPartNumber = box(page, "txtPartNumber");
    txtProductDescription = box(page, "txtProductDescription", 250);
    txtAccesssories = box(page, "txtAccesssories", 250);
    cboComplaint = list(page, "cboComplaint", {}, true);
    txtComplaintDescription = box(page, "txtComplaintDescription", 250);
    txtDamages = box(page, "txtDamages", 250);
    txtDealerName = box(page, "txtDealerName");
    txtBillNo = box(page, "txtBillNo");
    dtpPurchaseDate = dateBox(page, "dtpPurchaseDate");
    cboWarranty = list(page, "cboWarranty", service::Warranties());
    cboStatus = list(page, "cboStatus", service::JobStatuses());
    cboStaff = list(page, "cboStaff", {});
    dtpEstimatedDelivery = dateBox(page, "dtpEstimatedDelivery");
    cboRepeatJob = list(page, "cboRepeatJob", {}, true);
    // Replaces the cap of 250 that list sets for an editable list.
    cboRepeatJob->lineEdit()->setMaxLength(50);
    txtAdvance = amountBox(page, "txtAdvance");

    // Three caption and field pairs to a row make six columns. The grid is made without a parent,
    // as the page's own layout is the vertical box below, which takes it over together with the
    // inner tabs and the buttons.
    auto* g = new QGridLayout;
    put(g, 0, 0, QStringLiteral("Job CardNo:"), txtVchNo);
    put(g, 0, 1, QStringLiteral("Date:"), dtpVchDate);
    put(g, 0, 2, QStringLiteral("Status:"), cboStatus);
    put(g, 1, 0, QStringLiteral("Pa&rty [F12]:"), txtParty);
    put(g, 1, 1, QStringLiteral("Contact Nos:"), txtContactNo);
    put(g, 1, 2, QStringLiteral("Email:"), txtEmail);
    put(g, 2, 0, QStringLiteral("Address:"), txtPartyAddress, 2);
    put(g, 2, 2, QStringLiteral("Priority:"), cboPriority);
    put(g, 3, 0, QStringLiteral("Product:"), txtProduct);
    put(g, 3, 1, QStringLiteral("Serial No:"), txtSerialNo);
    put(g, 3, 2, QStringLiteral("Part No/Model No"), txtPartNumber);
    put(g, 4, 0, QStringLiteral("Product Description"), txtProductDescription);
    put(g, 4, 1, QStringLiteral("Accessories Taken:"), txtAccesssories);
    put(g, 4, 2, QStringLiteral("Complaint (Short):"), cboComplaint);
    put(g, 5, 0, QStringLiteral("Complaint Description"), txtComplaintDescription);
    put(g, 5, 1, QStringLiteral("Damages if any:"), txtDamages);
    put(g, 5, 2, QStringLiteral("Warranty:"), cboWarranty);
    put(g, 6, 0, QStringLiteral("Dealer/Seller Name :"), txtDealerName);
    put(g, 6, 1, QStringLiteral("BillNo :"), txtBillNo);
    put(g, 6, 2, QStringLiteral("Purchase Date:"), dtpPurchaseDate);
    put(g, 7, 0, QStringLiteral("Staff:"), cboStaff);
    put(g, 7, 1, QStringLiteral("Deilvery Date:"), dtpEstimatedDelivery);
    put(g, 7, 2, QStringLiteral("Repeat Job:"), cboRepeatJob);
    put(g, 8, 0, QStringLiteral("Advance Payment:"), txtAdvance);
    // Columns 1, 3 and 5 hold the fields; only they take the extra width, so the captions keep
    // their natural size.
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);

    // The inner pages sit inside the receipt page, so the card's main fields and the buttons stay
    // in view whichever stage is open.
    tabStages = named(new QTabWidget(page), "tabStages");
    tabStages->addTab(buildCourier(), QStringLiteral("C&ourier"));
    tabStages->addTab(buildReturn(), QStringLiteral("Re&turn"));
    tabStages->addTab(buildDelivery(), QStringLiteral("&Delivery"));

    cmdSave = sdui::button(page, "cmdSave", QStringLiteral("Save [F5]"));
    cmdPrint = sdui::button(page, "cmdPrint", QStringLiteral(" &Print [F6]"));
    cmdcancel = sdui::button(page, "cmdcancel", QStringLiteral("Delete [F7]"));
    cmdClose = sdui::button(page, "cmdClose", QStringLiteral("&Close"));

    auto* v = new QVBoxLayout(page);
    v->addLayout(g);
    v->addWidget(tabStages);
    v->addLayout(sdui::buttonRow({cmdSave, cmdPrint, cmdcancel, cmdClose}));
    return page;
}

// The page has its own grid, installed directly by passing the page to it. The couriers and the
// print schemes are still empty here and come from fillLists.
QWidget* frmServiceOutSourcing::buildCourier()
{
    auto* page = new QWidget(this);
    dtpCourierDate = dateBox(page, "dtpCourierDate");
    cboCourierService = list(page, "cboCourierService", {});
    txtCourierNumber = box(page, "txtCourierNumber");
    txtCourierCharge = amountBox(page, "txtCourierCharge");
    cboMOP = list(page, "cboMOP", service::PaymentModes());
    txtSupplier = box(page, "txtSupplier");
    txtShippingAddress = box(page, "txtShippingAddress", 250);
    cboInvScheme = list(page, "cboInvScheme", {});
    // The print boxes' letters are U and V: P belongs to the print button.
    chkAutoPrint = named(new QCheckBox(QStringLiteral("A&uto Print"), page), "chkAutoPrint");
    chkPrintPriview = named(new QCheckBox(QStringLiteral("Pre&view"), page), "chkPrintPriview");
    cmdPreview = sdui::button(page, "cmdPreview", QStringLiteral("Preview"));

    auto* g = new QGridLayout(page);
    put(g, 0, 0, QStringLiteral("Courier Date:"), dtpCourierDate);
    put(g, 0, 1, QStringLiteral("Courier Service Name:"), cboCourierService);
    put(g, 0, 2, QStringLiteral("Courier Number:"), txtCourierNumber);
    put(g, 1, 0, QStringLiteral("Charge:"), txtCourierCharge);
    put(g, 1, 1, QStringLiteral("MOP:"), cboMOP);
    put(g, 1, 2, QStringLiteral("Supplier/Dealer [F12]:"), txtSupplier);
    // A span of 3 makes the address 3 * 2 - 1 = 5 columns wide, columns 1 to 5, the rest of the
    // row.
    put(g, 2, 0, QStringLiteral("Shipping Address:"), txtShippingAddress, 3);
    put(g, 3, 0, QStringLiteral("Print Scheme"), cboInvScheme);
    auto* print = new QHBoxLayout;
    print->addWidget(chkAutoPrint);
    print->addWidget(chkPrintPriview);
    print->addWidget(cmdPreview);
    print->addStretch();
    // The scheme takes columns 0 and 1 of row 3, so the print boxes and the button start at column
    // 2 and cover the remaining four.
    g->addLayout(print, 3, 2, 1, 4);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    return page;
}

// Holds what came back from the repair. The repair status is free text, offered with the statuses
// fillLists finds already in use.
QWidget* frmServiceOutSourcing::buildReturn()
{
    auto* page = new QWidget(this);
    dtpReturnDate = dateBox(page, "dtpReturnDate");
    cborepairStatus = list(page, "cborepairStatus", {}, true);
    cborepairStatus->lineEdit()->setMaxLength(50);
    txtRackNumber = box(page, "txtRackNumber");
    txtreturnSerialNo = box(page, "txtreturnSerialNo");
    txtReturnProduct = box(page, "txtReturnProduct");
    txtServiceChargePaid = amountBox(page, "txtServiceChargePaid");
    cboReturnMOP = list(page, "cboReturnMOP", service::PaymentModes());

    auto* g = new QGridLayout(page);
    put(g, 0, 0, QStringLiteral("Return Date:"), dtpReturnDate);
    put(g, 0, 1, QStringLiteral("Repair Status:"), cborepairStatus);
    put(g, 0, 2, QStringLiteral("Rack Number:"), txtRackNumber);
    put(g, 1, 0, QStringLiteral("Serial No (If replacement) :"), txtreturnSerialNo);
    // Pair 1 with span 2: the caption is in column 2 and the field covers columns 3 to 5, so
    // nothing else fits in this row.
    put(g, 1, 1, QStringLiteral("Return Product (If differs from sending):"), txtReturnProduct, 2);
    put(g, 2, 0, QStringLiteral("Service Charge:"), txtServiceChargePaid);
    put(g, 2, 1, QStringLiteral("MOP:"), cboReturnMOP);
    // Row 3 is empty and takes the spare height, which keeps the three filled rows together at the
    // top of the tab.
    g->setRowStretch(3, 1);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    return page;
}

// Holds the handing over to the customer. The final charge typed here and the advance on the
// receipt page are the two inputs of CalcAmount, which writes the balance.
QWidget* frmServiceOutSourcing::buildDelivery()
{
    auto* page = new QWidget(this);
    DtpDeliveryDate = dateBox(page, "DtpDeliveryDate");
    txtProductDeliveredTo = box(page, "txtProductDeliveredTo");
    txtFinalServicecharge = amountBox(page, "txtFinalServicecharge");
    cboDeliveryMop = list(page, "cboDeliveryMop", service::PaymentModes());
    // Always the final charge less the advance: nothing to type.
    txtBalance = box(page, "txtBalance", 20);
    // This is a plain box and not an amountBox: with a charge of 300 and an advance of 500 the
    // difference is below zero, while an amountBox takes numbers without a sign.
    txtBalance->setAlignment(Qt::AlignRight);
    txtBalance->setReadOnly(true);
    cboInvScheme2 = list(page, "cboInvScheme2", {});
    CmdTestPrint2 = sdui::button(page, "CmdTestPrint2", QStringLiteral("Print Delivery Receipt"));

    auto* g = new QGridLayout(page);
    put(g, 0, 0, QStringLiteral("Delivery Date:"), DtpDeliveryDate);
    put(g, 0, 1, QStringLiteral("Product Collected By:"), txtProductDeliveredTo);
    put(g, 1, 0, QStringLiteral("Service Charge:"), txtFinalServicecharge);
    put(g, 1, 1, QStringLiteral("MOP:"), cboDeliveryMop);
    put(g, 1, 2, QStringLiteral("Balance (less Advance):"), txtBalance);
    put(g, 2, 0, QStringLiteral("Invo&ice Scheme 2:"), cboInvScheme2);
    // Placed straight into column 2, the caption column of the second pair, as a button has no
    // caption for put to add.
    g->addWidget(CmdTestPrint2, 2, 2);
    g->setRowStretch(3, 1);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    return page;
}

// The fields here are separate from the card's own: readWindow does not read them, so a search
// leaves r_ as it is.
QWidget* frmServiceOutSourcing::buildSearch()
{
    auto* page = new QWidget(this);
    chkSearchDate = named(new QCheckBox(QStringLiteral("Date:"), page), "chkSearchDate");
    dtpsearchVchDate = dateBox(page, "dtpsearchVchDate");
    txtSearchParty = box(page, "txtSearchParty");
    txtSearchProduct = box(page, "txtSearchProduct");
    txtSearchSupplier = box(page, "txtSearchSupplier");
    txtSearchJobCardNo = box(page, "txtSearchJobCardNo");
    txtSearchContactNo = box(page, "txtSearchContactNo");
    txtSearchPartNo = box(page, "txtSearchPartNo");
    txtSearchSerialNo = box(page, "txtSearchSerialNo", 250);
    chkInstaSearch = named(new QCheckBox(QStringLiteral("Search While typing"), page), "chkInstaSearch");
    cmdFind = sdui::button(page, "cmdFind", QStringLiteral("Find[F5]"));
    cmdClear = sdui::button(page, "cmdClear", QStringLiteral("Clear"));
    cmdShowReport = sdui::button(page, "cmdShowReport", QStringLiteral("Show Report"));
    cmdExcel = sdui::button(page, "cmdExcel", QStringLiteral("Excel"));
    cmdExcel->setToolTip(QStringLiteral("Copy the list to a spreadsheet"));
    // Starts with no rows and no columns. The list is only for choosing: cells can't be edited,
    // and a click selects one whole row, the unit openListRow works with.
    msgItemSub = named(new QTableWidget(0, 0, page), "msgItemSub");
    msgItemSub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgItemSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgItemSub->setSelectionMode(QAbstractItemView::SingleSelection);
    msgItemSub->verticalHeader()->hide();

    auto* g = new QGridLayout;
    auto* date = new QHBoxLayout;
    date->addWidget(chkSearchDate);
    date->addWidget(dtpsearchVchDate, 1);
    // The tick box and the date stand together in columns 0 and 1, where the other pairs have a
    // caption and a field, so put starts at pair 1 in this row.
    g->addLayout(date, 0, 0, 1, 2);
    put(g, 0, 1, QStringLiteral("Pa&rty [F12]:"), txtSearchParty);
    put(g, 0, 2, QStringLiteral("Product:"), txtSearchProduct);
    put(g, 0, 3, QStringLiteral("Supplier:"), txtSearchSupplier);
    put(g, 1, 0, QStringLiteral("Job CardNo:"), txtSearchJobCardNo);
    put(g, 1, 1, QStringLiteral("Contact Nos:"), txtSearchContactNo);
    put(g, 1, 2, QStringLiteral("Part No/Model No"), txtSearchPartNo);
    put(g, 1, 3, QStringLiteral("Serial No:"), txtSearchSerialNo);
    for (int c : {1, 3, 5, 7})
        g->setColumnStretch(c, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkInstaSearch);
    buttons->addStretch();
    for (QPushButton* b : {cmdFind, cmdClear, cmdShowReport, cmdExcel})
        buttons->addWidget(b);

    auto* v = new QVBoxLayout(page);
    v->addLayout(g);
    v->addLayout(buttons);
    // The stretch gives the table the spare height of the page.
    v->addWidget(msgItemSub, 1);
    return page;
}

// Reads the lists that come from the database and resets the two print schemes. It changes the
// current entries, so a card already on show has to be shown again afterwards.
void frmServiceOutSourcing::fillLists()
{
    // While this is set CalcAmount returns at once, so filling a list is not taken for an entry.
    filling_ = true;
    books::ui::fill(cboCourierService, service::Couriers(db()));
    books::ui::fill(cboStaff, service::StaffMembers(db()));
    for (QComboBox* c : {cboCourierService, cboStaff})
        if (c->count() > 0)
            c->setCurrentIndex(0);
    // The blockers last to the end of the function and keep these two lists silent while clear and
    // addItems change their current entry.
    const QSignalBlocker repair(cborepairStatus), complaint(cboComplaint);
    cborepairStatus->clear();
    cborepairStatus->addItems(service::RepairStatusesUsed(db()));
    cboComplaint->clear();
    cboComplaint->addItems(service::ComplaintsUsed(db()));
    // Both scheme lists get the same two entries, with 0 or 1 as the item's data beside the text.
    for (QComboBox* schemes : {cboInvScheme, cboInvScheme2}) {
        schemes->clear();
        schemes->addItem(QStringLiteral("WINDOWS PRINT"), 0);
        schemes->addItem(QStringLiteral("DOS PRINT"), 1);
    }
    filling_ = false;
}

// The staff is put into r_ before NewJobCard receives it, and showCard moves the staff list only
// in EditMode. After an error the message is shown and the window goes on with whatever r_ holds
// by then.
void frmServiceOutSourcing::GetNextAutoNum()
{
    // The staff stays as chosen; the rest starts afresh.
    r_.StaffID = books::ui::chosenId(cboStaff);
    r_.Staff = cboStaff->currentText();
    try {
        service::NewJobCard(db(), r_);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
    // An empty list has no first entry to propose; r_.RepeatJob then stays as NewJobCard left it.
    if (cboRepeatJob->count() > 0)
        r_.RepeatJob = cboRepeatJob->itemText(0);
    showCard();
    // Set again because showCard has already cleared it. showCard also leaves the courier list
    // without a choice when the card's ledger is not in it, and the first courier is proposed
    // instead.
    filling_ = true;
    if (cboCourierService->count() > 0)
        cboCourierService->setCurrentIndex(0);
    chkSearchDate->setChecked(true);
    dtpsearchVchDate->setDate(AppState.gdtAppDate);
    filling_ = false;
    // Cleared after the last field has been set, so that filling the window does not count as a
    // change by the user. The search comes last and so works with the date just set.
    changed_ = false;
    INstasearch();
}

bool frmServiceOutSourcing::LoadWindow(bool blnEditMode, qint64 vchID)
{
    if (vchID == 0)
        return false;
    // The card is read into a local, so an unknown number or a database error leaves both r_ and
    // the window untouched.
    service::JobCard stored;
    try {
        if (!service::LoadJobCard(db(), vchID, stored))
            return false;
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message());
        return false;
    }
    // Has to be set before showCard, which looks at it for the staff. With blnEditMode false the
    // staff list keeps its present choice, and readWindow would then take that staff and not the
    // stored one.
    stored.EditMode = blnEditMode;
    r_ = stored;
    showCard();
    changed_ = false;
    return true;
}

// Copies r_ into the fields; readWindow is its counterpart, so a field added to the card belongs
// in both. The balance is not copied but worked out at the end.
void frmServiceOutSourcing::showCard()
{
    // CalcAmount writes both amounts back into r_. If it ran when txtAdvance is set,
    // txtFinalServicecharge would still hold the former card's charge, and that would replace
    // r_.FinalServiceCharge before it is shown.
    filling_ = true;
    txtVchNo->setText(r_.VchNo);
    mdlControlManager::SetVoucherDate(dtpVchDate, r_.VchDate);
    txtParty->setText(r_.Party);
    txtPartyAddress->setText(r_.PartyAddress);
    txtContactNo->setText(r_.ContactNo);
    txtEmail->setText(r_.Email);
    showText(cboPriority, r_.Priority);
    txtProduct->setText(r_.Product);
    txtSerialNo->setText(r_.SerialNo);
    txtPartNumber->setText(r_.PartNumber);
    txtProductDescription->setText(r_.ProductDescription);
    txtAccesssories->setText(r_.Accessories);
    showText(cboComplaint, r_.Complaint);
    txtComplaintDescription->setText(r_.ComplaintDescription);
    txtDamages->setText(r_.Damages);
    txtDealerName->setText(r_.DealerName);
    txtBillNo->setText(r_.BillNo);
    // QDateEdit ignores an invalid date and keeps the one it has, so the dates in r_ must be valid
    // here; otherwise the former card's date would stay in the box and be read back by readWindow.
    dtpPurchaseDate->setDate(r_.PurchaseDate);
    showText(cboWarranty, r_.Warranty);
    showText(cboStatus, r_.ServiceStatus);
    // A stored card's staff and courier as saved: none when the list has no such entry.
    if (r_.EditMode && !mdlControlManager::SelectComboItem(cboStaff, r_.StaffID))
        cboStaff->setCurrentIndex(-1);
    dtpEstimatedDelivery->setDate(r_.EstimatedDeliveryDate);
    showText(cboRepeatJob, r_.RepeatJob);
    txtAdvance->setText(r_.Advance);
    dtpCourierDate->setDate(r_.CourierDate);
    if (!mdlControlManager::SelectComboItem(cboCourierService, r_.CourierLedgerID))
        cboCourierService->setCurrentIndex(-1);
    txtCourierNumber->setText(r_.CourierNumber);
    txtCourierCharge->setText(r_.CourierCharge);
    showText(cboMOP, r_.MOP);
    txtSupplier->setText(r_.Supplier);
    txtShippingAddress->setText(r_.ShippingAddress);
    dtpReturnDate->setDate(r_.ReturnDate);
    showText(cborepairStatus, r_.RepairStatus);
    txtRackNumber->setText(r_.RackNumber);
    txtreturnSerialNo->setText(r_.ReturnSerialNumber);
    txtReturnProduct->setText(r_.ReturnProduct);
    txtServiceChargePaid->setText(r_.ServiceChargePaid);
    showText(cboReturnMOP, r_.ReturnMOP);
    DtpDeliveryDate->setDate(r_.DeliveryDate);
    txtProductDeliveredTo->setText(r_.ProductDeliveredTo);
    txtFinalServicecharge->setText(r_.FinalServiceCharge);
    showText(cboDeliveryMop, r_.DeliveryMOP);
    // Cleared before CalcAmount, which would otherwise return at once and leave the former card's
    // balance standing.
    filling_ = false;
    CalcAmount();
}

// Overwrites the fields of r_ that the window shows and leaves the others, such as EditMode, as
// they were. The balance is not read, as it follows from two amounts that are.
void frmServiceOutSourcing::readWindow()
{
    r_.VchNo = txtVchNo->text();
    r_.VchDate = dtpVchDate->date();
    r_.Party = txtParty->text();
    r_.PartyAddress = txtPartyAddress->text();
    r_.ContactNo = txtContactNo->text();
    r_.Email = txtEmail->text();
    r_.Priority = cboPriority->currentText();
    r_.Product = txtProduct->text();
    r_.SerialNo = txtSerialNo->text();
    r_.PartNumber = txtPartNumber->text();
    r_.ProductDescription = txtProductDescription->text();
    r_.Accessories = txtAccesssories->text();
    r_.Complaint = cboComplaint->currentText();
    r_.ComplaintDescription = txtComplaintDescription->text();
    r_.Damages = txtDamages->text();
    r_.DealerName = txtDealerName->text();
    r_.BillNo = txtBillNo->text();
    r_.PurchaseDate = dtpPurchaseDate->date();
    r_.Warranty = cboWarranty->currentText();
    r_.ServiceStatus = cboStatus->currentText();
    // The id and the name are taken from the same list entry, so that the two agree in r_.
    r_.StaffID = books::ui::chosenId(cboStaff);
    r_.Staff = cboStaff->currentText();
    r_.EstimatedDeliveryDate = dtpEstimatedDelivery->date();
    r_.RepeatJob = cboRepeatJob->currentText();
    r_.Advance = txtAdvance->text();
    r_.CourierDate = dtpCourierDate->date();
    r_.CourierLedgerID = books::ui::chosenId(cboCourierService);
    // The list's hint when no ledger is a courier company is no courier's name.
    r_.CourierService = service::CourierName(cboCourierService->currentText());
    r_.CourierNumber = txtCourierNumber->text();
    r_.CourierCharge = txtCourierCharge->text();
    r_.MOP = cboMOP->currentText();
    r_.Supplier = txtSupplier->text();
    r_.ShippingAddress = txtShippingAddress->text();
    r_.ReturnDate = dtpReturnDate->date();
    // For an editable list currentText is what stands in the edit line, so a status typed freely
    // is read as well as a chosen one.
    r_.RepairStatus = cborepairStatus->currentText();
    r_.RackNumber = txtRackNumber->text();
    r_.ReturnSerialNumber = txtreturnSerialNo->text();
    r_.ReturnProduct = txtReturnProduct->text();
    r_.ServiceChargePaid = txtServiceChargePaid->text();
    r_.ReturnMOP = cboReturnMOP->currentText();
    r_.DeliveryDate = DtpDeliveryDate->date();
    r_.ProductDeliveredTo = txtProductDeliveredTo->text();
    r_.FinalServiceCharge = txtFinalServicecharge->text();
    r_.DeliveryMOP = cboDeliveryMop->currentText();
}

void frmServiceOutSourcing::CalcAmount()
{
    // While the window is being filled the two boxes may belong to different cards, so nothing is
    // calculated or written to r_.
    if (filling_)
        return;
    // Only these two amounts are refreshed in r_, just before balanceText uses them; the other
    // fields wait for readWindow. A final charge of 1500 with an advance of 500 leaves a balance
    // of 1000.
    r_.Advance = txtAdvance->text();
    r_.FinalServiceCharge = txtFinalServicecharge->text();
    txtBalance->setText(r_.balanceText());
}
