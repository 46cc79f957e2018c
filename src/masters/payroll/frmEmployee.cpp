/*
 * Enters or edits one employee, copying between the boxes and an EmployeeRecord that
 * EmployeeEngine loads and saves. LoadWindow chooses between a new and an existing employee and
 * sets newEntry_, which later decides the right Save asks for and what happens afterwards. Two ids
 * travel in widgets: the employee's in the hidden txtempid label, and the record's present ledger
 * in txtfname's "Tag" property, apart from the ledger picked in the combo. After a save an edited
 * employee closes the window, while a new one leaves it cleared for the next.
 */
#include "masters/payroll/frmEmployee.h"

#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/payroll/Employee.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace masters;
using masters::ui::named;

namespace {
// The item with this caption carries 0 as its data, so picking it makes Save pass 0 as the chosen
// ledger.
const QString kAutocreate = QStringLiteral("Autocreate ledger");
}

frmEmployee::frmEmployee(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmEmployee"));
    setWindowTitle(QStringLiteral("SalesMan"));
    txtempcode = named(new QLineEdit(this), "txtempcode");
    txtfname = named(new QLineEdit(this), "txtfname");
    cbosex = named(new QComboBox(this), "cbosex");
    cbosex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    cboMAritial = named(new QComboBox(this), "cboMAritial");
    cboMAritial->addItems({QStringLiteral("Single"), QStringLiteral("Married"), QStringLiteral("Widow"), QStringLiteral("Widower")});
    txtaddress = named(new QPlainTextEdit(this), "txtaddress");
    // Tab would otherwise be typed into the address instead of moving on to the next box.
    txtaddress->setTabChangesFocus(true);
    txtaddress->setFixedHeight(70);
    txtphone = named(new QLineEdit(this), "txtphone");
    ui::numericBox(txtphone);
    txtemal = named(new QLineEdit(this), "txtemal");
    txtedn = named(new QLineEdit(this), "txtedn");
    txtTargetAmount = named(new QLineEdit(this), "txtTargetAmount");
    txtCommissionPer = named(new QLineEdit(this), "txtCommissionPer");
    txtSalary = named(new QLineEdit(this), "txtSalary");
    txtSortOrder = named(new QLineEdit(this), "txtSortOrder");
    txtHolidays = named(new QLineEdit(this), "txtHolidays");
    for (QLineEdit* e : {txtTargetAmount, txtCommissionPer, txtSalary, txtSortOrder, txtHolidays})
        ui::numericBox(e);
    for (QLineEdit* e : {txtempcode, txtfname, txtemal, txtedn})
        e->setMaxLength(50);
    // Despite the member's name, a tick means active: the state goes to and from the record's
    // Active without being inverted.
    chkDeactive = named(new QCheckBox(QStringLiteral("Active"), this), "chkDeactive");
    cboEmployeeLedger = named(new QComboBox(this), "cboEmployeeLedger");
    // Never shown; it only stores the employee's id as text. Both "00" and an empty label read as
    // 0, which Save takes as no employee loaded.
    txtempid = named(new QLabel(QStringLiteral("00"), this), "txtempid");
    txtempid->hide();

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("C&ode:"), txtempcode);
    form->addRow(QStringLiteral("&Name:"), txtfname);
    form->addRow(QStringLiteral("Se&x:"), cbosex);
    form->addRow(QStringLiteral("&Maritial Status:"), cboMAritial);
    form->addRow(QStringLiteral("A&ddress:"), txtaddress);
    form->addRow(QStringLiteral("&Telephone:"), txtphone);
    form->addRow(QStringLiteral("&Email:"), txtemal);
    form->addRow(QStringLiteral("&Remarks:"), txtedn);
    form->addRow(QStringLiteral("T&arget Amt:"), txtTargetAmount);
    form->addRow(QStringLiteral("Comm&ission%:"), txtCommissionPer);
    form->addRow(chkDeactive);
    auto* pay = new QGroupBox(QStringLiteral("Pay Details"), this);
    auto* payForm = new QFormLayout(pay);
    payForm->addRow(QStringLiteral("Sa&lary:"), txtSalary);
    payForm->addRow(QStringLiteral("Sort:"), txtSortOrder);
    // The doubled ampersand shows as a single "&"; one alone would mark a shortcut letter.
    payForm->addRow(QStringLiteral("Permissible Leave&&Holidays in a month:"), txtHolidays);
    payForm->addRow(QStringLiteral("Employee Led&ger:"), cboEmployeeLedger);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(pay);
    v->addLayout(ui::saveCloseRow(this, QStringLiteral("Save[F5]"), cmdSave, cmdclose));
    cmdclose->setText(QStringLiteral(" &Close"));
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    connect(cmdSave, &QPushButton::clicked, this, &frmEmployee::Save);
    fillLedgers();
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    chkDeactive->setChecked(true);
}

