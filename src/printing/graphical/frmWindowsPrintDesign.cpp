// The designer half of the print window: the object tree with its ticks, the property boxes of
// the selected object and their limits, the font, colour and logo dialogs, the selection box on
// the page that moves and resizes with the mouse, the item-column width grid, the Design and
// Preview tabs and the help line. Every edit goes into the object's record in the engine's tree
// at once; nothing here writes the database (Save and its kin are the scheme store's).
#include "printing/graphical/frmWindowsPrint.h"

#include "core/AppState.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/ui/Controls.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Registry.h"
#include "printing/DesignerKit.h"
#include "printing/graphical/DesignerDialogs.h"
#include "printing/graphical/DesignerWidgets.h"
#include "printing/graphical/ObjectTreeView.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace printing {

using sd::MsgBox;
using sd::MsgButtons;
using sd::MsgIcon;
using sd::MsgResult;

namespace {
constexpr int kZoom100 = 2;                 // the "100%" entry of the zoom list
// Both heights are given at 15 units to the pixel: 780 / 15 = 52 pixels and 330 / 15 = 22 pixels.
// eventFilter switches between them as the focus comes and goes.
constexpr int kCaptionTall = 780 / 15;      // the caption box while it has the focus (pixels)
constexpr int kCaptionShort = 330 / 15;


QPushButton* swatch(const char* name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(22, 22);
    b->setFlat(true);
    b->setAutoFillBackground(true);
    b->setAutoDefault(false);
    return b;
}

// Changes the box only when it differs. A change still emits toggled, so callers raise filling_
// first to keep the handlers from copying half-filled boxes to the engine.
void setTick(QCheckBox* c, bool on)
{
    if (c->isChecked() != on)
        c->setChecked(on);
}
}  // namespace

