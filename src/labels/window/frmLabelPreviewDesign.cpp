// The designer half of the label print window: the object tree with its ticks, the four tabs of
// settings, the property boxes of the selected object and their checks, the font and logo
// dialogs, the object's box on the page moved and sized with the mouse, and the help line. An
// edit goes into the object's record at once; only Save and its kin write a file.
#include "labels/window/frmLabelPreview.h"

#include "core/ui/Controls.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "printing/DesignerKit.h"
#include "printing/graphical/DesignerDialogs.h"
#include "printing/graphical/DesignerWidgets.h"
#include "printing/graphical/ObjectTreeView.h"
#include "printing/graphical/SurfaceDrawing.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace labels {

using printing::colorOf;
using printing::kTwipsPerInch;
using printing::numberIn;
using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;
using sd::MsgResult;

namespace {
// The letter after "&" in the text is the shortcut that moves the focus to buddy, since a label
// cannot take it itself.
QLabel* label(const char* text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setBuddy(buddy);
    return l;
}
}  // namespace

// Only creates and lays out the widgets; wireDesign connects them afterwards. picPage must exist
// already, because the selection box becomes its child. The starting texts of the sheet and paper
// boxes are the window's defaults, which wireDesign hands to the engine at its end.
void frmLabelPreview::buildDesign()
{
    fraDesign = new QWidget(this);
    fraDesign->setObjectName(QStringLiteral("fraDesign"));
    fraDesign->setFixedWidth(330);
    auto* design = new QVBoxLayout(fraDesign);
    design->setContentsMargins(0, 0, 0, 0);
    trvPrint = new QTreeWidget(fraDesign);
    trvPrint->setObjectName(QStringLiteral("trvPrint"));
    trvPrint->setHeaderHidden(true);
    trvPrint->setMinimumHeight(120);
    design->addWidget(trvPrint, 1);
    SSTab1 = new QTabWidget(fraDesign);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    design->addWidget(SSTab1);

    // ---- "Page": the selected object's properties, the label sheet's rows and heights
    auto* pageTab = new QWidget;
    auto* pageLayout = new QVBoxLayout(pageTab);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    fraSettings = new QWidget(pageTab);
    fraSettings->setObjectName(QStringLiteral("fraSettings"));
    pageLayout->addWidget(fraSettings);
    pageLayout->addStretch();
    auto* g = new QGridLayout(fraSettings);
    g->setContentsMargins(0, 0, 0, 0);
    txtCaption = printing::DesignerBox(QString(), "txtCaption", fraSettings);
    txtFont = printing::DesignerBox(QStringLiteral("Tahoma"), "txtFont", fraSettings);
    cmdFont = new QPushButton(QStringLiteral(">"), fraSettings);
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    cmdFont->setAutoDefault(false);
    cmdFont->setFixedWidth(26);
    // A flat button serves as the colour swatch that boxesFromEngine paints. Without focus it
    // stays out of the way when the user tabs through the boxes.
    shpFontColor = new QPushButton(fraSettings);
    shpFontColor->setObjectName(QStringLiteral("shpFontColor"));
    shpFontColor->setFixedSize(22, 22);
    shpFontColor->setFlat(true);
    shpFontColor->setFocusPolicy(Qt::NoFocus);
    txtSize = printing::DesignerBox(QStringLiteral("30"), "txtSize", fraSettings);
    chkBold = new QCheckBox(QStringLiteral("B"), fraSettings);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    cboAlignment = printing::AlignmentList(fraSettings);
    txtTop = printing::DesignerBox(QStringLiteral(".10"), "txtTop", fraSettings);
    txtLeft = printing::DesignerBox(QStringLiteral("0"), "txtLeft", fraSettings);
    txtWidth = printing::DesignerBox(QStringLiteral("8"), "txtWidth", fraSettings);
    txtHeight = printing::DesignerBox(QStringLiteral("1.5"), "txtHeight", fraSettings);
    txtNoOfLines = printing::DesignerBox(QStringLiteral("36"), "txtNoOfLines", fraSettings);
    txtItemHeight = printing::DesignerBox(QStringLiteral(".2"), "txtItemHeight", fraSettings);
    // Despite its name this box holds the height of one label, as its caption says and as the
    // engine reads it.
    txtItemTop = printing::DesignerBox(QStringLiteral("2"), "txtItemTop", fraSettings);
    cboSymbology = new QComboBox(fraSettings);
    cboSymbology->setObjectName(QStringLiteral("cboSymbology"));
    cboSymbology->addItems(printing::SymbologyList());
    cboSymbology->setCurrentIndex(-1);  // none chosen: Code 128 Auto is drawn
    txtLogoPath = printing::DesignerBox(QString(), "txtLogoPath", fraSettings);
    cmdPicBrowse = new QPushButton(QStringLiteral("::"), fraSettings);
    cmdPicBrowse->setObjectName(QStringLiteral("cmdPicBrowse"));
    cmdPicBrowse->setAutoDefault(false);
    cmdPicBrowse->setFixedWidth(26);
    lblCaption = label("Capt&ion:", txtCaption, fraSettings);
    lblHeight = label("H&eight:", txtHeight, fraSettings);
    lblLogoPath = label("Logo pat&h:", txtLogoPath, fraSettings);
    // The layout is returned without a parent; the layout it is added to takes ownership of it.
    auto row = [](std::initializer_list<QWidget*> ws) {
        auto* l = new QHBoxLayout;
        for (QWidget* w : ws)
            l->addWidget(w);
        return l;
    };
    // The caption and the logo path have a row each, but selectObject shows only the one that
    // suits the object.
    g->addWidget(lblCaption, 0, 0);
    g->addWidget(txtCaption, 0, 1, 1, 3);
    g->addWidget(lblLogoPath, 1, 0);
    g->addLayout(row({txtLogoPath, cmdPicBrowse}), 1, 1, 1, 3);
    g->addWidget(label("F&ont:", txtFont, fraSettings), 2, 0);
    g->addLayout(row({txtFont, cmdFont, shpFontColor}), 2, 1, 1, 3);
    g->addWidget(label("Si&ze:", txtSize, fraSettings), 3, 0);
    g->addLayout(row({txtSize, chkBold}), 3, 1);
    g->addWidget(label("&Alignment:", cboAlignment, fraSettings), 3, 2);
    g->addWidget(cboAlignment, 3, 3);
    g->addWidget(label("&Top:", txtTop, fraSettings), 4, 0);
    g->addWidget(txtTop, 4, 1);
    g->addWidget(label("&Left:", txtLeft, fraSettings), 4, 2);
    g->addWidget(txtLeft, 4, 3);
    g->addWidget(label("&Width:", txtWidth, fraSettings), 5, 0);
    g->addWidget(txtWidth, 5, 1);
    g->addWidget(lblHeight, 5, 2);
    g->addWidget(txtHeight, 5, 3);
    g->addWidget(label("N&umber of Rows In a Page:", txtNoOfLines, fraSettings), 6, 0, 1, 3);
    g->addWidget(txtNoOfLines, 6, 3);
    g->addWidget(label("Ite&ms Height :", txtItemHeight, fraSettings), 7, 0, 1, 3);
    g->addWidget(txtItemHeight, 7, 3);
    g->addWidget(label("Height of a La&bel :", txtItemTop, fraSettings), 8, 0, 1, 3);
    g->addWidget(txtItemTop, 8, 3);
    g->addWidget(label("Symbolog&y:", cboSymbology, fraSettings), 9, 0);
    g->addWidget(cboSymbology, 9, 1, 1, 3);

    // ---- "Printer"
    auto* printerTab = new QWidget;
    auto* printerLayout = new QVBoxLayout(printerTab);
    auto* fraPaperSize = new QGroupBox(QStringLiteral("Printer Settings"), printerTab);
    fraPaperSize->setObjectName(QStringLiteral("fraPaperSize"));
    printerLayout->addWidget(fraPaperSize);
    printerLayout->addStretch();
    auto* form = new QFormLayout(fraPaperSize);
    chkSelectPrinter = new QCheckBox(QStringLiteral("E&nable Printer Selection during print"), fraPaperSize);
    chkSelectPrinter->setObjectName(QStringLiteral("chkSelectPrinter"));
    txtLineThickNess = printing::DesignerBox(QStringLiteral("0.2"), "txtLineThickNess", fraPaperSize);
    chkLandScape = new QCheckBox(QStringLiteral("&Landscape Printing"), fraPaperSize);
    chkLandScape->setObjectName(QStringLiteral("chkLandScape"));
    txtLeftMargin = printing::DesignerBox(QStringLiteral("0.2"), "txtLeftMargin", fraPaperSize);
    txtPaperHeight = printing::DesignerBox(QStringLiteral("12"), "txtPaperHeight", fraPaperSize);
    txtPaperWidth = printing::DesignerBox(QStringLiteral("8.5"), "txtPaperWidth", fraPaperSize);
    cmdPRintTemplate = new QPushButton(QStringLiteral("Cre&ate"), fraPaperSize);
    cmdPRintTemplate->setObjectName(QStringLiteral("cmdPRintTemplate"));
    cmdPRintTemplate->setAutoDefault(false);
    form->addRow(chkSelectPrinter);
    form->addRow(label("Line thic&kness:", txtLineThickNess, fraPaperSize), txtLineThickNess);
    form->addRow(chkLandScape);
    form->addRow(label("Left &Margin:", txtLeftMargin, fraPaperSize), txtLeftMargin);
    form->addRow(label("H&eight:", txtPaperHeight, fraPaperSize), txtPaperHeight);
    form->addRow(label("&Width:", txtPaperWidth, fraPaperSize), txtPaperWidth);
    form->addRow(cmdPRintTemplate);

    // ---- "Save": the scheme's name, "Sa&ve as", Delete, export and import
    auto* saveTab = new QWidget;
    auto* saveLayout = new QVBoxLayout(saveTab);
    txtSave = printing::DesignerBox(QString(), "txtSave", saveTab);
    cmdSaveScheme = new QPushButton(QStringLiteral("Sa&ve as"), saveTab);
    cmdSaveScheme->setObjectName(QStringLiteral("cmdSaveScheme"));
    cmdSchemeDelete = new QPushButton(QStringLiteral("De&lete"), saveTab);
    cmdSchemeDelete->setObjectName(QStringLiteral("cmdSchemeDelete"));
    auto* saveForm = new QFormLayout;
    saveForm->addRow(label("Sc&heme Name :", txtSave, saveTab), txtSave);
    saveLayout->addLayout(saveForm);
    saveLayout->addLayout(row({cmdSaveScheme, cmdSchemeDelete}));
    auto* frame = new QGroupBox(QStringLiteral("Export/Import Settings "), saveTab);
    cmdExport = new QPushButton(QStringLiteral("E&xport to file"), frame);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdImport = new QPushButton(QStringLiteral("&Import from file"), frame);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(cmdExport);
    frameLayout->addWidget(cmdImport);
    saveLayout->addWidget(frame);
    saveLayout->addStretch();
    for (QPushButton* b : {cmdSaveScheme, cmdSchemeDelete, cmdExport, cmdImport})
        b->setAutoDefault(false);

    // "Page" must stay the first tab: wireDesign and cmdSaveScheme_Click go to it by its index 0.
    SSTab1->addTab(pageTab, QStringLiteral("Page"));
    SSTab1->addTab(printerTab, QStringLiteral("Printer"));
    SSTab1->addTab(new QWidget, QStringLiteral("Settings"));
    SSTab1->addTab(saveTab, QStringLiteral("Save"));

    // As a child of the page the box is placed in page pixels and scrolls along with the labels.
    // It stays hidden until showObjResize has an object to show.
    objResize = new QLineEdit(picPage);
    objResize->setObjectName(QStringLiteral("objResize"));
    objResize->setFrame(false);
    objResize->hide();
    // With tracking on, moves arrive without a pressed button too, so the cursor can change before
    // a drag begins.
    picPage->setMouseTracking(true);
}

