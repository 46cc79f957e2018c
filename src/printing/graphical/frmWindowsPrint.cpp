/*
 * Builds the graphical print window, joins its buttons to the WindowsPrint engine it owns, and
 * registers the handler that turns a print job into such a window. The usual path of a click is
 * settingsToEngine, which copies boxes into the engine, then the engine's own method, then
 * refresh, which shows the result and redraws the page in view. The constructor creates the shared
 * widgets first, lets buildDesigner arrange them, and calls wireDesigner at the end. runGraphical
 * keeps one window at a time and takes it through loading, showing, rendering, mailing or printing
 * and, for a job without preview or design, closing.
 */
#include "printing/graphical/frmWindowsPrint.h"

#include "printing/graphical/frmPrintOptions.h"
#include "printing/graphical/frmBandedReport.h"

#include "printing/text/frmPrintDesigner.h"

#include "core/print/PrintService.h"
#include "core/ui/Controls.h"
#include "core/ui/LoginWindows.h"
#include "platform/Messages.h"
#include "printing/graphical/DesignerWidgets.h"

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
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;
using sd::MsgResult;


frmWindowsPrint::frmWindowsPrint(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmWindowsPrint"));
    setWindowTitle(QStringLiteral("Dudav Odode"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 700);

    auto* tools = new QHBoxLayout;
    cmdPrint = DesignerButton(QStringLiteral("&Print [F6]"), "cmdPrint", this);
    cmdAdobe = DesignerButton(QStringLiteral("P&DF"), "cmdAdobe", this);
    cmdSavePicture = DesignerButton(QStringLiteral("&Mail"), "cmdSavePicture", this);
    cmdApply = DesignerButton(QStringLiteral("&Apply"), "cmdApply", this);
    cmdELeft = DesignerButton(QStringLiteral("|<"), "cmdELeft", this);
    cmdLeft = DesignerButton(QStringLiteral("<"), "cmdLeft", this);
    cmdRight = DesignerButton(QStringLiteral(">"), "cmdRight", this);
    cmdERight = DesignerButton(QStringLiteral(">|"), "cmdERight", this);
    txtPage = new QLineEdit(QStringLiteral("1"), this);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setMaximumWidth(50);
    // Zero and an empty box get past the validator while typing; the textEdited handler below
    // replaces both with 1.
    txtPage->setValidator(new QIntValidator(0, 9999, txtPage));
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->addItems(ZoomList());
    // Index 2 is the entry the designer half calls kZoom100, the one zoom at which objects may be
    // edited.
    cboZoom->setCurrentIndex(2);
    auto* pagesLabel = new QLabel(QStringLiteral("Pa&ges:"), this);
    pagesLabel->setBuddy(txtPage);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdPrint, cmdAdobe, cmdSavePicture, cmdApply, cmdELeft, cmdLeft,
                                                      pagesLabel, txtPage, cmdRight, cmdERight, cboZoom})
        tools->addWidget(w);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* pageTab = new QWidget;
    auto* printerTab = new QWidget;
    auto* settingsTab = new QWidget;
    SSTab1->addTab(pageTab, QStringLiteral("Page"));
    SSTab1->addTab(printerTab, QStringLiteral("Printer"));
    SSTab1->addTab(settingsTab, QStringLiteral("Settings"));
    auto* settingsForm = new QFormLayout(settingsTab);
    cboPrinters = new QComboBox(settingsTab);
    cboPrinters->setObjectName(QStringLiteral("cboPrinters"));
    cboPrinters->setEditable(true);
    settingsForm->addRow(QStringLiteral("Active Printer:"), cboPrinters);
    // The widgets given printerTab as parent here are moved by buildDesigner into the form on
    // fraPaperSize, and its layout becomes responsible for them.
    txtPrintCopies = new QLineEdit(printerTab);
    txtPrintCopies->setObjectName(QStringLiteral("txtPrintCopies"));
    txtPrintCopies->setValidator(new QIntValidator(0, 99, txtPrintCopies));
    chkSelectPrinter = new QCheckBox(QStringLiteral("Enable Printer &Selection during print"), printerTab);
    chkLandScape = new QCheckBox(QStringLiteral("&Landscape Printing"), printerTab);
    txtSave = new QLineEdit(printerTab);
    txtSave->setObjectName(QStringLiteral("txtSave"));
    cmdSave = DesignerButton(QStringLiteral("Sa&ve"), "cmdSave", printerTab);
    cmdSaveScheme = DesignerButton(QStringLiteral("Save as"), "cmdSaveScheme", printerTab);
    cmdSchemeDelete = DesignerButton(QStringLiteral("Delete"), "cmdSchemeDelete", printerTab);
    cmdRestore = DesignerButton(QStringLiteral("&Restore"), "cmdRestore", printerTab);
    cmdExport = DesignerButton(QStringLiteral("E&xport"), "cmdExport", printerTab);
    cmdImport = DesignerButton(QStringLiteral("&Import"), "cmdImport", printerTab);
    cmdClose = DesignerButton(QStringLiteral("&Close"), "cmdClose", this);
    tools->addWidget(cmdClose);
    fraPreview = new QScrollArea(this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    picPage = new QLabel;
    picPage->setObjectName(QStringLiteral("picPage"));
    // The scroll area does not resize picPage, so SetPages has to call adjustSize after each new
    // picture.
    fraPreview->setWidget(picPage);
    fraPreview->setAlignment(Qt::AlignHCenter);
    fraPreview->setBackgroundRole(QPalette::Dark);
    // picPage must exist by now, because the selection box is created as its child. PicToolBar,
    // tabMain and fraResize exist only after this call, so the outer layouts follow it.
    buildDesigner(pageTab, printerTab, tools);
    SSTab1->setMaximumWidth(420);

    auto* body = new QHBoxLayout;
    body->addWidget(SSTab1);
    auto* right = new QVBoxLayout;
    right->addWidget(fraResize);
    right->addWidget(fraPreview, 1);
    body->addLayout(right, 1);
    auto* root = new QVBoxLayout(this);
    root->addWidget(PicToolBar);
    root->addWidget(tabMain);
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
    // With no pages rendered this passes 0, and SetPages clears the picture before it tries to
    // clamp anything.
    connect(cmdERight, &QPushButton::clicked, this, [this] { SetPages(engine.pageCount()); });
    // textEdited fires for typing only, so the setText calls here and in SetPages do not come back
    // to this handler. With 3 pages, typing 7 leaves the current page in view.
    connect(txtPage, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int p = t.toInt();
        if (p < 1)
            txtPage->setText(QStringLiteral("1"));
        else if (p <= engine.pageCount())
            SetPages(p);
    });
    // activated fires for the user's choice only; code that sets the zoom has to call
    // cmdApply_Click itself, as selectObject does.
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
    // schemeLoaded comes before refresh, so that the boxes are filled from the restored scheme's
    // selected node first.
    connect(cmdRestore, &QPushButton::clicked, this, [this] {
        if (engine.cmdRestore_Click(true))
            schemeLoaded();
        refresh();
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.cmdExport_Click();
    });
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        if (engine.cmdImport_Click())
            schemeLoaded();
        refresh();
    });
    engine.passwordPrompt = [this] {
        frmPassword dlg(this);
        dlg.exec();
        return dlg.matched();
    };
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    cboPrinters->addItems(engine.AddPRinterNames());
    cmdSaveScheme->setEnabled(false);
    // Has to follow buildDesigner: eventFilter reads trvPrint, picPage and msgResize for the
    // events it gets, so no filter may be installed before they exist.
    wireDesigner();
}