// Arranges the widgets the constructor has made and creates the designer's own. The buttons,
// txtPrintCopies, txtSave, chkLandScape and chkSelectPrinter must already exist, because their
// pointers go straight into the layouts here. No signal is connected yet; wireDesigner does that.
void frmWindowsPrint::buildDesigner(QWidget* pageTab, QWidget* printerTab, QHBoxLayout* tools)
{
    // ---- tool bar: the column-width switch and the help line
    chkResize = new QCheckBox(QStringLiteral("Resi&ze Item"), this);
    chkResize->setObjectName(QStringLiteral("chkResize"));
    lblHelp = new QLabel(this);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblHelp->setMinimumWidth(90);
    tools->insertWidget(0, chkResize);
    tools->addStretch();
    tools->addWidget(lblHelp);
    PicToolBar = new QWidget(this);
    PicToolBar->setObjectName(QStringLiteral("PicToolBar"));
    // Hands the layout to PicToolBar, which also becomes the parent of the buttons the constructor
    // created with the window as parent.
    PicToolBar->setLayout(tools);
    // Without tracking, moves arrive only while a button is held down; eventFilter needs the plain
    // ones to clear the help line.
    PicToolBar->setMouseTracking(true);

    tabMain = new QTabBar(this);
    tabMain->setObjectName(QStringLiteral("tabMain"));
    tabMain->addTab(QStringLiteral("Design"));
    tabMain->addTab(QStringLiteral("Preview"));
    tabMain->setExpanding(false);

    // ---- "Page": the object tree and the property panel
    auto* page = new QVBoxLayout(pageTab);
    trvPrint = new QTreeWidget(pageTab);
    trvPrint->setObjectName(QStringLiteral("trvPrint"));
    trvPrint->setHeaderHidden(true);
    page->addWidget(trvPrint, 1);

    fraSettings = new QWidget(pageTab);
    fraSettings->setObjectName(QStringLiteral("fraSettings"));
    auto* g = new QGridLayout(fraSettings);
    g->setContentsMargins(0, 0, 0, 0);
    txtCaption = new QPlainTextEdit(fraSettings);
    txtCaption->setObjectName(QStringLiteral("txtCaption"));
    txtCaption->setFixedHeight(kCaptionShort);
    // A plain text edit would otherwise take Tab as a character, and the user could not leave the
    // caption with it.
    txtCaption->setTabChangesFocus(true);
    txtCaption->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtFont = DesignerBox(QStringLiteral("Tahoma"), "txtFont", fraSettings);
    cmdFont = new QPushButton(QStringLiteral(">"), fraSettings);
    cmdFont->setObjectName(QStringLiteral("cmdFont"));
    cmdFont->setAutoDefault(false);
    cmdFont->setFixedWidth(26);
    txtSize = DesignerBox(QStringLiteral("30"), "txtSize", fraSettings);
    chkBold = new QCheckBox(QStringLiteral("B"), fraSettings);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    cboAlignment = AlignmentList(fraSettings);
    shpFontColor = swatch("shpFontColor", fraSettings);
    shpFontColor->setToolTip(QStringLiteral("Font colour"));
    shpBackColor = swatch("shpBackColor", fraSettings);
    shpBackColor->setToolTip(QStringLiteral("Back colour"));
    txtTop = DesignerBox(QStringLiteral(".10"), "txtTop", fraSettings);
    txtLeft = DesignerBox(QStringLiteral("0"), "txtLeft", fraSettings);
    txtWidth = DesignerBox(QStringLiteral("8"), "txtWidth", fraSettings);
    txtHeight = DesignerBox(QStringLiteral("1.5"), "txtHeight", fraSettings);
    lblHeight = new QLabel(QStringLiteral("Height:"), fraSettings);
    lblHeight->setObjectName(QStringLiteral("lblHeight"));
    txtNoOfLines = DesignerBox(QStringLiteral("36"), "txtNoOfLines", fraSettings);
    txtItemHeight = DesignerBox(QStringLiteral(".2"), "txtItemHeight", fraSettings);
    txtItemTop = DesignerBox(QStringLiteral("2"), "txtItemTop", fraSettings);
    txtItemHeadHeight = DesignerBox(QStringLiteral(".2"), "txtItemHeadHeight", fraSettings);
    cboSymbology = new QComboBox(fraSettings);
    cboSymbology->setObjectName(QStringLiteral("cboSymbology"));
    cboSymbology->addItems(SymbologyList());
    // Stays hidden until selectObject meets the node "InvNoBarCode", the one object it is shown
    // for.
    cboSymbology->hide();
    auto label = [&](const char* t) { return new QLabel(QString::fromLatin1(t), fraSettings); };
    g->addWidget(label("Caption:"), 0, 0);
    g->addWidget(txtCaption, 0, 1, 1, 4);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(txtFont, 1);
    fontRow->addWidget(cmdFont);
    g->addWidget(label("Font:"), 1, 0);
    g->addLayout(fontRow, 1, 1);
    g->addWidget(label("Size:"), 1, 2);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(txtSize, 1);
    sizeRow->addWidget(chkBold);
    g->addLayout(sizeRow, 1, 3);
    g->addWidget(label("Alignment:"), 2, 0);
    g->addWidget(cboAlignment, 2, 1);
    auto* colours = new QHBoxLayout;
    colours->addWidget(shpFontColor);
    colours->addWidget(shpBackColor);
    colours->addStretch();
    g->addLayout(colours, 2, 2, 1, 2);
    g->addWidget(label("Top:"), 3, 0);
    g->addWidget(txtTop, 3, 1);
    g->addWidget(label("Left:"), 3, 2);
    g->addWidget(txtLeft, 3, 3);
    g->addWidget(label("Width:"), 4, 0);
    g->addWidget(txtWidth, 4, 1);
    g->addWidget(lblHeight, 4, 2);
    g->addWidget(txtHeight, 4, 3);
    g->addWidget(label("No of Items :"), 5, 0);
    g->addWidget(txtNoOfLines, 5, 1);
    g->addWidget(label("ItemsHeight:"), 5, 2);
    g->addWidget(txtItemHeight, 5, 3);
    g->addWidget(label("Top :"), 6, 0);
    g->addWidget(txtItemTop, 6, 1);
    g->addWidget(label("IHeadHight:"), 6, 2);
    g->addWidget(txtItemHeadHeight, 6, 3);
    g->addWidget(cboSymbology, 7, 0, 1, 4);
    page->addWidget(fraSettings);

    // ---- "Printer": paper, margin, logos, line thickness, switches, the scheme's name and buttons
    auto* printerScroll = new QScrollArea(printerTab);
    printerScroll->setWidgetResizable(true);
    printerScroll->setFrameShape(QFrame::NoFrame);
    printerScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent because the scroll area takes ownership of it in setWidget.
    auto* fraPaperSize = new QWidget;
    fraPaperSize->setObjectName(QStringLiteral("fraPaperSize"));
    printerScroll->setWidget(fraPaperSize);
    auto* outer = new QVBoxLayout(printerTab);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(printerScroll);
    auto* form = new QFormLayout(fraPaperSize);
    form->addRow(new QLabel(QStringLiteral("<b>Printer Settings</b>"), fraPaperSize));
    txtPaperWidth = DesignerBox(QStringLiteral("8.5"), "txtPaperWidth", fraPaperSize);
    txtPaperHeight = DesignerBox(QStringLiteral("12"), "txtPaperHeight", fraPaperSize);
    txtLeftMargin = DesignerBox(QStringLiteral("0"), "txtLeftMargin", fraPaperSize);
    txtLineThickNess = DesignerBox(QStringLiteral("1"), "txtLineThickNess", fraPaperSize);
    txtLogoPath = DesignerBox(QString(), "txtLogoPath", fraPaperSize);
    txtLogoPath2 = DesignerBox(QString(), "txtLogoPath2", fraPaperSize);
    cmdPicBrowse = new QPushButton(QStringLiteral("::"), fraPaperSize);
    cmdPicBrowse->setObjectName(QStringLiteral("cmdPicBrowse"));
    cmdPicBrowse2 = new QPushButton(QStringLiteral("::"), fraPaperSize);
    cmdPicBrowse2->setObjectName(QStringLiteral("cmdPicBrowse2"));
    for (QPushButton* b : {cmdPicBrowse, cmdPicBrowse2}) {
        b->setAutoDefault(false);
        b->setFixedWidth(26);
    }
    txtDescCharWidth = DesignerBox(QStringLiteral("43"), "txtDescCharWidth", fraPaperSize);
    txtArabAlignment = DesignerBox(QStringLiteral("596,596"), "txtArabAlignment", fraPaperSize);
    auto tickBox = [&](const char* caption, const char* name) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), fraPaperSize);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    chkShowDescription = tickBox("Show Description Under Item Name", "chkShowDescription");
    chkShowSLNoOnBottom = tickBox("Show Serial No Under Item Name", "chkShowSLNoOnBottom");
    chkHideBorder = tickBox("Hide Border", "chkHideBorder");
    chkVariable = tickBox("Variable Items Line", "chkVariable");
    chkPaperTear = tickBox("Paper Tear for thermal printers", "chkPaperTear");
    chklinesbetweenItems = tickBox("lines Between Items", "chklinesbetweenItems");
    chkLanguageUNderItem = tickBox("Show Regional Language", "chkLanguageUNderItem");
    auto withButton = [](QLineEdit* e, QPushButton* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(e, 1);
        row->addWidget(b);
        return row;
    };
    form->addRow(QStringLiteral("Paper Width:"), txtPaperWidth);
    form->addRow(QStringLiteral("Paper Height:"), txtPaperHeight);
    form->addRow(QStringLiteral("Left Margin:"), txtLeftMargin);
    form->addRow(QStringLiteral("Line Thickness:"), txtLineThickNess);
    form->addRow(QStringLiteral("Logo 1 path:"), withButton(txtLogoPath, cmdPicBrowse));
    form->addRow(QStringLiteral("Logo 2 path:"), withButton(txtLogoPath2, cmdPicBrowse2));
    form->addRow(QStringLiteral("PrintCopies:"), txtPrintCopies);
    form->addRow(QStringLiteral("Char Width:"), txtDescCharWidth);
    form->addRow(QStringLiteral("Regional Alignment:"), txtArabAlignment);
    for (QCheckBox* c : {chkShowDescription, chkShowSLNoOnBottom, chkLandScape, chkSelectPrinter, chkHideBorder,
                         chkVariable, chkPaperTear, chklinesbetweenItems, chkLanguageUNderItem})
        form->addRow(c);
    form->addRow(QStringLiteral("Sc&heme Name :"), txtSave);
    for (QPushButton* b : {cmdSave, cmdSaveScheme, cmdSchemeDelete, cmdRestore, cmdExport, cmdImport})
        form->addRow(b);

    // ---- the item-column width grid and the selection box on the page
    fraResize = new QWidget(this);
    fraResize->setObjectName(QStringLiteral("fraResize"));
    auto* rl = new QVBoxLayout(fraResize);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->addWidget(new QLabel(QStringLiteral("Resize ItemDetails"), fraResize));
    msgResize = new QTableWidget(fraResize);
    msgResize->setObjectName(QStringLiteral("msgResize"));
    msgResize->verticalHeader()->hide();
    // The style's own minimum would widen narrow columns. At 15 units to the pixel a column of 45
    // units needs just 3 pixels.
    msgResize->horizontalHeader()->setMinimumSectionSize(1);
    QFont bold = msgResize->horizontalHeader()->font();
    bold.setBold(true);
    msgResize->horizontalHeader()->setFont(bold);
    msgResize->setFixedHeight(48);
    msgResize->setMouseTracking(true);
    rl->addWidget(msgResize);
    fraResize->hide();

    // A child of the page picture, so it scrolls with the page and its position is counted from
    // the page's corner.
    objResize = new QLineEdit(picPage);
    objResize->setObjectName(QStringLiteral("objResize"));
    objResize->setFrame(false);
    objResize->hide();
    picPage->setMouseTracking(true);
    // A press on the page (to size the box) is no leave of the box: the page takes no focus.
    fraPreview->setFocusPolicy(Qt::NoFocus);
}

