/*
 * Runs the entry window for ledgers, customers and suppliers. LoadWindow picks one of three views,
 * which sets the title, the fixed group, the default side and the permission key, and then either
 * fills the fields from LedgerEngine::Load or starts a blank entry. Save checks the fields, copies
 * them into a LedgerRecord and hands it to LedgerEngine::Save, after which it notifies other
 * windows, logs, sends the optional welcome SMS and clears or closes. The id being edited sits in
 * the "Tag" property of the name field, and the picture bytes in picture_. Focus, F3 and picture
 * clicks are handled in eventFilter, the window-wide keys in keyPressEvent.
 */
#include "masters/ledgers/frmLedger.h"

#include "core/ui/LauncherHooks.h"

#include "books/Accounts.h"
#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/messaging/Sms.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/items/ItemRecord.h"
#include "masters/ledgers/LedgerRecord.h"
#include "masters/ledgers/frmAccountGroup.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace masters;
using masters::ui::named;

namespace {
// Permission keys, indexed by view_. The order must match the view numbers that callers pass to
// LoadWindow, which clamps them to 0..2.
const char* const kViewKeys[] = {"Ledger", "Supplier", "Customer"};
// Shows zero as an empty field; number() below turns the empty field back into 0, so the value
// survives a load and save.
QString plain(double v) { return v == 0 ? QString() : mdlMain::NumberText(v); }
// Text that can't be parsed also gives 0, which is why Save runs CheckNumber on these fields
// first.
double number(const QLineEdit* e) { return mdlMain::ParseNumber(e->text()).value_or(0); }
}  // namespace