// The child widgets still exist while this body runs; QWidget deletes them afterwards.
frmWindowsPrint::~frmWindowsPrint() { mdlControlManager::DetachWindowHandlers(this); }

// Copies whole groups of boxes at once, so a call halfway through filling them would put old
// values back into the engine; wireDesigner's handlers test filling_ for that reason. The
// item-line boxes and cboSymbology are missing here because their own handlers write them at each
// change.
void frmWindowsPrint::settingsToEngine()
{
    engine.settings.cboPrinters = cboPrinters->currentText();
    engine.settings.txtPrintCopies = txtPrintCopies->text();
    engine.settings.chkSelectPrinter = chkSelectPrinter->isChecked();
    engine.settings.chkLandScape = chkLandScape->isChecked();
    engine.cboZoom = cboZoom->currentIndex();
    engine.chkResize = chkResize->isChecked();
    PrintSettings& s = engine.settings;
    s.txtPaperWidth = txtPaperWidth->text();
    s.txtPaperHeight = txtPaperHeight->text();
    s.txtLeftMargin = txtLeftMargin->text();
    s.txtLineThickNess = txtLineThickNess->text();
    s.txtLogoPath = txtLogoPath->text();
    s.txtLogoPath2 = txtLogoPath2->text();
    s.txtDescCharWidth = txtDescCharWidth->text();
    s.chkShowDescription = chkShowDescription->isChecked();
    s.chkShowSLNoOnBottom = chkShowSLNoOnBottom->isChecked();
    s.chkHideBorder = chkHideBorder->isChecked();
    s.chkVariable = chkVariable->isChecked();
    s.chkPaperTear = chkPaperTear->isChecked();
    s.chklinesbetweenItems = chklinesbetweenItems->isChecked();
    s.chkLanguageUNderItem = chkLanguageUNderItem->isChecked();
}

