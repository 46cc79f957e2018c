/*
 * Builds the text-mode bill window and runs print jobs with or without it. The PrintDesigner
 * engine holds the template, the settings and the expanded text, while the window's boxes are a
 * working copy of them. boxesToEngine copies the boxes in before an engine action that depends on
 * them, and refresh copies the engine's state back out, so an edit not yet copied in is lost when
 * refresh runs. setFormType fills the tree and loads the template, then moves to the preview.
 * RunTextMode chooses between a bare engine and the window, and keeps one window open at a time.
 */
#include "printing/text/frmPrintDesigner.h"

#include "core/ui/Controls.h"
#include "core/ui/WorkArea.h"
#include "core/ui/LoginWindows.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QGroupBox>
#include <QTabWidget>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace printing {

namespace {
constexpr int kNodeRole = Qt::UserRole + 1;  // the node's position in the engine's tree

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* box(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

QComboBox* combo(const char* name, const QStringList& items, bool editable, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(editable);
    c->addItems(items);
    // Adding items to an empty combo selects the first one; -1 undoes that, so no choice is shown
    // until refresh puts in the engine's value.
    c->setCurrentIndex(-1);
    return c;
}
}  // namespace

frmPrintDesigner::frmPrintDesigner(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmPrintDesigner"));
    setWindowTitle(QStringLiteral("Bill Preview"));
    // Closing destroys the window together with its engine member, and the QPointer in openWindow
    // then turns null by itself.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 700);
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);

