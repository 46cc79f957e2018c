/*
 * Collects a split request, has period::CheckRequest judge it, then runs period::SplitDB from the
 * button's slot. The run calls back with its progress, and that callback processes waiting events,
 * so clicks on Cancel and attempts to close arrive in the middle of SplitDB. Two flags tie this
 * together: running_ bars a second start and changes what Cancel and closing do, while cancelled_
 * is what the callback reports back to the run.
 */
#include "period/window/FrmEndofPeriod.h"

#include "core/AppState.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "core/ui/WindowRegistry.h"
#include "core/users/Permission.h"
#include "period/engine/CarryOver.h"
#include "period/engine/EndOfPeriod.h"
#include "platform/Messages.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using sdui::button;
using sdui::named;

FrmEndofPeriod::FrmEndofPeriod(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEndofPeriod"));
    setWindowTitle(QStringLiteral("End of Year"));
    auto* form = new QFormLayout;
    // The day after the year's end is offered, so a year ending 31 March proposes 1 April; without
    // a valid year end it is today.
    const QDate next = AppState.gdtFYEnd.isValid() ? AppState.gdtFYEnd.addDays(1) : QDate::currentDate();
    dtpSplitDate = named(new QDateEdit(next, this), "dtpSplitDate");
    dtpSplitDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    dtpSplitDate->setCalendarPopup(true);
    lblDateNote = named(new QLabel(this), "lblDateNote");
    lblDateNote->setWordWrap(true);
    lblDateNote->setStyleSheet(QStringLiteral("color: #a00000"));
    txtCompCode = named(new QLineEdit(this), "txtCompCode");
    txtCompCode->setMaxLength(50);
    txtCompName = named(new QLineEdit(this), "txtCompName");
    txtCompName->setText(AppState.gstrCompanyName);
    cmbCapital = named(new QComboBox(this), "cmbCapital");
    cmbCapital->setMinimumWidth(320);
    form->addRow(QStringLiteral("New period &from:"), dtpSplitDate);
    form->addRow(QString(), lblDateNote);
    form->addRow(QStringLiteral("New company &code:"), txtCompCode);
    form->addRow(QStringLiteral("New company &name:"), txtCompName);
    form->addRow(QStringLiteral("Result to &ledger:"), cmbCapital);
    lblStep = named(new QLabel(this), "lblStep");
    prgSplit = named(new QProgressBar(this), "prgSplit");
    prgSplit->setRange(0, 100);
    prgSplit->setValue(0);
    cmdStart = button(this, "cmdStart", QStringLiteral("&Start"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("Cancel"));
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addWidget(lblStep);
    outer->addWidget(prgSplit);
    outer->addLayout(sdui::buttonRow({cmdStart, cmdCancel}));
    connect(cmdStart, &QPushButton::clicked, this, &FrmEndofPeriod::SplitDB);
    // During a run Cancel only sets the flag; the run learns of it from the callback's return
    // value.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (running_)
            cancelled_ = true;
        else
            close();
    });
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    fillCapitalLedgers();
    // Connected after the constructor has set the date, so the first note needs the direct call
    // that follows.
    connect(dtpSplitDate, &QDateEdit::dateChanged, this, &FrmEndofPeriod::sayDate);
    sayDate();
    dtpSplitDate->setFocus();
}

// An empty refusal hides the label; without a company connection there is nothing to check
// against.
void FrmEndofPeriod::sayDate()
{
    // The year's end is offered even before the working date reaches it; the user is told then.
    lblDateNote->setText(sd::hasCompanyConnection() ? period::DateRefusal(sd::gcnCompany(), dtpSplitDate->date()) : QString());
    lblDateNote->setVisible(!lblDateNote->text().isEmpty());
}

FrmEndofPeriod::~FrmEndofPeriod() { mdlControlManager::DetachWindowHandlers(this); }

// Offers the ledgers that can take the result, leaving out income and expense ledgers. The LEFT
// JOIN keeps a ledger whose group is missing, and LID 0 is left out because SplitDB sends 0 for no
// selection.
void FrmEndofPeriod::fillCapitalLedgers()
{
    cmbCapital->clear();
    if (!sd::hasCompanyConnection())
        return;
    sd::Db& db = sd::gcnCompany();
    const qint64 preferred = period::DefaultCapitalLedger(db);
    for (const sd::Row& r : db.rows(QStringLiteral("SELECT l.LID, l.LName, g.Nature FROM tblLedger l LEFT JOIN tblAccountGroup g "
                                                   "ON g.AccountGroupID = l.AccountGroupID WHERE l.LID <> 0 ORDER BY l.LName"))) {
        if (period::IsIncomeOrExpense(r.text(QStringLiteral("Nature"))))
            continue;
        cmbCapital->addItem(r.text(QStringLiteral("LName")), r.id(QStringLiteral("LID")));
        if (r.id(QStringLiteral("LID")) == preferred)
            cmbCapital->setCurrentIndex(cmbCapital->count() - 1);
    }
    // A combo box selects its first item by itself when filled, so without a default the selection
    // is cleared rather than left on whichever ledger sorts first.
    if (preferred == 0)
        cmbCapital->setCurrentIndex(-1);
}

