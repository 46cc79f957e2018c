/*
 * Edits one price list at a time, either a new list or an existing one. LoadWindow puts the window
 * into one of the two modes and fills the boxes from PriceListEngine; Save checks rights and
 * input, copies the boxes into a PriceListRecord, stores it, then tells listeners and writes the
 * user log. MblnEditMode and the name box's Tag property carry the identity of the list between
 * the two, so an edit needs a successful LoadWindow before Save. summary_ and oldSnapshot_ keep
 * the state before the edit for the log.
 */
#include "masters/pricing/frmPriceList.h"

#include "core/Helpers.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/DataNotifier.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/users/Permission.h"
#include "masters/MasterWidgets.h"
#include "masters/pricing/PriceListRecord.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace masters;
using masters::ui::named;

frmPriceList::frmPriceList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPriceList"));
    setWindowTitle(QStringLiteral("PriceList"));
    auto* form = new QFormLayout(this);
    txtPriceList = named(new QLineEdit(this), "txtPriceList");
    txtPriceList->setMaxLength(50);
    // A "-" would break the headings of the item window's price-list grid.
    mdlControlManager::InstallKeyFilter(txtPriceList, [](int& key, QWidget*) {
        if (key == '-')
            key = 0;
    });
    txtDescription = named(new QLineEdit(this), "txtDescription");
    txtDescription->setMaxLength(50);
    form->addRow(QStringLiteral("&Pricelist Name:"), txtPriceList);
    form->addRow(QStringLiteral("&Description:"), txtDescription);
    optPercentage = named(new QRadioButton(QStringLiteral("P&ercentage"), this), "optPercentage");
    optFixedRates = named(new QRadioButton(QStringLiteral("&FixedRates"), this), "optFixedRates");
    auto* method = new QHBoxLayout;
    method->addWidget(optPercentage);
    method->addWidget(optFixedRates);
    form->addRow(QStringLiteral("Method of Rate Management:"), method);
    chkActivate = named(new QCheckBox(QStringLiteral("&Activate"), this), "chkActivate");
    form->addRow(chkActivate);
    cboCalculationType = named(new QComboBox(this), "cboCalculationType");
    cboCalculationType->addItems(kCalculationTypes);
    form->addRow(QStringLiteral("Ca&lculationType:"), cboCalculationType);
    lblServCharge = new QLabel(QStringLiteral("&ServCharge%:"), this);
    txtServCharge = named(new QLineEdit(this), "txtServCharge");
    ui::numericBox(txtServCharge);
    lblServCharge->setBuddy(txtServCharge);
    form->addRow(lblServCharge, txtServCharge);
    chkShowAsDiscount = named(new QCheckBox(QStringLiteral("Show As Discount"), this), "chkShowAsDiscount");
    form->addRow(chkShowAsDiscount);
    form->addRow(ui::saveCloseRow(this, QStringLiteral("&Save [F5]"), cmdSave, cmdClose));
    connect(cmdSave, &QPushButton::clicked, this, &frmPriceList::Save);
    // Both radio buttons share one parent and so exclude each other; choosing either one toggles
    // optPercentage, and this single connection covers both.
    connect(optPercentage, &QRadioButton::toggled, this, &frmPriceList::applyRules);
    connect(cboCalculationType, &QComboBox::currentIndexChanged, this, &frmPriceList::applyRules);
    chkActivate->setChecked(true);
    optPercentage->setChecked(true);
    cboCalculationType->setCurrentIndex(0);
    // addItems has already made index 0 current, so setting it again emits no signal; the direct
    // call settles the dependent boxes whatever the setters above emitted.
    applyRules();
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
}

frmPriceList::~frmPriceList()
{
    mdlControlManager::DetachWindowHandlers(this);
}

void frmPriceList::applyRules()
{
    chkShowAsDiscount->setEnabled(optPercentage->isChecked());
    // Ties the service charge to the third entry of kCalculationTypes by position: index 2 shows
    // the label and box, 0 and 1 hide them. Reordering that list would move the rule to another
    // type.
    const bool service = cboCalculationType->currentIndex() == 2;
    lblServCharge->setVisible(service);
    txtServCharge->setVisible(service);
}

