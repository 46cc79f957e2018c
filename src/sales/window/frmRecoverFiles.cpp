/*
 * Lists the snapshot files in the database's folder under the temp path and opens the ticked ones
 * as sales bills. ShowOpenedWindows fills the list, and cmdOpenClick passes each ticked name to
 * OpenRecoveryFile, which builds a window around it. Names travel without a path; snapshotFolder
 * supplies the folder both when listing and when opening, so the two always agree.
 */
#include "sales/window/frmRecoverFiles.h"

#include "core/AppState.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "sales/window/frmEasySales.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString snapshotFolder()
{
    return sd::paths::temp() + u'/' + gstrDatabaseName;
}
}  // namespace

frmRecoverFiles::frmRecoverFiles(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRecoverFiles"));
    setWindowTitle(QStringLiteral("Recover Files"));
    auto* lay = new QVBoxLayout(this);
    lsvmain = new QListWidget(this);
    lsvmain->setObjectName(QStringLiteral("lsvmain"));
    lay->addWidget(lsvmain, 1);
    auto* buttons = new QHBoxLayout;
    cmdOpen = new QPushButton(QStringLiteral("Open"), this);
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    cmdcancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdcancel->setObjectName(QStringLiteral("cmdcancel"));
    buttons->addStretch();
    buttons->addWidget(cmdOpen);
    buttons->addWidget(cmdcancel);
    lay->addLayout(buttons);
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpenClick(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QWidget::close);
    resize(420, 360);
}

frmRecoverFiles::~frmRecoverFiles()
{
    mdlControlManager::DetachWindowHandlers(this);
}

// A missing folder gives an empty list, not an error. The extension may stand anywhere in the
// name, so "Sales_4.TRA.bak" is listed too.
QStringList frmRecoverFiles::ListRecoveryFiles(const QString& Folder)
{
    QStringList out;
    const QDir dir(Folder);
    if (!dir.exists())
        return out;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (name.contains(QStringLiteral(".tra"), Qt::CaseInsensitive))
            out << name;
    return out;
}

void frmRecoverFiles::ShowOpenedWindows()
{
    lsvmain->clear();
    for (const QString& name : ListRecoveryFiles(snapshotFolder())) {
        auto* it = new QListWidgetItem(name, lsvmain);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
}

// "Sales_4.tra" passes the check, as its part before the first underscore is exactly "Sales";
// "SalesReturn_4.tra" and "sub/Sales_4.tra" do not. The window is shown only once both its loading
// and the import have succeeded.
QWidget* frmRecoverFiles::OpenRecoveryFile(const QString& FileName)
{
    // Only a file of the company's folder, and only a sales bill.
    if (QFileInfo(FileName).fileName() != FileName || FileName.section(u'_', 0, 0) != u"Sales")
        return nullptr;
    auto* w = new frmEasySales;
    if (!w->LoadWindow(QStringLiteral("Sales"), false, 0)) {
        delete w;
        return nullptr;
    }
    w->SetWindow(QStringLiteral("Sales"));
    if (!w->ImportSnapshot(snapshotFolder() + u'/' + FileName)) {
        w->close();
        return nullptr;
    }
    sd::launcher::Show(w);
    w->setFocus();
    return w;
}

// The result of each opening is ignored, so a file that cannot be opened does not keep the later
// ones from being tried.
void frmRecoverFiles::cmdOpenClick()
{
    for (int i = 0; i < lsvmain->count(); ++i)
        if (lsvmain->item(i)->checkState() == Qt::Checked)
            OpenRecoveryFile(lsvmain->item(i)->text());
    close();
}