bool FrmEndofPeriod::SplitDB()
{
    if (running_ || !sd::hasCompanyConnection() || !sd::hasStartupConnection())
        return false;
    period::SplitRequest request;
    request.splitDate = dtpSplitDate->date();
    request.code = txtCompCode->text();
    request.name = txtCompName->text();
    request.capitalLedger = cmbCapital->currentIndex() < 0 ? 0 : cmbCapital->currentData().toLongLong();
    const QString refusal =
        period::CheckRequest(sd::currentServer(), sd::gcnStartup(), sd::gcnCompany(), request);
    if (!refusal.isEmpty()) {
        sd::ShowWarning(refusal);
        return false;
    }
    // Set before the run, since its callback lets other events in. cancelled_ must be reset, or a
    // Cancel from an earlier run would stop this one at its first progress report.
    running_ = true;
    cancelled_ = false;
    // The user could otherwise still type or press Start while events are processed; Cancel is not
    // in the list and stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{dtpSplitDate, txtCompCode, txtCompName, cmbCapital, cmdStart})
        w->setEnabled(false);
    cmdCancel->setFocus();
    const QPointer<FrmEndofPeriod> self(this);
    const period::SplitOutcome out = period::SplitDB(
        sd::currentServer(), sd::gcnStartup(), sd::gcnCompany(), request,
        [this, self](period::SplitStep step, qint64 done, qint64 total) {
            if (!self)
                return false;
            lblStep->setText(period::StepText(step));
            // Each step its share of the bar; the opening stock, the longest, the most.
            static const int at[] = {0, 5, 10, 20, 25, 30, 35, 85, 98, 100};
            // The step's number is its index in the table above, so both must keep the same order
            // and a new step needs an entry there.
            const int i = int(step);
            int value = at[i];
            // Only this step moves within its share: for a share from 35 to 85, 30 of 100 done
            // gives 35 + 15 = 50. Testing total avoids a division by zero.
            if (step == period::SplitStep::Stock && total > 0)
                value += int((at[i + 1] - at[i]) * double(done) / double(total));
            prgSplit->setValue(value);
            // Cancel and the window's repaint are handled between the run's pieces of work.
            QCoreApplication::processEvents();
            return !cancelled_;
        });
    // The window may have been deleted while events were processed, so only the outcome is used
    // here.
    if (!self)
        return out.made;
    running_ = false;
    for (QWidget* w : std::initializer_list<QWidget*>{dtpSplitDate, txtCompCode, txtCompName, cmbCapital, cmdStart})
        w->setEnabled(true);
    if (out.made) {
        lblStep->setText(period::StepText(period::SplitStep::Done));
        sd::ShowInfo(out.message);
    } else {
        // A run the user cancelled is told as information, a failed one as a warning; both clear
        // the progress shown.
        prgSplit->setValue(0);
        lblStep->clear();
        if (out.cancelled)
            sd::ShowInfo(out.message);
        else
            sd::ShowWarning(out.message);
    }
    cmdStart->setFocus();
    return out.made;
}

void FrmEndofPeriod::closeEvent(QCloseEvent* e)
{
    // The event is refused whatever the answer, because SplitDB is still on the call stack and
    // goes on using the window. The run stands still while the question is open.
    if (running_) {
        // Closing asks the run to stop; the window goes once it has.
        if (sd::MsgBox(QStringLiteral("The end of the period is running. Stop it? Nothing of the new company is kept."),
                       sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes)
            cancelled_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

namespace period {

void registerWindows()
{
    // The permission is checked at each request to open, not at registration; nullptr means no
    // window.
    sd::registerWindow(QStringLiteral("FrmEndofPeriod"), [](const sd::OpenRequest&) -> QWidget* {
        if (!mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("End of Year")))
            return nullptr;
        return sd::singleWindow<FrmEndofPeriod>(false);
    });
}

}  // namespace period
