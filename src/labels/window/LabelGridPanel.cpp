/*
 * Joins the label grid, its table, the bill list, the print settings and the text sheet into one
 * widget. The data lives in grid, whose row 0 holds the headings, so table row r - 1 shows grid
 * row r. Codes and counts go into grid first, and showRow then paints them with filling_ set, so
 * that the table's change signal does not write them back. A chosen bill replaces grid through
 * billGrid, which the window has to set. Counts and the layout settings rebuild sheet_ at once;
 * printing builds it again, so codes entered since are in it.
 */
#include "labels/window/LabelGridPanel.h"

#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Helpers.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"
#include "platform/RawText.h"
#include "platform/TextFile.h"
#include "shell/pickers/frmSearchItem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace labels {

using sdui::named;

namespace {
const QString kShow = QStringLiteral("SHOW");

QLineEdit* numberBox(QWidget* parent, const char* name)
{
    auto* b = named(new QLineEdit(parent), name);
    mdlControlManager::AcceptPlainNumbers(b);
    return b;
}
}  // namespace

LabelGridPanel::LabelGridPanel(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    setObjectName(QStringLiteral("LabelGridPanel"));
    cboPurchase = named(new QComboBox(this), "cboPurchase");
    msgDetails = named(new QTableWidget(this), "msgDetails");
    msgDetails->verticalHeader()->hide();
    msgDetails->setSelectionMode(QAbstractItemView::SingleSelection);
    cbo = named(new QLineEdit(msgDetails->viewport()), "cbo");
    txtFloat = named(new QLineEdit(msgDetails->viewport()), "txtFloat");
    mdlControlManager::AcceptPlainNumbers(txtFloat);
    cbo->hide();
    txtFloat->hide();
    // Without this kind msgItemSub stays null, so later uses test it first. The list takes no
    // focus: the keys stay in the code box, and codeKey moves the choice in the list.
    if (kind_ == Kind::BarCode) {
        msgItemSub = named(new QTableWidget(this), "msgItemSub");
        msgItemSub->setColumnCount(3);
        msgItemSub->setHorizontalHeaderLabels({QStringLiteral("SRate"), QStringLiteral("MRP"), QString()});
        msgItemSub->setColumnHidden(2, true);
        msgItemSub->verticalHeader()->hide();
        msgItemSub->setSelectionBehavior(QAbstractItemView::SelectRows);
        msgItemSub->setFocusPolicy(Qt::NoFocus);
        msgItemSub->resize(220, 110);
        msgItemSub->hide();
    }

    fraPrintSettings = named(new QGroupBox(QStringLiteral("Print Settings"), this), "fraPrintSettings");
    txtCaption = named(new QLineEdit(this), "txtCaption");
    txtWidth = numberBox(fraPrintSettings, "txtWidth");
    txtSpacing = numberBox(fraPrintSettings, "txtSpacing");
    txtReverseFeed = numberBox(fraPrintSettings, "txtReverseFeed");
    txtLeftMargin = numberBox(fraPrintSettings, "txtLeftMargin");
    cboFontSize = named(new QComboBox(fraPrintSettings), "cboFontSize");
    cboFontSize->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12")});
    cboFormat = named(new QComboBox(fraPrintSettings), "cboFormat");
    // The order has to match SheetFormat, as the index is cast to it and is also what the setting
    // stores: Short is 1 in both.
    cboFormat->addItems({QStringLiteral("Default"), QStringLiteral("Short"), QStringLiteral("BarCode")});
    auto* f = new QGridLayout(fraPrintSettings);
    auto caption = [f](int row, int col, const QString& text, QWidget* w) {
        auto* l = new QLabel(text);
        l->setBuddy(w);
        f->addWidget(l, row, col);
        f->addWidget(w, row, col + 1);
    };
    caption(0, 2, QStringLiteral("Width:"), txtWidth);
    caption(1, 0, QStringLiteral("Bottom Spacing :"), txtSpacing);
    caption(1, 2, QStringLiteral("Reverse:"), txtReverseFeed);
    caption(2, 0, QStringLiteral("Left Margin :"), txtLeftMargin);
    caption(2, 2, QStringLiteral("Font Size:"), cboFontSize);
    caption(0, 0, QStringLiteral("Format:"), cboFormat);

    auto* all = new QGridLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    auto* billCaption = new QLabel(kind_ == Kind::BarCode ? QStringLiteral("Purchase InvNo:") : QStringLiteral("Bill :"), this);
    billCaption->setBuddy(cboPurchase);
    auto* captionLabel = new QLabel(QStringLiteral("Label Caption :"), this);
    captionLabel->setBuddy(txtCaption);
    all->addWidget(billCaption, 0, 0);
    all->addWidget(cboPurchase, 0, 1);
    all->addWidget(captionLabel, 0, 2);
    all->addWidget(txtCaption, 0, 3);
    all->addWidget(msgDetails, 1, 0, 1, 4);
    outputRow = new QHBoxLayout;
    all->addLayout(outputRow, 2, 0, 1, 4);
    all->addWidget(fraPrintSettings, 3, 0, 1, 4);
    all->setRowStretch(1, 1);
    all->setColumnStretch(1, 1);
    all->setColumnStretch(3, 1);

    txtPreview = named(new QPlainTextEdit(this), "txtPreview");
    txtPreview->setReadOnly(true);
    txtPreview->setFont(QFont(QStringLiteral("Courier New")));
    txtPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPreview->hide();

    grid = EmptyGrid();
    showGrid();
    GridCellEditor::Options opts;
    opts.addRowAtEnd = false;
    opts.allowRemoveRow = false;
    GridCellEditor::SetOptions(msgDetails, opts);
    GridCellEditor::Attach(msgDetails, [this](int) { return editors(); });
    // The code box's own keys come before the grid editor's.
    connect(msgDetails, &QTableWidget::currentCellChanged, this, [this] { cbo->installEventFilter(this); });
    // Qt asks the filter installed last first, and installing one again moves it to the front. So
    // this comes after Attach and is repeated at each change of cell, in case the grid editor has
    // put its own filter on the box; otherwise Space or Enter could be taken before codeKey sees
    // them.
    cbo->installEventFilter(this);
    connect(msgDetails, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!filling_)
            grid.setCell(it->row() + 1, it->column(), it->text());
    });
    connect(cbo, &QLineEdit::textChanged, this, &LabelGridPanel::codeChanged);
    connect(txtFloat, &QLineEdit::textChanged, this, &LabelGridPanel::countChanged);
    connect(cboPurchase, &QComboBox::activated, this, [this](int i) { chooseBill(cboPurchase->itemData(i).toLongLong()); });

    // The settings are stored as the user changes them; the sheet follows caption, width,
    // spacing and format.
    connect(txtCaption, &QLineEdit::textEdited, this, [this](const QString& t) {
        mdlMain::SystemSetting(QStringLiteral("StrBarcodeLabel"), true, t);
        FILLmsgDetails();
    });
    connect(txtWidth, &QLineEdit::textEdited, this, [this] {
        storeNumber(txtWidth, QStringLiteral("INTWIDTH_Barcode"));
        FILLmsgDetails();
    });
    connect(txtSpacing, &QLineEdit::textEdited, this, [this] {
        storeNumber(txtSpacing, QStringLiteral("INTSpacing_Barcode"));
        FILLmsgDetails();
    });
    // Feed and margin are added when the job is made and are no part of sheet_, so changing them
    // needs no new sheet.
    connect(txtReverseFeed, &QLineEdit::textEdited, this,
            [this] { storeNumber(txtReverseFeed, QStringLiteral("INTReverse_Barcode")); });
    connect(txtLeftMargin, &QLineEdit::textEdited, this,
            [this] { storeNumber(txtLeftMargin, QStringLiteral("LNGLEFTMARGIN_SHORTPRINT")); });
    // Stores the position in the list, not the size: 1 stands for 10.
    connect(cboFontSize, &QComboBox::activated, this,
            [](int i) { mdlMain::SystemSetting(QStringLiteral("INTFONTSIZE_Barcode"), true, QString::number(i)); });
    connect(cboFormat, &QComboBox::activated, this, [this](int i) {
        mdlMain::SystemSetting(QStringLiteral("StrValue"), true, QString::number(i));
        FILLmsgDetails();
    });
}

