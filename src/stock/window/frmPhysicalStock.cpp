/*
 * Drives the physical stock count window: header boxes, a grid of counted lines, and panels that
 * add lines by batch code, from text files or in bulk. The record v_ is the shared state and the
 * grid is a picture of v_.msg: a cell edit reaches cellChanged, goes into v_ with what the line
 * engine derives from it, and showLines paints the result back. The flag filling_ marks the
 * window's own painting so that it isn't taken for typing. Loading, saving and line work are done
 * by engine objects made for the moment over the database and v_, so readHeader has to bring the
 * header boxes into v_ before work that depends on them.
 */
#include "stock/window/frmPhysicalStock.h"

#include "books/engine/AccountsVoucher.h"

#include "books/VchTypeClass.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/PickerChoices.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/SavedNotice.h"
#include "core/ui/BillListNavigator.h"
#include "core/ui/Controls.h"
#include "core/ui/DropQuestions.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/WindowRegistry.h"
#include "core/ui/WindowSnapshot.h"
#include "core/ui/WorkArea.h"
#include "core/users/Permission.h"
#include "core/users/Rights.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Screen.h"
#include "purchase/window/ItemGridTable.h"
#include "shell/pickers/frmSerialNo.h"
#include "shell/pickers/frmSubWindow.h"
#include "stock/engine/PhysicalStockFiles.h"
#include "stock/engine/PhysicalStockLines.h"
#include "stock/engine/PhysicalStockLoad.h"
#include "stock/engine/PhysicalStockSave.h"
#include "stock/engine/PhysicalStockZero.h"
#include "voucher/SerialText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace physical;

namespace {
sd::Db& db() { return sd::gcnCompany(); }

// The buddy gives the letter after & its Alt key: with "Vch &No:" Alt+N goes to the number box.
QLabel* buddyLabel(const QString& text, QWidget* buddy)
{
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}
}  // namespace

frmPhysicalStock::frmPhysicalStock(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPhysicalStock"));
    // Closing also deletes the window, so a pointer to it mustn't be used later. Qt defers that
    // deletion, which lets a method such as cmdSave still return after it has called close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Physical Stock"));
    // build comes first: wire and wireNavigator connect to the controls it makes, and the
    // navigator needs both the bill list and the number box.
    build();
    wire();
    wireNavigator();
    buildKeys();
    // The sizes are in twips, 1440 to the inch. At 96 dots per inch a pixel is 15 twips, so this
    // asks for 1024 by 595.
    resize(sd::screen::TwipsToPixels(15360), sd::screen::TwipsToPixels(8925));
    sd::ui::FillWorkAreaWhenShown(this);
}

// Both detach calls need the controls and the grid alive; the base class deletes them after this
// body.
frmPhysicalStock::~frmPhysicalStock()
{
    mdlControlManager::DetachWindowHandlers(this);
    GridCellEditor::Detach(msg);
}