// Connects the designer's widgets and then sets their starting state. Two guards recur: filling_
// is above zero while code fills the boxes, and hasFocus tells typing from other changes. A new
// box that edits a record needs both, or loading one object could store values into it.
void frmWindowsPrint::wireDesigner()
{
    using mdlControlManager::InstallKeyFilter;
    WindowsPrint& e = engine;
    trvPrint->viewport()->installEventFilter(this);
    picPage->installEventFilter(this);
    objResize->installEventFilter(this);
    txtCaption->installEventFilter(this);
    msgResize->viewport()->installEventFilter(this);
    PicToolBar->installEventFilter(this);
    // These widgets are filtered only for their help texts; each name listed in eventFilter's help
    // table must also be filtered here to have any effect.
    for (QWidget* w : std::initializer_list<QWidget*>{chkResize, cmdApply, cmdRestore, cmdPrint, cmdSave, cmdClose})
        w->installEventFilter(this);
    for (QLineEdit* b : {txtFont, txtTop, txtLeft, txtWidth, txtHeight, txtNoOfLines, txtItemHeight, txtItemTop})
        b->installEventFilter(this);
    for (QLineEdit* b : {txtSize, txtTop, txtLeft, txtWidth, txtHeight, txtNoOfLines, txtItemHeight, txtItemTop,
                         txtPaperWidth, txtPaperHeight, txtLeftMargin})
        InstallKeyFilter(b, [](int& k, QWidget* c) { mdlControlManager::AllowNumericKey(k, c); });
    // A refused character is turned into key 0. Pasted text does not pass through here, so the
    // textChanged handler below strips it as well.
    InstallKeyFilter(txtCaption, [](int& k, QWidget*) {
        if (CaptionRefuses(QChar(k)))
            k = 0;
    });

    // itemPressed comes while the mouse button is still down, after eventFilter has raised
    // MblnNodeClickEnabled for the same press.
    connect(trvPrint, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem* item, int) { trvPrint_NodeClick(item->data(0, Qt::UserRole).toInt()); });
    // itemChanged is emitted for changes of text and look as well as for ticks, so the state is
    // compared with the node's own. filling_ covers the ticks syncTree sets.
    connect(trvPrint, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (filling_)
            return;
        const int node = item->data(0, Qt::UserRole).toInt();
        const bool on = item->checkState(0) == Qt::Checked;
        if (engine.trvPrint.valid(node) && engine.trvPrint.node(node).checked != on)
            trvPrint_NodeCheck(node, on);
    });

    // Property boxes: each keeps the engine's copy current and stores the record only while it
    // has the focus, so filling the boxes from a record stores nothing.
    auto prop = [this](QLineEdit* b, QString* target) {
        // target points into the engine's props or settings, so those structures must stay where
        // they are while the window lives; giving them new values is harmless. The text is copied
        // even while filling_ is set, and only the storing of the record is held back.
        connect(b, &QLineEdit::textChanged, this, [this, b, target](const QString& t) {
            *target = t;
            if (!filling_ && b->hasFocus())
                storeFromBoxes();
        });
    };
    prop(txtFont, &e.props.txtFont);
    prop(txtSize, &e.props.txtSize);
    prop(txtTop, &e.props.txtTop);
    prop(txtLeft, &e.props.txtLeft);
    prop(txtWidth, &e.props.txtWidth);
    prop(txtHeight, &e.props.txtHeight);
    prop(txtNoOfLines, &e.settings.txtNoOfLines);
    prop(txtItemHeight, &e.settings.txtItemHeight);
    // Differs from the boxes above in one case: when no widget of the application has the focus, a
    // change is stored too.
    connect(txtItemTop, &QLineEdit::textChanged, this, [this](const QString& t) {
        engine.settings.txtItemTop = t;
        if (!filling_ && (txtItemTop->hasFocus() || !QApplication::focusWidget()))
            storeFromBoxes();
    });
    connect(txtCaption, &QPlainTextEdit::textChanged, this, [this] {
        QString t = txtCaption->toPlainText();
        if (std::any_of(t.begin(), t.end(), CaptionRefuses)) {
            // Pasted, it goes the way a typed one does; the other separators are kept safe.
            t.removeIf(CaptionRefuses);
            // Without the blocker setPlainText would run this handler again from inside itself. It
            // also puts the cursor at the start, so the cursor is moved to the end afterwards.
            const QSignalBlocker block(txtCaption);
            txtCaption->setPlainText(t);
            txtCaption->moveCursor(QTextCursor::End);
        }
        engine.props.txtCaption = t;
        if (!filling_ && txtCaption->hasFocus())
            storeFromBoxes();
    });
    // clicked comes from the user and not from setChecked, so no focus test is needed here.
    connect(chkBold, &QCheckBox::clicked, this, [this](bool on) {
        engine.props.chkBold = on;
        if (!filling_)
            storeFromBoxes();
    });
    connect(cboAlignment, &QComboBox::activated, this, [this](int i) {
        // The record takes the value attached to the entry, not its row, so the list may be
        // reordered without changing stored alignments.
        engine.props.cboAlignment = cboAlignment->itemData(i).toInt();
        if (!filling_)
            storeFromBoxes();
    });
    // Belongs to the settings and not to an object's record, so nothing is stored into the tree.
    connect(cboSymbology, &QComboBox::activated, this, [this](int i) { engine.settings.cboSymbology = i; });
    connect(txtItemHeadHeight, &QLineEdit::textChanged, this, [this](const QString& t) { engine.settings.txtItemHeadHeight = t; });

    // "Printer" tab
    for (QLineEdit* b : {txtPaperWidth, txtPaperHeight, txtLeftMargin, txtLineThickNess})
        connect(b, &QLineEdit::textChanged, this, [this, b] {
            if (filling_)
                return;
            if (b->hasFocus())
                applyPaperLimit(b);
            settingsToEngine();
        });
    // Boxes filled from the engine already hold its values: only the user's changes go back.
    for (QLineEdit* b : {txtLogoPath, txtLogoPath2, txtDescCharWidth})
        connect(b, &QLineEdit::textChanged, this, [this] {
            if (!filling_)
                settingsToEngine();
        });
    for (QCheckBox* c : {chkShowDescription, chkShowSLNoOnBottom, chkHideBorder, chkVariable, chkPaperTear,
                         chklinesbetweenItems, chkLanguageUNderItem, chkLandScape, chkSelectPrinter})
        connect(c, &QCheckBox::toggled, this, [this] {
            if (!filling_)
                settingsToEngine();
        });
    // Kept in the registry and not in engine.settings, so settingsToEngine does not carry it.
    // filling_ is not tested here: a value loaded below that differs from the box's initial text
    // is written back unchanged.
    connect(txtArabAlignment, &QLineEdit::textChanged, this, [](const QString& t) {
        sd::registry::SaveSetting(AppState.gstrAppExeName, QStringLiteral("Settings"), QStringLiteral("ARABALIGNMENT"), t);
    });

    connect(cmdFont, &QPushButton::clicked, this, [this] { cmdFont_Click(); });
    connect(shpFontColor, &QPushButton::clicked, this, [this] { shpFontColor_Click(); });
    connect(shpBackColor, &QPushButton::clicked, this, [this] { shpBackColor_Click(); });
    connect(cmdPicBrowse, &QPushButton::clicked, this, [this] { cmdPicBrowse_Click(1); });
    connect(cmdPicBrowse2, &QPushButton::clicked, this, [this] { cmdPicBrowse_Click(2); });

    connect(objResize, &QLineEdit::textChanged, this, [this](const QString& t) {
        engine.objResize.text = t;
        if (!filling_ && objResize->hasFocus()) {
            storeFromObjResize();
            boxesFromEngine();
        }
    });

    // Since clicked follows only the user's click, code that unticks the box must also clear
    // engine.chkResize and hide the grid, as the tab handler below and the double-click in
    // eventFilter do. When ticked, the engine works out its columns first and the window then
    // shows them.
    connect(chkResize, &QCheckBox::clicked, this, [this](bool on) {
        engine.chkResize = on;
        fraResize->setVisible(on);
        if (on) {
            engine.FillResizeGrid();
            fillResizeGrid();
        }
    });
    // The grid goes with the "Page" tab; leaving that tab closes it.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab != 0 && chkResize->isChecked()) {
            chkResize->setChecked(false);
            engine.chkResize = false;
            fraResize->hide();
        }
    });
    // Turns the dragged width back into the engine's units: 40 pixels become 40 * 15 = 600.
    // filling_ keeps out the widths fillResizeGrid sets itself, and the size test a section the
    // engine has no column for.
    connect(msgResize->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (filling_ || column >= engine.msgResize.size())
            return;
        engine.msgResize[column].width = qRound(width * 15.0);
        engine.chkResize = chkResize->isChecked();
        engine.ApplyColumnResize();
    });
    // tabBarClicked reports -1 for a click beside the tabs. It also fires for the tab already in
    // front, so clicking that one renders the page again.
    connect(tabMain, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab >= 0)
            tabMain_Click(tab);
    });

    // Load: the regional alignment of this computer, the first tab, "Left".
    {
        ++filling_;
        txtArabAlignment->setText(sd::registry::GetSetting(AppState.gstrAppExeName, QStringLiteral("Settings"),
                                                           QStringLiteral("ARABALIGNMENT"), QStringLiteral("596,596")));
        --filling_;
    }
    SSTab1->setCurrentIndex(0);
    cboAlignment->setCurrentIndex(0);
    cmdSavePicture->setEnabled(true);
    PaintSwatch(shpFontColor, e.props.shpFontColor);
    PaintSwatch(shpBackColor, e.props.shpBackColor);
    // Nothing is selected yet; selectObject shows the panel once a ticked node is chosen.
    fraSettings->hide();
}