// Needs every widget of buildToolBar and buildDesign. It installs the event filters and key
// filters, connects the boxes with the engine, and ends by bringing engine and window to the same
// state.
void frmLabelPreview::wireDesign()
{
    using mdlControlManager::InstallKeyFilter;
    // Mouse events of a tree go to its viewport and key events to the tree itself, so eventFilter
    // has to watch both.
    trvPrint->viewport()->installEventFilter(this);
    trvPrint->installEventFilter(this);
    picPage->installEventFilter(this);
    objResize->installEventFilter(this);
    PicToolBar->installEventFilter(this);
    cboZoom->installEventFilter(this);
    // These are watched so that eventFilter can show their help text when the pointer comes over
    // them.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdApply, cmdClose, cmdPrint, cmdRestore, cmdSave})
        w->installEventFilter(this);
    // Watched so that Enter in a box is handed to ChangeFocus.
    for (QLineEdit* b : {txtCaption, txtWidth, txtTop, txtNoOfLines, txtLeft, txtItemTop, txtHeight, txtFont,
                         txtItemHeight, txtSize, txtPaperWidth, txtPaperHeight, txtLeftMargin, txtLineThickNess,
                         txtLogoPath, txtSave})
        b->installEventFilter(this);
    for (QLineEdit* b : {txtWidth, txtNoOfLines, txtTop, txtPaperHeight, txtSize, txtPaperWidth, txtHeight,
                         txtLeftMargin, txtLeft, txtItemTop, txtItemHeight, txtLineThickNess})
        InstallKeyFilter(b, [](int& k, QWidget* c) { mdlControlManager::AllowNumericKey(k, c); });
    // A key set to 0 is dropped. The same test is made again on the whole text below, for
    // characters that were not typed.
    InstallKeyFilter(txtCaption, [](int& k, QWidget*) {
        if (printing::CaptionRefuses(QChar(k)))
            k = 0;
    });

    connect(trvPrint, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* item, int) { trvPrint_NodeClick(item->data(0, Qt::UserRole).toInt()); });
    // itemChanged comes for other changes of an entry too, and for ticks set by syncTree.
    // Comparing with the engine's tick leaves only a real change by the user.
    connect(trvPrint, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (filling_)
            return;
        const int node = item->data(0, Qt::UserRole).toInt();
        const bool on = item->checkState(0) == Qt::Checked;
        if (engine.trvPrint.valid(node) && engine.trvPrint.node(node).checked != on)
            trvPrint_NodeCheck(node, on);
    });

    // Property boxes: each keeps the engine's copy current and writes the record only while it
    // has the focus, so filling the boxes from a record writes nothing.
    printing::PropertyBoxes& p = engine.props;
    LabelSettings& s = engine.settings;
    // The pointers lead into the engine, which is a member of this window, so they hold as long as
    // the connections that use them.
    const QList<QPair<QLineEdit*, QString*>> props = {
        {txtCaption, &p.txtCaption}, {txtFont, &p.txtFont},         {txtSize, &p.txtSize},
        {txtTop, &p.txtTop},         {txtLeft, &p.txtLeft},         {txtWidth, &p.txtWidth},
        {txtHeight, &p.txtHeight},   {txtNoOfLines, &s.txtNoOfLines}, {txtItemHeight, &s.txtItemHeight},
        {txtItemTop, &s.txtItemTop}};
    for (const auto& [b, target] : props)
        connect(b, &QLineEdit::textChanged, this, [this, b, target](QString t) {
            // The text comes by value so that it can be stripped here. Signals are blocked while
            // the shorter text is put back, so this handler does not run again inside itself.
            if (b == txtCaption && std::any_of(t.begin(), t.end(), printing::CaptionRefuses)) {
                // Pasted, it goes the way a typed one does; the other separators are kept safe.
                t.removeIf(printing::CaptionRefuses);
                const QSignalBlocker block(b);
                b->setText(t);
            }
            *target = t;
            // The engine's copy is set by now, which matters because storing works from that copy
            // and not from the box.
            if (!filling_ && b->hasFocus())
                storeFromBoxes();
        });
    // clicked and activated come from the user only, unlike toggled, so setting the box or the
    // list from code does not write a record.
    connect(chkBold, &QCheckBox::clicked, this, [this](bool on) {
        engine.props.chkBold = on;
        if (!filling_)
            storeFromBoxes();
    });
    connect(cboAlignment, &QComboBox::activated, this, [this](int i) {
        // The record takes the value attached to the entry, not its place in the list.
        engine.props.cboAlignment = cboAlignment->itemData(i).toInt();
        if (!filling_)
            storeFromBoxes();
    });
    // The symbology belongs to the settings of the whole scheme and not to the selected object, so
    // no record is written.
    connect(cboSymbology, &QComboBox::activated, this, [this](int i) { engine.settings.cboSymbology = i; });
    connect(txtLogoPath, &QLineEdit::textChanged, this, [this](const QString& t) { engine.settings.txtLogoPath = t; });

    // "Printer": typed values held to the sheet's limits, then into the engine.
    for (QLineEdit* b : {txtPaperWidth, txtPaperHeight, txtLeftMargin, txtLineThickNess})
        connect(b, &QLineEdit::textChanged, this, [this, b] {
            // While boxesFromEngine fills the boxes one after another, the later ones still show
            // old values. Copying all of them now would put those old values back into the engine
            // before they were replaced.
            if (filling_)
                return;
            // Limits apply to typing only. A correction sets the text and so runs this handler
            // once more, with the corrected value.
            if (b->hasFocus())
                applyTypedLimit(b);
            settingsToEngine();
        });
    for (QCheckBox* c : {chkSelectPrinter, chkLandScape})
        connect(c, &QCheckBox::toggled, this, [this] {
            // Needed for the same reason: setChecked also emits toggled, and chkSelectPrinter is
            // filled before chkLandScape, whose new value would be lost.
            if (!filling_)
                settingsToEngine();
        });
    connect(cmdPRintTemplate, &QPushButton::clicked, this, [this] {
        // A height of 0 or above 12.5 becomes 12: 14 is changed, 11.75 stays.
        const double v = numberIn(txtPaperHeight->text());
        if (v > 12.5 || v == 0)
            txtPaperHeight->setText(QStringLiteral("12"));
        settingsToEngine();
    });

    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(cmdPicBrowse, &QPushButton::clicked, this, [this] { cmdPicBrowse_Click(); });
    connect(objResize, &QLineEdit::textChanged, this, [this] {
        // Only what the user types into the box counts. filling_ is raised while showObjResize
        // places it, so that placing does not store anything.
        if (!filling_ && objResize->hasFocus()) {
            storeFromObjResize();
        }
    });

    // "Save"
    connect(txtSave, &QLineEdit::textChanged, this, [this](const QString& t) {
        engine.txtSave = t;
        // The engine decides with every letter whether the name can be saved.
        cmdSaveScheme->setEnabled(engine.cmdSaveSchemeEnabled());
    });
    connect(cmdSaveScheme, &QPushButton::clicked, this, [this] { cmdSaveScheme_Click(); });
    connect(cmdSchemeDelete, &QPushButton::clicked, this, [this] { cmdSchemeDelete_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        // The boxes go into the engine first, so the export works from what the window shows.
        settingsToEngine();
        engine.cmdExport_Click();
    });
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        settingsToEngine();
        engine.cmdImport_Click();
        refresh();
    });

    // The window opening: the tree, the first tab, "Left", paper boxes not left at 0.
    SSTab1->setCurrentIndex(0);
    cboAlignment->setCurrentIndex(0);
    // Setting a paper box here already runs its handler, as the connections were made above.
    if (numberIn(txtPaperHeight->text()) == 0)
        txtPaperHeight->setText(QStringLiteral("11.75"));
    if (numberIn(txtPaperWidth->text()) == 0)
        txtPaperWidth->setText(QStringLiteral("8.25"));
    cmdSaveScheme->setEnabled(false);
    // The boxes go to the engine before the engine goes to the boxes: the other way round, the
    // starting texts of buildDesign would be overwritten before the engine had them.
    settingsToEngine();
    syncTree();
    boxesFromEngine();
}