frmEmployee::~frmEmployee()
{
    mdlControlManager::DetachWindowHandlers(this);
}

void frmEmployee::fillLedgers()
{
    try {
        // The combo's data must be the ledger id, as Save reads it with currentData().
        mdlControlManager::FillControl(cboEmployeeLedger, QStringLiteral("SELECT LID, LAliasName FROM tblLedger "
                                                                         "WHERE GroupName = 'Employee' OR AccountGroupID = 20 "
                                                                         "ORDER BY LAliasName"));
    } catch (const std::exception&) {
        // the box still offers a new ledger
    }
    // Added after the query, so it stands at row 0 above the ledgers sorted by name. If the query
    // fails it is still added.
    cboEmployeeLedger->insertItem(0, kAutocreate, 0);
    cboEmployeeLedger->setCurrentIndex(0);
}

bool frmEmployee::LoadWindow(qint64 EmployeeID, bool blnEditMode)
{
    // A refused right returns before anything is touched, so the boxes and newEntry_ keep their
    // earlier state.
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("SalesMan")))
        return false;
    newEntry_ = !blnEditMode;
    for (QLineEdit* e : {txtempcode, txtfname, txtphone, txtemal, txtedn, txtTargetAmount, txtCommissionPer})
        e->clear();
    // An invalid QVariant reads back as 0 in Save, meaning that the record has no ledger yet.
    txtfname->setProperty("Tag", QVariant());
    txtaddress->clear();
    // With the label empty, a load that fails or finds nothing leaves id 0, and Save then refuses
    // to edit.
    txtempid->clear();
    oldData_.clear();
    oldSnapshot_.clear();
    cbosex->setCurrentIndex(0);
    cboMAritial->setCurrentIndex(0);
    chkDeactive->setChecked(true);
    cmdSave->setEnabled(true);
    // Save is turned off before loading, so this employee's details can still be viewed. F5 is
    // stopped too, because Save() tests the button.
    if (EmployeeID == EmployeeEngine::kDefaultSalesman) {
        sd::ShowWarning(QStringLiteral("Default Salesman can't be changed"));
        cmdSave->setEnabled(false);
    }
    if (!blnEditMode)
        return true;
    try {
        const auto e = EmployeeEngine::Load(sd::gcnCompany(), EmployeeID);
        // A missing employee is not reported as a failure: the window opens with id 0, and Save
        // does nothing.
        if (!e)
            return true;
        txtempid->setText(QString::number(e->EmpID));
        txtempcode->setText(e->EmpCode);
        txtfname->setText(e->EmpFname);
        txtHolidays->setText(fig::text(e->Holidays));
        txtphone->setText(e->Phone);
        txtemal->setText(e->Email);
        txtedn->setText(e->Edn);
        txtSalary->setText(fig::text(e->SalaryPErMonth));
        txtTargetAmount->setText(fig::text(e->TargetAmount));
        txtCommissionPer->setText(fig::text(e->CommissionPer));
        // These combos are not editable, so setCurrentText selects the matching item. A stored
        // text that is not in the list leaves the first item, chosen above, selected.
        cbosex->setCurrentText(e->Sex);
        cboMAritial->setCurrentText(e->Maritialstatus);
        txtSortOrder->setText(fig::text(e->SortOrder));
        chkDeactive->setChecked(e->Active);
        txtaddress->setPlainText(e->Address);
        // The ledger is kept here as well as selected in the combo, so that Save can pass both the
        // present ledger and the user's choice.
        txtfname->setProperty("Tag", e->LedgerID);
        mdlControlManager::SelectComboItem(cboEmployeeLedger, e->LedgerID);
        oldData_ = QStringLiteral("EmpCode :") + e->EmpCode + QStringLiteral(",Salesman Name :") + e->EmpFname;
        // Must follow the last box filled, since it becomes the old state in the log entry.
        oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
        return false;
    }
    return true;
}