// Builds the controls, wires them, fills the group list once, and ends with Clear. The lists of
// areas, cards and SMS schemes are filled by Clear, so they are refreshed for each entry.
frmLedger::frmLedger(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLedger"));
    setWindowTitle(QStringLiteral("LEDGER"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top, 1);
    // The fields scroll on a small screen; the buttons stay in sight.
    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new sdui::ScrollPart(fields, this), 1);
    txtLedgerName = named(new QLineEdit(this), "txtLedgerName");
    txtAliasName = named(new QLineEdit(this), "txtAliasName");
    cboAccountGroup = named(new QComboBox(this), "cboAccountGroup");
    // The user may type to find a group, but NoInsert keeps typed text out of the list. The text
    // can therefore differ from the selected item, which Save checks.
    cboAccountGroup->setEditable(true);
    cboAccountGroup->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(QStringLiteral("&Name: "), txtLedgerName);
    form->addRow(QStringLiteral("&Alias Name:"), txtAliasName);
    form->addRow(QStringLiteral("A/C &Group:"), cboAccountGroup);
    txtOpeningBalance = named(new QLineEdit(QStringLiteral("0.00"), this), "txtOpeningBalance");
    ui::numericBox(txtOpeningBalance);
    optDebit = named(new QRadioButton(QStringLiteral("Dr"), this), "optDebit");
    optCredit = named(new QRadioButton(QStringLiteral("Cr"), this), "optCredit");
    auto* opening = new QHBoxLayout;
    opening->addWidget(txtOpeningBalance);
    opening->addWidget(optDebit);
    opening->addWidget(optCredit);
    // Rows with several controls get their label by hand, and the buddy must be set explicitly: it
    // makes the Alt key work and lets Save find the caption of a field.
    auto* lblOpening = new QLabel(QStringLiteral("&Op Balance:"), this);
    lblOpening->setBuddy(txtOpeningBalance);
    form->addRow(lblOpening, opening);
    txtAddress = named(new QPlainTextEdit(this), "txtAddress");
    txtAddress->setMaximumHeight(70);
    txtAddress->setTabChangesFocus(true);
    form->addRow(QStringLiteral("Addr&ess:"), txtAddress);
    txtPhone = named(new QLineEdit(this), "txtPhone");
    form->addRow(QStringLiteral("&Phone:"), txtPhone);
    txtMobileNo = named(new QLineEdit(this), "txtMobileNo");
    form->addRow(QStringLiteral("&Mobile Number:"), txtMobileNo);
    // Despite its name this field takes the tax registration number, as its label says; it is
    // stored in the Fax column.
    txtFax = named(new QLineEdit(this), "txtFax");
    form->addRow(QStringLiteral("&Tax Reg Nos:"), txtFax);
    txtEmail = named(new QLineEdit(this), "txtEmail");
    form->addRow(QStringLiteral("eMa&il:"), txtEmail);
    cboArea = named(new QComboBox(this), "cboArea");
    // A new area can be typed freely. It enters the list through the ledgers that use it, since
    // Clear reads the distinct areas from tblLedger.
    cboArea->setEditable(true);
    cboArea->setInsertPolicy(QComboBox::NoInsert);
    cboArea->lineEdit()->setMaxLength(50);
    form->addRow(QStringLiteral("A&rea:"), cboArea);
    // The credit limit is kept in the record's TargetAmt, which can also hold the agent mark that
    // LoadWindow tests.
    txtCreditLimit = named(new QLineEdit(this), "txtCreditLimit");
    txtcrdays = named(new QLineEdit(this), "txtcrdays");
    txtInterestRates = named(new QLineEdit(this), "txtInterestRates");
    txtDiscPer = named(new QLineEdit(this), "txtDiscPer");
    form->addRow(QStringLiteral("Credit &Limit:"), txtCreditLimit);
    form->addRow(QStringLiteral("Credit da&ys:"), txtcrdays);
    form->addRow(QStringLiteral("Interest %:"), txtInterestRates);
    form->addRow(QStringLiteral("&DiscPer:"), txtDiscPer);
    ui::numericBox(txtCreditLimit);
    ui::numericBox(txtInterestRates);
    ui::numericBox(txtDiscPer);
    mdlControlManager::InstallKeyFilter(txtcrdays, [](int& k, QWidget* w) { mdlControlManager::AllowNumericKey(k, w, true); });
    cboSMSScheme = named(new QComboBox(this), "cboSMSScheme");
    chkWelcome = named(new QCheckBox(QStringLiteral("Welcome"), this), "chkWelcome");
    auto* sms = new QHBoxLayout;
    sms->addWidget(cboSMSScheme);
    sms->addWidget(chkWelcome);
    auto* lblSms = new QLabel(QStringLiteral("&SMS Sch :"), this);
    lblSms->setBuddy(cboSMSScheme);
    form->addRow(lblSms, sms);
    cboCustomerCard = named(new QComboBox(this), "cboCustomerCard");
    txtcardopening = named(new QLineEdit(this), "txtcardopening");
    ui::numericBox(txtcardopening);
    auto* card = new QHBoxLayout;
    card->addWidget(cboCustomerCard);
    auto* lblCardOpening = new QLabel(QStringLiteral("Opening:"), this);
    card->addWidget(lblCardOpening);
    card->addWidget(txtcardopening);
    auto* lblCard = new QLabel(QStringLiteral("C&ustomerCard :"), this);
    lblCard->setBuddy(cboCustomerCard);
    form->addRow(lblCard, card);
    txtNotes = named(new QLineEdit(this), "txtNotes");
    txtNotes->setMaxLength(2000);
    form->addRow(QStringLiteral("Notes:"), txtNotes);
    chkBank = named(new QCheckBox(QStringLiteral("Act as Bank ledger ( Reconciliation,OD and Credit card processing)"), this), "chkBank");
    chkActAsCouponLedger = named(new QCheckBox(QStringLiteral("Act as Coupon ledger (Food Coupons)"), this), "chkActAsCouponLedger");
    form->addRow(chkBank);
    form->addRow(chkActAsCouponLedger);
    lblDifference = named(new QLabel(this), "lblDifference");
    form->addRow(QStringLiteral("Difference in Opening Balance : "), lblDifference);
    cmdSave = ui::button(this, "cmdSave", QStringLiteral("Save [F5]"));
    cmdClose = ui::button(this, "cmdClose", QStringLiteral("&Close"));
    cmdCamera = ui::button(this, "cmdCamera", QStringLiteral("Camera"));
    auto* row = new QHBoxLayout;
    row->addWidget(cmdCamera);
    row->addStretch();
    row->addWidget(cmdSave);
    row->addWidget(cmdClose);
    outer->addLayout(row);
    ImgProduct = named(new QLabel(QStringLiteral("Click to add Image"), this), "ImgProduct");
    ImgProduct->setFixedSize(140, 140);
    ImgProduct->setAlignment(Qt::AlignCenter);
    ImgProduct->setFrameShape(QFrame::Box);
    top->addWidget(ImgProduct, 0, Qt::AlignTop);

    // Stays idle until startCamera starts it, then looks for a captured picture every 300 ms.
    cameraTimer_ = new QTimer(this);
    cameraTimer_->setInterval(300);
    connect(cameraTimer_, &QTimer::timeout, this, &frmLedger::pollCamera);
    connect(cmdSave, &QPushButton::clicked, this, &frmLedger::Save);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdCamera, &QPushButton::clicked, this, &frmLedger::startCamera);
    // The activated signal comes only from a choice by the user, not from a selection made in
    // code, so loading a ledger does not replace its stored side with the group's default.
    connect(cboAccountGroup, &QComboBox::activated, this, [this] {
        const QString side = LedgerEngine::DefaultSide(cboAccountGroup->currentData().toLongLong());
        if (!side.isEmpty())
            (side == QStringLiteral("Dr") ? optDebit : optCredit)->setChecked(true);
    });
    // Name and alias are typed in upper case.
    for (QLineEdit* e : {txtLedgerName, txtAliasName})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            // textEdited is not emitted by setText, so the change below doesn't call this again.
            // setText moves the cursor to the end, so the position is put back for typing in the
            // middle of a word.
            if (t != t.toUpper()) {
                const int pos = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(pos);
            }
        });
    // On failure the list stays empty and the window still opens, but Save then refuses because no
    // group is selected.
    try {
        mdlControlManager::FillControl(cboAccountGroup, QStringLiteral("SELECT AccountGroupID, AccountGroup FROM tblAccountGroup "
                                                                       "ORDER BY AccountGroup"));
    } catch (const std::exception&) {
    }
    // Hidden, the scheme combo still takes part in Save: Clear gives it the "<No SMS Alerts>"
    // entry, without which the check for a selected scheme would stop the save.
    cboSMSScheme->setVisible(AppState.gblnSMS);
    lblSms->setVisible(AppState.gblnSMS);
    chkWelcome->setVisible(AppState.gblnSMS);
    const bool points = mdlMain::AppSetting(QStringLiteral("BLNCUSTOMERPOINTS"), false, QString()) == QStringLiteral("1");
    // The labels are hidden together with their fields, as hiding a field alone would leave its
    // caption standing in the row.
    for (QWidget* w : {static_cast<QWidget*>(cboCustomerCard), static_cast<QWidget*>(txtcardopening),
                       static_cast<QWidget*>(lblCard), static_cast<QWidget*>(lblCardOpening)})
        w->setVisible(points);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // Qt calls the filter installed last first, so these come after the general wiring and this
    // window sees the keys and focus changes ahead of earlier filters.
    txtAliasName->installEventFilter(this);
    cboAccountGroup->installEventFilter(this);
    cboCustomerCard->installEventFilter(this);
    txtAddress->installEventFilter(this);
    ImgProduct->installEventFilter(this);
    // Comes last because it touches nearly all the controls made above.
    Clear();
}