// ---- the engine's state into the window and back

void frmLabelPreview::settingsToEngine()
{
    // Copies the sheet, paper and printer settings. The property boxes of the selected object are
    // not among them: their own handlers keep engine.props current. As each value is overwritten,
    // whatever the engine changed must have been shown by refresh or boxesFromEngine before this
    // is called again.
    LabelSettings& s = engine.settings;
    s.chkSelectPrinter = chkSelectPrinter->isChecked();
    s.chkLandScape = chkLandScape->isChecked();
    s.txtLineThickNess = txtLineThickNess->text();
    s.txtLeftMargin = txtLeftMargin->text();
    s.txtPaperHeight = txtPaperHeight->text();
    s.txtPaperWidth = txtPaperWidth->text();
    s.txtNoOfLines = txtNoOfLines->text();
    s.txtItemTop = txtItemTop->text();
    s.txtItemHeight = txtItemHeight->text();
    s.txtLogoPath = txtLogoPath->text();
    s.cboSymbology = cboSymbology->currentIndex();
    // Only the chosen entry is passed on; the factor MdblZoom follows with the next render. Until
    // then the list and the picture may differ, so showObjResize asks for the factor.
    engine.cboZoom = cboZoom->currentIndex();
}

void frmLabelPreview::boxesFromEngine()
{
    const printing::PropertyBoxes& b = engine.props;
    const LabelSettings& s = engine.settings;
    // A counter and not a flag, because callers such as storeFromObjResize raise it around this
    // call as well; it is back at 0 only when the outermost one is done.
    ++filling_;
    printing::SetBoxText(txtCaption, b.txtCaption);
    printing::SetBoxText(txtFont, b.txtFont);
    printing::SetBoxText(txtSize, b.txtSize);
    chkBold->setChecked(b.chkBold);
    mdlControlManager::SelectComboItem(cboAlignment, b.cboAlignment);
    printing::SetBoxText(txtTop, b.txtTop);
    printing::SetBoxText(txtLeft, b.txtLeft);
    printing::SetBoxText(txtWidth, b.txtWidth);
    printing::SetBoxText(txtHeight, b.txtHeight);
    printing::SetBoxText(txtNoOfLines, s.txtNoOfLines);
    printing::SetBoxText(txtItemHeight, s.txtItemHeight);
    printing::SetBoxText(txtItemTop, s.txtItemTop);
    printing::SetBoxText(txtLogoPath, s.txtLogoPath);
    // An index of -1 leaves the list without a choice.
    cboSymbology->setCurrentIndex(s.cboSymbology);
    printing::PaintSwatch(shpFontColor, b.shpFontColor);
    QPalette pal = txtFont->palette();
    // The font's name is written in the object's own colour, next to the swatch of the same
    // colour.
    pal.setColor(QPalette::Text, colorOf(b.shpFontColor));
    txtFont->setPalette(pal);
    chkSelectPrinter->setChecked(s.chkSelectPrinter);
    chkLandScape->setChecked(s.chkLandScape);
    printing::SetBoxText(txtLineThickNess, s.txtLineThickNess);
    printing::SetBoxText(txtLeftMargin, s.txtLeftMargin);
    printing::SetBoxText(txtPaperHeight, s.txtPaperHeight);
    printing::SetBoxText(txtPaperWidth, s.txtPaperWidth);
    printing::SetBoxText(txtSave, engine.txtSave);
    cmdSaveScheme->setEnabled(engine.cmdSaveSchemeEnabled());
    --filling_;
}