    auto* tools = new QHBoxLayout;
    cmdSaveas = button(QStringLiteral("Save &As"), "cmdSaveas", this);
    cmdExport = button(QStringLiteral("E&xport"), "cmdExport", this);
    cmdImport = button(QStringLiteral("&Import"), "cmdImport", this);
    cmdSave = button(QStringLiteral("&Save"), "cmdSave", this);
    cmdPrint = button(QStringLiteral("&Print [F6]"), "cmdPrint", this);
    cmdRestore = button(QStringLiteral("&Restore"), "cmdRestore", this);
    CmdClose = button(QStringLiteral("&Close"), "CmdClose", this);
    tabMain = new QTabBar(this);
    tabMain->setObjectName(QStringLiteral("tabMain"));
    tabMain->addTab(QStringLiteral("&Design"));
    tabMain->addTab(QStringLiteral("Previe&w"));
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSaveas, cmdExport, cmdImport, cmdSave, cmdPrint, cmdRestore,
                                                      CmdClose, tabMain})
        tools->addWidget(w);
    tools->addStretch();

    fraScheme = new QFrame(this);
    fraScheme->setObjectName(QStringLiteral("fraScheme"));
    auto* schemeRow = new QHBoxLayout(fraScheme);
    txtSave = box("txtSave", fraScheme);
    auto* schemeLabel = new QLabel(QStringLiteral("Sc&heme Name :"), fraScheme);
    schemeLabel->setBuddy(txtSave);
    cmdSaveScheme = button(QStringLiteral("Sa&ve as"), "cmdSaveScheme", fraScheme);
    cmdSchemeDelete = button(QStringLiteral("Delete"), "cmdSchemeDelete", fraScheme);
    schemeRow->addWidget(schemeLabel);
    schemeRow->addWidget(txtSave, 1);
    schemeRow->addWidget(cmdSaveScheme);
    schemeRow->addWidget(cmdSchemeDelete);
    fraScheme->hide();

    chkDotted = new QCheckBox(QStringLiteral("Spaces"), this);
    chkDotted->setObjectName(QStringLiteral("chkDotted"));
    chkDotted->setToolTip(QStringLiteral("Show/Hide Spaces"));
    // Placed by looking up the Print button instead of by a fixed number: Print is at index 4, so
    // the check box takes 4 and Print moves to 5.
    tools->insertWidget(tools->indexOf(cmdPrint), chkDotted);

    tabPrint = new QTabWidget(this);
    tabPrint->setObjectName(QStringLiteral("tabPrint"));
    tabPrint->setMaximumWidth(440);
    auto* tags = new QWidget(tabPrint);
    auto* tagsColumn = new QVBoxLayout(tags);
    trvPrint = new QTreeWidget(tags);
    trvPrint->setObjectName(QStringLiteral("trvPrint"));
    trvPrint->setHeaderHidden(true);
    trvPrint->setToolTip(QStringLiteral("Double Click to Add the tag to Designer..."));
    cmdCreateNewTag = button(QStringLiteral("InheritedTags"), "cmdCreateNewTag", tags);
    franewTags = new QGroupBox(QStringLiteral("CreateNewTag For Numerics"), tags);
    franewTags->setObjectName(QStringLiteral("franewTags"));
    auto* newTag = new QFormLayout(franewTags);
    txtNewTagName = box("txtNewTagName", franewTags);
    Text1 = box("Text1", franewTags);
    txtUnder = new QLabel(QStringLiteral("Under"), franewTags);
    txtUnder->setObjectName(QStringLiteral("txtUnder"));
    newTag->addRow(QStringLiteral("New Tag Name:"), txtNewTagName);
    newTag->addRow(QStringLiteral("Formula of New Tag:"), Text1);
    newTag->addRow(txtUnder);
    franewTags->hide();
    tagsColumn->addWidget(trvPrint, 1);
    tagsColumn->addWidget(cmdCreateNewTag);
    tagsColumn->addWidget(franewTags);
    tabPrint->addTab(tags, QStringLiteral("Tags"));

    auto* settingsPage = new QWidget(tabPrint);
    auto* settingsColumn = new QVBoxLayout(settingsPage);
    Frame1 = new QGroupBox(QStringLiteral("Details"), settingsPage);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* details = Frame1;
    auto* form = new QFormLayout(details);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    txtWidth = box("txtWidth", details);
    optCondensed = new QRadioButton(QStringLiteral("Condensed"), details);
    Option1 = new QRadioButton(QStringLiteral("Normal"), details);
    auto* modes = new QButtonGroup(details);
    modes->addButton(optCondensed);
    modes->addButton(Option1);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(optCondensed);
    modeRow->addWidget(Option1);
    txtLeft = box("txtLeft", details);
    txtNoOfLines = box("txtNoOfLines", details);
    txtPaperFeeder = box("txtPaperFeeder", details);
    txtReverseFeed = box("txtReverseFeed", details);
    cboPrinters = combo("cboPrinters", QStringList(), true, details);
    cboFont = combo("cboFont", TextFontList(), true, details);
    cboFontSize = combo("cboFontSize", TextFontSizeList(), true, details);
    txtfooterLines = box("txtfooterLines", details);
    cboPrinterType = combo("cboPrinterType", PrinterTypeList(), false, details);
    txtPrintCopies = box("txtPrintCopies", details);
    txtDescCharWidth = box("txtDescCharWidth", details);
    txtDescCharWidth->setToolTip(QStringLiteral("Put zero (0) for printing Each serial Number In Seperate Row"));
    chkShowDescription = new QCheckBox(QStringLiteral("Show Description Under Item Name"), details);
    chkShowSLNoOnBottom = new QCheckBox(QStringLiteral("Show Serial No Under Item Name"), details);
    form->addRow(QStringLiteral("Width:"), txtWidth);
    form->addRow(modeRow);
    form->addRow(QStringLiteral("Left:"), txtLeft);
    form->addRow(QStringLiteral("Item Lines"), txtNoOfLines);
    form->addRow(QStringLiteral("Forward:"), txtPaperFeeder);
    form->addRow(QStringLiteral("Reverse:"), txtReverseFeed);
    form->addRow(QStringLiteral("Active Printer:"), cboPrinters);
    form->addRow(QStringLiteral("Font:"), cboFont);
    form->addRow(QStringLiteral("Font Size:"), cboFontSize);
    form->addRow(QStringLiteral("FootrLines"), txtfooterLines);
    form->addRow(QStringLiteral("Printer Type:"), cboPrinterType);
    form->addRow(QStringLiteral("PrintCopies:"), txtPrintCopies);
    form->addRow(QStringLiteral("Char Width of Serial No and Description:"), txtDescCharWidth);
    form->addRow(chkShowDescription);
    form->addRow(chkShowSLNoOnBottom);
    settingsColumn->addWidget(Frame1);
    settingsColumn->addStretch();
    tabPrint->addTab(settingsPage, QStringLiteral("Settings"));

    txtDesign = new QPlainTextEdit(this);
    txtDesign->setObjectName(QStringLiteral("txtDesign"));
    txtPreview = new QPlainTextEdit(this);
    txtPreview->setObjectName(QStringLiteral("txtPreview"));
    txtPreview->setReadOnly(true);
    // The ruler matches the text only if each character has the same width and a line is never
    // wrapped, so both boxes share the ruler's fixed font and scroll sideways.
    for (QPlainTextEdit* t : {txtDesign, txtPreview}) {
        t->setFont(fixed);
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
    }

    // The ruler sits on a strip over the text boxes, its first column over the text's first one.
    auto* rulerStrip = new QWidget(this);
    rulerStrip->setObjectName(QStringLiteral("rulerStrip"));
    lblRuler = new QLabel(RulerText(), rulerStrip);
    lblRuler->setObjectName(QStringLiteral("lblRuler"));
    lblRulerSelect = new QLabel(rulerStrip);
    lblRulerSelect->setObjectName(QStringLiteral("lblRulerSelect"));
    // With no margin or indent the label's text starts exactly at the label's x, which placeRuler
    // relies on when it lines up the first column.
    for (QLabel* l : {lblRuler, lblRulerSelect}) {
        l->setFont(fixed);
        l->setContentsMargins(0, 0, 0, 0);
        l->setMargin(0);
        l->setIndent(0);
    }
    // A child widget does not paint its palette's Window colour unless it fills its own
    // background, so the green would not show without this.
    lblRulerSelect->setAutoFillBackground(true);
    QPalette green = lblRulerSelect->palette();
    green.setColor(QPalette::Window, Qt::green);
    lblRulerSelect->setPalette(green);
    // The ruler labels are in no layout, because placeRuler moves them by hand. The label
    // therefore has to be sized here before its height can set the strip's.
    lblRuler->adjustSize();
    rulerStrip->setFixedHeight(lblRuler->height());

    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(rulerStrip);
    texts->addWidget(txtDesign, 1);
    texts->addWidget(txtPreview, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(tabPrint);
    body->addLayout(texts, 1);
    auto* root = new QVBoxLayout(this);
    root->addLayout(tools);
    root->addWidget(fraScheme);
    root->addLayout(body, 1);

    QApplication::setOverrideCursor(Qt::WaitCursor);  // asking the print system can take a while
    cboPrinters->addItems(AddPRinterNames());
    QApplication::restoreOverrideCursor();
    // Connected only after the controls are built and filled: adding the first tab, for one,
    // already emits currentChanged, and the handlers use widgets that are created later.
    connect(tabMain, &QTabBar::currentChanged, this, [this](int) { tabMain_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdSaveas, &QPushButton::clicked, this, [this] {
        fraScheme->setVisible(!fraScheme->isVisible());
        if (fraScheme->isVisible())
            txtSave->setFocus();
    });
    // The boxes go in first so that the engine saves what is on the screen; the refresh then shows
    // whatever the engine changed while saving.
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        boxesToEngine();
        engine.cmdSave_Click();
        refresh();
    });
    connect(cmdSaveScheme, &QPushButton::clicked, this, [this] {
        boxesToEngine();
        engine.txtSave = txtSave->text();
        engine.cmdSaveScheme_Click();
        refresh();
    });
    // Only the scheme name goes to the engine, not the other boxes. When the engine answers
    // CloseWindow, the name box is left alone because the window is on its way out; otherwise the
    // box takes the name the engine now holds.
    connect(cmdSchemeDelete, &QPushButton::clicked, this, [this] {
        engine.txtSave = txtSave->text();
        if (engine.cmdSchemeDelete_Click() == AfterAction::CloseWindow) {
            close();
            return;
        }
        txtSave->setText(engine.txtSave);
    });
    connect(cmdRestore, &QPushButton::clicked, this, [this] {
        boxesToEngine();
        engine.cmdRestore_Click(true);
        refresh();
    });
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        boxesToEngine();
        engine.cmdExport_Click();
    });
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        boxesToEngine();
        engine.cmdImport_Click();
        refresh();
    });
    // Lets the engine ask for a password without knowing about windows: exec blocks until the
    // dialog is closed, and the engine gets only whether the password matched.
    engine.passwordPrompt = [this] {
        frmPassword dlg(this);
        dlg.exec();
        return dlg.matched();
    };
    connect(trvPrint, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { trvPrint_DblClick(item); });
    // Keeps the engine's selection in step with the tree. Node positions start at 1, so 0 can
    // stand for no node.
    connect(trvPrint, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        engine.trvPrint.selected = item ? item->data(0, kNodeRole).toInt() : 0;
    });
    // The heading is worked out on each click from the node selected at that moment; selecting
    // another node while the group is open does not change it. An empty section falls back to
    // "Under".
    connect(cmdCreateNewTag, &QPushButton::clicked, this, [this] {
        franewTags->setVisible(!franewTags->isVisible());
        const QString section = engine.newTagSection(engine.trvPrint.selected);
        txtUnder->setText(section.isEmpty() ? QStringLiteral("Under") : section);
    });
    connect(chkDotted, &QCheckBox::toggled, this, [this] { chkDotted_Click(); });
    connect(txtWidth, &QLineEdit::textChanged, this, [this] { txtWidth_Change(); });
    connect(txtDesign, &QPlainTextEdit::textChanged, this, [this] { txtDesign_Change(); });
    // A click, a key or a change moves the remembered caret; the start of the text does not.
    connect(txtDesign, &QPlainTextEdit::cursorPositionChanged, this,
            [this] { engine.rememberCaret(txtDesign->textCursor().position()); });
    for (QPlainTextEdit* t : {txtDesign, txtPreview})
        connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeRuler(); });
    // Qt calls the event filter installed last first, so this wiring has to stay above the loop
    // below for the window to see Esc and F6 first. That loop reaches only widgets that exist by
    // then; a control created later needs the filter installed on it separately.
    mdlControlManager::WireEntryControls(tabPrint);
    mdlControlManager::WireEntryControls(fraScheme);
    // Installed last, so it sees the keys before the controls' own handlers.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    sd::ui::CoverWorkAreaWhenShown(this);
    refresh();
}

