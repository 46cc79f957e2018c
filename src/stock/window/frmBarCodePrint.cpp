/*
 * Builds one window of five tabs: labels for a single batch, changing a barcode, printing a bill's
 * labels, the label template's text, and deactivating batches. The constructor makes the widgets,
 * LoadWindow() then fills them, and applyRequest() points the window at a tab or a bill. An item
 * picked elsewhere arrives through eventFilter and takeItem(), which fills the batch list and so
 * sets off the lookup of the batch's details. The chosen item's id travels in its box's Tag
 * property, and the work on batches and labels is passed to functions of the stock, labels and
 * purchase code.
 */
#include "stock/window/frmBarCodePrint.h"

#include "books/Stock.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "labels/engine/LabelGrid.h"
#include "labels/window/LabelGridPanel.h"
#include "labels/window/frmLabelPrinting.h"
#include "platform/Dialogs.h"
#include "purchase/engine/PurchaseLabels.h"
#include "stock/window/BatchListModel.h"
#include "stock/window/BatchWindowParts.h"
#include "platform/Messages.h"
#include "shell/pickers/frmSubWindow.h"
#include "stock/engine/BatchChanger.h"
#include "stock/engine/BatchMaintenance.h"
#include "stock/engine/StockJournalStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QTreeView>

using sdui::named;
using stockui::captioned;

frmBarCodePrint::frmBarCodePrint()
{
    setObjectName(QStringLiteral("frmBarCodePrint"));
    setWindowTitle(QStringLiteral("BarCode Printing /Batch Deletion"));
    tabMain = named(new QTabWidget(this), "tabMain");
    // The order of the tabs matters: LoadWindow() opens index 2, the invoice tab, and
    // applyRequest() takes an index in its Tab option. These calls also create the boxes and
    // buttons that the event filters and keys below refer to, so they come first.
    tabMain->addTab(labelPanel(), QStringLiteral("General"));
    tabMain->addTab(changeTab(), QStringLiteral("Advanced"));
    tabMain->addTab(invoiceTab(), QStringLiteral("Invoice Wise Printing"));
    tabMain->addTab(templateTab(), QStringLiteral("Template"));
    tabMain->addTab(deactivateTab(), QStringLiteral("Deactivate Unwanted Batches"));
    auto* all = new QVBoxLayout(this);
    all->addWidget(tabMain);
    mdlControlManager::WireEntryControls(this);
    // The item boxes need the filter to open the picker and take its choice; the batch box needs
    // it so that Enter is seen before the box handles it.
    for (QLineEdit* b : {txtItemName, txtItemNameA})
        b->installEventFilter(this);
    CboBatch->installEventFilter(this);
    keys_.addWhileEnabled(Qt::Key_F5, cmdSave, [this] { cmdSave_Click(); });
    // F6 is the bill print whatever the tab; F7 the batch delete.
    keys_.add(Qt::Key_F6, [this](auto) { cmdPrint2_Click(); });
    keys_.addWhileEnabled(Qt::Key_F7, cmdDelete, [this] { cmdDelete_Click(); });
    mdlControlManager::ApplyWindowStyle(this);
}

frmBarCodePrint::~frmBarCodePrint()
{
    mdlControlManager::DetachWindowHandlers(this);
}

sd::Db& frmBarCodePrint::db()
{
    // The connection is asked for at each call, so the window holds none of its own.
    return sd::gcnCompany();
}

bool frmBarCodePrint::LoadWindow()
{
    // A refused permission is the one case that returns false, and the opener then deletes the
    // window instead of showing it.
    if (!mdlControlManager::CheckPermission(mdlRights::Open, stock::batchManagerKey(), false, QDate()))
        return false;
    // Each step stands on its own: what cannot be read leaves its part empty.
    tabMain->setCurrentIndex(2);
    panel->fillBillList(labels::BillList::AllNewestFirst);
    try {
        panel->loadSettings();
    } catch (const sd::DbError&) {
    }
    CboBatch->clear();
    outputOption();
    const labels::TemplateAdv t = labels::LoadTemplateAdv();
    for (int i = 0; i < 6; ++i)
        txtBatchCode[i]->setPlainText(t.boxes[i]);
    // The six boxes hold text alone, so the positions loaded with the template are kept here and
    // joined to the text again in templateBoxes().
    templatePositions_ = t.positions;
    return true;
}