LabelGridPanel::~LabelGridPanel()
{
    // Done while the table and its boxes still exist; Qt deletes the child widgets after this
    // body.
    GridCellEditor::Detach(msgDetails);
    mdlControlManager::DetachWindowHandlers(this);
}

QList<QWidget*> LabelGridPanel::editors() const
{
    // The place in the list is the column, counted from 0; null leaves a column without an editor.
    return {nullptr, cbo, nullptr, nullptr, txtFloat, nullptr};
}

void LabelGridPanel::storeNumber(QLineEdit* box, const QString& key)
{
    // A blank box is stored as 0, which for the width means 22 again when the sheet is built, and
    // for the spacing no empty lines.
    const QString t = box->text().trimmed();
    mdlMain::SystemSetting(key, true, t.isEmpty() ? QStringLiteral("0") : mdlMain::NumberText(fig::value(t)));
}

void LabelGridPanel::loadSettings()
{
    auto read = [](const char* key, const QString& def) { return mdlMain::SystemSetting(QString::fromLatin1(key), false, def); };
    // Setting texts and indexes in code does not raise textEdited or activated, so loading neither
    // stores the values again nor rebuilds the sheet.
    txtCaption->setText(read("StrBarcodeLabel", AppState.gstrCompanyName));
    txtWidth->setText(read("INTWIDTH_Barcode", QStringLiteral("22")));
    txtSpacing->setText(read("INTSpacing_Barcode", QStringLiteral("2")));
    txtReverseFeed->setText(read("INTReverse_Barcode", QStringLiteral("0")));
    txtLeftMargin->setText(read("LNGLEFTMARGIN_SHORTPRINT", QStringLiteral("0")));
    // The default 2 is the third entry, size 12. A stored number outside the list leaves nothing
    // chosen: printTextSheet then refuses to print, and for the format below the sheet comes out
    // empty (SheetFormat::None).
    const int font = static_cast<int>(fig::value(read("INTFONTSIZE_Barcode", QStringLiteral("2"))));
    cboFontSize->setCurrentIndex(font >= 0 && font < cboFontSize->count() ? font : -1);
    const int format = static_cast<int>(fig::value(read("StrValue", QStringLiteral("0"))));
    cboFormat->setCurrentIndex(format >= 0 && format < cboFormat->count() ? format : -1);
}

