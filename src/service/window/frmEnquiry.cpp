// The sales enquiry window: its layout, opening on a new or a stored enquiry, its lists, and the
// enquiry shown and read back.
#include "service/window/frmEnquiry.h"

#include "books/window/WindowKit.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/WindowParts.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

using sdui::named;

namespace {

// A text box as long as its column.
QLineEdit* enquiryBox(QWidget* parent, const char* name, int length)
{
    auto* e = named(new QLineEdit(parent), name);
    // Qt cuts text set from code at this length too, so a longer stored value would be shown, and
    // read back, shortened.
    e->setMaxLength(length);
    return e;
}

// With typed set the user may enter text that is not on the list; otherwise one of the entries has
// to be picked.
QComboBox* enquiryList(QWidget* parent, const char* name, bool typed)
{
    auto* c = named(new QComboBox(parent), name);
    c->setEditable(typed);
    if (typed) {
        // Without this Qt would add typed text to the list when Enter is pressed.
        c->setInsertPolicy(QComboBox::NoInsert);
        // A combo box has a line edit only once it is editable, so this must stay behind the test.
        c->lineEdit()->setMaxLength(50);
    }
    return c;
}

constexpr int kWideWidth = 900;  // with the customer's interests beside the details
constexpr int kNarrowWidth = 680;

}  // namespace

// Builds the controls first, then sets the tab order, wiring and change watching that refer to
// them, and last fills the lists. The window shows no enquiry until LoadWindow() is called.
frmEnquiry::frmEnquiry()
{
    setObjectName(QStringLiteral("frmEnquiry"));
    setWindowTitle(QStringLiteral("Enquiry Form"));
    auto* all = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(buildCustomer(), 1);
    top->addWidget(buildInterest());
    all->addLayout(top);
    // msgItems is null until this call, so the label's buddy and the layout must come after it.
    buildItemGrid();
    auto* items = new QLabel(QStringLiteral("&Item Details:"), this);
    items->setBuddy(msgItems);
    all->addWidget(items);
    all->addWidget(msgItems, 3);

    txtRemarks = enquiryBox(this, "txtRemarks", 50);
    dtpNextFollowUpDate = named(new QDateEdit(this), "dtpNextFollowUpDate");
    dtpNextFollowUpDate->setCalendarPopup(true);
    auto* next = new QHBoxLayout;
    next->addWidget(sdui::caption(this, QStringLiteral("Next F&ollowUp Date:"), dtpNextFollowUpDate));
    next->addWidget(dtpNextFollowUpDate);
    next->addStretch();
    all->addLayout(next);

    // Makes the follow-up grid that the label, the layout and the tab order below use.
    buildFollowUpGrid();
    lblFollowUp = new QLabel(QStringLiteral("Follow &Up Dates:"), this);
    lblFollowUp->setBuddy(msgFollowUp);
    // Shares its place and stretch with the follow-up grid; showFollowUps() makes one of the two
    // visible at a time.
    picFollowUp = named(new QLabel(QStringLiteral("The next follow-up date is the enquiry's first follow-up."), this),
                        "picFollowUp");
    picFollowUp->setAlignment(Qt::AlignCenter);
    picFollowUp->setFrameShape(QFrame::StyledPanel);
    all->addWidget(lblFollowUp);
    all->addWidget(msgFollowUp, 2);
    all->addWidget(picFollowUp, 2);
    all->addWidget(lblDescription);
    auto* remarks = new QHBoxLayout;
    remarks->addWidget(sdui::caption(this, QStringLiteral("&Remarks :"), txtRemarks));
    remarks->addWidget(txtRemarks, 1);
    all->addLayout(remarks);
    all->addLayout(buildButtons());

    // Names the buttons as well, so it has to follow buildButtons(); a control added to the window
    // needs its place here.
    mdlControlManager::SetTabOrder({dtpEnqDate, txtCustomerName, txtAddress, txtLandPhoneNumbers, txtMobilePhoneNUmbers,
                                    txtEmail, cboStatus, cboProfession, cboBusiness, cboSalesMan, cboAgent, chkSMS, chkMail,
                                    chkPhoneCall, chkInterestedINloan, txtLoanAmount, chkExchange, txtOldAsset,
                                    txtPurchasePeriod, msgItems, dtpNextFollowUpDate, msgFollowUp, txtRemarks, cmdSave,
                                    cmdPrint, cmdcancel, cmdREfresh, cmdClose, cmdSplit});
    mdlControlManager::WireEntryControls(this);
    wireButtons();
    buildKeys();
    watchChanges();
    mdlControlManager::ApplyWindowStyle(this);
    // The statuses are filled once here; cmdREfresh_Click() does not read them again.
    for (const QString& s : service::EnquiryStatuses())
        cboStatus->addItem(s);
    // LoadWindow() does not fill these lists itself, and showEnquiry() can select a salesman or
    // agent only if they are already there.
    cmdREfresh_Click();
    // A salesman or agent made from here (F3) joins its list at once.
    connect(&sd::DataNotifier::instance(), &sd::DataNotifier::tableChanged, this, [this](const QString& table) {
        // The signal comes for other tables too, and those must not cost a fresh read of the
        // lists.
        if (table.compare(QStringLiteral("tblEmployeeMaster"), Qt::CaseInsensitive) != 0 &&
            table.compare(QStringLiteral("tblAgent"), Qt::CaseInsensitive) != 0)
            return;
        // The refill selects each list's first entry, so the choices are noted before and put back
        // after: with salesman 12 chosen, 12 is selected again although the list restarted at its
        // top.
        const qint64 man = books::ui::chosenId(cboSalesMan), agent = books::ui::chosenId(cboAgent);
        cmdREfresh_Click();
        mdlControlManager::SelectComboItem(cboSalesMan, man);
        mdlControlManager::SelectComboItem(cboAgent, agent);
    });
    resize(kWideWidth, 700);
}