// Runs while the child controls still exist, since QWidget deletes them only after this body has
// finished.
frmPrintDesigner::~frmPrintDesigner() { mdlControlManager::DetachWindowHandlers(this); }

// Rebuilds the tree from the engine's list. Engine nodes count from 1 and the items list from 0,
// so a node with parent 3 hangs under items[2], and parent 0 makes a top-level item. A parent has
// to come before its children in the engine's list, because its item must already exist when a
// child looks it up.
void frmPrintDesigner::fillTree()
{
    trvPrint->clear();
    QList<QTreeWidgetItem*> items;
    for (int i = 1; i <= engine.trvPrint.count(); ++i) {
        const TreeNode& n = engine.trvPrint.node(i);
        auto* item = n.parent ? new QTreeWidgetItem(items.value(n.parent - 1)) : new QTreeWidgetItem(trvPrint);
        item->setText(0, n.text);
        item->setData(0, Qt::UserRole, n.key);
        // The only link from an item back to its engine node; the selection and double-click
        // handlers both read it.
        item->setData(0, kNodeRole, i);
        items << item;
    }
    trvPrint->expandAll();
    if (!items.isEmpty())
        trvPrint->scrollToItem(items.first());
}

// Copies the design and the settings from the controls into the engine, as raw text with no number
// checks here. A setting added to the window needs a line both here and in refresh, or one side
// will overwrite the other with an old value.
void frmPrintDesigner::boxesToEngine()
{
    TextSettings& s = engine.settings;
    // The text box gives one \n for each line break while the engine's text uses \r\n, so "A",
    // break, "B" grows from 3 characters to 4. Positions in the two texts therefore differ after
    // the first break.
    engine.txtDesign = txtDesign->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    s.txtWidth = txtWidth->text();
    s.optCondensed = optCondensed->isChecked();
    s.txtLeft = txtLeft->text();
    s.txtNoOfLines = txtNoOfLines->text();
    s.txtPaperFeeder = txtPaperFeeder->text();
    s.txtReverseFeed = txtReverseFeed->text();
    s.cboPrinters = cboPrinters->currentText();
    s.cboFont = cboFont->currentText();
    s.cboFontSize = cboFontSize->currentText();
    s.txtfooterLines = txtfooterLines->text();
    s.cboPrinterType = cboPrinterType->currentIndex();
    s.txtPrintCopies = txtPrintCopies->text();
    s.txtDescCharWidth = txtDescCharWidth->text();
    s.chkShowDescription = chkShowDescription->isChecked();
    s.chkShowSLNoOnBottom = chkShowSLNoOnBottom->isChecked();
}