// ---- filling the window from the engine

void frmWindowsPrint::refreshDesigner()
{
    // The tree comes first because it rebuilds or updates items_, and the selection box after the
    // property boxes, since it is placed from the same engine values.
    syncTree();
    boxesFromEngine();
    showObjResize();
    fillResizeGrid();
}

void frmWindowsPrint::schemeLoaded()
{
    syncTree();
    // As the loader does: the node it selected fills the boxes.
    const bool was = MblnNodeClickEnabled;
    MblnNodeClickEnabled = true;
    // The two logo nodes are left out because selectObject opens their file dialog, which must not
    // appear just because a scheme was loaded.
    const int node = engine.trvPrint.selected;
    if (engine.trvPrint.valid(node) && engine.trvPrint.node(node).key != QLatin1String("LOGO") &&
        engine.trvPrint.node(node).key != QLatin1String("LOGO1"))
        selectObject(node);
    MblnNodeClickEnabled = was;
}

void frmWindowsPrint::syncTree()
{
    const ObjectTree& t = engine.trvPrint;
    // Setting ticks on the items emits itemChanged; with filling_ raised these do not count as the
    // user's ticks and no record is rewritten.
    ++filling_;
    if (ShowObjectTree(trvPrint, items_, t) && t.valid(t.selected)) {
        // Making the item current moves only the highlight; the boxes are filled separately by
        // boxesFromEngine.
        const QSignalBlocker block(trvPrint);
        trvPrint->setCurrentItem(items_[t.selected]);
    }
    --filling_;
}