void frmWindowsPrint::refresh()
{
    // With txtSave blocked, putting the scheme's name into it does not enable cmdSaveScheme; a
    // later edit does.
    const QSignalBlocker b1(cboPrinters), b2(txtPrintCopies), b3(txtSave);
    cboPrinters->setCurrentText(engine.settings.cboPrinters);
    txtPrintCopies->setText(engine.settings.txtPrintCopies);
    chkSelectPrinter->setChecked(engine.settings.chkSelectPrinter);
    chkLandScape->setChecked(engine.settings.chkLandScape);
    // A name the user has typed is kept; only an empty box takes the loaded scheme's name.
    if (txtSave->text().isEmpty())
        txtSave->setText(engine.MstrSchemeName);
    cmdSave->setEnabled(engine.cmdSaveEnabled);
    cmdRestore->setEnabled(engine.cmdRestoreEnabled);
    if (!engine.caption().isEmpty())
        setWindowTitle(engine.caption());
    SetPages(engine.txtPage);
    refreshDesigner();
}

void frmWindowsPrint::SetPages(int page)
{
    if (engine.pageCount() == 0) {
        picPage->clear();
        return;
    }
    // Keeps the page within the rendered ones when a new rendering has fewer: on page 5 with 3
    // pages left, page 3 is shown. The zero case has returned above, since qBound needs a range
    // that is not empty.
    engine.txtPage = qBound(1, page, engine.pageCount());
    txtPage->setText(QString::number(engine.txtPage));
    // Pages count from 1 and PicDocument from 0, so page 1 shows PicDocument[0].
    picPage->setPixmap(QPixmap::fromImage(engine.PicDocument[engine.txtPage - 1]));
    picPage->adjustSize();
}

void frmWindowsPrint::cmdApply_Click()
{
    settingsToEngine();
    // Besides stopping a second click, the disabled button tells keyPressEvent that a rendering is
    // running, so Escape does not offer to close the window.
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
    // tabMain_Click disables the tab bar before it calls this and sets the tab itself. Called from
    // elsewhere, as by runGraphical, the tab has to be moved here, with signals blocked.
    if (tabMain->isEnabled()) {
        const QSignalBlocker block(tabMain);
        tabMain->setCurrentIndex(blnExpand ? 0 : 1);
    }
    // setChecked does not emit clicked, so the grid is hidden by hand; cmdApply_Click below
    // carries the cleared tick to the engine.
    if (!blnExpand && chkResize->isChecked()) {
        chkResize->setChecked(false);
        fraResize->hide();
    }
    SSTab1->setVisible(blnExpand);
    // The bill is mailed from the preview only.
    cmdSavePicture->setEnabled(!blnExpand);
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
// The window deletes itself on close, and the QPointer then becomes null, so a later job never
// sees a stale pointer.
QPointer<frmWindowsPrint>& openWindow()
{
    static QPointer<frmWindowsPrint> w;
    return w;
}

bool runGraphical(const sd::print::PrintJob& job)
{
    // Deleted at once, because close() only schedules the deletion and the old window would still
    // exist while the new one is built.
    if (openWindow())
        delete openWindow().data();
    auto* win = new frmWindowsPrint;
    openWindow() = win;
    WindowsPrint& e = win->engine;
    e.setFormType(job.formType, job.schemeName, job.vchType);
    e.loadPrintTemplate(job.schemeName, job.vchType, false);
    e.rightsKey = job.rightsKey;
    // The caller's list may be destroyed while this window stays open; both callbacks test the
    // QPointer before they touch it.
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
    win->schemeLoaded();
    win->refresh();
    win->show();
    win->picSplit_Click(job.design);
    e.CheckScheme();
    // picSplit_Click has rendered once already; this rendering shows the engine as CheckScheme
    // left it.
    win->cmdApply_Click();
    // Mail goes before print: a job that asks for both is mailed and not printed here.
    if (job.mail) {
        e.SendBillByEmail(job.mailTo, job.mailed);
    } else if (job.printNow) {
        win->cmdPrint_Click();
    }
    if (!job.preview && !job.design)
        win->close();
    return true;
}
}  // namespace

// Call this before the first job is sent. Jobs marked Graphical open the window above, and every
// other engine kind goes to RunTextMode.
void InstallPrintEngines()
{
    InstallGridPrint();
    InstallBandedReportWindow();
    sd::print::setHandler([](const sd::print::PrintJob& job) {
        if (job.engine == sd::print::EngineKind::Graphical)
            return runGraphical(job);
        return RunTextMode(job);
    });
}

}  // namespace printing
