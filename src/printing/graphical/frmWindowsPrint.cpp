#include "printing/graphical/frmWindowsPrint.h"

#include "printing/text/frmPrintDesigner.h"

#include "core/print/PrintService.h"
#include "core/ui/Controls.h"
#include "core/ui/LoginWindows.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;
using sd::MsgResult;

namespace {
QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}
}  // namespace

frmWindowsPrint::frmWindowsPrint(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmWindowsPrint"));
    setWindowTitle(QStringLiteral("Dudav Odode"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 700);

    auto* tools = new QHBoxLayout;
    cmdPrint = button(QStringLiteral("&Print [F6]"), "cmdPrint", this);
    cmdAdobe = button(QStringLiteral("P&DF"), "cmdAdobe", this);
    cmdSavePicture = button(QStringLiteral("&Mail"), "cmdSavePicture", this);
    cmdApply = button(QStringLiteral("&Apply"), "cmdApply", this);
    cmdELeft = button(QStringLiteral("|<"), "cmdELeft", this);
    cmdLeft = button(QStringLiteral("<"), "cmdLeft", this);
    cmdRight = button(QStringLiteral(">"), "cmdRight", this);
    cmdERight = button(QStringLiteral(">|"), "cmdERight", this);
    txtPage = new QLineEdit(QStringLiteral("1"), this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setMaximumWidth(50);
    txtPage->setValidator(new QIntValidator(0, 9999, txtPage));
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->addItems(ZoomList());
    cboZoom->setCurrentIndex(2);
    auto* pagesLabel = new QLabel(QStringLiteral("Pa&ges:"), this);
    pagesLabel->setBuddy(txtPage);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrint, cmdAdobe, cmdSavePicture, cmdApply, cmdELeft, cmdLeft,
                                                      pagesLabel, txtPage, cmdRight, cmdERight, cboZoom})
        tools->addWidget(w);
    tools->addStretch();

    SSTab1 = new QWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* form = new QFormLayout(SSTab1);
    cboPrinters = new QComboBox(SSTab1);
    cboPrinters->setObjectName(QStringLiteral("cboPrinters"));
    cboPrinters->setEditable(true);
    txtPrintCopies = new QLineEdit(SSTab1);
    txtPrintCopies->setObjectName(QStringLiteral("txtPrintCopies"));
    txtPrintCopies->setValidator(new QIntValidator(0, 99, txtPrintCopies));
    chkSelectPrinter = new QCheckBox(QStringLiteral("Enable Printer &Selection during print"), SSTab1);
    chkLandScape = new QCheckBox(QStringLiteral("&Landscape Printing"), SSTab1);
    txtSave = new QLineEdit(SSTab1);
    txtSave->setObjectName(QStringLiteral("txtSave"));
    cmdSave = button(QStringLiteral("Sa&ve"), "cmdSave", SSTab1);
    cmdSaveScheme = button(QStringLiteral("Save as"), "cmdSaveScheme", SSTab1);
    cmdSchemeDelete = button(QStringLiteral("Delete"), "cmdSchemeDelete", SSTab1);
    cmdRestore = button(QStringLiteral("&Restore"), "cmdRestore", SSTab1);
    cmdExport = button(QStringLiteral("E&xport"), "cmdExport", SSTab1);
    cmdImport = button(QStringLiteral("&Import"), "cmdImport", SSTab1);
    form->addRow(QStringLiteral("Active Printer:"), cboPrinters);
    form->addRow(QStringLiteral("PrintCopies:"), txtPrintCopies);
    form->addRow(chkSelectPrinter);
    form->addRow(chkLandScape);
    form->addRow(QStringLiteral("Sc&heme Name :"), txtSave);
    for (QPushButton* b : {cmdSave, cmdSaveScheme, cmdSchemeDelete, cmdRestore, cmdExport, cmdImport})
        form->addRow(b);
    SSTab1->setMaximumWidth(320);

    fraPreview = new QScrollArea(this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    picPage = new QLabel;
    picPage->setObjectName(QStringLiteral("picPage"));
    fraPreview->setWidget(picPage);
    fraPreview->setAlignment(Qt::AlignHCenter);
    fraPreview->setBackgroundRole(QPalette::Dark);

    auto* body = new QHBoxLayout;
    body->addWidget(SSTab1);
    body->addWidget(fraPreview, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(tools);
    root->addLayout(body, 1);

    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdAdobe, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.cmdAdobe_Click();
        refresh();
    });
    connect(cmdSavePicture, &QPushButton::clicked, this, [this] { engine.SendBillByEmail(QString()); });
    connect(cmdELeft, &QPushButton::clicked, this, [this] { SetPages(1); });
    connect(cmdLeft, &QPushButton::clicked, this, [this] {
        if (engine.txtPage > 1)
            SetPages(engine.txtPage - 1);
    });
    connect(cmdRight, &QPushButton::clicked, this, [this] {
        if (engine.pageCount() > engine.txtPage)
            SetPages(engine.txtPage + 1);
    });
    connect(cmdERight, &QPushButton::clicked, this, [this] { SetPages(engine.pageCount()); });
    connect(txtPage, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int p = t.toInt();
        if (p < 1)
            txtPage->setText(QStringLiteral("1"));
        else if (p <= engine.pageCount())
            SetPages(p);
    });
    connect(cboZoom, &QComboBox::activated, this, [this](int) { cmdApply_Click(); });
    connect(txtSave, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdSaveScheme->setEnabled(!t.trimmed().isEmpty()); });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.cmdSave_Click();
        refresh();
    });
    connect(cmdSaveScheme, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.txtSave = txtSave->text();
        engine.cmdSaveScheme_Click();
        refresh();
    });
    connect(cmdSchemeDelete, &QPushButton::clicked, this, [this] {
        engine.txtSave = txtSave->text();
        if (engine.cmdSchemeDelete_Click() == AfterAction::CloseWindow)
            close();
        else
            refresh();
    });
    connect(cmdRestore, &QPushButton::clicked, this, [this] {
        engine.cmdRestore_Click(true);
        refresh();
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.cmdExport_Click();
    });
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        engine.cmdImport_Click();
        refresh();
    });
    engine.passwordPrompt = [this] {
        frmPassword dlg(this);
        dlg.exec();
        return dlg.matched();
    };
    cboPrinters->addItems(engine.AddPRinterNames());
    cmdSaveScheme->setEnabled(false);
}