// Object names repeat the member names and are more than labels: a refused save finds the box to
// correct by its name, and the import names "msg" and "txtVchNo" as well.
void frmPhysicalStock::build()
{
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    txtVchNo = new QLineEdit;
    txtVchNo->setObjectName(QStringLiteral("txtVchNo"));
    txtVchNo->setMaximumWidth(110);
    lblInvNo = buddyLabel(QStringLiteral("Vch &No:"), txtVchNo);
    dtpVchDate = new QDateEdit;
    dtpVchDate->setObjectName(QStringLiteral("dtpVchDate"));
    dtpVchDate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    cboSalesMan = new QComboBox;
    cboSalesMan->setObjectName(QStringLiteral("cboSalesMan"));
    txtOrderDetails = new QLineEdit;
    txtOrderDetails->setObjectName(QStringLiteral("txtOrderDetails"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblInvNo, txtVchNo, buddyLabel(QStringLiteral("&Date:"), dtpVchDate),
                                                      dtpVchDate, buddyLabel(QStringLiteral("Sales &Man:"), cboSalesMan),
                                                      cboSalesMan, new QLabel(QStringLiteral("Narration / Order Details:")),
                                                      txtOrderDetails})
        head->addWidget(w);
    top->addLayout(head);

    // Table rows use the numbering of v_.msg, where row 0 holds the captions, so lines begin at
    // row 1 and a new table has one of them.
    msg = new QTableWidget(2, kCols);
    msg->setObjectName(QStringLiteral("msg"));
    msg->setToolTip(GridCellEditor::kKeyHelp);
    QStringList caps;
    for (int c = 0; c < kCols; ++c)
        caps << v_.msg.text(0, c);
    msg->setHorizontalHeaderLabels(caps);
    msg->verticalHeader()->hide();
    // Qt's own cell editing is off, since the boxes made below serve as the editors through
    // GridCellEditor.
    msg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    top->addWidget(msg, 1);
    // The editors are children of the viewport, so their positions are in the same coordinates as
    // the cells and they are clipped at the grid's edge.
    cbo = new QLineEdit(msg->viewport());
    cbo->setObjectName(QStringLiteral("cbo"));
    CboBatch = new QComboBox(msg->viewport());
    CboBatch->setObjectName(QStringLiteral("CboBatch"));
    CboBatch->setEditable(true);
    // Without this, Qt would add a typed code to the list on Enter, and the list would offer codes
    // that didn't come from the stock data.
    CboBatch->setInsertPolicy(QComboBox::NoInsert);
    txtSerialNo = new QLineEdit(msg->viewport());
    txtSerialNo->setObjectName(QStringLiteral("txtSerialNo"));
    mskdate = new QLineEdit(msg->viewport());
    mskdate->setObjectName(QStringLiteral("mskdate"));
    txtFloat = new QLineEdit(msg->viewport());
    txtFloat->setObjectName(QStringLiteral("txtFloat"));
    // Children made before the window is shown would appear together with it, so each editor is
    // hidden until a cell needs it.
    for (QWidget* e : std::initializer_list<QWidget*>{cbo, CboBatch, txtSerialNo, mskdate, txtFloat})
        e->hide();

    lstBillNos = new QListWidget;
    lstBillNos->setObjectName(QStringLiteral("lstBillNos"));
    lstBillNos->setMaximumHeight(140);
    lstBillNos->hide();
    top->addWidget(lstBillNos);
    buildPanels(top);
}

void frmPhysicalStock::buildPanels(QVBoxLayout* top)
{
    auto button = [](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(name));
        // A click leaves the focus where it is, so an editor open in the grid isn't closed by
        // losing it. Actions that need the editor's text, or replace the lines under it, must deal
        // with the editor themselves.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    fraEasyStockEntry = new QGroupBox(QStringLiteral("Easy Stock Entry"));
    fraEasyStockEntry->setObjectName(QStringLiteral("fraEasyStockEntry"));
    auto* e = new QHBoxLayout(fraEasyStockEntry);
    txtbatchCode = new QLineEdit;
    txtbatchCode->setObjectName(QStringLiteral("txtbatchCode"));
    cboMRP = new QComboBox;
    cboMRP->setObjectName(QStringLiteral("cboMRP"));
    txtQty = new QLineEdit(QStringLiteral("1"));
    txtQty->setObjectName(QStringLiteral("txtQty"));
    txtQOH = new QLineEdit(QStringLiteral("1"));
    txtQOH->setObjectName(QStringLiteral("txtQOH"));
    // Display only: mrpChosen fills it, and cmdAddItemClick passes it on with the counted
    // quantity.
    txtQOH->setReadOnly(true);
    chkEnterActualQty = new QCheckBox(QStringLiteral("Enter Actual Qty"));
    chkEnterActualQty->setObjectName(QStringLiteral("chkEnterActualQty"));
    cmdAddItem = button("cmdAddItem", "Add");
    txtItemDetails = new QLabel;
    txtItemDetails->setObjectName(QStringLiteral("txtItemDetails"));
    for (QWidget* w : std::initializer_list<QWidget*>{new QLabel(QStringLiteral("BatchCode:")), txtbatchCode,
                                                      new QLabel(QStringLiteral("MRP:")), cboMRP,
                                                      new QLabel(QStringLiteral("Actual Qty:")), txtQty,
                                                      new QLabel(QStringLiteral("QOH")), txtQOH, chkEnterActualQty,
                                                      cmdAddItem, txtItemDetails})
        e->addWidget(w);
    fraEasyStockEntry->hide();
    top->addWidget(fraEasyStockEntry);

    fraAdvanced = new QGroupBox(QStringLiteral("Advanced"));
    fraAdvanced->setObjectName(QStringLiteral("fraAdvanced"));
    auto* a = new QHBoxLayout(fraAdvanced);
    cmdEasyStockEntry = button("cmdEasyStockEntry", "EasyStockEntry");
    cmdLoadTextFile = button("cmdLoadTextFile", "LoadTextFile");
    cmdLoadTextk = button("cmdLoadTextk", "Load text file K");
    cmdLoadTextV2 = button("cmdLoadTextV2", "Load text file V2");
    cmdSetStockZero = button("cmdSetStockZero", "Set Stock Zero");
    cmdSetBalStockzero = button("cmdSetBalStockzero", "Set Balance Stock Zero");
    cmdShowNegatives = button("cmdShowNegatives", "Show Negatives");
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEasyStockEntry, cmdLoadTextFile, cmdLoadTextk, cmdLoadTextV2,
                                                      cmdSetStockZero, cmdSetBalStockzero, cmdShowNegatives})
        a->addWidget(w);
    fraAdvanced->hide();
    top->addWidget(fraAdvanced);

    auto* buttons = new QHBoxLayout;
    CmdSettings = button("CmdSettings", "Settings");
    cmdSearch = button("cmdSearch", "Search");
    cmdEditWindow = button("cmdEditWindow", "Edit Window");
    cmdImport = button("cmdImport", "Import");
    cmdExport = button("cmdExport", "Export");
    cmdAdvanced = button("cmdAdvanced", "Advanced");
    cmdSave_ = button("cmdSave", "Save [F5]");
    cmdcancel = button("cmdcancel", "Delete [F7]");
    cmdREfresh = button("cmdREfresh", "Refresh [F8]");
    cmdClose = button("cmdClose", "&Close");
    for (QWidget* w : std::initializer_list<QWidget*>{CmdSettings, cmdSearch, cmdEditWindow, cmdImport, cmdExport, cmdAdvanced})
        buttons->addWidget(w);
    buttons->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSave_, cmdcancel, cmdREfresh, cmdClose})
        buttons->addWidget(w);
    top->addLayout(buttons);
}