frmLedger::~frmLedger()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// Resets the entry and refreshes lists that may have changed since. Neither edit mode nor the id
// in "Tag" is touched; newEntry sets those. The opening side goes to Dr in the customer view and
// to Cr in the others.
void frmLedger::Clear()
{
    txtLedgerName->clear();
    txtAliasName->clear();
    oldSnapshot_.clear();
    try {
        sd::Db& db = sd::gcnCompany();
        // Areas have no ids of their own, so each gets 0 and only the text matters.
        mdlControlManager::FillControl(cboArea, QStringLiteral("SELECT DISTINCT 0 AS id, Area FROM tblLedger "
                                                               "WHERE Area IS NOT NULL AND Area <> '' ORDER BY Area"));
        // Emptied here because the "<None>" entry is inserted below on each call, also where the
        // card table doesn't exist and no refill takes place.
        cboCustomerCard->clear();
        if (db.tableExists(QStringLiteral("tblCustomerCard")))
            mdlControlManager::FillControl(cboCustomerCard, QStringLiteral("SELECT DISTINCT CustomerCardID, Customercard "
                                                                           "FROM tblCustomerCard ORDER BY Customercard"));
        cboSMSScheme->clear();
        if (AppState.gblnSMS)
            mdlControlManager::FillControl(cboSMSScheme, QStringLiteral("SELECT DISTINCT SMSSchID, SMSName FROM tbltransSMSScheme "
                                                                        "ORDER BY SMSName"));
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    try {
        // Lists of other windows show the alias followed by this text.
        sd::Db& db = sd::gcnCompany();
        // Gives rows the text DummyName builds at save, for example " - ACME" for alias A1 and
        // name ACME. The cast gives the bound value a definite type for the || operator.
        db.exec(QStringLiteral("UPDATE tblLedger SET DummyLName = CAST(? AS TEXT) || LName WHERE LAliasName <> LName"),
                {QStringLiteral("\u00a0-\u00a0")});
        // Turns a missing text into an empty one, as joining NULL to an alias in SQL would make
        // the whole result NULL.
        db.exec(QStringLiteral("UPDATE tblLedger SET DummyLName = '' WHERE DummyLName IS NULL"));
    } catch (const sd::DbError&) {
        // a busy table leaves the texts as they are until the next time
    }
    // Outside the try blocks, so the "no choice" entries are there even when a list could not be
    // read. Their data is 0, which Save stores as no card and no scheme.
    cboCustomerCard->insertItem(0, QStringLiteral("<None>"), 0);
    cboCustomerCard->setCurrentIndex(0);
    cboSMSScheme->insertItem(0, QStringLiteral("<No SMS Alerts>"), 0);
    cboSMSScheme->setCurrentIndex(0);
    cboArea->setEditText(QString());
    setPicture({});
    txtOpeningBalance->setText(QStringLiteral("0.00"));
    for (QLineEdit* e : {txtPhone, txtFax, txtcrdays, txtDiscPer, txtCreditLimit, txtInterestRates, txtMobileNo, txtEmail,
                         txtNotes, txtcardopening})
        e->clear();
    txtAddress->clear();
    (view_ == CustomerView ? optDebit : optCredit)->setChecked(true);
}

// The id put into "Tag" is a preview: Save passes 0 for a new ledger and the engine takes the real
// id inside its transaction. Until then the preview serves pollCamera.
void frmLedger::newEntry()
{
    Clear();
    try {
        txtLedgerName->setProperty("Tag", QString::number(mdlControlManager::GetNextID(QStringLiteral("tblLedger"), QStringLiteral("LID"))));
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
    }
    editMode_ = false;
    txtLedgerName->setFocus();
}

// Switches the fields that matter for customers and suppliers. A disabled field keeps its text,
// and Save still reads it, so values loaded in the plain ledger view are written back and not
// lost.
void frmLedger::setPartyDetailsEnabled(bool on)
{
    for (QWidget* w : {static_cast<QWidget*>(txtAddress), static_cast<QWidget*>(txtPhone), static_cast<QWidget*>(txtMobileNo),
                       static_cast<QWidget*>(txtFax), static_cast<QWidget*>(txtEmail), static_cast<QWidget*>(cboArea),
                       static_cast<QWidget*>(txtCreditLimit), static_cast<QWidget*>(txtcrdays),
                       static_cast<QWidget*>(txtInterestRates), static_cast<QWidget*>(cboSMSScheme)})
        w->setEnabled(on);
}

// Returns false only when the Open right is missing. A ledger that isn't found and a database
// error both return true.
bool frmLedger::LoadWindow(qint64 LedgerID, bool blnEditMode, int INTLedgerView)
{
    editMode_ = blnEditMode;
    // The clamp keeps the index into kViewKeys in range: -1 becomes 0 and 5 becomes 2. It must
    // come before the permission check, which looks up its key by view_.
    view_ = std::clamp(INTLedgerView, 0, 2);
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QString::fromLatin1(kViewKeys[view_])))
        return false;
    try {
        sd::Db& db = sd::gcnCompany();
        if (view_ == CustomerView) {
            setWindowTitle(QStringLiteral("CUSTOMER"));
            mdlControlManager::SelectComboItem(cboAccountGroup, LedgerEngine::kCustomers);
            // The view fixes the group, so the user can't move a customer elsewhere from here. The
            // check on leaving the combo in eventFilter also skips a disabled one.
            cboAccountGroup->setEnabled(false);
            // Only a starting value: for an edit the side of the loaded ledger replaces it further
            // down.
            optDebit->setChecked(true);
            setPartyDetailsEnabled(true);
        } else if (view_ == SupplierView) {
            setWindowTitle(QStringLiteral("SUPPLIER"));
            mdlControlManager::SelectComboItem(cboAccountGroup, LedgerEngine::kSuppliers);
            cboAccountGroup->setEnabled(false);
            optCredit->setChecked(true);
            setPartyDetailsEnabled(true);
        } else {
            setWindowTitle(QStringLiteral("LEDGER"));
            cboAccountGroup->setEnabled(true);
            setPartyDetailsEnabled(false);
        }
        lblDifference->setText(mdlAccounts::GetLedgerBalanceOn(db, 0, AppState.gdtFYStart));
        if (!blnEditMode) {
            newEntry();
            return true;
        }
        // From here on each value of the record has to reach a field, because Save builds its
        // record from the fields and replaces the whole row; a value not shown here would be
        // overwritten.
        const auto l = LedgerEngine::Load(db, LedgerID);
        if (!l)
            return true;
        txtLedgerName->setProperty("Tag", QString::number(l->LID));
        txtLedgerName->setText(l->LName);
        txtAliasName->setText(l->LAliasName);
        mdlControlManager::SelectComboItem(cboAccountGroup, l->AccountGroupID);
        // Selection is by the id held as item data, not by the displayed text.
        mdlControlManager::SelectComboItem(cboSMSScheme, l->SMSSchID);
        (l->Type == QStringLiteral("Dr") ? optDebit : optCredit)->setChecked(true);
        txtOpeningBalance->setText(mdlMain::NumberText(l->OpBalance, AppState.gintAmountDecimals));
        txtAddress->setPlainText(l->Address);
        txtcrdays->setText(plain(l->CreditDays));
        txtPhone->setText(l->Phone);
        txtFax->setText(l->Fax);
        txtEmail->setText(l->Email);
        txtMobileNo->setText(l->MobileNo);
        txtDiscPer->setText(plain(l->DiscPer));
        txtCreditLimit->setText(mdlMain::NumberText(l->TargetAmt));
        txtInterestRates->setText(mdlMain::NumberText(l->InterestPer));
        chkBank->setChecked(l->BlnBank == 1);
        chkActAsCouponLedger->setChecked(l->BlnCoupon == 1);
        txtcardopening->setText(mdlMain::NumberText(l->openingpoint));
        // Enabled again first, since the window may have shown an agent ledger before and would
        // otherwise keep Save blocked.
        cmdSave->setEnabled(true);
        // A credit limit of exactly -333 marks a ledger that belongs to the Agent window. It is
        // shown but can't be saved from here, and F5 is blocked too because keyPressEvent looks at
        // the button.
        if (l->TargetAmt == LedgerEngine::kAgentMark) {
            sd::ShowWarning(QStringLiteral("modify agent ledger from Agent window"));
            cmdSave->setEnabled(false);
        }
        txtNotes->setText(l->Notes);
        cboArea->setEditText(l->Area);
        mdlControlManager::SelectComboItem(cboCustomerCard, l->CustomerCardID);
        setPicture(l->Picture);
        // Taken after the last field is set; an earlier snapshot would make loaded values look
        // like changes in the log.
        oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
        txtLedgerName->setFocus();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    return true;
}