// Detaching is done in the destructor's body, while the grids still exist; Qt deletes the child
// widgets later, in the base class destructor.
frmEnquiry::~frmEnquiry()
{
    mdlControlManager::DetachWindowHandlers(this);
    GridCellEditor::Detach(msgItems);
    GridCellEditor::Detach(msgFollowUp);
}

// The connection is asked for on each call and not kept, so the window holds no reference of its
// own to it.
sd::Db& frmEnquiry::db()
{
    return sd::gcnCompany();
}

// Makes the enquirer's details on a panel of their own, which the constructor places and lets take
// the spare width.
QWidget* frmEnquiry::buildCustomer()
{
    auto* part = new QWidget(this);
    dtpEnqDate = named(new QDateEdit(part), "dtpEnqDate");
    dtpEnqDate->setCalendarPopup(true);
    txtEnquiryNo = enquiryBox(part, "txtEnquiryNo", 9);
    txtEnquiryNo->setMinimumWidth(80);
    txtEnquiryNo->setMaximumWidth(110);
    mdlControlManager::InstallKeyFilter(txtEnquiryNo, [](int& key, QWidget* box) {
        mdlControlManager::AllowNumericKey(key, box, true);
    });
    UpDInvoiceUp = named(new QToolButton(part), "UpDInvoiceUp");
    UpDInvoiceUp->setArrowType(Qt::UpArrow);
    UpDInvoiceDown = named(new QToolButton(part), "UpDInvoiceDown");
    UpDInvoiceDown->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {UpDInvoiceUp, UpDInvoiceDown})
        b->setToolTip(QStringLiteral("Click to navigate between enquiries (PageUp, PageDown)"));
    txtCustomerName = enquiryBox(part, "txtCustomerName", 50);
    txtAddress = enquiryBox(part, "txtAddress", 100);
    txtLandPhoneNumbers = enquiryBox(part, "txtLandPhoneNumbers", 50);
    txtMobilePhoneNUmbers = enquiryBox(part, "txtMobilePhoneNUmbers", 50);
    txtEmail = enquiryBox(part, "txtEmail", 100);
    // Status, salesman and agent must come from their lists; profession and business also take
    // typed text.
    cboStatus = enquiryList(part, "cboStatus", false);
    cboProfession = enquiryList(part, "cboProfession", true);
    cboBusiness = enquiryList(part, "cboBusiness", true);
    cboSalesMan = enquiryList(part, "cboSalesMan", false);
    cboSalesMan->setToolTip(QStringLiteral("F3: a new salesman"));
    cboAgent = enquiryList(part, "cboAgent", false);
    cboAgent->setToolTip(QStringLiteral("F3: a new agent"));

    // Four columns, caption and box twice over; name and address span the last three so that they
    // get the full width.
    auto* g = new QGridLayout(part);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Enquiry No :"), part), 0, 0);
    auto* number = new QHBoxLayout;
    number->addWidget(txtEnquiryNo);
    number->addWidget(UpDInvoiceUp);
    number->addWidget(UpDInvoiceDown);
    number->addStretch();
    g->addLayout(number, 0, 1);
    g->addWidget(sdui::caption(part, QStringLiteral("Enquiry &Date : "), dtpEnqDate), 0, 2);
    g->addWidget(dtpEnqDate, 0, 3);
    g->addWidget(sdui::caption(part, QStringLiteral("Customer &Name :"), txtCustomerName), 1, 0);
    g->addWidget(txtCustomerName, 1, 1, 1, 3);
    g->addWidget(sdui::caption(part, QStringLiteral("&Address :"), txtAddress), 2, 0);
    g->addWidget(txtAddress, 2, 1, 1, 3);
    g->addWidget(sdui::caption(part, QStringLiteral("&Land Phone Numbers :"), txtLandPhoneNumbers), 3, 0);
    g->addWidget(txtLandPhoneNumbers, 3, 1);
    g->addWidget(sdui::caption(part, QStringLiteral("Mo&bile Numbers :"), txtMobilePhoneNUmbers), 3, 2);
    g->addWidget(txtMobilePhoneNUmbers, 3, 3);
    g->addWidget(sdui::caption(part, QStringLiteral("&Email ID:"), txtEmail), 4, 0);
    g->addWidget(txtEmail, 4, 1);
    g->addWidget(sdui::caption(part, QStringLiteral("&Status :"), cboStatus), 4, 2);
    g->addWidget(cboStatus, 4, 3);
    g->addWidget(sdui::caption(part, QStringLiteral("Pro&fession : "), cboProfession), 5, 0);
    g->addWidget(cboProfession, 5, 1);
    g->addWidget(sdui::caption(part, QStringLiteral("Business &Type :"), cboBusiness), 5, 2);
    g->addWidget(cboBusiness, 5, 3);
    auto* man = sdui::caption(part, QStringLiteral("Sales &Man (Who attended the customer initially):"), cboSalesMan);
    man->setWordWrap(true);
    g->addWidget(man, 6, 0);
    g->addWidget(cboSalesMan, 6, 1);
    g->addWidget(sdui::caption(part, QStringLiteral("A&gent:"), cboAgent), 6, 2);
    g->addWidget(cboAgent, 6, 3);
    // The two box columns share the extra width, and the first is kept from shrinking below a
    // usable size.
    g->setColumnMinimumWidth(1, 170);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return part;
}