bool frmPriceList::LoadWindow(bool blnEditMode, qint64 RefID)
{
    MblnEditMode = blnEditMode;
    if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("PriceList")))
        return false;
    summary_.clear();
    if (!blnEditMode) {
        txtPriceList->clear();
        txtPriceList->setProperty("Tag", QString());
        txtDescription->clear();
        cboCalculationType->setCurrentIndex(0);
        chkActivate->setChecked(true);
        txtPriceList->setEnabled(true);
        optPercentage->setEnabled(true);
        optFixedRates->setEnabled(true);
        oldSnapshot_.clear();
        txtPriceList->setFocus();
        return true;
    }
    try {
        const auto p = PriceListEngine::Load(sd::gcnCompany(), RefID);
        if (!p) {
            sd::ShowInfo(QStringLiteral("The Pricelist you tried to edit was not found. Changing to new mode"));
            MblnEditMode = false;
            return false;
        }
        // Save reads the PLID back from this property, so it must be set before an edit can be
        // stored.
        txtPriceList->setProperty("Tag", QString::number(p->PLID));
        txtPriceList->setText(p->PriceList);
        txtDescription->setText(p->Description);
        // The kMrpAutoList list keeps its name and method; its description, active flag and
        // calculation type stay open to editing.
        const bool locked = p->PriceList == kMrpAutoList;
        txtPriceList->setEnabled(!locked);
        optPercentage->setEnabled(!locked);
        optFixedRates->setEnabled(!locked);
        (p->Percentage ? optPercentage : optFixedRates)->setChecked(true);
        chkActivate->setChecked(p->Active);
        // A zero charge shows as an empty box, and Save falls back to 0 through value_or(0), so
        // the value survives the round trip.
        txtServCharge->setText(p->ServChargePer == 0 ? QString() : mdlMain::NumberText(p->ServChargePer));
        chkShowAsDiscount->setChecked(p->ShowAsDiscount);
        // indexOf gives -1 for a type not in the list, which max raises to 0, so the first type is
        // selected instead of none.
        cboCalculationType->setCurrentIndex(std::max(0, int(kCalculationTypes.indexOf(p->CalculationType))));
        summary_ = QStringLiteral("PriceList Name: ") + p->PriceList + QStringLiteral(" with ") +
                   (p->Percentage ? QStringLiteral("Percentage") : QStringLiteral("Fixedrates"));
        applyRules();
        // Taken last, once the boxes hold the loaded values, because Save logs this as the state
        // before the edit.
        oldSnapshot_ = mdlGridPrint::SerializeWindow(this);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
        return false;
    }
    return true;
}

bool frmPriceList::Save()
{
    if (!mdlControlManager::CheckPermission(MblnEditMode ? mdlRights::Edit : mdlRights::New, QStringLiteral("PriceList")))
        return false;
    if (cboCalculationType->currentIndex() < 0) {
        sd::ShowInfo(QStringLiteral("Please Select a CalculationType name"));
        cboCalculationType->setFocus();
        return false;
    }
    if (txtPriceList->text().trimmed().isEmpty()) {
        sd::ShowInfo(QStringLiteral("Please enter a Pricelist name"));
        txtPriceList->setFocus();
        return false;
    }
    if (!mdlControlManager::CheckNumber(txtServCharge))
        return false;
    PriceListRecord p;
    // Zero marks a record with no number yet; the log entry and the CtlPassed item below read PLID
    // again after PriceListEngine::Save.
    p.PLID = MblnEditMode ? txtPriceList->property("Tag").toLongLong() : 0;
    p.PriceList = txtPriceList->text();
    p.Percentage = optPercentage->isChecked();
    p.Active = chkActivate->isChecked();
    p.Description = txtDescription->text();
    p.CalculationType = cboCalculationType->currentText();
    p.ShowAsDiscount = chkShowAsDiscount->isChecked();
    p.ServChargePer = mdlMain::ParseNumber(txtServCharge->text()).value_or(0);
    try {
        sd::Db& db = sd::gcnCompany();
        // Compares the stored form that StoredName makes from name and calculation type, not the
        // typed text. Only a new list is checked, since an edited one would meet its own name.
        if (!MblnEditMode && PriceListEngine::NameExists(db, PriceListEngine::StoredName(p.PriceList, p.CalculationType))) {
            sd::MsgBox(QStringLiteral("The pricelist is already exists. Please choose a different pricelist name to  proceed"),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return false;
        }
        PriceListEngine::Save(db, p, MblnEditMode);
    } catch (const sd::DbError& e) {
        sd::ShowInfo(e.message());
        return false;
    }
    emit sd::DataNotifier::instance().tableChanged(QStringLiteral("tblPricelist"));
    // Logged before the window closes or is cleared, because LoadWindow empties summary_,
    // oldSnapshot_ and the name box. summary_ is empty for a new list, so the typed name stands in
    // for it; an edit logs the name and method as loaded.
    mdlMain::LogUserAction(MblnEditMode ? 1 : 2, windowTitle(), objectName(), QStringLiteral("Price List"),
                           summary_.isEmpty() ? QStringLiteral("PriceList Name: ") + p.PriceList : summary_,
                           mdlGridPrint::SerializeWindow(this), oldSnapshot_, QString::number(p.PLID));
    sdui::TellSaved(QStringLiteral("Price list ") + p.PriceList.trimmed());
    // CtlPassed is a QPointer and turns null if the caller's box is destroyed. The new entry is
    // added last and therefore has index count() - 1; clearing the pointer keeps a later save from
    // adding to that box again.
    if (CtlPassed) {
        CtlPassed->addItem(p.PriceList.trimmed(), p.PLID);
        CtlPassed->setCurrentIndex(CtlPassed->count() - 1);
        CtlPassed.clear();
        close();
    } else if (MblnEditMode) {
        close();
    } else {
        LoadWindow(false, 0);
    }
    return true;
}

void frmPriceList::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F5:
        Save();
        return;
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_F2:
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), QString(), false, 0,
                                 {{QStringLiteral("DisplayEditData"), QStringLiteral("PriceList")}}});
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}