// Goes from checks that need no database to the alias lookup and then the write. Each refusal
// returns false with the fields as typed; what follows the write runs only once the ledger is
// stored.
bool frmLedger::Save()
{
    const QString key = QString::fromLatin1(kViewKeys[view_]);
    if (!mdlControlManager::CheckPermission(editMode_ ? mdlRights::Edit : mdlRights::New, key))
        return false;
    // Returns false so that a caller can show the message and leave in one statement. A null,
    // disabled or hidden field simply gets no focus.
    auto stop = [&](QWidget* focus, const QString& text, sd::MsgIcon icon) {
        sd::MsgBox(text, sd::MsgButtons::Ok, icon);
        if (focus && focus->isEnabled() && focus->isVisible())
            focus->setFocus();
        return false;
    };
    // A required field left empty is named by its caption.
    auto required = [&](QWidget* field) {
        QString caption;
        for (const QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == field)
                caption = QString(l->text()).remove(u'&').remove(u':').trimmed();
        return stop(field, QStringLiteral("Required fields are not filled properly, Can't Save now: ") + caption,
                    sd::MsgIcon::Information);
    };
    if (cboSMSScheme->currentIndex() < 0)
        return required(cboSMSScheme);
    // The "<No SMS Alerts>" entry has data 0, so a mobile number is demanded only with a real
    // scheme.
    if (cboSMSScheme->currentData().toLongLong() > 0 && txtMobileNo->text().trimmed().isEmpty())
        return stop(txtMobileNo, QStringLiteral("Enter mobile number"), sd::MsgIcon::Exclamation);
    if (txtLedgerName->text().trimmed().isEmpty())
        return required(txtLedgerName);
    if (txtAliasName->text().trimmed().isEmpty())
        return required(txtAliasName);
    // In an editable combo the text can change while the selected index stays. With "Customers"
    // selected and "Custom" typed, currentData would still give the id of Customers, and the row
    // would get that id with another group name.
    if (cboAccountGroup->currentIndex() < 0 || cboAccountGroup->currentText() != cboAccountGroup->itemText(cboAccountGroup->currentIndex()))
        return required(cboAccountGroup);
    // Must come before the values are read below, as number() would quietly turn a mistyped amount
    // into 0.
    for (QLineEdit* e : {txtOpeningBalance, txtcrdays, txtDiscPer, txtCreditLimit, txtInterestRates, txtcardopening})
        if (!mdlControlManager::CheckNumber(e))
            return false;

    LedgerRecord l;
    // Id 0 makes the engine take a new id, and it makes AliasTaken compare with all other ledgers
    // instead of skipping one.
    l.LID = editMode_ ? txtLedgerName->property("Tag").toLongLong() : 0;
    l.LName = txtLedgerName->text();
    l.LAliasName = txtAliasName->text();
    l.GroupName = cboAccountGroup->currentText();
    l.AccountGroupID = cboAccountGroup->currentData().toLongLong();
    l.Type = optCredit->isChecked() ? QStringLiteral("Cr") : QStringLiteral("Dr");
    l.OpBalance = number(txtOpeningBalance);
    l.Address = txtAddress->toPlainText();
    l.CreditDays = number(txtcrdays);
    l.Phone = txtPhone->text();
    l.Fax = txtFax->text();
    l.Email = txtEmail->text();
    l.MobileNo = txtMobileNo->text();
    l.DiscPer = number(txtDiscPer);
    l.Area = cboArea->currentText();
    l.Notes = txtNotes->text();
    l.SMSSchID = cboSMSScheme->currentData().toLongLong();
    l.TargetAmt = number(txtCreditLimit);
    l.InterestPer = number(txtInterestRates);
    l.BlnBank = chkBank->isChecked() ? 1 : 0;
    l.CustomerCardID = cboCustomerCard->currentData().toLongLong();
    l.BlnCoupon = chkActAsCouponLedger->isChecked() ? 1 : 0;
    l.openingpoint = number(txtcardopening);
    l.Picture = picture_;
    try {
        sd::Db& db = sd::gcnCompany();
        // Gives a clear message before anything is written. Another user may still take the alias
        // between this check and the insert; the unique violation below covers that case.
        if (LedgerEngine::AliasTaken(db, l.LAliasName, l.LID))
            return stop(nullptr, QStringLiteral("The party  you are trying to create already exists. Please choose another Code to continue"),
                        sd::MsgIcon::Critical);
        LedgerEngine::Save(db, l, editMode_);
    } catch (const sd::DbError& e) {
        if (e.isUniqueViolation())
            return stop(txtAliasName, e.message() + QStringLiteral("Ledger with Same Alias Name Already Exists.Choose another one to Continue"),
                        sd::MsgIcon::Critical);
        return stop(nullptr, e.message(), sd::MsgIcon::Critical);
    } catch (const std::exception& e) {
        return stop(nullptr, QString::fromLocal8Bit(e.what()), sd::MsgIcon::Critical);
    }
    // The engine has changed l by now: it holds the final id and the trimmed, possibly wrapped
    // names, so the log, the notice and the SMS below use what was stored.
    txtLedgerName->setProperty("Tag", QString::number(l.LID));
    // Sent after the commit, so listeners that read the table again find the new row.
    emit sd::DataNotifier::instance().ledgerSaved(l.LID);
    // Runs while the fields still show the saved ledger and oldSnapshot_ is intact; Clear below
    // wipes both.
    mdlMain::LogUserAction(editMode_ ? 1 : 2, windowTitle(), objectName(), QString(), QStringLiteral("LedgerName : ") + l.LName,
                           mdlGridPrint::SerializeWindow(this), oldSnapshot_, QString::number(l.LID));
    // Turns the title "CUSTOMER" into "Customer", followed by the alias.
    sdui::TellSaved(windowTitle().left(1) + windowTitle().mid(1).toLower() + u' ' + l.LAliasName);
    // The welcome SMS goes after the commit: a failed or declined SMS leaves the ledger saved.
    if (AppState.gblnSMS && chkWelcome->isChecked()) {
        SMSTagData welcome;
        welcome.MobileNo = welcome.JobcardMobNo = l.MobileNo;
        welcome.Party = l.LAliasName;
        welcome.PartyName = l.LName;
        mdlSMS::SendVoucherSMS(welcome, l.LID, SMSSendingScenario::Welcome, 0);
    }
    // Opened from another window's combo: the new ledger is added there with its id as data and
    // selected, and this window closes instead of going on to a next entry.
    if (CtlPassed) {
        CtlPassed->addItem(l.LAliasName, l.LID);
        CtlPassed->setCurrentIndex(CtlPassed->count() - 1);
        CtlPassed.clear();
        close();
        return true;
    }
    // An edit ends with its save. A new entry goes on with the next blank one unless
    // mblnUnloadafterwork is set.
    const bool closeAfter = editMode_ || mblnUnloadafterwork;
    Clear();
    if (closeAfter) {
        close();
    } else {
        newEntry();
        txtLedgerName->setProperty("Tag", QStringLiteral("0"));
    }
    return true;
}

