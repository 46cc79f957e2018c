/*
 * Lets the user pick a purchase or repacking bill and print its labels through one of two outputs.
 * A shared grid panel holds the bill list, the label grid and the text preview, and the two radio
 * pairs decide which list it is filled with and which buttons show. For Windows output the grid
 * and the entered settings are copied into LabelPrintRecord, and then a preview window is opened.
 * For DOS output, preview and printing are left to the panel. LoadWindow must run after
 * construction, because the constructor sets the default choices without applying them.
 */
#include "labels/window/frmLabelPrinting.h"

#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowParts.h"
#include "labels/window/frmLabelPreview.h"
#include "platform/Messages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace labels {

using sdui::named;

// Reuses one preview window across calls. The template is loaded and the test flag set before
// CheckScheme and cmdApply_Click run, so keep that order.
void OpenLabelPrint()
{
    // QPointer turns null when the window is destroyed, so the next call builds a new one instead
    // of using a dangling pointer.
    static QPointer<frmLabelPreview> window;
    if (!window)
        window = new frmLabelPreview;
    sd::launcher::Show(window);
    window->loadPrintTemplate(QStringLiteral("Label-Printing"), false);
    window->engine.MblnTestPrint = true;
    window->CheckScheme();
    sd::launcher::Show(window);
    window->cmdApply_Click();
    window->activateWindow();
    window->setFocus();
}

frmLabelPrinting::frmLabelPrinting()
{
    setObjectName(QStringLiteral("frmLabelPrinting"));
    setWindowTitle(QStringLiteral("Label Printing"));
    panel = new LabelGridPanel(LabelGridPanel::Kind::LabelPrinting, this);
    optPurchase = named(new QRadioButton(QStringLiteral("P&urchase"), this), "optPurchase");
    OptRepacking = named(new QRadioButton(QStringLiteral("&Repacking"), this), "OptRepacking");
    // Checked before the toggled handlers are connected, so no bill list is filled during
    // construction.
    optPurchase->setChecked(true);
    optDosWindows[0] = named(new QRadioButton(QStringLiteral("&Windows"), this), "optDosWindows0");
    optDosWindows[1] = named(new QRadioButton(QStringLiteral("&DOS"), this), "optDosWindows1");
    // Two choices of their own: choosing the output never unchooses the voucher kind.
    for (QRadioButton* pair : {optPurchase, OptRepacking, optDosWindows[0], optDosWindows[1]})
        pair->setAutoExclusive(false);
    // A button group is exclusive by default, so each pair still allows just one choice although
    // autoExclusive is off.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(optPurchase);
    kinds->addButton(OptRepacking);
    auto* outputs = new QButtonGroup(this);
    outputs->addButton(optDosWindows[0]);
    outputs->addButton(optDosWindows[1]);
    optDosWindows[0]->setChecked(true);
    txtLabelsPerRow = named(new QLineEdit(QStringLiteral("2"), this), "txtLabelsPerRow");
    mdlControlManager::AcceptPlainNumbers(txtLabelsPerRow);
    txtStartingPoint = named(new QLineEdit(QStringLiteral("1,1"), this), "txtStartingPoint");
    txtStartingPoint->setToolTip(QStringLiteral("Starting point Should be mensioned in Matrix format"));
    cmdWindowsPrint = sdui::button(this, "cmdWindowsPrint", QStringLiteral("Pre&view"));
    cmdPreview = sdui::button(this, "cmdPreview", QStringLiteral("Preview [F5]"));
    cmdPrint = sdui::button(this, "cmdPrint", QStringLiteral(" &Print [F6]"));
    cmdClose = sdui::button(this, "cmdClose", QStringLiteral("&Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(optPurchase);
    top->addWidget(OptRepacking);
    top->addStretch(1);
    auto* perRow = new QLabel(QStringLiteral("BarCode Per r&ow"), this);
    // The Alt shortcut in a label's text works only through its buddy: Alt+O moves the focus to
    // this field.
    perRow->setBuddy(txtLabelsPerRow);
    auto* start = new QLabel(QStringLiteral("&Starting Point (Row,Column):"), this);
    start->setBuddy(txtStartingPoint);
    top->addWidget(perRow);
    top->addWidget(txtLabelsPerRow);
    top->addWidget(start);
    top->addWidget(txtStartingPoint);
    panel->outputRow->addWidget(optDosWindows[0]);
    panel->outputRow->addWidget(optDosWindows[1]);
    panel->outputRow->addStretch(1);
    for (QPushButton* b : {cmdWindowsPrint, cmdPreview, cmdPrint, cmdClose})
        panel->outputRow->addWidget(b);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(panel, 1);

    // The kind is read when the panel calls back, not when the lambda is made, so a bill is loaded
    // for the voucher kind chosen at that moment.
    panel->billGrid = [this](qint64 id) { return FillForLabelPrinting(sd::gcnCompany(), id, OptRepacking->isChecked()); };
    // One switch toggles both buttons of the pair; reacting only to the one turned on refills the
    // list once.
    connect(optPurchase, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            voucherOption();
    });
    connect(OptRepacking, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            voucherOption();
    });
    for (QRadioButton* o : optDosWindows)
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                outputOption();
        });
    connect(cmdWindowsPrint, &QPushButton::clicked, this, &frmLabelPrinting::cmdWindowsPrint_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmLabelPrinting::cmdPreview_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmLabelPrinting::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    keys_.add(Qt::Key_F6, [this](auto) { cmdPrint_Click(); });
    keys_.add(Qt::Key_F5, [this](auto) { cmdPreview_Click(); });
    mdlControlManager::WireEntryControls(this);
    mdlControlManager::ApplyWindowStyle(this);
}

