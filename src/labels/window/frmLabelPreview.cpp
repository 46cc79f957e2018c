/*
 * Builds the label print window around its engine and passes commands between the two. A command
 * copies the boxes into the engine with settingsToEngine, runs the engine's operation, and calls
 * refresh to bring the result back into the page, the tree and the boxes. Skipping the first step
 * would work on old settings; skipping the last would let the next command write outdated boxes
 * over what the engine changed. The engine holds the page number, the zoom and the picture, and
 * the widgets only mirror them. F6 and the question on Escape wait until a first render has been
 * tried.
 */
#include "labels/window/frmLabelPreview.h"

#include "core/ui/Controls.h"
#include "platform/Messages.h"
#include "printing/graphical/SurfaceDrawing.h"
#include "printing/graphical/DesignerWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace labels {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;
using sd::MsgResult;


frmLabelPreview::frmLabelPreview(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmLabelPreview"));
    setWindowTitle(QStringLiteral("Label Print"));
    // Closing deletes the window, so it must be created with new and not be used after it was
    // closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1280, 700);

    // The order of building matters: the design panel puts its selection box on picPage, and
    // wireDesign at the end connects widgets made by both build methods.
    buildToolBar();
    // While printing, the engine reports each page here, and the window paints it as a preview
    // picture.
    engine.pageShown = [this](int page) { SetPages(page); };
    fraPreview = new QScrollArea(this);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    picPage = new QLabel;
    picPage->setObjectName(QStringLiteral("picPage"));
    fraPreview->setWidget(picPage);
    fraPreview->setAlignment(Qt::AlignHCenter);
    fraPreview->setBackgroundRole(QPalette::Dark);
    // A press on the page (to size the box) is no leave of the box: the page takes no focus.
    fraPreview->setFocusPolicy(Qt::NoFocus);
    buildDesign();

    picSplit = new QToolButton(this);
    picSplit->setObjectName(QStringLiteral("picSplit"));
    picSplit->setText(QStringLiteral("\u00AB"));
    picSplit->setToolTip(QStringLiteral("Show or hide the objects and settings"));
    picSplit->setAutoRaise(true);
    picSplit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    auto* right = new QVBoxLayout;
    right->addWidget(PicToolBar);
    right->addWidget(fraPreview, 1);
    auto* root = new QHBoxLayout(this);
    root->addWidget(fraDesign);
    root->addWidget(picSplit);
    root->addLayout(right, 1);

    connect(picSplit, &QToolButton::clicked, this, [this] { picSplit_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdAdobe, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.cmdAdobe_Click();
        refresh();
    });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdRestore, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.cmdRestore_Click(false);
        refresh();
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.cmdSave_Click();
        refresh();
    });
    connect(cmdELeft, &QPushButton::clicked, this, [this] { SetPages(1); });
    connect(cmdLeft, &QPushButton::clicked, this, [this] {
        if (engine.txtPage > 1)
            SetPages(engine.txtPage - 1);
    });
    connect(cmdRight, &QPushButton::clicked, this, [this] {
        if (engine.txtPage < engine.pageCount())
            SetPages(engine.txtPage + 1);
    });
    connect(cmdERight, &QPushButton::clicked, this, [this] { SetPages(engine.pageCount()); });
    // An empty box or 0 is turned into 1, which runs this handler a second time with a valid
    // number. A number past the last page stays in the box without effect: with 5 pages, typing 7
    // leaves the page in view.
    connect(txtPage, &QLineEdit::textChanged, this, [this](const QString& t) {
        const int p = t.toInt();
        if (p < 1)
            txtPage->setText(QStringLiteral("1"));
        else if (p != engine.txtPage && p <= engine.pageCount())
            SetPages(p);
    });
    // activated comes only from the user's choice. Code that changes the zoom, as selectObject
    // does, has to render by itself.
    connect(cboZoom, &QComboBox::activated, this, [this](int) { cmdApply_Click(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F6), this), &QShortcut::activated, this, [this] {
        if (keyPreview_)
            cmdPrint_Click();
    });
    wireDesign();
}

frmLabelPreview::~frmLabelPreview() { mdlControlManager::DetachWindowHandlers(this); }

void frmLabelPreview::buildToolBar()
{
    PicToolBar = new QWidget(this);
    PicToolBar->setObjectName(QStringLiteral("PicToolBar"));
    PicToolBar->setMouseTracking(true);
    auto* tools = new QHBoxLayout(PicToolBar);
    tools->setContentsMargins(0, 0, 0, 0);
    cmdAdobe = printing::DesignerButton(QStringLiteral("P&DF"), "cmdAdobe", PicToolBar);
    cboZoom = new QComboBox(PicToolBar);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->addItems(printing::ZoomList());
    cboZoom->setCurrentIndex(LabelPreview::kZoom100);
    cboZoom->setToolTip(QStringLiteral("Zoom"));
    cmdClose = printing::DesignerButton(QStringLiteral("&Close"), "cmdClose", PicToolBar);
    cmdRestore = printing::DesignerButton(QStringLiteral("&Restore"), "cmdRestore", PicToolBar);
    cmdSave = printing::DesignerButton(QStringLiteral("&Save"), "cmdSave", PicToolBar);
    auto* pages = new QLabel(QStringLiteral("Pa&ges:"), PicToolBar);
    txtPage = new QLineEdit(QStringLiteral("1"), PicToolBar);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setMaximumWidth(50);
    // 0 is let through here; the handler of textChanged turns it into 1.
    txtPage->setValidator(new QIntValidator(0, 99999, txtPage));
    pages->setBuddy(txtPage);
    cmdELeft = printing::DesignerButton(QStringLiteral("|<"), "cmdELeft", PicToolBar);
    cmdLeft = printing::DesignerButton(QStringLiteral("<"), "cmdLeft", PicToolBar);
    cmdRight = printing::DesignerButton(QStringLiteral(">"), "cmdRight", PicToolBar);
    cmdERight = printing::DesignerButton(QStringLiteral(">|"), "cmdERight", PicToolBar);
    for (QPushButton* b : {cmdELeft, cmdLeft, cmdRight, cmdERight})
        b->setMaximumWidth(32);
    cmdApply = printing::DesignerButton(QStringLiteral("Re&fresh"), "cmdApply", PicToolBar);
    cmdPrint = printing::DesignerButton(QStringLiteral("&Print [F6]"), "cmdPrint", PicToolBar);
    lblHelp = new QLabel(PicToolBar);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setMinimumWidth(90);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAdobe, cboZoom, cmdClose, cmdRestore, cmdSave, pages, txtPage,
                                                      cmdELeft, cmdLeft, cmdRight, cmdERight, cmdApply, cmdPrint})
        tools->addWidget(w);
    tools->addStretch();
    tools->addWidget(lblHelp);
}