// Keeps the bytes only when showPicture accepts them, so picture_ and the label agree and Save
// never stores bytes that could not be shown. Empty bytes remove the picture.
void frmLedger::setPicture(const QByteArray& bytes)
{
    picture_ = ui::showPicture(ImgProduct, bytes) ? bytes : QByteArray();
    if (picture_.isEmpty())
        ImgProduct->setText(QStringLiteral("Click to add Image"));
}

// Both the file dialog and the camera end here. An empty path, as from a cancelled dialog, clears
// the picture. By the time the size is tested the picture is already set, and the warning does not
// take it back.
void frmLedger::choosePictureFile(const QString& path)
{
    setPicture(path.isEmpty() ? QByteArray() : ItemEngine::ReadPictureFile(path).Bytes);
    if (!ImgProduct->pixmap().isNull() &&
        (ImgProduct->pixmap().height() > 3000 / 15 || ImgProduct->pixmap().width() > 4000 / 15))
        sd::ShowWarning(QStringLiteral("Please choose an image with height and width less than 140 (Pixels) (or 1.94 inches)"));
}

// Polling starts only if the camera could be started; otherwise the method returns false and the
// timer is left alone.
bool frmLedger::startCamera()
{
    if (!ui::StartCamera(txtLedgerName->text()))
        return false;
    cameraTimer_->start();
    return true;
}