void frmLabelPreview::syncTree()
{
    const printing::ObjectTree& t = engine.trvPrint;
    ++filling_;
    // items_ must be filled before it is indexed by the selected position below.
    printing::ShowObjectTree(trvPrint, items_, t);
    // The tree scrolls only when the selection has moved, so a refresh does not pull it away from
    // where the user scrolled.
    if (t.valid(t.selected) && trvPrint->currentItem() != items_[t.selected]) {
        const QSignalBlocker block(trvPrint);
        trvPrint->setCurrentItem(items_[t.selected]);
        trvPrint->scrollToItem(items_[t.selected]);
    }
    --filling_;
}

void frmLabelPreview::showObjResize()
{
    const printing::SelectionBox& o = engine.objResize;
    // The box stands for the object at 100 %: at another zoom it would sit beside its labels.
    if (!o.visible || engine.MdblZoom != 1) {
        objResize->hide();
        return;
    }
    ++filling_;
    // A scale of 1.0 is right because any other zoom has returned above.
    printing::PlaceSelectionBox(objResize, o, engine.props, 1.0);
    printing::FocusLookOfSelectionBox(objResize);
    --filling_;
}

// ---- selecting, ticking, writing records

bool frmLabelPreview::trvPrint_NodeClick(int node)
{
    if (!MblnTreeClick)
        return false;
    return selectObject(node);
}