bool frmLabelPreview::loadPrintTemplate(const QString& PrintFileName, bool BlnRestore, const QString& ExternalFileName)
{
    // The boxes go in first, so the engine loads over the current settings; if loading fails, the
    // window is left without a refresh.
    settingsToEngine();
    if (!engine.loadPrintTemplate(PrintFileName, BlnRestore, ExternalFileName))
        return false;
    if (engine.MblnSchemeMissing) {
        picSplit_Click();
        show();
    }
    refresh();
    return true;
}

void frmLabelPreview::CheckScheme()
{
    settingsToEngine();
    engine.CheckScheme();
    refresh();
}

QString frmLabelPreview::FillTemplateStrValue(const QString& VchType, const QString& TemplateName)
{
    const QString text = engine.FillTemplateStrValue(VchType, TemplateName);
    refresh();
    return text;
}

bool frmLabelPreview::cmdApply_Click()
{
    settingsToEngine();
    // The disabled button keeps a second render from being started by it, and keyPressEvent reads
    // it as a sign that the window is busy.
    cmdApply->setEnabled(false);
    const bool ok = engine.cmdApply_Click();
    cmdApply->setEnabled(true);
    // Set whether or not the render succeeded, so the keys also work after a failure.
    keyPreview_ = true;
    refresh();
    // The entry selected before is loaded again while the tree is being clicked.
    if (MblnTreeClick && engine.trvPrint.valid(engine.trvPrint.selected))
        selectObject(engine.trvPrint.selected);
    return ok;
}

bool frmLabelPreview::cmdPrint_Click()
{
    settingsToEngine();
    const bool ok = engine.cmdPrint_Click();
    // Printing moves the engine to the last page printed and may have rendered a preview first, so
    // the window is brought up to date even when it failed.
    refresh();
    return ok;
}

void frmLabelPreview::picSplit_Click()
{
    // isVisible() is false as well while the window itself is hidden, so a call made then opens
    // the panel.
    const bool open = !fraDesign->isVisible();
    fraDesign->setVisible(open);
    picSplit->setText(open ? QStringLiteral("\u00AB") : QStringLiteral("\u00BB"));
    // Renders at once, which also copies the boxes into the engine and refreshes the window.
    cmdApply_Click();
}

void frmLabelPreview::SetPages(int page)
{
    engine.SetPages(page);
    {
        const QSignalBlocker block(txtPage);
        // The engine's number and not the one asked for: the engine may have brought it within the
        // pages.
        txtPage->setText(QString::number(engine.txtPage));
    }
    picPage->setPixmap(QPixmap::fromImage(engine.PicDocument));
    picPage->adjustSize();
}

void frmLabelPreview::refresh()
{
    {
        const QSignalBlocker block(txtPage);
        txtPage->setText(QString::number(engine.txtPage));
    }
    // Before the first picture the label is left alone.
    if (!engine.PicDocument.isNull()) {
        picPage->setPixmap(QPixmap::fromImage(engine.PicDocument));
        // The scroll area does not resize its widget, so the label must take the size of the new
        // picture itself for the scroll range to fit.
        picPage->adjustSize();
    }
    {
        const QSignalBlocker block(cboZoom);
        // Having no zoom chosen, -1 in the engine, is shown as 100 %, which is what the engine
        // then renders.
        cboZoom->setCurrentIndex(engine.cboZoom < 0 ? LabelPreview::kZoom100 : engine.cboZoom);
    }
    cmdSave->setEnabled(engine.cmdSaveEnabled);
    cmdRestore->setEnabled(engine.cmdRestoreEnabled);
    setWindowTitle(engine.caption.isEmpty() ? QStringLiteral("Label Print") : engine.caption);
    // showObjResize comes last because it places the box from the same engine state the tree and
    // the boxes have just been given.
    syncTree();
    boxesFromEngine();
    showObjResize();
}

void frmLabelPreview::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // The question is the last condition, so it appears only when the window is idle and a
        // render has been tried. Escape is consumed either way and goes no further.
        if (keyPreview_ && cmdApply->isEnabled() && !engine.MblnRendering && isEnabled() &&
            MsgBox(QStringLiteral("Are you sure to close Print Preview"), MsgButtons::YesNo, MsgIcon::Question) ==
                MsgResult::Yes)
            close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace labels