// The reverse of boxesToEngine, and also the place where the controls are shown or hidden to suit
// the chosen tab. It does not rebuild the tree; setFormType does that through fillTree.
void frmPrintDesigner::refresh()
{
    const TextSettings& s = engine.settings;
    QString design = engine.txtDesign;
    design.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (chkDotted->isChecked())
        design = ShowSpaces(design, true);
    // setPlainText throws away the undo history and puts the caret at the start, so it is called
    // only when the text really differs. The blocker also keeps txtDesign_Change from running on
    // the loaded text.
    if (txtDesign->toPlainText() != design) {
        const QSignalBlocker quiet(txtDesign);  // a loaded template moves no remembered caret
        txtDesign->setPlainText(design);
    }
    QString preview = engine.paperText();
    txtPreview->setPlainText(preview.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtWidth->setText(s.txtWidth);
    (s.optCondensed ? optCondensed : Option1)->setChecked(true);
    txtLeft->setText(s.txtLeft);
    txtNoOfLines->setText(s.txtNoOfLines);
    txtPaperFeeder->setText(s.txtPaperFeeder);
    txtReverseFeed->setText(s.txtReverseFeed);
    cboPrinters->setCurrentText(s.cboPrinters);
    cboFont->setCurrentText(s.cboFont);
    cboFontSize->setCurrentText(s.cboFontSize);
    txtfooterLines->setText(s.txtfooterLines);
    cboPrinterType->setCurrentIndex(s.cboPrinterType);
    txtPrintCopies->setText(s.txtPrintCopies);
    txtDescCharWidth->setText(s.txtDescCharWidth);
    chkShowDescription->setChecked(s.chkShowDescription);
    chkShowSLNoOnBottom->setChecked(s.chkShowSLNoOnBottom);
    // An empty caption leaves the title as it was.
    if (!engine.caption().isEmpty())
        setWindowTitle(engine.caption());
    // Tab 0 is Design and tab 1 is Preview.
    const bool design_ = tabMain->currentIndex() == 0;
    txtDesign->setVisible(design_);
    tabPrint->setVisible(design_);
    txtPreview->setVisible(!design_);
    const std::initializer_list<QWidget*> designTools = {cmdSave,   cmdSaveScheme, chkDotted, cmdRestore,
                                                         cmdExport, cmdImport,     cmdSaveas};
    for (QWidget* w : designTools)
        w->setVisible(design_);
    // The button that opens this frame is hidden on the Preview tab, so the frame goes with it.
    // Returning to Design does not reopen it.
    if (!design_)
        fraScheme->hide();
    cmdPrint->setVisible(!design_);
    // Called even though setting the width box may already have triggered it: an unchanged width
    // sends no signal, yet the ruler may now have to line up with the other text box.
    txtWidth_Change();
}

// The engine works out the edit and the window carries it out. With at = 10, removed = 3 and a
// five-character insert, positions 10 to 13 are selected and replaced, and the text grows by 2.
// The engine is given the box's own text with single \n breaks, so its positions can be used
// directly as cursor positions.
void frmPrintDesigner::trvPrint_DblClick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    QString text = txtDesign->toPlainText();
    TagEdit edit;
    if (!engine.trvPrint_DblClick(item->data(0, kNodeRole).toInt(), text, &edit))
        return;
    QTextCursor c = txtDesign->textCursor();
    c.setPosition(edit.at);
    c.setPosition(edit.at + edit.removed, QTextCursor::KeepAnchor);
    // Inserting through a cursor keeps the edit undoable and sends textChanged, so blanks inside
    // the tag are marked too while spaces are shown.
    c.insertText(edit.inserted);
    if (edit.caretAfter > 0) {
        // characterCount includes the final paragraph mark, so the last valid position is one
        // less: "ABC" counts 4 and the caret can go no further than 3.
        c.setPosition(std::min(edit.caretAfter, int(txtDesign->document()->characterCount() - 1)));
        txtDesign->setTextCursor(c);
    }
    txtDesign->setFocus();
}