// All interests sit in one group box, so that cmdSplit_Click() can hide or show them by a single
// widget.
QWidget* frmEnquiry::buildInterest()
{
    fraInterest = named(new QGroupBox(this), "fraInterest");
    auto* news = new QLabel(QStringLiteral("He would like to get informed about new offers and schemes periodically   :"),
                            fraInterest);
    news->setWordWrap(true);
    chkSMS = named(new QCheckBox(QStringLiteral("SMS"), fraInterest), "chkSMS");
    chkMail = named(new QCheckBox(QStringLiteral("Mail"), fraInterest), "chkMail");
    chkPhoneCall = named(new QCheckBox(QStringLiteral("Phone Call"), fraInterest), "chkPhoneCall");
    chkInterestedINloan = named(new QCheckBox(QStringLiteral("Interested in Loan"), fraInterest), "chkInterestedINloan");
    txtLoanAmount = enquiryBox(fraInterest, "txtLoanAmount", 20);
    chkExchange = named(new QCheckBox(QStringLiteral("Interested in Exchange with Old asset"), fraInterest), "chkExchange");
    txtOldAsset = enquiryBox(fraInterest, "txtOldAsset", 20);
    txtPurchasePeriod = enquiryBox(fraInterest, "txtPurchasePeriod", 10);
    txtPurchasePeriod->setMaximumWidth(70);
    for (QLineEdit* e : {txtLoanAmount, txtOldAsset})
        mdlControlManager::AcceptPlainNumbers(e, 0);
    mdlControlManager::AcceptPlainNumbers(txtPurchasePeriod);
    for (QLineEdit* e : {txtLoanAmount, txtOldAsset, txtPurchasePeriod})
        e->setAlignment(Qt::AlignRight);

    auto* g = new QGridLayout(fraInterest);
    g->addWidget(news, 0, 0, 1, 3);
    g->addWidget(chkSMS, 1, 0);
    g->addWidget(chkMail, 1, 1);
    g->addWidget(chkPhoneCall, 1, 2);
    g->addWidget(chkInterestedINloan, 2, 0, 1, 3);
    g->addWidget(sdui::caption(fraInterest, QStringLiteral("Expected Amount of Loan  :"), txtLoanAmount), 3, 0, 1, 2);
    g->addWidget(txtLoanAmount, 3, 2);
    g->addWidget(chkExchange, 4, 0, 1, 3);
    g->addWidget(sdui::caption(fraInterest, QStringLiteral("Exchange Value of old Asset  :"), txtOldAsset), 5, 0, 1, 2);
    g->addWidget(txtOldAsset, 5, 2);
    auto* within = new QHBoxLayout;
    within->addWidget(sdui::caption(fraInterest, QStringLiteral("Planning to purchase within"), txtPurchasePeriod));
    within->addWidget(txtPurchasePeriod);
    within->addWidget(new QLabel(QStringLiteral("days"), fraInterest));
    within->addStretch();
    g->addLayout(within, 6, 0, 1, 3);
    // The empty last row takes the spare height, which keeps the lines above together at the top.
    g->setRowStretch(7, 1);
    fraInterest->setMaximumWidth(300);
    return fraInterest;
}