// Takes the options in a fixed order: tab, output, bill, then printing. The bill comes before the
// print because cmdPrint2_Click() works on the grid the bill has filled. When both ids are given,
// the purchase bill wins over the stock journal.
void frmBarCodePrint::applyRequest(const sd::OpenRequest& req)
{
    const QVariantMap& o = req.options;
    if (o.contains(QStringLiteral("Tab")))
        tabMain->setCurrentIndex(o.value(QStringLiteral("Tab")).toInt());
    if (o.contains(QStringLiteral("Output"))) {
        const int i = o.value(QStringLiteral("Output")).toInt();
        // There are three output buttons, 0 to 2; any other number leaves the present choice
        // alone.
        if (i >= 0 && i < 3)
            optDosWindows[i]->setChecked(true);
    }
    if (o.contains(QStringLiteral("PurchaseID"))) {
        panel->cboPurchase->setFocus();
        panel->selectBill(o.value(QStringLiteral("PurchaseID")).toLongLong());
    } else if (o.contains(QStringLiteral("StockJournalID"))) {
        // A stock journal voucher is no purchase bill: its own lines fill the grid.
        const qint64 id = o.value(QStringLiteral("StockJournalID")).toLongLong();
        panel->cboPurchase->setCurrentIndex(0);
        // The loader is exchanged for this one chooseBill() call and put back straight after, so a
        // later pick from the purchase list loads purchase lines again. The restored function has
        // to match the one set in invoiceTab().
        panel->billGrid = [](qint64 vch) { return labels::FillFromStockJournal(sd::gcnCompany(), vch); };
        panel->chooseBill(id);
        panel->billGrid = [](qint64 inv) { return labels::FillFromPurchase(sd::gcnCompany(), inv); };
    }
    setFocus();
    // The zero timer puts the print off until control is back in the event loop, so the caller has
    // its window before the question box appears. With the window as context, the call is dropped
    // if the window is destroyed first.
    if (o.value(QStringLiteral("Print")).toBool())
        QTimer::singleShot(0, this, [this] { cmdPrint2_Click(); });
}

// Prints one given bill after a question. The preview is tested only after FILLmsgDetails() has
// run for the selected bill, and an empty one ends the call without asking. Unlike
// cmdPrint2_Click(), this goes to the text sheet whichever output button is on.
void frmBarCodePrint::LoadWindow(qint64 RefID)
{
    panel->selectBill(RefID);
    panel->FILLmsgDetails();
    if (panel->previewIsEmpty())
        return;
    // The chosen bill's labels, as the question says.
    if (sd::MsgBox(QStringLiteral("Are you sure to Print the Labels"), sd::MsgButtons::YesNo, sd::MsgIcon::Question) ==
        sd::MsgResult::Yes)
        panel->printTextSheet();
}

QWidget* frmBarCodePrint::invoiceTab()
{
    auto* page = new QWidget;
    panel = new labels::LabelGridPanel(labels::LabelGridPanel::Kind::BarCode, page);
    panel->billGrid = [](qint64 id) { return labels::FillFromPurchase(sd::gcnCompany(), id); };
    // The function reads the button at the time of the call, so the panel follows later changes of
    // output. The button itself is created just below, so the panel must not call this before
    // then.
    panel->sheetOff = [this] { return optDosWindows[2]->isChecked(); };
    optDosWindows[0] = named(new QRadioButton(QStringLiteral("Wi&ndows Barcode"), page), "optDosWindows0");
    optDosWindows[1] = named(new QRadioButton(QStringLiteral("D&OS BarCode"), page), "optDosWindows1");
    optDosWindows[2] = named(new QRadioButton(QStringLiteral("Barcode P&rinter"), page), "optDosWindows2");
    // Checked before toggled is connected, because outputOption() uses buttons that do not exist
    // yet at this point. LoadWindow() calls it once for the starting state.
    optDosWindows[2]->setChecked(true);
    cmdWindowsPrint = sdui::button(page, "cmdWindowsPrint", QStringLiteral("Pre&view"));
    cmdPreview = sdui::button(page, "cmdPreview", QStringLiteral("Preview [F5]"));
    cmdToolBox = sdui::button(page, "cmdToolBox", QStringLiteral("T"));
    cmdPrint2 = sdui::button(page, "cmdPrint2", QStringLiteral(" &Print [F6]"));
    cmdClose = sdui::button(page, "cmdClose", QStringLiteral("&Close"));
    for (QRadioButton* o : optDosWindows) {
        panel->outputRow->addWidget(o);
        // A change of output toggles two buttons, one off and one on; reacting to the one going on
        // runs outputOption() once.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                outputOption();
        });
    }
    panel->outputRow->addStretch(1);
    for (QPushButton* b : {cmdWindowsPrint, cmdPreview, cmdToolBox, cmdPrint2, cmdClose})
        panel->outputRow->addWidget(b);
    panel->fraPrintSettings->hide();
    auto* v = new QVBoxLayout(page);
    v->addWidget(panel);
    connect(cmdWindowsPrint, &QPushButton::clicked, this, &frmBarCodePrint::cmdWindowsPrint_Click);
    connect(cmdPreview, &QPushButton::clicked, this, [this] { panel->togglePreview(); });
    connect(cmdToolBox, &QPushButton::clicked, this,
            [this] { panel->fraPrintSettings->setVisible(!panel->fraPrintSettings->isVisible()); });
    connect(cmdPrint2, &QPushButton::clicked, this, &frmBarCodePrint::cmdPrint2_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    return page;
}