// Swaps the whole design between plain blanks and visible marks. Replacing the text moves the
// caret, so signals are blocked to stop that move from reaching rememberCaret, and the caret is
// then put back from the engine.
void frmPrintDesigner::chkDotted_Click()
{
    const QString shown = ShowSpaces(txtDesign->toPlainText(), chkDotted->isChecked());
    {
        const QSignalBlocker quiet(txtDesign);
        changingDesign_ = true;
        QTextCursor all(txtDesign->document());
        all.select(QTextCursor::Document);
        all.insertText(shown);  // one undo step, and the view stays where it was
        changingDesign_ = false;
    }
    QTextCursor c = txtDesign->textCursor();
    // The stored position may lie beyond the present text, so it is held within it: 25 in a text
    // of 20 characters becomes 20.
    c.setPosition(std::clamp(engine.txtDesignTag, 0, int(shown.size())));
    txtDesign->setTextCursor(c);
}

// Does nothing while spaces are hidden or while the design is being changed by this class. Each
// replacement below sends textChanged again, and changingDesign_ keeps that from starting the loop
// anew inside itself.
void frmPrintDesigner::txtDesign_Change()
{
    if (changingDesign_ || !chkDotted->isChecked())
        return;
    // Blanks typed or pasted while spaces are shown are shown at once.
    changingDesign_ = true;
    // find returns its hit as a selection, so insertText replaces the blank and leaves the cursor
    // behind the mark. The next search goes on from there, and a null cursor ends the loop.
    for (QTextCursor at = txtDesign->document()->find(QStringLiteral(" ")); !at.isNull();
         at = txtDesign->document()->find(QStringLiteral(" "), at))
        at.insertText(QString(QChar(kShownBlankChar)));
    changingDesign_ = false;
}