void frmWindowsPrint::boxesFromEngine()
{
    const PropertyBoxes& b = engine.props;
    const PrintSettings& s = engine.settings;
    // filling_ is a counter and not a flag because the fillers nest. selectObject raises it to 1,
    // this method to 2 and back to 1, so the guard still holds for the rest of selectObject; a
    // flag would be cleared too early.
    ++filling_;
    // setPlainText throws the cursor back to the start, which would disturb a user who is typing
    // the caption, so an equal text is left alone.
    if (txtCaption->toPlainText() != b.txtCaption)
        txtCaption->setPlainText(b.txtCaption);
    SetBoxText(txtFont, b.txtFont);
    SetBoxText(txtSize, b.txtSize);
    setTick(chkBold, b.chkBold);
    mdlControlManager::SelectComboItem(cboAlignment, b.cboAlignment);
    SetBoxText(txtTop, b.txtTop);
    SetBoxText(txtLeft, b.txtLeft);
    SetBoxText(txtWidth, b.txtWidth);
    SetBoxText(txtHeight, b.txtHeight);
    SetBoxText(txtNoOfLines, s.txtNoOfLines);
    SetBoxText(txtItemHeight, s.txtItemHeight);
    SetBoxText(txtItemTop, s.txtItemTop);
    SetBoxText(txtItemHeadHeight, s.txtItemHeadHeight);
    cboSymbology->setCurrentIndex(s.cboSymbology);
    PaintSwatch(shpFontColor, b.shpFontColor);
    PaintSwatch(shpBackColor, b.shpBackColor);
    // The font's name is written in the object's own font colour, as a small sample.
    QPalette p = txtFont->palette();
    p.setColor(QPalette::Text, colorOf(b.shpFontColor));
    txtFont->setPalette(p);
    SetBoxText(txtPaperWidth, s.txtPaperWidth);
    SetBoxText(txtPaperHeight, s.txtPaperHeight);
    SetBoxText(txtLeftMargin, s.txtLeftMargin);
    SetBoxText(txtLineThickNess, s.txtLineThickNess);
    SetBoxText(txtLogoPath, s.txtLogoPath);
    SetBoxText(txtLogoPath2, s.txtLogoPath2);
    SetBoxText(txtDescCharWidth, s.txtDescCharWidth);
    setTick(chkShowDescription, s.chkShowDescription);
    setTick(chkShowSLNoOnBottom, s.chkShowSLNoOnBottom);
    setTick(chkHideBorder, s.chkHideBorder);
    setTick(chkVariable, s.chkVariable);
    setTick(chkPaperTear, s.chkPaperTear);
    setTick(chklinesbetweenItems, s.chklinesbetweenItems);
    setTick(chkLanguageUNderItem, s.chkLanguageUNderItem);
    --filling_;
}

void frmWindowsPrint::showObjResize()
{
    ++filling_;
    // Placing the box may change its text, and textChanged would then store that text into the
    // record; filling_ prevents it.
    PlaceSelectionBox(objResize, engine.objResize, engine.props, engine.MdblZoom);
    --filling_;
}

