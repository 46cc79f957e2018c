/*
 * Builds three small windows in code: one sets the working date and the default report period, one
 * shows product and session details, and one lists the version table. Each constructor creates its
 * controls, hands them to a layout and connects the buttons. The first two read the session
 * through AppState, and the period dialog alone writes to it, when its values are applied.
 */
#include "shell/mainwindow/ShellWindows.h"

#include "core/AppState.h"
#include "core/ReportPeriod.h"
#include "core/ui/Controls.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "shell/mainwindow/SiblingPrograms.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmDisplayPeriod::frmDisplayPeriod(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDisplayPeriod"));
    setWindowTitle(QStringLiteral("Date Period"));
    dtpAppDate = new QDateEdit(AppState.gdtAppDate);
    dtpAppDate->setObjectName(QStringLiteral("dtpAppDate"));
    dtpAppDate->setCalendarPopup(true);
    dtpAppDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    cboPeriod = new QComboBox;
    cboPeriod->setObjectName(QStringLiteral("cboPeriod"));
    // Row order matters: Apply() stores the row index, so Current Month is saved as 1, and the
    // number from ReportPeriod() is used as a row below. Moving a row would change what saved
    // numbers mean.
    cboPeriod->addItems({QStringLiteral("Current Date"), QStringLiteral("Current Month"), QStringLiteral("Current Financial Year")});
    cmdApply = new QPushButton(QStringLiteral("OK"));
    cmdOK = new QPushButton(QStringLiteral("Cancel"));
    auto* form = new QFormLayout;
    lblAppDate = new QLabel(QStringLiteral("Current Date :"));
    form->addRow(lblAppDate, dtpAppDate);
    form->addRow(new QLabel(QStringLiteral("Default Date Period for Reports : ")), cboPeriod);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdOK);
    // Passing this installs the layout on the dialog, which thereby becomes parent of the controls
    // created above without one and deletes them with itself.
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addLayout(buttons);

    // Only an administrator changes the session's working date.
    dtpAppDate->setVisible(AppState.gblnAdminUser);
    // The caption is a separate widget and has to be hidden with its field, or it would stand
    // alone in the row.
    lblAppDate->setVisible(AppState.gblnAdminUser);
    const int period = mdlMain::ReportPeriod();
    // A period outside 0 to 2 falls back to the first row: 2 selects Current Financial Year, while
    // 3 or -1 selects Current Date.
    cboPeriod->setCurrentIndex(period >= 0 && period < 3 ? period : 0);
    connect(cmdApply, &QPushButton::clicked, this, &frmDisplayPeriod::Apply);
    // Closing stores nothing, so choices made since the last Apply() are dropped and those already
    // applied stay.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    mdlControlManager::ApplyWindowStyle(this);
}

// The period goes to the registry and outlasts the session; the date goes only to AppState, in
// memory. The administrator test matches the one that hides the date field, so for other users the
// session date is left untouched.
void frmDisplayPeriod::Apply()
{
    sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("ReportPeriod"),
                              QString::number(cboPeriod->currentIndex()));
    if (AppState.gblnAdminUser)
        AppState.gdtAppDate = dtpAppDate->date();
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About StoreDesk Inventery Control System Build : ") + QStringLiteral("01062007"));
    auto* title = new QLabel(QStringLiteral("<b style='font-size:16pt'>StoreDesk 6.3</b><br>"
                                            "Inventory, billing and accounts for retail shops, pharmacies and distributors."));
    title->setWordWrap(true);
    // The label renders rich text, so the values are escaped: a company called A<B would otherwise
    // be read as markup. The three-argument arg() fills the markers in one pass, so a %2 inside a
    // name stays as it is.
    auto* info = new QLabel(QStringLiteral("Company: %1<br>User: %2<br>Server: %3")
                                .arg(AppState.gstrCompanyName.toHtmlEscaped(), AppState.gstrUserName.toHtmlEscaped(),
                                     AppState.gstrServerName.toHtmlEscaped()));
    cmdOK = new QPushButton(QStringLiteral("OK"));
    cmdSysInfo = new QPushButton(QStringLiteral("&System"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* v = new QVBoxLayout(this);
    v->addWidget(title);
    v->addWidget(info);
    v->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::SystemInfo);
    setMinimumWidth(440);
}

void frmAbout::SystemInfo()
{
    // The log entry is not a condition for the tool: a database error while writing it is dropped
    // and the start goes ahead.
    try {
        mdlMain::LogUserAction(6, QStringLiteral("About"), QStringLiteral("frmAbout"), QStringLiteral("System information checked"));
    } catch (const sd::DbError&) {
    }
    if (shell::siblings::ProgramOf(QString::fromLatin1(shell::siblings::kSystemInfo)).isEmpty() ||
        !shell::siblings::Start(QString::fromLatin1(shell::siblings::kSystemInfo), QStringLiteral("System Information"), {}, true))
        sd::ShowWarning(QStringLiteral("System Information Is Unavailable At This Time"));
}

frmVersionHistory::frmVersionHistory(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmVersionHistory"));
    setWindowTitle(QStringLiteral("VersionHistory"));
    msg = new QTableWidget;
    msg->setObjectName(QStringLiteral("msg"));
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdClose = new QPushButton(QStringLiteral("Close"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(msg);
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(cmdClose);
    v->addLayout(h);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    mdlControlManager::ApplyWindowStyle(this);
    // The rows are read once, during construction, oldest update first; nothing in this class
    // reloads them while the window is open.
    mdlControlManager::FillControl(msg, QStringLiteral("SELECT * FROM tblVersionHistory ORDER BY UpdateDate"));
    msg->horizontalHeader()->setStretchLastSection(true);
    resize(640, 360);
}