// Redraws the green part for the width now typed, before it has been copied to the engine. If
// RulerSelectText gives no text, the green label is hidden.
void frmPrintDesigner::txtWidth_Change()
{
    const QString columns = RulerSelectText(txtWidth->text());
    lblRulerSelect->setText(columns);
    // The label is in no layout, so its width is measured from its text: 80 characters of 8 pixels
    // each make it 640 pixels wide.
    lblRulerSelect->resize(lblRulerSelect->fontMetrics().horizontalAdvance(columns), lblRuler->height());
    lblRulerSelect->setVisible(!lblRulerSelect->text().isEmpty());
    placeRuler();
}

// Keeps the ruler over the text box now shown, moving it against the sideways scroll. With a frame
// of 1, a margin of 4 and a scroll of 16, x is 1 + 4 - 16 = -11, so the first columns slide off
// the strip just as they do off the text.
void frmPrintDesigner::placeRuler()
{
    QPlainTextEdit* shown = tabMain->currentIndex() == 0 ? txtDesign : txtPreview;
    // The text's first column: the box's frame and the document margin in from its left edge.
    const int x = shown->frameWidth() + int(shown->document()->documentMargin()) -
                  shown->horizontalScrollBar()->value();
    lblRuler->move(x, 0);
    lblRulerSelect->move(x, 0);
    lblRuler->raise();
    // Raised last so that the green label lies on top of the ruler.
    lblRulerSelect->raise();
}

// Qt holds back the resize event of a window that is not yet shown, so the resize call early in
// the constructor does not get here before the ruler labels exist.
void frmPrintDesigner::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    txtWidth_Change();
}