void frmWindowsPrint::fillResizeGrid()
{
    const auto& cols = engine.msgResize;
    ++filling_;
    msgResize->setColumnCount(int(cols.size()));
    // The grid consists of its header only; the widths are dragged there and no row is needed.
    msgResize->setRowCount(0);
    for (int c = 0; c < cols.size(); ++c) {
        msgResize->setHorizontalHeaderItem(c, new QTableWidgetItem(cols[c].text));
        // The grid works at 1,000 units to the inch, shown at 15 units to the pixel.
        const int px = qRound(cols[c].width / 15.0);
        // A column that rounds to nothing is hidden and not removed, so section numbers go on
        // matching engine.msgResize. For example 7 units give 7 / 15 = 0.47, rounded to 0 and
        // hidden, while 8 units give 1 pixel.
        msgResize->setColumnHidden(c, px == 0);
        if (px > 0)
            msgResize->setColumnWidth(c, px);
    }
    --filling_;
}

// ---- selecting and ticking

bool frmWindowsPrint::trvPrint_NodeClick(int node)
{
    // The press on the tree's viewport raises the flag in eventFilter and the release lowers it.
    // Callers that must select without the mouse use selectObject directly.
    if (!MblnNodeClickEnabled)
        return false;
    return selectObject(node);
}