// Makes the buttons as children of the window and returns just their row; wireButtons() must run
// after this.
QLayout* frmEnquiry::buildButtons()
{
    cmdSave = sdui::button(this, "cmdSave", QStringLiteral("Save [F5]"));
    cmdPrint = sdui::button(this, "cmdPrint", QStringLiteral(" &Print [F6]"));
    // Enquiries are not printed.
    cmdPrint->setEnabled(false);
    cmdcancel = sdui::button(this, "cmdcancel", QStringLiteral("Delete [F7]"));
    cmdREfresh = sdui::button(this, "cmdREfresh", QStringLiteral("Refresh [F8]"));
    cmdClose = sdui::button(this, "cmdClose", QStringLiteral("&Close"));
    cmdSplit = sdui::button(this, "cmdSplit", QStringLiteral(">"));
    cmdSplit->setToolTip(QStringLiteral("Show or hide the customer's interests"));
    auto* row = new QHBoxLayout;
    row->addWidget(cmdSplit);
    // The stretch keeps the split button at the left edge and pushes the others to the right.
    row->addStretch();
    for (QPushButton* b : {cmdSave, cmdPrint, cmdcancel, cmdREfresh, cmdClose})
        row->addWidget(b);
    return row;
}

// Leaves the first entry chosen, or nothing when the list is empty. A caller that wants the former
// choice back has to select it again.
void frmEnquiry::fillList(QComboBox* list, const QVector<books::ListEntry>& entries)
{
    books::ui::fill(list, entries);
    if (list->count() > 0)
        list->setCurrentIndex(0);
}

void frmEnquiry::cmdREfresh_Click()
{
    // Each list on its own: one that cannot be read is told, and the next is still filled.
    const std::pair<QComboBox*, QVector<books::ListEntry> (*)(sd::Db&)> lists[] = {
        {cboSalesMan, service::EnquirySalesMen}, {cboAgent, service::EnquiryAgents}, {cboStaff, service::EnquiryStaff}};
    // The former value is put back at the end, not false: a refresh that happens while an enquiry
    // is being loaded must not end the loading state early.
    const bool was = filling_;
    filling_ = true;
    for (const auto& [list, read] : lists) {
        // The try stands inside the loop, so an error in the salesmen still lets agents and staff
        // be read.
        try {
            fillList(list, read(db()));
        } catch (const sd::DbError& e) {
            sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        }
    }
    filling_ = was;
}