frmWindowsPrint::~frmWindowsPrint() { mdlControlManager::DetachWindowHandlers(this); }

void frmWindowsPrint::settingsToEngine()
{
    engine.settings.cboPrinters = cboPrinters->currentText();
    engine.settings.txtPrintCopies = txtPrintCopies->text();
    engine.settings.chkSelectPrinter = chkSelectPrinter->isChecked();
    engine.settings.chkLandScape = chkLandScape->isChecked();
    engine.cboZoom = cboZoom->currentIndex();
}

void frmWindowsPrint::refresh()
{
    const QSignalBlocker b1(cboPrinters), b2(txtPrintCopies), b3(txtSave);
    cboPrinters->setCurrentText(engine.settings.cboPrinters);
    txtPrintCopies->setText(engine.settings.txtPrintCopies);
    chkSelectPrinter->setChecked(engine.settings.chkSelectPrinter);
    chkLandScape->setChecked(engine.settings.chkLandScape);
    if (txtSave->text().isEmpty())
        txtSave->setText(engine.MstrSchemeName);
    cmdSave->setEnabled(engine.cmdSaveEnabled);
    cmdRestore->setEnabled(engine.cmdRestoreEnabled);
    if (!engine.caption().isEmpty())
        setWindowTitle(engine.caption());
    SetPages(engine.txtPage);
}

void frmWindowsPrint::SetPages(int page)
{
    if (engine.pageCount() == 0) {
        picPage->clear();
        return;
    }
    engine.txtPage = qBound(1, page, engine.pageCount());
    txtPage->setText(QString::number(engine.txtPage));
    picPage->setPixmap(QPixmap::fromImage(engine.PicDocument[engine.txtPage - 1]));
    picPage->adjustSize();
}

void frmWindowsPrint::cmdApply_Click()
{
    settingsToEngine();
    cmdApply->setEnabled(false);
    engine.cmdApply_Click();
    cmdApply->setEnabled(true);
    refresh();
}

bool frmWindowsPrint::cmdPrint_Click()
{
    settingsToEngine();
    const bool ok = engine.cmdPrint_Click();
    refresh();
    return ok;
}

void frmWindowsPrint::picSplit_Click(bool blnExpand)
{
    SSTab1->setVisible(blnExpand);
    cmdApply_Click();
}

void frmWindowsPrint::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F6) {
        cmdPrint_Click();
        return;
    }
    if (e->key() == Qt::Key_Escape && cmdApply->isEnabled() && !engine.MblnRendering) {
        if (MsgBox(QStringLiteral("Are you sure to close Print Preview"), MsgButtons::YesNo, MsgIcon::Question) ==
            MsgResult::Yes)
            close();
        return;
    }
    QWidget::keyPressEvent(e);
}

namespace {
QPointer<frmWindowsPrint>& openWindow()
{
    static QPointer<frmWindowsPrint> w;
    return w;
}

bool runGraphical(const sd::print::PrintJob& job)
{
    if (openWindow())
        delete openWindow().data();
    auto* win = new frmWindowsPrint;
    openWindow() = win;
    WindowsPrint& e = win->engine;
    e.setFormType(job.formType, job.schemeName, job.vchType);
    e.loadPrintTemplate(job.schemeName, job.vchType, false);
    e.rightsKey = job.rightsKey;
    QPointer<QComboBox> list = job.schemeList;
    e.schemeAdded = [list](const QString& name) {
        if (list)
            list->addItem(name, 0);
    };
    e.schemeRemoved = [list](const QString& name) {
        if (!list)
            return;
        const int at = list->findText(name, Qt::MatchExactly);
        if (at >= 0)
            list->removeItem(at);
    };
    e.MblnPreview = !job.design;
    win->refresh();
    win->show();
    win->picSplit_Click(job.design);
    e.CheckScheme();
    win->cmdApply_Click();
    if (job.mail) {
        e.SendBillByEmail(job.mailTo);
    } else if (job.printNow) {
        win->cmdPrint_Click();
    }
    if (!job.preview && !job.design)
        win->close();
    return true;
}
}  // namespace

void InstallPrintEngines()
{
    sd::print::setHandler([](const sd::print::PrintJob& job) {
        if (job.engine == sd::print::EngineKind::Graphical)
            return runGraphical(job);
        return RunTextMode(job);
    });
}

}  // namespace printing