// Makes a node the selected one and fills the boxes and the selection box from its record. It
// returns false when the index is not valid or the user refuses to go to 100%, and the selection
// is then unchanged, so a caller that has already altered the node must undo that.
bool frmWindowsPrint::selectObject(int index)
{
    WindowsPrint& e = engine;
    if (!e.trvPrint.valid(index))
        return false;
    // An index of -1 means the list has no current entry; it is treated as 100% and the user is
    // not asked.
    if (cboZoom->currentIndex() < 0)
        cboZoom->setCurrentIndex(kZoom100);
    if (cboZoom->currentIndex() != kZoom100) {
        if (MsgBox(QStringLiteral("The Modifications can be done only at 100%. Do you want to change Zoom Mode to 100%"),
                   MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
            return false;
        // setCurrentIndex does not emit activated, so the page has to be rendered explicitly. This
        // happens before the new node is selected, because cmdApply_Click refills the boxes from
        // the engine.
        cboZoom->setCurrentIndex(kZoom100);
        cmdApply_Click();
    }
    ++filling_;
    e.trvPrint.selected = index;
    const TreeNode& n = e.trvPrint.node(index);
    txtFont->setEnabled(true);
    txtFont->setToolTip(QString());
    txtHeight->setEnabled(true);
    txtHeight->show();
    lblHeight->show();
    // An unticked object shows no property panel; ticking it brings the panel up through
    // trvPrint_NodeCheck.
    fraSettings->setVisible(n.checked);
    PropertyBoxes& b = e.props;
    const PrintObjectRecord r(n.tag);
    // A node whose tag holds no object record yet gets default values for its key, and the
    // selection box keeps its earlier place. Otherwise the record fills the boxes and the
    // selection box is worked out from them.
    if (!r.isObject()) {
        DefaultBoxes(n.key, b);
    } else {
        BoxesFromRecord(r, b);
        SelectionFromBoxes(b, e.objResize);
        pageMouse.reset();
    }
    // The columns below "ItemDetails" have no height of their own to edit. Once the band itself
    // has a record, the selection box takes the band's top and height: a txtItemTop of 2 puts it
    // at 2 * kTwipsPerInch. The override has to follow SelectionFromBoxes, which would undo it.
    if (e.trvPrint.parentKey(index) == QLatin1String("ItemDetails")) {
        txtHeight->setEnabled(false);
        // Index 0 is not used for a node, so a zero here means that there is no band.
        const int band = e.trvPrint.indexOf(QStringLiteral("ItemDetails"));
        if (band && PrintObjectRecord(e.trvPrint.node(band).tag).isObject()) {
            txtHeight->hide();
            lblHeight->hide();
            e.objResize.top = numberIn(e.settings.txtItemTop) * kTwipsPerInch;
            e.objResize.height = numberIn(e.settings.txtItemHeight) * kTwipsPerInch;
        }
    }
    boxesFromEngine();
    showObjResize();
    cboSymbology->setVisible(n.key == QLatin1String("InvNoBarCode"));
    {
        const QSignalBlocker block(trvPrint);
        // value() gives a null pointer for a position items_ does not have, so a node without an
        // item in the view is passed over.
        if (items_.value(index))
            trvPrint->setCurrentItem(items_[index]);
    }
    --filling_;
    const QString key = n.key;
    if (key == QLatin1String("LOGO"))
        cmdPicBrowse_Click(1);
    else if (key == QLatin1String("LOGO1"))
        cmdPicBrowse_Click(2);
    // Selecting this node is enough to write to it: regionalFont chooses the font for the current
    // language and stores the record itself.
    if (key == QLatin1String("Regional Language"))
        regionalFont();
    e.FillResizeGrid();
    fillResizeGrid();
    return true;
}

// Picks the font for the language in AppState.gintLanguageID. Ids 0 to 3 use the table, with a
// covering font if the named one is not installed; 4 and 5 take the configured Arabic font, Tahoma
// by default. For any other id the font stays as it is, but the box is still locked and the record
// stored.
void frmWindowsPrint::regionalFont()
{
    struct Regional {
        const char* font;
        QFontDatabase::WritingSystem script;
    };
    // The position in the table is the language id, so the order must not change: id 1 gives "BRH
    // Tamil".
    static const Regional fonts[] = {{"BRH Malayalam", QFontDatabase::Malayalam},
                                     {"BRH Tamil", QFontDatabase::Tamil},
                                     {"BRH Telugu", QFontDatabase::Telugu},
                                     {"BRH Kannada", QFontDatabase::Kannada}};
    const int id = AppState.gintLanguageID;
    QString font, tip;
    if (id >= 0 && id <= 3) {
        font = QString::fromLatin1(fonts[id].font);
        if (!QFontDatabase::families().contains(font, Qt::CaseInsensitive)) {
            // The named fonts are rarely installed here: a font that covers the script stands in.
            const QStringList covering = QFontDatabase::families(fonts[id].script);
            if (!covering.isEmpty()) {
                tip = font + QStringLiteral(" is not installed; ") + covering.first() +
                      QStringLiteral(" is used in its place.");
                font = covering.first();
            } else {
                tip = font + QStringLiteral(" is not installed, and no installed font covers its script.");
            }
        }
    } else if (id == 4 || id == 5) {
        font = mdlMain::AppSetting(QStringLiteral("STRARABFONTNAME"), false, QStringLiteral("Tahoma"));
    }
    if (!font.isEmpty()) {
        // The handler of txtFont still copies the new name into engine.props; filling_ only holds
        // back the storing, which is then done once at the end.
        ++filling_;
        txtFont->setText(font);
        --filling_;
        txtFont->setToolTip(tip);
    }
    // The disabled box also tells cmdFont_Click to leave the font name alone and take only the
    // size, colour and bold flag from the dialog.
    txtFont->setEnabled(false);
    storeFromBoxes();
}

void frmWindowsPrint::trvPrint_NodeCheck(int node, bool checked)
{
    ObjectTree& t = engine.trvPrint;
    if (!t.valid(node))
        return;
    // Set before selectObject, which shows the property panel by this flag and may refresh the
    // whole tree from the engine when it changes the zoom.
    t.node(node).checked = checked;
    if (!selectObject(node)) {
        // Declined at the zoom question: the tick goes back, so the boxes of another object
        // are never stored into this one.
        t.node(node).checked = !checked;
        syncTree();
        return;
    }
    storeFromBoxes();
}

void frmWindowsPrint::storeFromBoxes()
{
    // SaveInTreTag is given nothing and works on the engine's own copies, so these must be current
    // before this call. The selection box and the width grid are redrawn afterwards from what the
    // engine now holds.
    engine.SaveInTreTag();
    showObjResize();
    fillResizeGrid();
}

// The opposite way to storeFromBoxes: here the selection box on the page is the source, its text
// and place go into the record, and the property boxes are filled from the result.
void frmWindowsPrint::storeFromObjResize()
{
    engine.objResize.text = objResize->text();
    engine.SaveInTreTagFromObjResize();
    ++filling_;
    boxesFromEngine();
    --filling_;
}

// ---- limits of the "Printer" tab

void frmWindowsPrint::applyPaperLimit(QLineEdit* b)
{
    // Any box other than the first three counts as the line thickness, so a new limited box needs
    // its own case here.
    const PaperBox which = b == txtPaperWidth    ? PaperBox::PaperWidth
                           : b == txtPaperHeight ? PaperBox::PaperHeight
                           : b == txtLeftMargin  ? PaperBox::LeftMargin
                                                 : PaperBox::LineThickness;
    // An empty result leaves the text as typed. A correction through setText emits textChanged, so
    // the handler runs again with the corrected text, and passes it to the engine, before this
    // call returns.
    if (const auto fixed = PaperLimit(which, b->text(), {true, chkVariable->isChecked()}))
        b->setText(*fixed);
}

// ---- dialogs

void frmWindowsPrint::cmdFont_Click()
{
    PropertyBoxes& b = engine.props;
    const auto chosen = ChooseFont({b.txtFont, numberIn(b.txtSize), b.chkBold, colorOf(b.shpFontColor)}, 8, 30);
    if (!chosen)
        return;  // a cancelled dialog changes nothing
    b.shpFontColor = storedColor(chosen->color);
    // For the regional language the font box is disabled, and the name chosen in the dialog is
    // then ignored.
    if (txtFont->isEnabled()) {
        b.txtFont = chosen->name;
        txtFont->setFocus();
    }
    b.txtSize = plainNumber(chosen->size);
    if (txtSize->isEnabled())
        txtSize->setFocus();
    // The new colour, name and size must be in engine.props before this, because the boxes are
    // overwritten from there.
    boxesFromEngine();
    storeFromBoxes();
    // The bold flag shows at once and is stored with the next change.
    b.chkBold = chosen->bold;
    ++filling_;
    setTick(chkBold, b.chkBold);
    --filling_;
}

void frmWindowsPrint::shpFontColor_Click()
{
    const auto c = sd::ChooseColor(colorOf(engine.props.shpFontColor));
    if (!c)
        return;  // cancelled: the old colour stays and nothing is stored
    // The engine keeps colours in its own stored form; storedColor and colorOf convert to and from
    // QColor at this boundary. The boxes are refilled before the record is stored, so the swatch
    // and the font sample change along with it.
    engine.props.shpFontColor = storedColor(*c);
    boxesFromEngine();
    storeFromBoxes();
}

void frmWindowsPrint::shpBackColor_Click()
{
    const auto c = sd::ChooseColor(colorOf(engine.props.shpBackColor));
    if (!c)
        return;
    engine.props.shpBackColor = storedColor(*c);
    // Repaints the swatch from the new value, and the next call then writes it into the selected
    // node's record.
    boxesFromEngine();
    storeFromBoxes();
}

void frmWindowsPrint::cmdPicBrowse_Click(int which)
{
    // 2 means the second logo; any other value ends at the first.
    QLineEdit* target = which == 2 ? txtLogoPath2 : txtLogoPath;
    const auto file = sd::ChooseOpenFile(
        sd::paths::ensureDir(sd::paths::graphics()),
        QStringLiteral("Bitmap Files (*.bmp);;Graphics Interchange Format (*.gif);;JPEG Files Format (*.jpg *.jpeg)"));
    // A cancelled dialog or an empty name leaves the old path in place.
    if (!file || file->isEmpty())
        return;
    // The renderer passes an unreadable logo over in silence; here the user hears of it at once.
    if (QImageReader(*file).read().isNull()) {
        MsgBox(QStringLiteral("The picture ") + *file + QStringLiteral(" cannot be read. The logo is not changed."),
               MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    target->setText(*file);
    settingsToEngine();
}

// ---- Design and Preview

void frmWindowsPrint::tabMain_Click(int tab)
{
    // The disabled state is a message to picSplit_Click not to move the tab; the tab is set at the
    // end, after the page has been rendered.
    tabMain->setEnabled(false);
    if (tab == 0) {
        // MblnPreview has to be set before picSplit_Click, which renders at its end and would
        // otherwise draw the page for the tab just left.
        engine.MblnPreview = false;
        picSplit_Click(true);
        cmdSavePicture->setEnabled(false);
    } else {
        engine.MblnPreview = true;
        cmdSavePicture->setEnabled(true);
        picSplit_Click(false);
    }
    tabMain->setEnabled(true);
    // Blocked so that moving the highlight is not announced as a change of tab.
    const QSignalBlocker block(tabMain);
    tabMain->setCurrentIndex(tab);
}

// ---- mouse on the page and on the selection box

bool frmWindowsPrint::applyMouse(const SelectionMouse::Effect& effect, QWidget* under)
{
    if (effect.store)
        storeFromObjResize();
    if (effect.show)
        showObjResize();
    if (effect.cursor)
        under->setCursor(*effect.cursor);
    return effect.consumed;
}

// Sees the events of the widgets registered in wireDesigner before they do. Returning true
// swallows the event; most branches return false, so the widget still does its own work, such as
// selecting a tree item after the press.
bool frmWindowsPrint::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    const bool mouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseMove ||
                       t == QEvent::MouseButtonDblClick;
    if (watched == trvPrint->viewport()) {
        if (t == QEvent::MouseButtonPress) {
            // The right button renders the page anew. This runs before the flag is raised, and the
            // press then goes on to select the node as usual.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
                cmdApply_Click();
            MblnNodeClickEnabled = true;
        } else if (t == QEvent::MouseButtonRelease) {
            MblnNodeClickEnabled = false;
        }
        return false;
    }
    // Double-clicks are left out, so in the selection box they keep their usual effect on its
    // text.
    if ((watched == picPage || watched == objResize) && mouse && t != QEvent::MouseButtonDblClick) {
        auto* m = static_cast<QMouseEvent*>(event);
        // Page pictures at 96 pixels to the inch times the zoom; the box works in device units.
        const double k = kTwipsPerInch / (96.0 * engine.MdblZoom);
        // Global positions are mapped to the page, so the box and the page report the same point
        // alike even while the box moves under the mouse. At zoom 1, 96 pixels are one inch and
        // give kTwipsPerInch; at zoom 2 it takes 192 pixels.
        const QPointF u = QPointF(picPage->mapFromGlobal(m->globalPosition())) * k;
        if (watched == picPage)
            return applyMouse(pageMouse.onPage(t, m->button(), u, engine.objResize), picPage);
        return applyMouse(pageMouse.onBox(t, m->button(), u, engine.objResize), objResize);
    }
    if (watched == objResize && (t == QEvent::FocusIn || t == QEvent::FocusOut)) {
        FocusLookOfSelectionBox(objResize);
        // Two more conditions apply below: a hidden window is not rendered when its box loses the
        // focus, and no rendering is started while another is running.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving the box shows the page as edited; a window losing the focus to another is no leave.
        if (t == QEvent::FocusOut && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            isVisible() && !engine.MblnRendering)
            cmdApply_Click();
        return false;
    }
    if (watched == txtCaption && (t == QEvent::FocusIn || t == QEvent::FocusOut)) {
        txtCaption->setFixedHeight(t == QEvent::FocusIn ? kCaptionTall : kCaptionShort);
        return false;
    }
    if (watched == msgResize->viewport() && t == QEvent::MouseButtonDblClick) {
        chkResize->setChecked(false);
        engine.chkResize = false;
        fraResize->hide();
        return true;
    }
    // Return or Enter in a filtered line edit goes to ChangeFocus, whose result decides whether
    // the key is used up. The selection box is left out and gets both keys itself.
    if (t == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched) && watched != objResize) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            return mdlControlManager::ChangeFocus(k->key(), k->modifiers(), static_cast<QWidget*>(watched));
        return false;
    }
    // QEvent::Enter is the mouse pointer coming over a widget and has nothing to do with the Enter
    // key.
    if (t == QEvent::Enter) {
        static const QHash<QString, QString> help = {{"chkResize", "Resize Item"}, {"cmdApply", "Refresh"},
                                                     {"cmdRestore", "Restore"},    {"cmdPrint", "Print"},
                                                     {"cmdSave", "Save"},          {"cmdClose", "Close"}};
        // The table is keyed by object name, so renaming one of these widgets silently loses its
        // help text. A widget without an entry leaves the line as it was.
        const QString name = watched->objectName();
        if (help.contains(name))
            lblHelp->setText(help.value(name));
        return false;
    }
    if (watched == PicToolBar && t == QEvent::MouseMove)
        lblHelp->clear();
    return false;
}

}  // namespace printing