void frmEnquiry::cmdSplit_Click()
{
    // Narrow: the details alone; wide: the customer's interests beside them.
    const bool narrow = fraInterest->isVisible();
    // narrow holds the state before the click, so a visible group is hidden and the window then
    // takes the smaller width; the height stays as the user left it.
    fraInterest->setVisible(!narrow);
    resize(narrow ? kNarrowWidth : kWideWidth, height());
}

// Checks the right, fills e_ from the store or as new, and shows it. On failure it returns false
// before the dirty and closing flags or the save button are touched.
bool frmEnquiry::LoadWindow(bool blnEditMode, qint64 RefID)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, service::kEnquiryRights))
        return false;
    // From here to setEnabled(true) there must be no early return: it would leave the window
    // disabled and filling_ set. Failures go through loaded instead.
    setEnabled(false);
    filling_ = true;
    bool loaded = true;
    try {
        if (blnEditMode) {
            // Loaded into a local first, so an enquiry that is missing or cannot be read leaves
            // the one in e_ as it was.
            service::Enquiry stored;
            loaded = service::LoadEnquiry(db(), RefID, stored);
            if (loaded)
                e_ = stored;
            else
                sd::MsgBox(service::kEnquiryMissingText, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        } else {
            service::NewEnquiry(db(), e_);
            // These two lists are filled for a new enquiry only. A stored one needs no entry,
            // because an editable list shows any text it is given. Clearing first avoids doubled
            // entries.
            cboProfession->clear();
            cboProfession->addItems(service::EnquiryProfessions());
            cboBusiness->clear();
            cboBusiness->addItems(service::EnquiryBusinesses(db()));
        }
        if (loaded)
            showEnquiry();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        loaded = false;
    }
    filling_ = false;
    setEnabled(true);
    if (!loaded)
        return false;
    // Reset after the fields are filled, so that showing an enquiry does not count as a change by
    // the user.
    dirty_ = false;
    // The next close asks again about unsaved changes.
    closingAsked_ = false;
    // A processed enquiry can be looked at but not saved; unsaved() reads this button's state as
    // well.
    cmdSave->setEnabled(!e_.Processed);
    if (e_.Processed)
        sd::MsgBox(service::kProcessedText, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    return true;
}

// Puts e_ into the controls, the reverse of readWindow(). filling_ stays set until both grids are
// complete, and is then cleared here whatever it was before.
void frmEnquiry::showEnquiry()
{
    filling_ = true;
    // An enquiry is no voucher of the books: any date is taken.
    dtpEnqDate->setDate(e_.EnqDate);
    // A date edit ignores an invalid date and would go on showing the previous enquiry's, so the
    // enquiry's own date stands in.
    dtpNextFollowUpDate->setDate(e_.NextFollowUp.isValid() ? e_.NextFollowUp : e_.EnqDate);
    txtEnquiryNo->setText(e_.EnqNo);
    // The tag carries the stored enquiry's id, and is an empty string for a new one.
    txtEnquiryNo->setProperty("Tag", e_.EditMode ? QVariant(e_.EnqID) : QVariant(QString()));
    // A new enquiry takes the next number at its save; a stored one's number may be typed over.
    txtEnquiryNo->setEnabled(e_.EditMode);
    txtCustomerName->setText(e_.CustomerName);
    txtAddress->setText(e_.CustAddress);
    txtLandPhoneNumbers->setText(e_.LandPhone);
    txtMobilePhoneNUmbers->setText(e_.MObilePhone);
    txtEmail->setText(e_.Emailid);
    cboProfession->setCurrentText(e_.Profession);
    // A new enquiry starts with no business chosen, although refilling the list had selected its
    // first entry.
    if (e_.EditMode)
        cboBusiness->setCurrentText(e_.Business);
    else
        cboBusiness->setCurrentIndex(-1);
    chkSMS->setChecked(e_.SMS);
    chkMail->setChecked(e_.Mail);
    chkPhoneCall->setChecked(e_.Phone);
    chkInterestedINloan->setChecked(e_.Loan);
    chkExchange->setChecked(e_.OldAsset);
    txtLoanAmount->setText(e_.LoanAmount);
    txtOldAsset->setText(e_.OldAssetValue);
    txtPurchasePeriod->setText(e_.PurchasePeriod);
    txtRemarks->setText(e_.Remarks);
    lblDescription->clear();
    if (e_.EditMode) {
        // An enquiry stored without a salesman or agent is looked up under id 0.
        mdlControlManager::SelectComboItem(cboSalesMan, e_.SalesManID.value_or(0));
        mdlControlManager::SelectComboItem(cboAgent, e_.AgentID.value_or(0));
        // The match ignores case. A status that is not on the list gives -1, so nothing is chosen
        // and readWindow() reads it back as empty.
        cboStatus->setCurrentIndex(cboStatus->findText(e_.Status, Qt::MatchFixedString));
    } else {
        // A new enquiry starts at the first entry of each list; an empty list is left without a
        // choice.
        for (QComboBox* c : {cboSalesMan, cboAgent, cboStaff, cboStatus})
            if (c->count() > 0)
                c->setCurrentIndex(0);
    }

    // An editor still open belongs to the enquiry shown before.
    GridCellEditor::DiscardEditors(this);
    msgItems->clearContents();
    msgItems->setRowCount(0);
    for (const service::EnquiryItem& l : std::as_const(e_.Items)) {
        // A line goes only when it is blank and has no item; a blank line that still carries an
        // item id is shown.
        if (l.blank() && l.ItemID == 0)
            continue;
        const int r = msgItems->rowCount();
        msgItems->insertRow(r);
        // A stored line number above 0 is kept; otherwise the position is used, so the third row
        // shown gets 3.
        books::ui::setCell(msgItems, r, icNo, QString::number(l.SlNo > 0 ? l.SlNo : r + 1));
        books::ui::setCell(msgItems, r, icCode, l.ItemCode);
        books::ui::setCell(msgItems, r, icName, l.ItemName);
        books::ui::setCell(msgItems, r, icQty, l.Qty);
        books::ui::setCell(msgItems, r, icRate, l.Rate);
        // The item's id is not in a visible column but in the row's data, from where readWindow()
        // takes it.
        books::ui::setRowData(msgItems, r, l.ItemID);
    }
    // The empty line for typing the next item. readWindow() reads it too, and the test above drops
    // it when the enquiry is shown again.
    msgItems->insertRow(msgItems->rowCount());
    books::ui::setRowData(msgItems, msgItems->rowCount() - 1, 0);

    // The stored follow-ups, then one prepared for the next follow-up date, then an empty line.
    msgFollowUp->clearContents();
    msgFollowUp->setRowCount(0);
    // A new enquiry has no follow-ups yet: its grid is hidden and gets just the empty line.
    if (e_.EditMode) {
        auto add = [this](const service::EnquiryFollowUp& f) {
            const int r = msgFollowUp->rowCount();
            msgFollowUp->insertRow(r);
            books::ui::setCell(msgFollowUp, r, fcNo, QString::number(r + 1));
            books::ui::setCell(msgFollowUp, r, fcDate, f.Date);
            books::ui::setCell(msgFollowUp, r, fcStaff, f.Staff);
            books::ui::setCell(msgFollowUp, r, fcRemarks, f.Remarks);
            books::ui::setRowData(msgFollowUp, r, f.StaffID);
        };
        for (const service::EnquiryFollowUp& f : std::as_const(e_.FollowUps))
            add(f);
        // With two stored follow-ups this is row 3: the next date filled in, staff id 0, and name
        // and remarks left open. Without a valid next date the date cell is empty.
        add({e_.NextFollowUp.toString(QLatin1String(mdlMain::kShortDateFormat)), 0, QString(), QString()});
    }
    msgFollowUp->insertRow(msgFollowUp->rowCount());
    books::ui::setRowData(msgFollowUp, msgFollowUp->rowCount() - 1, 0);
    // No cell stays current in either grid. This is done while filling_ is still set, so the move
    // counts as part of the filling.
    msgItems->setCurrentCell(-1, -1);
    msgFollowUp->setCurrentCell(-1, -1);
    showFollowUps(e_.EditMode);
    filling_ = false;
}

// Also decides what is saved: readWindow() takes follow-ups only while their grid is shown.
void frmEnquiry::showFollowUps(bool shown)
{
    // A new enquiry asks only for its next follow-up date.
    lblFollowUp->setVisible(shown);
    msgFollowUp->setVisible(shown);
    picFollowUp->setVisible(!shown);
    lblDescription->setVisible(shown);
}

// Copies the controls into e_ as they stand, without checking them. The enquiry's id, edit mode
// and processed mark are not touched, so they remain those of the last load.
void frmEnquiry::readWindow()
{
    e_.EnqDate = dtpEnqDate->date();
    e_.NextFollowUp = dtpNextFollowUpDate->date();
    e_.EnqNo = txtEnquiryNo->text();
    e_.CustomerName = txtCustomerName->text();
    e_.CustAddress = txtAddress->text();
    e_.LandPhone = txtLandPhoneNumbers->text();
    e_.MObilePhone = txtMobilePhoneNUmbers->text();
    e_.Emailid = txtEmail->text();
    e_.Profession = cboProfession->currentText();
    e_.Business = cboBusiness->currentText();
    // With no status chosen an empty text is stored, not one left over from before.
    e_.Status = cboStatus->currentIndex() >= 0 ? cboStatus->currentText() : QString();
    e_.Remarks = txtRemarks->text();
    e_.SMS = chkSMS->isChecked();
    e_.Mail = chkMail->isChecked();
    e_.Phone = chkPhoneCall->isChecked();
    e_.Loan = chkInterestedINloan->isChecked();
    e_.OldAsset = chkExchange->isChecked();
    e_.LoanAmount = txtLoanAmount->text();
    e_.OldAssetValue = txtOldAsset->text();
    e_.PurchasePeriod = txtPurchasePeriod->text();
    // Tells "nothing chosen" (no value) from an entry whose id is 0.
    auto chosen = [](const QComboBox* c) -> std::optional<qint64> {
        if (c->currentIndex() < 0)
            return std::nullopt;
        return c->currentData().toLongLong();
    };
    e_.SalesManID = chosen(cboSalesMan);
    e_.AgentID = chosen(cboAgent);
    // The staff list is the follow-ups' editor: it has chosen when there is anyone to choose.
    e_.StaffChoice = cboStaff->count() > 0 ? std::optional<qint64>(cboStaff->itemData(0).toLongLong()) : std::nullopt;
    // Rebuilt from the grid, so rows the user removed disappear. The empty last row comes along,
    // and a line number that is not numeric becomes 0.
    e_.Items.clear();
    for (int r = 0; r < msgItems->rowCount(); ++r)
        e_.Items.push_back({books::ui::rowData(msgItems, r), books::ui::cell(msgItems, r, icCode),
                            books::ui::cell(msgItems, r, icName), books::ui::cell(msgItems, r, icQty),
                            books::ui::cell(msgItems, r, icRate),
                            books::ui::cell(msgItems, r, icNo).toLongLong()});
    // Cleared even when the grid is hidden, so a new enquiry carries no follow-ups from the one
    // before.
    e_.FollowUps.clear();
    // isVisibleTo() asks about the grid's own state within this window, so the rows are read even
    // when the window itself is not on screen.
    if (msgFollowUp->isVisibleTo(this))
        for (int r = 0; r < msgFollowUp->rowCount(); ++r)
            e_.FollowUps.push_back({books::ui::cell(msgFollowUp, r, fcDate), books::ui::rowData(msgFollowUp, r),
                                    books::ui::cell(msgFollowUp, r, fcStaff), books::ui::cell(msgFollowUp, r, fcRemarks)});
}

// Changes count only while they could be saved; typing in a processed enquiry, whose save button
// is off, raises no question on closing.
bool frmEnquiry::unsaved() const
{
    return dirty_ && cmdSave->isEnabled();
}

void frmEnquiry::closeEvent(QCloseEvent* e)
{
    // closingAsked_ means the question has been dealt with for this close, so it is not put twice.
    // Otherwise a refusal ignores the event and the window stays open.
    if (!closingAsked_ && !sdui::mayDrop(unsaved(), sdui::closeQuestion())) {
        e->ignore();
        return;
    }
    e->accept();
}

void frmEnquiry::changeEvent(QEvent* e)
{
    // The focus memory sees the event before the base class handles it, and the event is passed on
    // in any case.
    focusMemory_.changed(this, e);
    QWidget::changeEvent(e);
}