QWidget* frmBarCodePrint::templateTab()
{
    auto* page = new QWidget;
    auto* g = new QGridLayout(page);
    const QStringList captions{QStringLiteral("BarCodeHeading"),        QStringLiteral("First barcode sticker"),
                               QStringLiteral("Second barcode sticker"), QStringLiteral("Third barcode sticker"),
                               QStringLiteral("Fourth barcode sticker"), QStringLiteral("BarCodeFooter")};
    // The boxes are numbered as in TemplateAdv: 0 is the heading, 1 to 4 the stickers and 5 the
    // footer. cmdPrint2_Click() counts on 5 being the footer.
    for (int i = 0; i < 6; ++i) {
        txtBatchCode[i] = named(new QPlainTextEdit(page), "txtBatchCode");
        txtBatchCode[i]->setObjectName(QStringLiteral("txtBatchCode%1").arg(i));
        // Without this, Tab would be typed into the template text instead of moving to the next
        // box.
        txtBatchCode[i]->setTabChangesFocus(true);
        auto* l = new QLabel(captions[i], page);
        l->setBuddy(txtBatchCode[i]);
        // Two boxes stand side by side, each under its caption, so a pair takes two grid rows. Box
        // 3 has its caption at row 2, column 1 and its text at row 3; box 5 ends at row 5, which
        // leaves row 6 for the buttons.
        g->addWidget(l, (i / 2) * 2, i % 2);
        g->addWidget(txtBatchCode[i], (i / 2) * 2 + 1, i % 2);
    }
    cmdEditTemplate = sdui::button(page, "cmdEditTemplate", QStringLiteral("Edit Template"));
    cmdEditSingleTemplate = sdui::button(page, "cmdEditSingleTemplate", QStringLiteral("Edit Single Batch Template"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdEditSingleTemplate);
    buttons->addWidget(cmdEditTemplate);
    g->addLayout(buttons, 6, 0, 1, 2);
    connect(cmdEditTemplate, &QPushButton::clicked, this, [this] { editTemplate(labels::TemplateAdvPath()); });
    connect(cmdEditSingleTemplate, &QPushButton::clicked, this, [this] { editTemplate(labels::TemplatePath()); });
    return page;
}

// Shows the buttons that belong to the chosen output: one for Windows, preview and tool button for
// DOS, print for the barcode printer. Hiding cmdPrint2 does not stop F6, which is bound to the
// handler directly, so cmdPrint2_Click() has to cope with all three outputs.
void frmBarCodePrint::outputOption()
{
    cmdWindowsPrint->setVisible(optDosWindows[0]->isChecked());
    cmdPreview->setVisible(optDosWindows[1]->isChecked());
    cmdToolBox->setVisible(optDosWindows[1]->isChecked());
    cmdPrint2->setVisible(optDosWindows[2]->isChecked());
    panel->txtPreview->hide();
}

// Takes the text as it stands in the boxes, edits included, so printing follows the screen and not
// the file. The positions are those of the last load.
labels::TemplateAdv frmBarCodePrint::templateBoxes() const
{
    labels::TemplateAdv t;
    for (int i = 0; i < 6; ++i)
        t.boxes[i] = txtBatchCode[i]->toPlainText();
    t.positions = templatePositions_;
    return t;
}

void frmBarCodePrint::cmdPrint2_Click()
{
    // F6 prints the chosen bill's labels from any tab: without a bill there is nothing to print,
    // and the window stays for the tab the user is on.
    if (labels::ExpandLabels(panel->grid).isEmpty()) {
        sd::MsgBox(QStringLiteral("No purchase bill with labels is chosen in \"Invoice Wise Printing\", so F6 prints "
                                  "nothing. The \"General\" tab prints its item's labels with its own Print button "
                                  "(Alt+P)."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information);
        return;
    }
    if (sd::MsgBox(QStringLiteral("Do you want to print"), sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return;
    try {
        // The barcode printer takes the template route and the window closes after it. The other
        // two outputs rebuild the preview, print it as text and leave the window open. A DbError
        // on either route skips the rest, so the window also stays open then.
        if (optDosWindows[2]->isChecked()) {
            labels::TemplateAdv t = templateBoxes();
            labels::PrintTemplateAdv(db(), panel->grid, t);
            // The footer box keeps the copy count the print put in.
            txtBatchCode[5]->setPlainText(labels::FillTags(t.boxes[5], {{QStringLiteral("<N>"), QStringLiteral("1")}}));
            close();
            return;
        }
        panel->FILLmsgDetails();
        panel->printTextSheet();
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Hands the grid to the label printing window through the shared LabelPrintRecord, as
// OpenLabelPrint() takes no arguments; the record therefore has to be filled first. An entry with
// an id above 0 is a real purchase, so one listed as 125 gives the source text "Purchase 125", and
// otherwise the source is empty.
void frmBarCodePrint::cmdWindowsPrint_Click()
{
    const QString source = panel->cboPurchase->currentData().toLongLong() > 0
                               ? QStringLiteral("Purchase ") + panel->cboPurchase->currentText()
                               : QString();
    labels::FillLabelRecord(labels::LabelPrintRecord, panel->grid,
                            {panel->txtCaption->text(), QString(), QString(), false, source});
    labels::OpenLabelPrint();
}

void frmBarCodePrint::editTemplate(const QString& path)
{
    // A new installation has no templates: they are made here, to be filled with the printer's commands.
    const QStringList made = labels::MakeMissingTemplates();
    if (!made.isEmpty()) {
        QStringList shown;
        for (const QString& m : made)
            shown << QDir::toNativeSeparators(m);
        sd::MsgBox(QStringLiteral("Starting label templates were written: %1. Put your label printer's commands "
                                  "around the tags and save the file.")
                       .arg(shown.join(QStringLiteral(", "))),
                   sd::MsgButtons::Ok, sd::MsgIcon::Information);
        // The boxes are loaded again only when files were just made, so that the tab shows their
        // content. When nothing was made, text typed in the boxes is kept.
        const labels::TemplateAdv t = labels::LoadTemplateAdv();
        for (int i = 0; i < 6; ++i)
            txtBatchCode[i]->setPlainText(t.boxes[i]);
        templatePositions_ = t.positions;
    }
    // A path that still has no file is passed over without a message.
    if (QFile::exists(path))
        sd::OpenDocument(path);
}

// Prints from the fields as typed: quantity, rates and dates go on as text, where cmdSave_Click()
// turns the rates into numbers. The item is known by the id in Tag, which is 0 while no item has
// been taken.
void frmBarCodePrint::cmdPrint_Click()
{
    purchase::SingleBatchLabel b;
    b.itemId = txtItemName->property("Tag").toLongLong();
    b.itemName = txtItemName->text();
    b.itemCode = txtItemCode->text();
    b.batchText = CboBatch->currentText();
    b.qty = txtQty->text();
    b.packed = txtPKD->text();
    b.salesRate = txtRate->text();
    b.purchaseRate = txtPrate->text();
    b.mrp = txtMRP->text();
    b.mfgDate = txtmfgdate->text();
    b.expiryDate = txtExpiryDate->text();
    try {
        purchase::PrintSingleBatch(db(), b);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Looks the typed key up for any item and moves the whole panel to the batch found, name, code and
// Tag included. Setting Tag matters, because saving, deleting and printing all read the item from
// it. A key that finds nothing changes nothing.
void frmBarCodePrint::batchTyped()
{
    try {
        if (const auto b = stock::FindBatch(db(), CboBatch->currentText())) {
            txtQty->setText(fig::qty(b->QOH));
            txtRate->setText(fig::amount(b->SRate));
            txtMRP->setText(fig::amount(b->MRP));
            txtPrate->setText(fig::amount(b->PRate));
            txtItemCode->setText(b->ItemCode);
            txtItemName->setText(b->ItemName);
            txtItemName->setProperty("Tag", b->ItemID);
        }
    } catch (const sd::DbError&) {
        // The panel's lookups leave the fields as they are.
    }
}

QWidget* frmBarCodePrint::labelPanel()
{
    auto* page = new QWidget;
    txtItemName = named(new QLineEdit(page), "txtItemName");
    CboBatch = named(new QComboBox(page), "CboBatch");
    CboBatch->setEditable(true);
    txtQty = named(new QLineEdit(page), "txtQty");
    txtRate = named(new QLineEdit(page), "txtRate");
    txtMRP = named(new QLineEdit(page), "txtMRP");
    txtPrate = named(new QLineEdit(page), "txtPrate");
    // Save turns the rate, MRP and purchase rate into numbers with fig::value, so these boxes are
    // set up for figures.
    for (QLineEdit* b : {txtQty, txtRate, txtMRP, txtPrate})
        mdlControlManager::AcceptPlainNumbers(b);
    txtUnit = named(new QLineEdit(page), "txtUnit");
    txtmfgdate = named(new QLineEdit(page), "txtmfgdate");
    txtExpiryDate = named(new QLineEdit(page), "txtExpiryDate");
    txtPKD = named(new QLineEdit(page), "txtPKD");
    txtmnf = named(new QLineEdit(page), "txtmnf");
    txtItemCode = named(new QLabel(page), "txtItemCode");
    txtCommCode = named(new QLabel(page), "txtCommCode");
    txtscheduleNo = named(new QLabel(page), "txtscheduleNo");
    txtDescription = named(new QLabel(page), "txtDescription");
    // Keeps the expiry as the batch was read, beside the editable txtExpiryDate; cmdSave_Click()
    // passes both to SaveBatch().
    txtExpiryOld = named(new QLabel(page), "txtExpiryOld");
    // A hidden label used as storage: its text is 1 for an item with expiry dates and 0 for one
    // without. takeItem() and showPanelBatch() write it and cmdSave_Click() reads it, so all three
    // must agree on the 1.
    LBLBLNeXPIRY = named(new QLabel(page), "LBLBLNeXPIRY");
    LBLBLNeXPIRY->hide();
    cmdSave = sdui::button(page, "cmdSave", QStringLiteral("&Save [F5]"));
    cmdDelete = sdui::button(page, "cmdDelete", QStringLiteral(" &Delete [F7]"));
    cmdPrint = sdui::button(page, "cmdPrint", QStringLiteral(" &Print [F6]"));
    auto* g = new QGridLayout(page);
    captioned(g, 0, 0, QStringLiteral("Item &Name :"), txtItemName);
    captioned(g, 0, 2, QStringLiteral("&BatchCode :"), CboBatch);
    captioned(g, 1, 0, QStringLiteral("&Qty :"), txtQty);
    captioned(g, 1, 2, QStringLiteral("&Unit :"), txtUnit);
    captioned(g, 2, 0, QStringLiteral("SRa&te :"), txtRate);
    captioned(g, 2, 2, QStringLiteral("&MRP :"), txtMRP);
    captioned(g, 3, 0, QStringLiteral("&PRate :"), txtPrate);
    captioned(g, 3, 2, QStringLiteral("Mf&g Date :"), txtmfgdate);
    captioned(g, 4, 0, QStringLiteral("E&xpiry :"), txtExpiryDate);
    g->addWidget(txtExpiryOld, 4, 3);
    captioned(g, 5, 0, QStringLiteral("P&KD :"), txtPKD);
    captioned(g, 5, 2, QStringLiteral("Mn&f :"), txtmnf);
    captioned(g, 6, 0, QStringLiteral("Item Code :"), txtItemCode);
    captioned(g, 6, 2, QStringLiteral("Commodity :"), txtCommCode);
    captioned(g, 7, 0, QStringLiteral("Schedule :"), txtscheduleNo);
    captioned(g, 7, 2, QStringLiteral("Description :"), txtDescription);
    g->addLayout(sdui::buttonRow({cmdSave, cmdDelete, cmdPrint}), 8, 0, 1, 4);
    g->setRowStretch(9, 1);
    // The box can be typed in, so this fires on each keystroke as well as on a choice from the
    // list. showPanelBatch() must therefore pass quietly over a code that is only half typed.
    connect(CboBatch, &QComboBox::currentTextChanged, this, [this] { showPanelBatch(); });
    connect(cmdSave, &QPushButton::clicked, this, &frmBarCodePrint::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmBarCodePrint::cmdDelete_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmBarCodePrint::cmdPrint_Click);
    return page;
}

QWidget* frmBarCodePrint::changeTab()
{
    auto* page = new QWidget;
    auto* change = new QGroupBox(page);
    txtItemNameA = named(new QLineEdit(change), "txtItemNameA");
    txtItemCodeA = named(new QLabel(change), "txtItemCodeA");
    cboBatchA = named(new QComboBox(change), "cboBatchA");
    txtBatchMRP = named(new QLabel(change), "txtBatchMRP");
    txtMRPa = named(new QLineEdit(change), "txtMRPa");
    // Created disabled, so the user cannot type here; showChangeBatch() fills it, and
    // cmdChangeBarcode_Click() reads the MRP back from it.
    txtMRPa->setEnabled(false);
    txtBatchExpiry = named(new QLabel(change), "txtBatchExpiry");
    txtExpiryA = named(new QDateEdit(change), "txtExpiryA");
    txtExpiryA->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    txtExpiryA->setEnabled(false);
    txtNewBatchCode = named(new QLineEdit(change), "txtNewBatchCode");
    cmdChangeBarcode = sdui::button(change, "cmdChangeBarcode", QStringLiteral("Change Barcode"));
    auto* c = new QGridLayout(change);
    auto* note = new QLabel(QStringLiteral("This option is used to change the existing barcode of an item to a new barcode. "
                                           "Take backup before this operation "),
                            change);
    note->setWordWrap(true);
    c->addWidget(note, 0, 0, 1, 4);
    captioned(c, 1, 0, QStringLiteral("&Item Name :"), txtItemNameA);
    captioned(c, 1, 2, QStringLiteral("Item Code :"), txtItemCodeA);
    captioned(c, 2, 0, QStringLiteral("&BatchCode :"), cboBatchA);
    captioned(c, 2, 2, QStringLiteral("M&RP :"), txtBatchMRP);
    // captioned() fills the column it is given and the next one. The MRP caption at column 2
    // reaches column 3, so this box goes to 4; the expiry caption at 0 reaches 1, so the date goes
    // to 2.
    c->addWidget(txtMRPa, 2, 4);
    captioned(c, 3, 0, QStringLiteral("&Expiry :"), txtBatchExpiry);
    c->addWidget(txtExpiryA, 3, 2);
    captioned(c, 4, 0, QStringLiteral("Ne&w BatchCode :"), txtNewBatchCode);
    c->addWidget(cmdChangeBarcode, 4, 2);
    auto* v = new QVBoxLayout(page);
    v->addWidget(change);
    v->addStretch(1);
    connect(cboBatchA, &QComboBox::currentTextChanged, this, [this] { showChangeBatch(); });
    connect(cmdChangeBarcode, &QPushButton::clicked, this, &frmBarCodePrint::cmdChangeBarcode_Click);
    return page;
}

QWidget* frmBarCodePrint::deactivateTab()
{
    auto* page = new QWidget;
    auto* list = new QGroupBox(page);
    txtBatchCodeSearch = named(new QLineEdit(list), "txtBatchCodeSearch");
    chkZeroBatches = named(new QCheckBox(QStringLiteral("Show &Zero Batches"), list), "chkZeroBatches");
    cmdShowtoDeactivate = sdui::button(list, "cmdShowtoDeactivate", QStringLiteral("Sh&ow"));
    lsvMain = named(new QTreeView(list), "lsvMain");
    // The view is the model's parent and deletes it, so batchList_ must not be deleted separately
    // or used after the view is gone.
    batchList_ = new stockui::BatchListModel(lsvMain);
    lsvMain->setModel(batchList_);
    lsvMain->setRootIsDecorated(false);
    // Lets the tree measure one row and use that height for the others, which keeps a long list
    // quick to show.
    lsvMain->setUniformRowHeights(true);
    chkChecked = named(new QCheckBox(QStringLiteral("In&vert ticks"), list), "chkChecked");
    cmdDeactivateBatches = sdui::button(list, "cmdDeactivateBatches", QStringLiteral("De&activate Batches"));
    auto* l = new QGridLayout(list);
    captioned(l, 0, 0, QStringLiteral("Batch Code ( Part of batch code) :"), txtBatchCodeSearch);
    l->addWidget(chkZeroBatches, 0, 2);
    l->addWidget(cmdShowtoDeactivate, 0, 3);
    l->addWidget(lsvMain, 1, 0, 1, 4);
    l->addWidget(chkChecked, 2, 0);
    l->addWidget(cmdDeactivateBatches, 2, 3);
    auto* v = new QVBoxLayout(page);
    v->addWidget(list, 1);
    connect(cmdShowtoDeactivate, &QPushButton::clicked, this, &frmBarCodePrint::cmdShowtoDeactivate_Click);
    connect(cmdDeactivateBatches, &QPushButton::clicked, this, &frmBarCodePrint::cmdDeactivateBatches_Click);
    connect(chkChecked, &QCheckBox::clicked, this, &frmBarCodePrint::chkChecked_Click);
    return page;
}

// Refills a batch list for one item and leaves nothing selected. A DbError goes on to the caller,
// with the list already emptied.
void frmBarCodePrint::fillBatches(QComboBox* list, qint64 itemId, bool withNone)
{
    // Clearing and adding change the current text, and each change would run a batch lookup; the
    // signals stay blocked until the function returns.
    QSignalBlocker quiet(list);
    list->clear();
    for (const sd::Row& r : db().rows(QStringLiteral("SELECT DISTINCT BatchUnique FROM vwStockQty WHERE ItemID = ? ORDER BY BatchUnique"),
                                      {itemId}))
        list->addItem(r.text(QStringLiteral("BatchUnique")));
    // With this entry the list is never empty, so an item without batches still has something at
    // index 0 for takeItem() to select.
    if (withNone)
        list->addItem(QStringLiteral("<NONE>"));
    // Starting from no selection makes the caller's later setCurrentIndex(0) a real change, which
    // is what sends the signal and loads the first batch's details.
    list->setCurrentIndex(-1);
}

// Runs whenever an item box gets the focus, so it returns at once unless the picker has left a
// choice. The box tells which tab is meant: txtItemNameA fills the barcode change, the other the
// label panel.
void frmBarCodePrint::takeItem(QLineEdit* box)
{
    if (!gcolSelectedItem)
        return;
    // Copied and then cleared, so that the next focus does not apply the same choice again over
    // what the user has typed since.
    const ItemChoice choice = *gcolSelectedItem;
    gcolSelectedItem.reset();
    box->setText(choice.ItemName);
    // The id must be in place before the batch list is filled below: showPanelBatch() compares the
    // batch's item with it and would otherwise ignore the first batch.
    box->setProperty("Tag", choice.ItemID);
    try {
        if (box == txtItemNameA) {
            txtItemCodeA->setText(choice.ItemCode);
            fillBatches(cboBatchA, choice.ItemID, true);
            cboBatchA->setCurrentIndex(0);
        } else {
            txtItemCode->setText(choice.ItemCode);
            // This unit stays only when the item master has no row for the id; otherwise the one
            // read below replaces it.
            txtUnit->setText(choice.Unit);
            if (const auto item = db().first(QStringLiteral("SELECT Manufacturer, ScheduleNo, CommCode, Description, BlnExpiry, "
                                                            "Unit FROM tblItemMaster WHERE ItemID = ?"),
                                             {choice.ItemID})) {
                txtmnf->setText(item->text(QStringLiteral("Manufacturer")));
                txtscheduleNo->setText(item->text(QStringLiteral("ScheduleNo")));
                txtCommCode->setText(item->text(QStringLiteral("CommCode")));
                txtDescription->setText(item->text(QStringLiteral("Description")));
                LBLBLNeXPIRY->setText(item->num(QStringLiteral("BlnExpiry")) != 0 ? QStringLiteral("1") : QStringLiteral("0"));
                txtUnit->setText(item->text(QStringLiteral("Unit")));
            }
            fillBatches(CboBatch, choice.ItemID, true);
            CboBatch->setCurrentIndex(0);
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Fills the panel from the batch box's current text, on typing and on choosing alike. Quantity and
// rates are overwritten each time a batch is found, so edits not yet saved are lost when another
// batch is chosen.
void frmBarCodePrint::showPanelBatch()
{
    try {
        const auto b = stock::FindBatch(db(), CboBatch->currentText());
        // The search goes by text alone, so a batch of another item can come back; it is left out
        // here, since the panel still shows this item. Changing the item is left to batchTyped().
        if (!b || b->ItemID != txtItemName->property("Tag").toLongLong())
            return;
        txtQty->setText(fig::qty(b->QOH));
        txtRate->setText(fig::amount(b->SRate));
        txtMRP->setText(fig::amount(b->MRP));
        txtPrate->setText(fig::amount(b->PRate));
        // Dates belong to expiry items alone.
        txtmfgdate->setText(b->BlnExpiry ? b->MfgDate : QString());
        txtExpiryDate->setText(b->BlnExpiry ? b->ExpiryDate : QString());
        txtExpiryOld->setText(b->BlnExpiry ? b->ExpiryDate : QString());
        LBLBLNeXPIRY->setText(b->BlnExpiry ? QStringLiteral("1") : QStringLiteral("0"));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmBarCodePrint::showChangeBatch()
{
    try {
        const auto b = stock::FindBatch(db(), cboBatchA->currentText());
        // The batch found must carry the chosen text as its full key, apart from case and spaces
        // around the text. For a chosen "ab12 " the key AB12 is accepted and AB1 is not.
        if (!b || b->BatchUnique.compare(cboBatchA->currentText().trimmed(), Qt::CaseInsensitive) != 0)
            return;
        txtBatchMRP->setText(fig::amount(b->MRP));
        txtMRPa->setText(fig::amount(b->MRP));
        const QDate expiry = mdlStock::ParseLineDate(b->ExpiryDate);
        txtExpiryA->setVisible(b->BlnExpiry);
        if (expiry.isValid())
            txtExpiryA->setDate(expiry);
        // NA is also a marker: cmdChangeBarcode_Click() compares this label with it to tell a
        // batch without expiry, so both places must keep the same text.
        txtBatchExpiry->setText(b->BlnExpiry ? b->ExpiryDate : QStringLiteral("NA"));
    } catch (const sd::DbError&) {
        // The details only follow the choice; the change reads the batch again.
    }
}

void frmBarCodePrint::cmdChangeBarcode_Click()
{
    stock::BarcodeChange c;
    c.ItemID = txtItemNameA->property("Tag").toLongLong();
    c.ItemName = txtItemNameA->text();
    c.ItemCode = txtItemCodeA->text();
    c.OldKey = cboBatchA->currentText();
    c.NewCode = txtNewBatchCode->text();
    c.MRP = fig::value(txtMRPa->text());
    // A batch without expiry sends the word NA; any other sends the date box's date as text.
    c.Expiry = txtBatchExpiry->text() == u"NA" ? QStringLiteral("NA") : stock::store::LineDateText(txtExpiryA->date());
    // A negative result ends here, with the new code still in its box for another try. Zero or
    // more counts as done and reads the item's batches again.
    if (stock::ChangeBarcode(db(), c) < 0)
        return;
    try {
        fillBatches(cboBatchA, c.ItemID, false);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    txtNewBatchCode->clear();
}

void frmBarCodePrint::cmdSave_Click()
{
    stock::BatchPanel p;
    p.ItemID = txtItemName->property("Tag").toLongLong();
    p.ItemName = txtItemName->text();
    p.BatchText = CboBatch->currentText();
    p.SRate = fig::value(txtRate->text());
    p.MRP = fig::value(txtMRP->text());
    p.PRate = fig::value(txtPrate->text());
    p.MfgDate = txtmfgdate->text();
    p.ExpiryDate = txtExpiryDate->text();
    p.ExpiryOld = txtExpiryOld->text();
    p.BlnExpiry = LBLBLNeXPIRY->text() == u"1";
    const bool done = stock::SaveBatch(db(), p);
    // Both dates are shown again from p before the result is looked at, so the screen matches what
    // SaveBatch() was left with even when it returns false.
    txtExpiryOld->setText(p.ExpiryOld);
    txtExpiryDate->setText(p.ExpiryDate);
    if (!done)
        return;
    try {
        // By now SaveBatch() has reported success, so a failure to read the list is only a
        // warning. The list comes back without the <NONE> entry and with nothing chosen.
        fillBatches(CboBatch, p.ItemID, false);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmBarCodePrint::cmdDelete_Click()
{
    // Only the item and the batch text are filled in; rates and dates stay at their defaults, so
    // DeleteBatch() has to manage without them.
    stock::BatchPanel p;
    p.ItemID = txtItemName->property("Tag").toLongLong();
    p.ItemName = txtItemName->text();
    p.BatchText = CboBatch->currentText();
    stock::DeleteBatch(db(), p);
    // When the focus arrives, eventFilter calls takeItem(), which does nothing unless a picker
    // choice is waiting.
    txtItemName->setFocus();
}

void frmBarCodePrint::cmdShowtoDeactivate_Click()
{
    // Emptied before the read, so that a failed search does not leave the earlier rows there for
    // cmdDeactivateBatches_Click() to act on.
    batchList_->clear();
    try {
        batchList_->setRows(stock::ListBatches(db(), txtBatchCodeSearch->text(), chkZeroBatches->isChecked()));
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Every click inverts, whether the check box goes on or off, so a second click brings back the
// ticks as they were if none was changed in between.
void frmBarCodePrint::chkChecked_Click()
{
    batchList_->invertTicks();
}

void frmBarCodePrint::cmdDeactivateBatches_Click()
{
    // All listed rows are sent with their ticks, so an unticked batch arrives too, with false; an
    // empty list sends no rows.
    stock::DeactivateBatches(db(), batchList_->ticks());
}

bool frmBarCodePrint::eventFilter(QObject* o, QEvent* e)
{
    // Enter in the batch box finds the key typed (any item's), then moves on.
    if (o == CboBatch && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        // Return and the keypad's Enter are two different keys in Qt. The event is not taken here,
        // so after the lookup the box still gets its Enter; with Shift held there is no lookup.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(static_cast<QKeyEvent*>(e)->modifiers() & Qt::ShiftModifier))
            batchTyped();
    }
    // A plain letter or digit is taken, since it opens the picker instead of being typed. A focus
    // event calls takeItem() but is passed on, so the box still handles its own focus.
    for (QLineEdit* box : {txtItemName, txtItemNameA})
        if (o == box && stockui::itemBoxEvent(box, e, QStringLiteral("Sales"), [this, box] { takeItem(box); }))
            return true;
    return QWidget::eventFilter(o, e);
}

void frmBarCodePrint::keyPressEvent(QKeyEvent* e)
{
    // The keys bound in the constructor are tried first, and only a key they do not take goes on
    // to QWidget.
    if (keys_.keyPress(e))
        return;
    QWidget::keyPressEvent(e);
}