// Makes node the selected object and shows it in the panel, the tree and the page. It returns
// false, with nothing selected, for a position that is not in the tree and when the user declines
// to go to 100 %.
bool frmLabelPreview::selectObject(int node)
{
    if (!engine.trvPrint.valid(node))
        return false;
    // Setting the list from code renders nothing by itself.
    if (cboZoom->currentIndex() < 0)
        cboZoom->setCurrentIndex(LabelPreview::kZoom100);
    if (cboZoom->currentIndex() != LabelPreview::kZoom100) {
        if (MsgBox(QStringLiteral("The Modifications can be done only at 100%. Do you want to change Zoom Mode to 100%"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return false;
        // The render must find the new entry in the list, since it copies the list into the
        // engine. During a tree click cmdApply_Click calls this method again for the entry
        // selected before; the zoom is 100 % by then, so the question is not repeated.
        cboZoom->setCurrentIndex(LabelPreview::kZoom100);
        cmdApply_Click();
    }
    // Comes after any render, because rendering withdraws the selection box.
    engine.selectObject(node);
    const printing::TreeNode& n = engine.trvPrint.node(node);
    txtFont->setEnabled(true);
    txtHeight->setEnabled(true);
    txtHeight->show();
    lblHeight->show();
    // An unticked object hides the whole panel, including the boxes for rows and heights that
    // share it.
    fraSettings->setVisible(n.checked);
    const bool isLogo = n.key == QLatin1String("LOGO");
    lblCaption->setVisible(!isLogo);
    txtCaption->setVisible(!isLogo);
    lblLogoPath->setVisible(isLogo);
    txtLogoPath->setVisible(isLogo);
    cmdPicBrowse->setVisible(isLogo);
    // What the mouse handling remembers of the previous object's box is dropped before the new one
    // appears.
    pageMouse.reset();
    boxesFromEngine();
    syncTree();
    showObjResize();
    return true;
}

void frmLabelPreview::trvPrint_NodeCheck(int node, bool checked)
{
    printing::ObjectTree& t = engine.trvPrint;
    // The tick is set before selecting, as selectObject reads it to decide whether the panel is
    // shown.
    t.node(node).checked = checked;
    if (MblnTreeClick) {
        // Selecting loads the object's own values into engine.props, which the store below then
        // writes. Without it the values of the object selected before would be written.
        if (!selectObject(node)) {
            // Declined at the zoom question: the tick goes back, so the boxes of another object
            // are never written into this one.
            t.node(node).checked = !checked;
            // Shows the restored tick. itemChanged does nothing meanwhile, because syncTree raises
            // filling_.
            syncTree();
            return;
        }
    } else {
        t.selected = node;
    }
    storeFromBoxes();
    fraSettings->setVisible(checked);
}

void frmLabelPreview::storeFromBoxes()
{
    // No box is read here: the handlers have already put each edit into engine.props. The
    // selection box follows at once, while the page's picture changes with the next render.
    engine.SaveInTreTag();
    showObjResize();
}

void frmLabelPreview::storeFromObjResize()
{
    // The text goes over first, since the engine writes the record from its own copy of the box.
    // Afterwards the property boxes are filled from the result, but the selection box is not
    // placed again, so typing in it goes on undisturbed.
    engine.objResize.text = objResize->text();
    engine.SaveInTreTagFromObjResize();
    ++filling_;
    boxesFromEngine();
    --filling_;
}

void frmLabelPreview::applyTypedLimit(QLineEdit* b)
{
    using printing::PaperBox;
    // Any box other than the first three counts as the line thickness, so only the four paper
    // boxes may be passed.
    const PaperBox which = b == txtPaperWidth    ? PaperBox::PaperWidth
                           : b == txtPaperHeight ? PaperBox::PaperHeight
                           : b == txtLeftMargin  ? PaperBox::LeftMargin
                                                 : PaperBox::LineThickness;
    // A value comes back only when the text has to be replaced. Setting the same text again emits
    // no signal, so the correction does not go round in circles.
    if (const auto fixed = printing::PaperLimit(which, b->text()))
        b->setText(*fixed);
}

// ---- scheme names

void frmLabelPreview::cmdSaveScheme_Click()
{
    settingsToEngine();
    engine.txtSave = txtSave->text();
    const bool saved = engine.cmdSaveScheme_Click();
    txtSave->setFocus();
    // After a save the first tab returns; otherwise "Save" stays in front with the focus on the
    // name, ready to be changed.
    if (saved)
        SSTab1->setCurrentIndex(0);
    refresh();
}

void frmLabelPreview::cmdSchemeDelete_Click()
{
    engine.txtSave = txtSave->text();
    if (engine.cmdSchemeDelete_Click() == printing::AfterAction::CloseWindow) {
        // Closing also schedules the window's deletion, so nothing of it is used after this.
        close();
        return;
    }
    // The name is shown as the engine left it after the deletion.
    printing::SetBoxText(txtSave, engine.txtSave);
    txtSave->setFocus();
}

// ---- dialogs

void frmLabelPreview::cmdFont_Click()
{
    printing::PropertyBoxes& b = engine.props;
    const auto chosen =
        printing::ChooseFont({b.txtFont, numberIn(b.txtSize), b.chkBold, colorOf(b.shpFontColor)}, 8, 30);
    if (!chosen)
        return;  // a cancelled dialog changes nothing
    // The choice goes into the engine's properties first; the boxes are then filled from there.
    b.shpFontColor = printing::storedColor(chosen->color);
    b.txtFont = chosen->name;
    b.txtSize = printing::plainNumber(chosen->size);
    b.chkBold = chosen->bold;
    ++filling_;
    boxesFromEngine();
    --filling_;
    (txtSize->isEnabled() ? txtSize : txtFont)->setFocus();
    // The handlers store nothing while filling_ is raised, so the record has to be written here
    // explicitly.
    storeFromBoxes();
}

void frmLabelPreview::cmdPicBrowse_Click()
{
    const auto file = sd::ChooseOpenFile(
        sd::paths::ensureDir(sd::paths::graphics()),
        QStringLiteral("Bitmap Files (*.bmp);;Graphics Interchange Format (*.gif);;JPEG Files Format (*.jpg *.jpeg)"));
    // Setting the box is enough: its handler passes the path to the engine. The labels show the
    // logo with the next render.
    if (file && !file->isEmpty())
        txtLogoPath->setText(*file);
}

// ---- the mouse and the keys

bool frmLabelPreview::applyMouse(const printing::SelectionMouse::Effect& effect, QWidget* under)
{
    // Storing comes before showing, because the box is placed from the engine's state. The result
    // tells eventFilter whether the event ends here or goes on to the widget.
    if (effect.store)
        storeFromObjResize();
    if (effect.show)
        showObjResize();
    if (effect.cursor)
        under->setCursor(*effect.cursor);
    return effect.consumed;
}

// Sees the events before the watched widgets do. A result of true ends an event here; false lets
// the widget handle it as usual.
bool frmLabelPreview::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (watched == trvPrint->viewport()) {
        if (t == QEvent::MouseButtonPress) {
            // Set before the tree handles the press, so the flag is already up when itemPressed
            // calls trvPrint_NodeClick.
            MblnTreeClick = true;
            // The right button renders afresh with the flag up, so cmdApply_Click also loads the
            // selected entry again.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                cmdApply_Click();
        } else if (t == QEvent::MouseButtonRelease) {
            // Cleared once the release has ticked or unticked an entry: that tick is the mouse's.
            QMetaObject::invokeMethod(this, [this] { MblnTreeClick = false; }, Qt::QueuedConnection);
        }
        return false;
    }
    if (watched == trvPrint && t == QEvent::KeyPress) {
        // Enter loads the entry in view as a click does: the keyboard reaches every object.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && trvPrint->currentItem()) {
            // The flag is raised only around this call, so that trvPrint_NodeClick accepts a key
            // as it does a press.
            MblnTreeClick = true;
            trvPrint_NodeClick(trvPrint->currentItem()->data(0, Qt::UserRole).toInt());
            MblnTreeClick = false;
            return true;
        }
        return false;
    }
    const bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove;
    if ((watched == picPage || watched == objResize) && mouse) {
        auto* m = static_cast<QMouseEvent*>(event);
        // The page is edited at 100 %: 96 pixels to the inch; the box works in device units.
        const QPointF u = QPointF(picPage->mapFromGlobal(m->globalPosition())) * (kTwipsPerInch / 96.0);
        if (watched == picPage)
            return applyMouse(pageMouse.onPage(t, m->button(), u, engine.objResize), picPage);
        return applyMouse(pageMouse.onBox(t, m->button(), u, engine.objResize), objResize);
    }
    if (watched == objResize && t == QEvent::FocusOut) {
        // A window that is hidden or already rendering does not start another render when the box
        // loses the focus.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the box shows the page as edited; another window taking the focus is no leave.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && isVisible() &&
            !engine.MblnRendering)
            cmdApply_Click();
        return false;
    }
    if (watched == cboZoom && t == QEvent::FocusIn) {
        lblHelp->setText(QStringLiteral("Zooming Preview and Print"));
        return false;
    }
    // Enter in a box is left to ChangeFocus; other keys go on to the box. The selection box is
    // excepted and handles Enter itself.
    if (t == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) && watched != objResize) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(watched));
        return false;
    }
    // This is the pointer coming over a widget, not the Enter key. The texts are found by object
    // name, so the names given in buildToolBar must match these keys; widgets without an entry
    // leave the line as it is.
    if (t == QEvent::Enter) {
        static const QHash<QString, QString> help = {{"cmdApply", "Refresh"}, {"cmdClose", "Close"},
                                                     {"cmdPrint", "Print"},   {"cmdRestore", "Restore"},
                                                     {"cmdSave", "Save"}};
        const QString name = watched->objectName();
        if (help.contains(name))
            lblHelp->setText(help.value(name));
        return false;
    }
    // The pointer is on the bar beside the buttons, so the help of the last one is cleared. Mouse
    // tracking on the bar makes these moves arrive without a pressed button.
    if (watched == PicToolBar && t == QEvent::MouseMove)
        lblHelp->clear();
    return false;
}

}  // namespace labels