void LabelGridPanel::fillBillList(BillList kind)
{
    QSignalBlocker quiet(cboPurchase);
    cboPurchase->clear();
    try {
        for (const BillEntry& e : ReadBillList(sd::gcnCompany(), kind))
            cboPurchase->addItem(e.text, e.id);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // Selects the first entry without reading its grid; that takes a call of chooseBill or
    // selectBill.
    cboPurchase->setCurrentIndex(cboPurchase->count() > 0 ? 0 : -1);
}

void LabelGridPanel::chooseBill(qint64 id)
{
    // Goes first, so that an open code or count box does not carry its text over into the new
    // bill's rows.
    GridCellEditor::DiscardEditor(msgDetails);
    try {
        grid = billGrid ? billGrid(id) : EmptyGrid();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    // These speak of the last code entered in the old grid; a rate list left open could write its
    // choice into a row of the new one.
    blnBatchFound = false;
    rateListTag.clear();
    if (msgItemSub)
        msgItemSub->hide();
    showGrid();
    FILLmsgDetails();
}

bool LabelGridPanel::selectBill(qint64 id)
{
    const int i = cboPurchase->findData(id);
    if (i < 0)
        return false;
    // Setting the index in code does not raise activated, so the grid has to be filled by the call
    // below.
    cboPurchase->setCurrentIndex(i);
    chooseBill(id);
    return true;
}

void LabelGridPanel::showGrid()
{
    // Held over the whole fill, or painting the cells would write them back into grid. showRow
    // puts back the value it found, so the flag stays set from row to row.
    filling_ = true;
    msgDetails->clear();
    msgDetails->setColumnCount(grid.columns);
    msgDetails->setRowCount(qMax(0, grid.rowCount() - 1));
    msgDetails->setHorizontalHeaderLabels(grid.rows.value(0));
    for (int r = 1; r < grid.rowCount(); ++r)
        showRow(r);
    filling_ = false;
    if (msgDetails->rowCount() > 0)
        msgDetails->setCurrentCell(0, 0);
}

void LabelGridPanel::showRow(int r)
{
    const bool was = filling_;
    filling_ = true;
    // A grid that has gained columns since the table was last set up widens it here; otherwise the
    // items of the new columns would have no place.
    if (msgDetails->columnCount() < grid.columns) {
        msgDetails->setColumnCount(grid.columns);
        msgDetails->setHorizontalHeaderLabels(grid.rows.value(0));
    }
    for (int c = 0; c < grid.columns; ++c) {
        QTableWidgetItem* it = msgDetails->item(r - 1, c);
        if (!it) {
            it = new QTableWidgetItem;
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            msgDetails->setItem(r - 1, c, it);
        }
        it->setText(grid.cell(r, c));
    }
    filling_ = was;
}

void LabelGridPanel::codeChanged(const QString& text)
{
    const int r = msgDetails->currentRow() + 1;
    // Text equal to the cell's is no new entry, as when the box is set to what the cell already
    // holds; without this test it would be looked up again.
    if (filling_ || msgDetails->currentColumn() != colBatchCode || r < 1 || text == grid.cell(r, colBatchCode))
        return;
    try {
        const CodeEntry entry = EnterCode(sd::gcnCompany(), grid, r, text, kind_ == Kind::BarCode);
        blnBatchFound = entry.found;
        showRow(r);
        if (!msgItemSub)
            return;
        rateListTag.clear();
        msgItemSub->setRowCount(0);
        if (!entry.offerRates()) {
            msgItemSub->hide();
            return;
        }
        // One row more than there are rates: the last has no items, and Enter on it closes the
        // list without taking a rate, leaving the row as the typed code made it.
        msgItemSub->setRowCount(int(entry.rates.size()) + 1);
        for (int i = 0; i < entry.rates.size(); ++i) {
            const RateChoice& c = entry.rates[i];
            const QStringList cells{fig::amount(c.srate), fig::amount(c.mrp), mdlMain::NumberText(c.crate)};
            for (int k = 0; k < 3; ++k) {
                auto* it = new QTableWidgetItem(cells[k]);
                it->setData(Qt::UserRole, c.itemId);
                it->setData(Qt::UserRole + 1, i);
                msgItemSub->setItem(i, k, it);
            }
        }
        // No row is current at first, which codeKey reads as nothing chosen yet. The tag set next
        // only makes the offer; a hidden list appears on the next Enter.
        msgItemSub->setCurrentCell(-1, -1);
        rateListTag = kShow;
        // Below the code box and to its right, or above it low in the grid.
        const QPoint at = cbo->mapTo(this, QPoint(0, 0));
        const int top = r >= 10 ? at.y() - msgItemSub->height() : at.y() + cbo->height();
        msgItemSub->move(at.x() + cbo->width() + 1, qMax(0, top));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

void LabelGridPanel::countChanged(const QString& text)
{
    // Text set while the box has no focus is not typing and must not reach the row that happens to
    // be current.
    if (!txtFloat->hasFocus())
        return;
    const int r = msgDetails->currentRow() + 1;
    if (r < 1)
        return;
    grid.setCell(r, msgDetails->currentColumn(), text);
    showRow(r);
    FILLmsgDetails();
}

void LabelGridPanel::openLookup()
{
    cbo->setFocus();
    frmSearchItem2::Open(cbo, kind_ == Kind::BarCode ? QStringLiteral("Sales") : QString());
}

// True keeps the key from the grid editor and the box; false lets it go on. Without an offer in
// rateListTag, Enter without Shift opens the lookup unless the last code entered found a batch.
// With an offer, the first Enter shows the list, the next key picks its top row, and Enter on a
// row takes it, so the first rate of a new offer is taken with three Enters.
bool LabelGridPanel::codeKey(QKeyEvent* e)
{
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier) {
        openLookup();
        return true;
    }
    // Small letters go in as capitals, "a" as "A", and the insert runs codeChanged as ordinary
    // typing does. Capitals and digits pass on unchanged, and Ctrl or Alt combinations are left
    // alone.
    if (kind_ == Kind::BarCode && !e->text().isEmpty() && e->text().at(0).isLetterOrNumber() &&
        e->text() != e->text().toUpper() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        cbo->insert(e->text().toUpper());
        return true;
    }
    if (rateListTag != kShow || !msgItemSub) {
        if (enter && !shift && !blnBatchFound) {
            openLookup();
            return true;
        }
        return false;
    }
    if (!msgItemSub->isVisible()) {
        if (enter) {
            msgItemSub->show();
            msgItemSub->raise();
        }
        return enter;
    }
    const int last = msgItemSub->rowCount() - 1;
    const int cur = msgItemSub->currentRow();
    // A key that gets this far only selects the first row, so that no rate is taken before one is
    // marked.
    if (cur < 0) {
        msgItemSub->setCurrentCell(0, 0);
        msgItemSub->selectRow(0);
        return true;
    }
    switch (e->key()) {
    case Qt::Key_Delete:
        cbo->clear();
        return true;
    case Qt::Key_Down:
        // Wraps to the top: with two rates the rows are 0 to 2, and Down from the empty row 2 goes
        // to 0. Up from row 0 instead leaves no row chosen.
        msgItemSub->setCurrentCell(cur >= last ? 0 : cur + 1, 0);
        break;
    case Qt::Key_Up:
        if (cur == 0)
            msgItemSub->setCurrentCell(-1, -1);
        else
            msgItemSub->setCurrentCell(cur - 1, 0);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const int r = msgDetails->currentRow() + 1;
        if (const QTableWidgetItem* it = msgItemSub->item(cur, 0)) {
            RateChoice c;
            c.srate = fig::value(msgItemSub->item(cur, 0)->text());
            c.mrp = fig::value(msgItemSub->item(cur, 1)->text());
            c.crate = fig::value(msgItemSub->item(cur, 2)->text());
            c.itemId = it->data(Qt::UserRole).toLongLong();
            TakeRate(grid, r, c);
            showRow(r);
        }
        msgItemSub->hide();
        rateListTag.clear();
        return false;  // Enter goes on to the grid editor
    }
    default:
        return false;
    }
    if (msgItemSub->currentRow() >= 0) {
        msgItemSub->selectRow(msgItemSub->currentRow());
        msgItemSub->scrollToItem(msgItemSub->item(msgItemSub->currentRow(), 0));
    }
    return true;
}

bool LabelGridPanel::eventFilter(QObject* o, QEvent* e)
{
    if (o == cbo && e->type() == QEvent::KeyPress)
        return codeKey(static_cast<QKeyEvent*>(e));
    if (o == cbo && e->type() == QEvent::FocusIn)
        mdlControlManager::FocusTo(cbo, true);
    return QWidget::eventFilter(o, e);
}

SheetSettings LabelGridPanel::sheetSettings() const
{
    SheetSettings s;
    s.caption = txtCaption->text();
    s.width = txtWidth->text();
    s.spacing = txtSpacing->text();
    s.format = static_cast<SheetFormat>(cboFormat->currentIndex());
    return s;
}

void LabelGridPanel::FILLmsgDetails()
{
    // sheet_ and the preview then keep their last content; togglePreview and printTextSheet build
    // the sheet without asking sheetOff.
    if (sheetOff())
        return;
    sheet_ = BuildTextSheet(grid, sheetSettings());
    txtPreview->setPlainText(sd::textfile::decode(sheet_));
}

void LabelGridPanel::togglePreview()
{
    if (txtPreview->isVisible()) {
        txtPreview->hide();
        return;
    }
    sheet_ = BuildTextSheet(grid, sheetSettings());
    txtPreview->setPlainText(sd::textfile::decode(sheet_));
    // The preview is in no layout, so it takes the table's present place each time it is shown.
    txtPreview->setGeometry(msgDetails->geometry());
    txtPreview->show();
    txtPreview->raise();
}

bool LabelGridPanel::previewIsEmpty() const
{
    QString t = txtPreview->toPlainText();
    // A sheet without labels still has line ends, with spacing 2 four for the band and two below
    // it, and counts as empty.
    t.remove(u'\r').remove(u'\n');
    return t.trimmed().isEmpty();
}

bool LabelGridPanel::printTextSheet()
{
    if (cboFontSize->currentIndex() < 0) {
        sd::MsgBox(QStringLiteral("Please choose a font size for the labels."), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    sheet_ = BuildTextSheet(grid, sheetSettings());
    QString why;
    const auto job = TextSheetJob(sheet_, txtReverseFeed->text(), txtLeftMargin->text(), &why);
    if (!job) {
        sd::MsgBox(why, sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // The preview shows the margin but not the reverse feed; sheet_ keeps neither, and sheet()
    // hands it out that way.
    txtPreview->setPlainText(sd::textfile::decode(WithLeftMargin(sheet_, txtLeftMargin->text())));
    // One byte a character: the job's bytes reach the printer as they are.
    return mdlSalesPrint::PrintRawText(QString::fromLatin1(*job));
}

}  // namespace labels