frmLabelPrinting::~frmLabelPrinting()
{
    // Runs while the child controls still exist, since QWidget deletes them after this body.
    mdlControlManager::DetachWindowHandlers(this);
}

// Returns true even when reading the settings fails with a DbError; other exceptions reach the
// caller.
bool frmLabelPrinting::LoadWindow()
{
    // Every step stands on its own: a setting that cannot be read leaves its default.
    try {
        panel->loadSettings();
        txtLabelsPerRow->setText(mdlMain::AppSetting(QStringLiteral("BARCODELABELS"), false, QStringLiteral("2")));
    } catch (const sd::DbError&) {
    }
    // Applies the defaults checked in the constructor, which fired no handler.
    outputOption();
    voucherOption();
    return true;
}

// Selects the given bill and offers to print it at once. With an empty preview it returns without
// asking.
void frmLabelPrinting::LoadWindow(qint64 RefID)
{
    panel->selectBill(RefID);
    {
        // Without the blocker, a change to Purchase would run voucherOption and refill the bill
        // list after the bill was selected.
        QSignalBlocker quiet(optPurchase);
        optPurchase->setChecked(true);
    }
    if (panel->previewIsEmpty())
        return;
    if (sd::MsgBox(QStringLiteral("Are you sure to Print the Labels"), sd::MsgButtons::YesNo, sd::MsgIcon::Question) ==
        sd::MsgResult::Yes)
        panel->printTextSheet();
}

void frmLabelPrinting::voucherOption()
{
    panel->fillBillList(OptRepacking->isChecked() ? BillList::Repacking : BillList::Purchases);
}

void frmLabelPrinting::outputOption()
{
    const bool dos = optDosWindows[1]->isChecked();
    panel->fraPrintSettings->setVisible(dos);
    cmdPrint->setVisible(dos);
    cmdPreview->setVisible(dos);
    cmdWindowsPrint->setVisible(!dos);
    // Hidden for both outputs, so switching also closes a text preview left open.
    panel->txtPreview->hide();
}

void frmLabelPrinting::cmdWindowsPrint_Click()
{
    // With nothing selected, currentData is an invalid QVariant and converts to 0, so the source
    // text stays empty.
    const bool bill = panel->cboPurchase->currentData().toLongLong() > 0;
    // With Repacking checked and a bill shown as "15", this gives "Repacking 15".
    const QString source =
        bill ? (OptRepacking->isChecked() ? QStringLiteral("Repacking ") : QStringLiteral("Purchase ")) +
                   panel->cboPurchase->currentText()
             : QString();
    // Must come before OpenLabelPrint, which takes no arguments. Starting point and labels per row
    // go in as typed, for example "1,1" and "2"; nothing is parsed here.
    FillLabelRecord(LabelPrintRecord, panel->grid,
                    {panel->txtCaption->text(), txtStartingPoint->text(), txtLabelsPerRow->text(), true, source});
    OpenLabelPrint();
}

void frmLabelPrinting::cmdPreview_Click()
{
    panel->togglePreview();
}

void frmLabelPrinting::cmdPrint_Click()
{
    panel->printTextSheet();
}

void frmLabelPrinting::keyPressEvent(QKeyEvent* e)
{
    // A key handled by keys_ stops here; others go to QWidget, which ignores them so that a parent
    // can respond.
    if (keys_.keyPress(e))
        return;
    QWidget::keyPressEvent(e);
}

}  // namespace labels