void frmPhysicalStock::wire()
{
    mdlControlManager::InstallKeyFilter(txtVchNo, [](int& key, QWidget* box) { mdlControlManager::AllowNumericKey(key, box); });
    // Digits, one point and Backspace: no letters or signs in a count or a rate.
    for (QWidget* w : std::initializer_list<QWidget*>{txtFloat, txtQty})
        mdlControlManager::InstallKeyFilter(w, [](int& key, QWidget* box) { mdlControlManager::AllowNumericKey(key, box); });
    // The editors are asked for by row and not once for the grid, because the date columns depend
    // on the expiry flag of the row.
    GridCellEditor::Attach(msg, [this](int row) { return editorsFor(row); });
    connect(msg, &QTableWidget::cellChanged, this, &frmPhysicalStock::cellChanged);
    // Enter moves on from the entry boxes; the window's own boxes see their keys before that (the
    // last filter installed runs first), so Enter in the panel adds the batch it names.
    mdlControlManager::WireEntryControls(this);
    for (QWidget* w : std::initializer_list<QWidget*>{cbo, CboBatch, txtSerialNo, mskdate, txtbatchCode, txtQty,
                                                      cboMRP})
        w->installEventFilter(this);
    connect(cmdSave_, &QPushButton::clicked, this, [this] { cmdSave(); });
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancelClick(); });
    connect(cmdREfresh, &QPushButton::clicked, this, [this] { cmdREfreshClick(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdAdvanced, &QPushButton::clicked, this, [this] { fraAdvanced->setVisible(!fraAdvanced->isVisible()); });
    connect(cmdEasyStockEntry, &QPushButton::clicked, this, [this] { toggleEasyStockEntry(); });
    connect(cmdLoadTextFile, &QPushButton::clicked, this, [this] { loadCountFile(int(CountFileKind::Plain)); });
    connect(cmdLoadTextk, &QPushButton::clicked, this, [this] { loadCountFile(int(CountFileKind::K)); });
    connect(cmdLoadTextV2, &QPushButton::clicked, this, [this] { loadCountFile(int(CountFileKind::V2)); });
    connect(cmdSetStockZero, &QPushButton::clicked, this, [this] { zero(int(ZeroKind::StockZero)); });
    connect(cmdSetBalStockzero, &QPushButton::clicked, this, [this] { zero(int(ZeroKind::BalanceZero)); });
    connect(cmdShowNegatives, &QPushButton::clicked, this, [this] { zero(int(ZeroKind::Negatives)); });
    connect(cmdAddItem, &QPushButton::clicked, this, [this] { cmdAddItemClick(); });
    connect(cboMRP, &QComboBox::activated, this, [this] { mrpChosen(); });
    connect(CmdSettings, &QPushButton::clicked, this, [this] {
        QVariantMap opts;
        opts.insert(QStringLiteral("inherited"), false);
        // Opens the settings of this voucher type in edit mode. When no window comes back there is
        // nothing to show.
        if (QWidget* editor = sd::openRegisteredWindow({QStringLiteral("frmVoucherType"), v_.VchType, true, kVchTypeID, opts})) {
            sd::launcher::Show(editor);
            editor->setFocus();
        }
    });
    connect(cmdSearch, &QPushButton::clicked, this, [this] {
        if (mdlControlManager::CheckPermission(mdlRights::Open, QStringLiteral("Qal Search"), false, QDate()))
            sd::launcher::OpenOrSay({QStringLiteral("frmSearch"), QStringLiteral("Search"), v_.VchType, false, 0, {}});
    });
    connect(cmdEditWindow, &QPushButton::clicked, this, [this] {
        QVariantMap opts;
        opts.insert(QStringLiteral("cboVchType"), windowTitle());
        sd::launcher::OpenOrSay({QStringLiteral("frmEditWindow"), QStringLiteral("Edit Window"), v_.VchType, false, 0, opts});
    });
    // The proposed file name joins the voucher number and the ID: number 15 with VchID 230 gives
    // 15_230. An empty path brings no message.
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        const QString path =
            mdlGridPrint::ExportWindowFile(this, txtVchNo->text() + u'_' + QString::number(v_.VchID), v_.VchType);
        if (!path.isEmpty())
            sd::MsgBox(QStringLiteral("File uploded to ") + path, sd::MsgButtons::Ok, sd::MsgIcon::Information);
    });
    connect(cmdImport, &QPushButton::clicked, this, [this] {
        const auto chosen = sd::ChooseOpenFile(sd::paths::temp() + u'/' + gstrDatabaseName,
                                               QStringLiteral("Voucher files (*.tra)"));
        if (!chosen)
            return;
        // The import writes cells into the grid. With the flag off, each would pass through
        // cellChanged and the line engine as if typed.
        filling_ = true;
        const bool filled = mdlGridPrint::ImportWindowFile(*chosen, this, {QStringLiteral("msg"), QStringLiteral("txtVchNo")},
                                                           QStringLiteral("physical stock window"));
        // Reset before the result is tested, so that a file that fails doesn't leave the grid
        // ignoring later edits.
        filling_ = false;
        if (!filled)
            return;
        // cellChanged ignored the imported cells, so the whole grid is read into v_.msg in one go.
        purchase::ReadItemGrid(msg, v_.msg, kCols);
        // Viewed only, never saved: it is another computer's count.
        cmdSave_->setEnabled(false);
    });
}