// Shared by eventFilter and keyPressEvent; true means the key is used up and goes no further. With
// Ctrl or Alt held the key is left to others, while Shift makes no difference. F6 prints from the
// Design tab too, though the Print button is hidden there.
bool frmPrintDesigner::keyDown(QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    if (e->key() == Qt::Key_F6) {
        cmdPrint_Click();
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return false;
}

// Catches keys on their way to a child control, before the control handles them. The window's own
// key presses are left to keyPressEvent, so they are not handled here as well.
bool frmPrintDesigner::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched != this)
        return keyDown(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// If the template does not load, the window shows what the engine holds, stays on its present tab
// and returns false.
bool frmPrintDesigner::setFormType(const QString& StrFormtype, const QString& PrintSchemeName, const QString& VchType)
{
    engine.BuildTree(StrFormtype);
    fillTree();
    engine.MVchType = VchType;
    engine.MstrOpenedSchemeName = PrintSchemeName;
    if (!engine.loadPrintTemplate(PrintSchemeName, 0, false, QString(), VchType)) {
        refresh();
        return false;
    }
    txtSave->clear();
    // Must come before tabMain_Click, which copies the boxes into the engine: without this refresh
    // the old box contents would overwrite the template just loaded.
    refresh();
    // setCurrentIndex sends no signal if Preview is already chosen and one if it is not. Blocking
    // the signal and calling the handler directly expands the bill exactly once in both cases.
    const QSignalBlocker block(tabMain);
    tabMain->setCurrentIndex(1);
    tabMain_Click();
    return true;
}

// Going to Preview first copies the boxes in, so the bill is expanded from the latest edits. Going
// back to Design only shows the engine's state again.
void frmPrintDesigner::tabMain_Click()
{
    if (tabMain->currentIndex() == 1) {
        boxesToEngine();
        engine.FillPreview();
    }
    refresh();
}

// Copies the boxes in first, so unsaved edits count for the print, and returns the engine's
// result.
bool frmPrintDesigner::cmdPrint_Click()
{
    boxesToEngine();
    const bool ok = engine.cmdPrint_Click();
    refresh();
    return ok;
}

// Reached when the window itself has the focus or when a child control has ignored the key.
void frmPrintDesigner::keyPressEvent(QKeyEvent* e)
{
    if (!keyDown(e))
        QWidget::keyPressEvent(e);
}

namespace {
// The one open designer window, or null when there is none; the QPointer clears itself when the
// window is destroyed.
QPointer<frmPrintDesigner>& openWindow()
{
    static QPointer<frmPrintDesigner> w;
    return w;
}
}  // namespace

// For a job without a window, the result tells whether the template loaded and, if printing was
// asked for, whether it succeeded. Once a window is opened the result is true, even if the
// template did not load or the print failed.
bool RunTextMode(const sd::print::PrintJob& job)
{
    // Deleted directly instead of closed, because a close would put off the destruction until the
    // event loop runs again, after the new window has been made.
    if (openWindow())
        delete openWindow().data();
    auto hookList = [&job](PrintDesigner& e) {
        e.rightsKey = job.rightsKey;
        // The callbacks live as long as the engine, which may outlast both the job and the combo
        // box. They therefore hold their own QPointer copy, not the job, and check it on each
        // call.
        QPointer<QComboBox> list = job.schemeList;
        e.schemeAdded = [list](const QString& name) {
            if (list)
                list->addItem(name, 1);
        };
        e.schemeRemoved = [list](const QString& name) {
            if (!list)
                return;
            // findText gives -1 when the name is not in the list, and then nothing is removed.
            const int at = list->findText(name, Qt::MatchExactly);
            if (at >= 0)
                list->removeItem(at);
        };
    };
    if (!job.preview && !job.design) {
        // Printed straight from the voucher: nothing to show.
        PrintDesigner e;
        hookList(e);
        if (!e.setFormType(job.formType, job.schemeName, job.vchType))
            return false;
        // A job that does not ask for printing succeeds once its template has loaded; otherwise
        // the result of the print is returned.
        return !job.printNow || e.cmdPrint_Click();
    }
    auto* win = new frmPrintDesigner;
    openWindow() = win;
    // Hooked up before setFormType, so the rights key and the callbacks are in place when the
    // template loads.
    hookList(win->engine);
    win->setFormType(job.formType, job.schemeName, job.vchType);
    win->show();
    win->activateWindow();
    // A job opened for design is not printed here, even when printNow is set.
    if (job.printNow && !job.design)
        win->cmdPrint_Click();
    return true;
}

}  // namespace printing