void frmEmployee::Clear()
{
    // The search goes through nested widgets, so it also reaches the boxes inside the Pay Details
    // group.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->clear();
    txtaddress->clear();
    txtempid->clear();
    txtfname->setProperty("Tag", QVariant());
    // Row 0 of the ledger combo is the autocreate item, so the next employee starts with that
    // choice. newEntry_ is not touched here: after a new employee is saved, the next Save is again
    // a new one.
    for (QComboBox* c : findChildren<QComboBox*>())
        if (c->count() > 0)
            c->setCurrentIndex(0);
    chkDeactive->setChecked(true);
    txtempcode->setFocus();
    oldSnapshot_.clear();
    oldData_.clear();
}

bool frmEmployee::Save()
{
    // Needed for F5, which does not go through the button.
    if (!cmdSave->isEnabled())
        return false;
    if (!mdlControlManager::CheckPermission(newEntry_ ? mdlRights::New : mdlRights::Edit, QStringLiteral("SalesMan")))
        return false;
    EmployeeRecord e;
    e.EmpID = newEntry_ ? 0 : txtempid->text().toLongLong();
    // Guards an edit whose record was never loaded; going on would send the engine an edit for id
    // 0.
    if (!newEntry_ && e.EmpID == 0)
        return false;
    e.EmpCode = txtempcode->text();
    e.EmpFname = txtfname->text();
    e.Sex = cbosex->currentText();
    e.Maritialstatus = cboMAritial->currentText();
    e.Address = txtaddress->toPlainText();
    e.Phone = txtphone->text();
    e.Email = txtemal->text();
    e.Edn = txtedn->text();
    e.SalaryPErMonth = fig::value(txtSalary->text());
    e.SortOrder = fig::value(txtSortOrder->text());
    e.Holidays = fig::value(txtHolidays->text());
    e.TargetAmount = fig::value(txtTargetAmount->text());
    e.CommissionPer = fig::value(txtCommissionPer->text());
    e.Active = chkDeactive->isChecked();
    e.LedgerID = txtfname->property("Tag").toLongLong();
    // The record carries the ledger it already has, and this is the one now picked in the combo, 0
    // for autocreate. The engine receives the two separately.
    const qint64 chosen = cboEmployeeLedger->currentData().toLongLong();
    mdlMain::UserLogEntry log;
    log.Action = QStringLiteral("SalesMan");
    log.FormName = objectName();
    log.OldData = oldData_;
    log.NewData = QStringLiteral("EmpCode :") + e.EmpCode.trimmed() + QStringLiteral(",Salesman Name :") + e.EmpFname.trimmed();
    log.RecreateNew = mdlGridPrint::SerializeWindow(this);
    // Empty for a new employee, as LoadWindow and Clear both reset it.
    log.RecreateOld = oldSnapshot_;
    EmployeeEngine::SaveOutcome r;
    try {
        r = EmployeeEngine::Save(sd::gcnCompany(), e, newEntry_, chosen, log);
    } catch (const sd::DbError& err) {
        sd::ShowInfo(err.message());
        return false;
    }
    if (!r.saved) {
        sd::ShowInfo(r.message);
        // The engine names the box at fault and findChild looks it up by objectName, so renaming a
        // box in the constructor breaks this link.
        if (QWidget* w = findChild<QWidget*>(r.focus))
            w->setFocus();
        return false;
    }
    emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblEmployeeMaster"));
    // Uses the ledger id as it stands in the record after the engine call, not the one picked in
    // the combo.
    emit sd::DataNotifier::instance().ledgerSaved(e.LedgerID);
    sdui::TellSaved(QStringLiteral("Salesman ") + e.EmpCode.trimmed());
    if (!newEntry_) {
        close();
        return true;
    }
    // The new ledger joins the list, and the window is ready for the next employee.
    cboEmployeeLedger->clear();
    // The combo is emptied first, so the autocreate item is not added a second time.
    fillLedgers();
    Clear();
    return true;
}

void frmEmployee::keyPressEvent(QKeyEvent* e)
{
    // Reached when the focused box does not handle the key itself.
    if (e->key() == Qt::Key_F5) {
        Save();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