// An empty path means there is no capture yet, so the current picture must stay; passing it on
// would clear it.
void frmLedger::pollCamera()
{
    const QString copy = ui::TakeCapture(txtLedgerName->property("Tag").toLongLong());
    if (!copy.isEmpty())
        choosePictureFile(copy);
}

// Returning true swallows the event. The alias and focus branches fall through to the base class
// instead, so the controls still do their own focus handling.
bool frmLedger::eventFilter(QObject* o, QEvent* e)
{
    // Offers the name as alias and selects it, so the first key typed replaces it. An alias
    // already present is left alone.
    if (o == txtAliasName && e->type() == QEvent::FocusIn && txtAliasName->text().isEmpty()) {
        txtAliasName->setText(txtLedgerName->text());
        txtAliasName->selectAll();
    } else if (o == txtAddress && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // True means the key has been dealt with and must not reach the text box as well.
        if (mdlControlManager::MultilineEnter(k->key(), k->modifiers(), txtAddress, 4))
            return true;
    } else if (o == cboAccountGroup && e->type() == QEvent::FocusOut && cboAccountGroup->isEnabled() &&
               GridCellEditor::CheckComboLeave(cboAccountGroup, QStringLiteral("Select Account Group from the list"))) {
        // Focus is still on its way to another control during FocusOut, so moving it back now
        // would not last; the zero timer waits until the event loop has finished that change.
        QTimer::singleShot(0, cboAccountGroup, [this] { cboAccountGroup->setFocus(); });
    } else if (o == cboAccountGroup && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
        // A new group made now lands in this combo.
        auto* w = new frmAccountGroup;
        // The window has no parent to free it, so it deletes itself when closed.
        w->setAttribute(Qt::WA_DeleteOnClose);
        // ObjCtl is a guarded pointer: if this ledger window goes first, it becomes null and the
        // group window saves as if opened on its own.
        w->ObjCtl = cboAccountGroup;
        w->newEntry();
        w->show();
        return true;
    } else if (o == cboCustomerCard && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
        // A new card scheme made now lands in this list.
        QVariantMap opts;
        // The launcher opens the window by name, so the combo travels as a QObject pointer in the
        // options map.
        opts.insert(QStringLiteral("ObjCtl"), QVariant::fromValue<QObject*>(cboCustomerCard));
        sd::launcher::OpenOrSay({QStringLiteral("frmCustomerpoints"), QStringLiteral("Customer Card Scheme"), {}, false, 0, opts});
        return true;
    } else if (o == ImgProduct && e->type() == QEvent::MouseButtonPress) {
        // A QLabel has no clicked signal, so the mouse press is caught here.
        choosePictureFile(QFileDialog::getOpenFileName(
            this, QStringLiteral("Product Image"), sd::paths::graphics(),
            QStringLiteral("JPEG Files Format (*.jpg *.jpeg);;Bitmap Files (*.bmp);;Graphics Interchange Format (*.gif)")));
        return true;
    }
    return QWidget::eventFilter(o, e);
}

// These three keys count as handled even when their control is disabled and nothing happens;
// others go to the base class.
void frmLedger::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5:
        if (cmdSave->isEnabled())
            Save();
        return;
    case Qt::Key_F2:
        if (txtLedgerName->isEnabled())
            txtLedgerName->setFocus();
        return;
    case Qt::Key_F11:
        // Moves to the side not chosen now: with Dr checked the focus goes to Cr, and the other
        // way round.
        if (optDebit->isEnabled())
            (optDebit->isChecked() ? optCredit : optDebit)->setFocus();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}