// Gives the editor for each column of a row; a null entry means the cell can't be edited. Both
// date columns share mskdate, which works because one cell is edited at a time.
QList<QWidget*> frmPhysicalStock::editorsFor(int row) const
{
    QList<QWidget*> e(kCols, nullptr);
    e[pcItemCode] = cbo;
    // In a saved count the batch of a line is fixed, so its cell gets no editor.
    if (AppState.gblnBatchCode && !v_.EditMode)
        e[pcBatch] = CboBatch;
    if (AppState.gintSerialNoMode > 0)
        e[pcSerialNo] = txtSerialNo;
    // Dates can be typed only when expiry is in use and this row's item carries the expiry flag.
    if (AppState.gblnExpiry && v_.msg.num(row, pcExpiryFlag) != 0) {
        e[pcExpiry] = mskdate;
        e[pcMfgDate] = mskdate;
    }
    for (int c : {pcActual, pcPRate, pcSRate, pcMRP})
        e[c] = txtFloat;
    return e;
}

// Takes one edited cell into v_.msg, lets the line engine work out what depends on it, then
// repaints. What follows an edit depends on the column, so a new editable column whose value
// affects others needs its own branch here.
void frmPhysicalStock::cellChanged(int r, int c)
{
    // Skips the window's own painting, the caption row 0 and columns outside the record.
    if (filling_ || r < 1 || c < 0 || c >= kCols)
        return;
    const QTableWidgetItem* it = msg->item(r, c);
    const QString text = it ? it->text() : QString();
    // The record may be shorter than the table. With 4 rows there (0 to 3) and an edit in row 5,
    // two rows are added so that row 5 exists.
    while (v_.msg.rows() <= r)
        v_.msg.addRow();
    // An unchanged text stops here, so leaving a cell without typing doesn't set off the engine's
    // follow-up work.
    if (v_.msg.text(r, c) == text)
        return;
    readHeader();
    CountLines lines(db(), v_);
    try {
        // The batch text isn't stored here: batchChanged decides whether it is a clearing, a known
        // batch or a new code. For dates, an empty mask still holds its dashes; these are removed
        // before the test, so "--" counts as blank and passes without a message.
        if (c == pcBatch) {
            batchChanged(r, text);
        } else if ((c == pcExpiry || c == pcMfgDate) && !text.trimmed().remove(u'-').isEmpty() && !CellDate(text).isValid()) {
            // The bad date is blanked in v_.msg, and the repaint at the end takes it off the
            // screen too.
            sd::MsgBox(QStringLiteral("Please enter a valid date"));
            v_.msg.setText(r, c, QString());
        } else {
            // The value is stored before the follow-up, so the engine sees the line with its new
            // content. An MRP counts as a key change only when batch codes and multiple batch
            // rates are both on; otherwise it is simply kept.
            v_.msg.setText(r, c, text);
            if (c == pcActual)
                lines.SetActual(r, text);
            else if (c == pcMRP && AppState.gblnBatchCode && AppState.gblnMultiBatchRates)
                lines.KeyChanged(r, false);
            else if (c == pcExpiry)
                lines.KeyChanged(r, true);
            else if (c == pcPRate || c == pcSRate)
                lines.CalculateAmount();
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // Runs after an error as well, so the grid and v_.msg agree again and a line for the next
    // entry is there. The whole grid is repainted because the engine can change other cells than
    // the edited one.
    v_.msg.ensureEntryRow();
    showLines();
}

// Sorts a batch text into three cases: blank clears the batch, a code among the line's batch keys
// is taken as chosen, and another code is treated as typed. If the typed code belongs to another
// item, the user decides whether the line moves to that item; after No it stays with its own.
void frmPhysicalStock::batchChanged(int r, const QString& text)
{
    CountLines lines(db(), v_);
    if (text.trimmed().isEmpty()) {
        lines.BatchCleared(r);
        return;
    }
    v_.msg.setText(r, pcBatch, text);
    // Case is ignored here, so "ab12" is recognised when the list holds "AB12".
    if (lines.BatchKeys(r).contains(text, Qt::CaseInsensitive)) {
        lines.BatchChosen(r, text);
        return;
    }
    if (lines.BatchTyped(r, text) == CountLines::Typed::OtherItem &&
        sd::MsgBox(QStringLiteral("This batch Code is associated with another item. Do you want to change Item accordingly"),
                   sd::MsgButtons::YesNo, sd::MsgIcon::Question) == sd::MsgResult::Yes)
        lines.MoveToBatchItem(r, text);
}

// Copies the header boxes into v_. The lines aren't touched, since cellChanged keeps them current.
// With no salesman selected the empty data turns into 0.
void frmPhysicalStock::readHeader()
{
    v_.VchNo = txtVchNo->text();
    v_.VchDate = dtpVchDate->date();
    v_.SalesManID = cboSalesMan->currentData().toLongLong();
    v_.Narration = txtOrderDetails->text();
}

// Paints v_.msg into the grid. The flag keeps the painted cells from coming back as edits, and
// updates are held so the grid is drawn once at the end. It leaves filling_ false, so code that
// still needs the flag afterwards must set it again.
void frmPhysicalStock::showLines()
{
    filling_ = true;
    msg->setUpdatesEnabled(false);
    purchase::ShowItemGrid(msg, v_.msg, kCols);
    msg->setUpdatesEnabled(true);
    filling_ = false;
}

void frmPhysicalStock::showVoucher()
{
    filling_ = true;
    txtVchNo->setText(v_.VchNo);
    mdlControlManager::SetVoucherDate(dtpVchDate, v_.VchDate);
    mdlControlManager::SelectComboItem(cboSalesMan, v_.SalesManID);
    txtOrderDetails->setText(v_.Narration);
    // Delete is open only for a saved count; cmdcancelClick makes the same test on v_.EditMode.
    cmdcancel->setEnabled(v_.EditMode);
    // Released before showLines, which sets and clears the flag for itself.
    filling_ = false;
    showLines();
}

// Sets the title, the staff filter and the columns from the voucher type and the program settings.
// A failed read is shown, but the columns are still laid out.
void frmPhysicalStock::SetWindow()
{
    try {
        VchTypeClass vch;
        mdlStock::FillVchTypeClass(db(), kVchTypeID, vch);
        // Also serves as the mark that the type was read: LoadWindow calls this method while
        // staffIds_ is null, so a failed read is tried again at the next load.
        staffIds_ = vch.StaffIDS;
        setWindowTitle(vch.VchType + u'(' + vch.Description + u')');
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // Widths in twips, with 0 for a column that stays hidden. At 96 dots per inch 1000 twips is
    // about 66 pixels; a caption 70 pixels wide needs 90 with its margin, so the caption decides.
    const int widths[kCols] = {400, 1000, 2000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 0, 0, 0, 0};
    const QFontMetrics fm = msg->horizontalHeader()->fontMetrics();
    for (int c = 0; c < kCols; ++c) {
        // Wide enough for its caption at least.
        msg->setColumnWidth(c, qMax(sd::screen::TwipsToPixels(widths[c]), fm.horizontalAdvance(v_.msg.text(0, c)) + 20));
        msg->setColumnHidden(c, widths[c] == 0);
    }
    // These follow the loop because it sets the hidden state by width alone and would undo them.
    msg->setColumnHidden(pcBatch, !AppState.gblnBatchCode);
    msg->setColumnHidden(pcSerialNo, AppState.gintSerialNoMode <= 0);
    msg->setColumnHidden(pcMfgDate, !AppState.gblnExpiry);
    msg->setColumnHidden(pcExpiry, !AppState.gblnExpiry);
    // The mask follows the expiry setting: two digits, three letters and two digits, such as
    // 05-MAR-25, when expiry goes by date, otherwise letters and two digits, such as MAR-25.
    mskdate->setInputMask(AppState.gblnExpiryDateWise ? QStringLiteral("##-AAA-##") : QStringLiteral("AAA-##"));
    msg->horizontalHeader()->setStretchLastSection(false);
}

// Opens the saved count RefID, or a new entry when edit mode is off or the count can't be opened.
// False means the right to open is missing; a database error is shown and the window still opens.
bool frmPhysicalStock::LoadWindow(const QString& VchType, bool blnEditMode, qint64 RefID, const QString&, qint64 SelItemID)
{
    if (!mdlControlManager::CheckPermission(mdlRights::Open, kRightsKey, false, QDate()))
        return false;
    // The spaced name, in any case, becomes "PhysicalStock", the form kept in v_. An empty type
    // keeps the one already set.
    if (!VchType.isEmpty())
        v_.VchType = VchType.compare(QLatin1String("Physical Stock"), Qt::CaseInsensitive) == 0 ? QStringLiteral("PhysicalStock")
                                                                                                 : VchType;
    lblInvNo->setText(QStringLiteral("Vch &No:"));
    // The staff filter has to be known before the salesman list is filled on the next step, and
    // that list must be filled before showVoucher can select the count's salesman.
    if (staffIds_.isNull())
        SetWindow();
    cmdREfreshClick();
    // An editor left open belongs to the lines about to be replaced.
    GridCellEditor::DiscardEditors(this);
    try {
        CountLoad load(db(), v_);
        if (blnEditMode && load.open(RefID, SelItemID)) {
            showVoucher();
            // Goes to the line of the item asked for, or to the first line when no such row was
            // found.
            msg->setCurrentCell(load.selectedRow > 0 ? load.selectedRow : 1, pcItemCode);
        } else {
            load.newEntry();
            showVoucher();
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    // An import may have switched saving off; a count loaded from the database can be saved again.
    cmdSave_->setEnabled(true);
    if (v_.EditMode && txtVchNo->isEnabled())
        txtVchNo->setFocus();
    else if (dtpVchDate->isEnabled())
        dtpVchDate->setFocus();
    // Taken last, once the boxes are filled, so that unsaved compares later edits with the freshly
    // loaded state and not with a half-filled window.
    loaded_.take(this);
    return true;
}

// Asked both when the window closes and when the bill list is about to replace the count, with No
// as the preset answer.
bool frmPhysicalStock::mayLeave() const
{
    return sdui::mayDrop(unsaved(), {QStringLiteral("You are in the middle of a transaction. are you sure to close this window"),
                                     sd::MsgResult::No});
}

bool frmPhysicalStock::unsaved() const
{
    return loaded_.unsaved(this, {msg}, v_.EditMode, hasLines());
}

// Starts the next count in the same window, without the permission check and the reload of the
// salesmen that LoadWindow does.
void frmPhysicalStock::newEntry()
{
    GridCellEditor::DiscardEditors(this);
    try {
        CountLoad(db(), v_).newEntry();
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
    showVoucher();
}

// Saves the count and returns whether it was saved. A saved new count leaves the window ready for
// the next one, while a saved edit closes it.
bool frmPhysicalStock::cmdSave()
{
    // Leaves the open cell first, so that text still in the editor gets into the lines before the
    // save reads them. The toolbar buttons take no focus, so a click on Save doesn't do this.
    GridCellEditor::MoveEditor(msg, GridCellEditor::LeaveCell, editorsFor(msg->currentRow()));
    readHeader();
    CountSave save(db(), v_);
    // Made before the save, while the window still shows the count being saved.
    save.windowSnapshot = mdlGridPrint::SerializeWindow(this);
    // Remembered now because the save works on v_, and the choice between closing and a new entry
    // depends on how the count was opened.
    const bool edit = v_.EditMode;
    if (save.cmdSave() != CountSave::Result::Saved) {
        // Repaints from v_, so the user corrects the lines as the save left them. The hint then
        // leads either to a grid cell or to a box found by object name.
        showVoucher();
        if (save.focusHint == u"msg" && save.focusRow > 0) {
            msg->setFocus();
            msg->setCurrentCell(save.focusRow, save.focusCol);
        } else if (QWidget* w = findChild<QWidget*>(save.focusHint)) {
            w->setFocus();
        }
        return false;
    }
    if (edit) {
        // Cleared before close, so that closeEvent doesn't find the saved count in v_ and ask
        // whether to drop it.
        v_.clear();
        close();
        return true;
    }
    // newEntry puts a new number into v_, so the saved one is kept for the notice.
    const QString saved = v_.VchNo;
    newEntry();
    sdui::TellSaved(QStringLiteral("Physical Stock ") + saved);
    GridCellEditor::WaitInCell(msg, 1, pcItemCode, editorsFor(1));
    return true;
}

// Reloads the salesman list, limited by staffIds_, and selects the former choice again. The
// count's lines are left as they are. The choice must be read before the clear, which loses it;
// signals are blocked so that emptying and refilling don't look like a choice.
void frmPhysicalStock::cmdREfreshClick()
{
    try {
        const qint64 chosen = cboSalesMan->currentData().toLongLong();
        QSignalBlocker quiet(cboSalesMan);
        cboSalesMan->clear();
        for (const books::ListEntry& e : books::AccountsLists::SalesMen(db(), staffIds_))
            cboSalesMan->addItem(e.text, e.id);
        mdlControlManager::SelectComboItem(cboSalesMan, chosen);
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

void frmPhysicalStock::cmdcancelClick()
{
    if (!v_.EditMode)
        return;
    // No is the preset answer, so a stray Enter doesn't delete the count.
    if (sd::MsgBox(QStringLiteral("Are you sure to delete this entry"), sd::MsgButtons::YesNo, sd::MsgIcon::Question,
                   QString(), sd::MsgResult::No) != sd::MsgResult::Yes)
        return;
    if (!DeleteEntry(v_.VchID))
        return;
    // Emptied before close for the same reason as after a saved edit: no question about a count
    // that is gone.
    v_.clear();
    close();
}

// Needs just the ID, not a loaded count. It overwrites v_.VchID, so a call with another count's ID
// changes the one this window stands on.
bool frmPhysicalStock::DeleteEntry(qint64 RefID)
{
    v_.VchID = RefID;
    return physical::DeleteEntry(db(), v_);
}

void frmPhysicalStock::UpdownInvoices(bool BlnUP) { nav_->UpdownInvoices(BlnUP); }

void frmPhysicalStock::wireNavigator()
{
    // The counts of the type as every voucher window lists and steps through them: the arrows
    // open each count they reach, Enter puts the list away.
    nav_ = new sdui::BillListNavigator(this, lstBillNos);
    // A new CountLoad for each call reads the list with v_ as it is at that moment.
    nav_->entries = [this](bool) { return sdui::listed(CountLoad(db(), v_).list()); };
    nav_->step = [this](bool up) { return CountLoad(db(), v_).step(up); };
    nav_->mayReplace = [this] { return mayLeave(); };
    // ID 0 turns edit mode off, so the navigator gets a new entry for it. The type stays the one
    // in v_.
    nav_->load = [this](qint64 id) { LoadWindow(v_.VchType, id != 0, id); };
    nav_->browse = true;
    nav_->backTo = txtVchNo;
    nav_->afterEnter = [this] { txtVchNo->setFocus(); };
}

// One path for the three file formats; the kind chooses the question and the way the file is read.
// Saying No or choosing no file leaves the count untouched.
void frmPhysicalStock::loadCountFile(int kind)
{
    const auto k = CountFileKind(kind);
    if (sd::MsgBox(CountFileQuestion(k), sd::MsgButtons::YesNo, sd::MsgIcon::Question) != sd::MsgResult::Yes)
        return;
    const auto chosen = sd::ChooseOpenFile(sd::paths::home(), QStringLiteral("Text Files (*.txt);;All Files (*.*)"));
    if (!chosen)
        return;
    readHeader();
    CountFiles files(db(), v_);
    // Done after the file is chosen and before the load, so cancelling keeps the open editor,
    // while no editor is left over lines that the load changes.
    GridCellEditor::DiscardEditors(this);
    if (files.Load(k, *chosen))
        showLines();
}

// Serves the three bulk buttons, with the kind deciding which lines are filled in. An error is
// shown and ends the method before the repaint.
void frmPhysicalStock::zero(int kind)
{
    readHeader();
    // The lines are replaced: an editor left open would write into another line.
    GridCellEditor::DiscardEditors(this);
    try {
        FillZeroCounts(db(), v_, ZeroKind(kind));
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, ZeroKind(kind) == ZeroKind::Negatives ? sd::MsgIcon::Exclamation
                                                                                             : sd::MsgIcon::None);
        return;
    }
    showLines();
    if (ZeroKind(kind) == ZeroKind::StockZero)
        sd::MsgBox(QStringLiteral("Loaded all items"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
}

void frmPhysicalStock::toggleEasyStockEntry()
{
    fraEasyStockEntry->setVisible(!fraEasyStockEntry->isVisible());
    // The button that opens this panel sits in the Advanced panel, which gives way to it.
    fraAdvanced->hide();
    if (fraEasyStockEntry->isVisible())
        txtbatchCode->setFocus();
}

// Looks up the MRPs of the typed code. A code with the single MRP 50 needs no choice and is added
// at once, or waits in the quantity box when "Enter Actual Qty" is ticked. With 50 and 55, or with
// none found, the focus goes to the MRP box.
void frmPhysicalStock::batchCodeEntered()
{
    readHeader();
    CountLines::CodeMrps found;
    try {
        found = CountLines(db(), v_).MrpsOfCode(txtbatchCode->text());
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    {
        QSignalBlocker quiet(cboMRP);
        cboMRP->clear();
        // Each entry shows the formatted amount but carries the exact number as its data;
        // mrpChosen searches by that number, while AddItem gets the text.
        for (double m : std::as_const(found.mrps))
            cboMRP->addItem(fig::amount(m), m);
    }
    txtItemDetails->setText(found.itemText);
    if (cboMRP->count() > 0) {
        cboMRP->setCurrentIndex(0);
        // Called directly, because the activated signal it is connected to comes only from a
        // choice by the user, not from setCurrentIndex.
        mrpChosen();
    }
    if (found.mrps.size() == 1) {
        if (chkEnterActualQty->isChecked())
            txtQty->setFocus();
        else
            cmdAddItemClick();
    } else {
        cboMRP->setFocus();
    }
}

// Fetches the stock of the code at the chosen MRP. With a stock of 12, QOH becomes 12 and the
// quantity stays 1 for counting piece by piece; with "Enter Actual Qty" ticked the quantity starts
// at 12 too.
void frmPhysicalStock::mrpChosen()
{
    // Both go back to 1 first, so that a batch without a result doesn't keep the figures of the
    // one before.
    txtQOH->setText(QStringLiteral("1"));
    txtQty->setText(QStringLiteral("1"));
    try {
        if (const auto q = CountLines(db(), v_).QohOf(txtbatchCode->text(), cboMRP->currentData().toDouble())) {
            txtQOH->setText(fig::qty(*q));
            if (chkEnterActualQty->isChecked())
                txtQty->setText(fig::qty(*q));
        }
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
    }
}

// Adds the panel's batch to the lines. When the engine refuses or an error comes up, the boxes
// keep their text for correction; after success they are emptied and the focus returns to the code
// box, ready for the next code.
void frmPhysicalStock::cmdAddItemClick()
{
    readHeader();
    try {
        if (!CountLines(db(), v_).AddItem(txtbatchCode->text(), cboMRP->currentText(), txtQty->text(), txtQOH->text()))
            return;
    } catch (const sd::DbError& e) {
        sd::ShowWarning(e.message());
        return;
    }
    showLines();
    txtbatchCode->clear();
    cboMRP->clear();
    txtQOH->clear();
    txtQty->clear();
    txtbatchCode->setFocus();
}

void frmPhysicalStock::changeEvent(QEvent* e)
{
    focus_.changed(this, e);
    QWidget::changeEvent(e);
}

// Accepting also deletes the window, through the attribute set in the constructor, so the question
// about unsaved lines has to come first.
void frmPhysicalStock::closeEvent(QCloseEvent* e)
{
    if (!mayLeave()) {
        e->ignore();
        return;
    }
    e->accept();
}
