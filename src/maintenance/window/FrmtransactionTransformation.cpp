// The window's controls, the pairing's boxes and grid, and saving the pairing.
#include "maintenance/window/FrmtransactionTransformation.h"

#include "companydb/Companies.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/db/Connections.h"
#include "core/grid/GridCellEditor.h"
#include "core/ui/Controls.h"
#include "core/ui/SavedNotice.h"
#include "core/ui/WindowParts.h"
#include "core/ui/WindowRegistry.h"
#include "platform/AppPaths.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

using sdui::button;
using sdui::named;

namespace {
// Pairs the open company's voucher types with those of a destination, and holds the controls from
// which bills are picked and transferred. The constructor builds and connects everything, then
// load() fills the companies, the types and the saved pairing. Two company boxes run in step, one
// showing captions and the other holding codes, and their first row means the open company itself;
// applyMode() shows the buttons that fit that choice. The grid keeps its type ids as text in
// hidden columns, and these column numbers must match the order in which fillMapping() writes the
// cells. SaveSettings() gathers boxes and grid into one pairing and stores it.
enum Col { colSource = 0, colDest = 1, colSourceId = 2, colDestId = 3, colParent = 4 };
// load() takes the type's name from this result by position and its id by name, so reordering the
// columns would change what the voucher boxes show.
const char* kSourceTypesSql =
    "SELECT VchTypeID, VchType FROM tblVchType WHERE VchTypeID IN (1, 12, 18, 49, 50, 51, 1006) ORDER BY ParentID, VchTypeID";
}  // namespace

// The order matters: the controls exist before they are connected, the grid's editor is attached
// before the entry wiring, and load() runs last because it writes into all of them.
FrmtransactionTransformation::FrmtransactionTransformation(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmtransactionTransformation"));
    setWindowTitle(QStringLiteral("Transaction Transformation & Migration / Exporting"));

    lblWarning = named(new QLabel(QStringLiteral("Identify Source and destination company correctly . Migrating data from "
                                                 "destination company (REVERSE MIGRATION) will spoil the source company "
                                                 "and result incorrect values"),
                                  this),
                       "lblWarning");
    lblWarning->setWordWrap(true);
    lblWarning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));

    cboCompanyDisp = named(new QComboBox(this), "cboCompanyDisp");
    cboCompanyDisp->setMinimumWidth(260);
    // The filter catches the Insert key here, which lists every company (see eventFilter).
    cboCompanyDisp->installEventFilter(this);
    // The hidden box holds the company codes at the same row numbers as the captions in
    // cboCompanyDisp. pairingFromBoxes() saves the destination from this box, so a row added to
    // one must be added to the other.
    cbocompany = named(new QComboBox(this), "cbocompany");
    cbocompany->hide();
    cboItems = named(new QComboBox(this), "cboItems");
    cboItems->addItems(transform::itemClassTexts());
    cboTaxMode = named(new QComboBox(this), "cboTaxMode");
    cboTaxMode->addItems(transform::taxModeTexts());
    lblTaxMode = named(new QLabel(QStringLiteral("Dest Ta&xMode:"), this), "lblTaxMode");
    lblTaxMode->setBuddy(cboTaxMode);
    txtPRateDiscount = named(new QLineEdit(this), "txtPRateDiscount");
    txtSRateDiscount = named(new QLineEdit(this), "txtSRateDiscount");
    txtMRPDiscount = named(new QLineEdit(this), "txtMRPDiscount");
    for (QLineEdit* box : {txtPRateDiscount, txtSRateDiscount, txtMRPDiscount}) {
        mdlControlManager::AcceptPlainNumbers(box, 0, 100);
        box->setMaximumWidth(80);
    }
    cboShortKey = named(new QComboBox(this), "cboShortKey");
    // The empty first entry stands for no switching key.
    cboShortKey->addItem(QString());
    cboShortKey->addItems(transform::shortKeyTexts());
    cmdSaveSettings = button(this, "cmdSaveSettings", QStringLiteral("Save Settings"));

    msgTransferSettings = named(new QTableWidget(0, 5, this), "msgTransferSettings");
    msgTransferSettings->setHorizontalHeaderLabels(
        {QStringLiteral("Source Voucher"), QStringLiteral("Destination Voucher"), QString(), QStringLiteral("ID"), QString()});
    msgTransferSettings->setColumnHidden(colSourceId, true);
    msgTransferSettings->setColumnHidden(colParent, true);
    // The types show by name; their ids are the window's own business.
    msgTransferSettings->setColumnHidden(colDestId, true);
    msgTransferSettings->verticalHeader()->hide();
    // The table's own editing is off, so a destination is chosen through cbo and the hidden id
    // always comes from a listed type.
    msgTransferSettings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgTransferSettings->setMinimumHeight(150);
    // As a child of the viewport the box is placed in the same coordinates as the cells it covers,
    // and is clipped with them.
    cbo = named(new QComboBox(msgTransferSettings->viewport()), "cbo");
    cbo->hide();

    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(QStringLiteral("Dest Com&pany:"), this), 0, 0);
    // The label was made inside the call above and has no variable of its own, so it is fetched
    // back from its cell to get its buddy.
    qobject_cast<QLabel*>(settings->itemAtPosition(0, 0)->widget())->setBuddy(cboCompanyDisp);
    settings->addWidget(cboCompanyDisp, 0, 1);
    auto* itemsLabel = new QLabel(QStringLiteral("&Items:"), this);
    itemsLabel->setBuddy(cboItems);
    settings->addWidget(itemsLabel, 0, 2);
    settings->addWidget(cboItems, 0, 3);
    settings->addWidget(lblTaxMode, 1, 2);
    settings->addWidget(cboTaxMode, 1, 3);
    auto* discounts = new QHBoxLayout;
    const std::pair<const char*, QLineEdit*> boxes[] = {{"PRate Discount%:", txtPRateDiscount},
                                                        {"SRate Discount%:", txtSRateDiscount},
                                                        {"MRP Discount%:", txtMRPDiscount}};
    for (const auto& [text, box] : boxes) {
        discounts->addWidget(new QLabel(QString::fromLatin1(text), this));
        discounts->addWidget(box);
    }
    settings->addLayout(discounts, 1, 0, 1, 2);
    auto* keyLabel = new QLabel(QStringLiteral("Short &Key for Company Switching:"), this);
    keyLabel->setBuddy(cboShortKey);
    settings->addWidget(keyLabel, 2, 0);
    settings->addWidget(cboShortKey, 2, 1);
    settings->addWidget(cmdSaveSettings, 2, 3);

    // Bill selection.
    Tabtrans = named(new QTabBar(this), "Tabtrans");
    Tabtrans->addTab(QStringLiteral("Sales"));
    Tabtrans->addTab(QStringLiteral("Purchase"));
    cboSourceVoucher = named(new QComboBox(this), "cboSourceVoucher");
    cboDestination = named(new QComboBox(this), "cboDestination");
    dtpVchDate = named(new QDateEdit(this), "dtpVchDate");
    dtpto = named(new QDateEdit(this), "dtpto");
    for (QDateEdit* d : {dtpVchDate, dtpto}) {
        d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
        d->setCalendarPopup(true);
        // Both ends of the range start on the program's working date, or on today's date when none
        // is set.
        d->setDate(AppState.gdtAppDate.isValid() ? AppState.gdtAppDate : QDate::currentDate());
    }
    lstSource = named(new QListWidget(this), "lstSource");
    lstDestimation = named(new QListWidget(this), "lstDestimation");
    chkCheckAll = named(new QCheckBox(QStringLiteral("Check &all"), this), "chkCheckAll");
    txttotVal = named(new QLineEdit(QStringLiteral("0.00000"), this), "txttotVal");
    txtSelVal = named(new QLineEdit(QStringLiteral("0.00000"), this), "txtSelVal");
    for (QLineEdit* t : {txttotVal, txtSelVal}) {
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        t->setMaximumWidth(140);
    }
    txtSelVal->setToolTip(QStringLiteral("Double click or F2 to choose bills up to a value"));
    txtSelVal->installEventFilter(this);
    Label4 = named(new QLabel(QStringLiteral("0.00000"), this), "Label4");
    cmdTransfer = button(this, "cmdTransfer", QStringLiteral(">>"));
    cmdTransferToCompany = button(this, "cmdTransferToCompany", QStringLiteral("&Transfer"));
    cmdverifyledger = button(this, "cmdverifyledger", QStringLiteral("&Verify Ledger"));
    cmdStop = button(this, "cmdStop", QStringLiteral("Cancel"));
    cmdStop->setEnabled(false);
    cmdApply = button(this, "cmdApply", QStringLiteral("&Save"));
    CmdDeleteSource = button(this, "CmdDeleteSource", QStringLiteral("De&lete Checked Source Vouchers"));

    auto* pick = new QFormLayout;
    pick->addRow(QStringLiteral("S&ource Voucher:"), cboSourceVoucher);
    pick->addRow(QStringLiteral("Destination Vouc&her:"), cboDestination);
    auto* dates = new QHBoxLayout;
    dates->addWidget(dtpVchDate);
    dates->addWidget(new QLabel(QStringLiteral("to"), this));
    dates->addWidget(dtpto);
    auto* dateLabel = new QLabel(QStringLiteral("&Date:"), this);
    dateLabel->setBuddy(dtpVchDate);
    pick->addRow(dateLabel, dates);
    auto* lists = new QGridLayout;
    lists->addWidget(lstSource, 0, 0);
    lists->addWidget(cmdTransfer, 0, 1, Qt::AlignVCenter);
    lists->addWidget(lstDestimation, 0, 2);
    auto* totals = new QFormLayout;
    totals->addRow(chkCheckAll);
    totals->addRow(QStringLiteral("Total Value:"), txttotVal);
    totals->addRow(QStringLiteral("Total Selected Value:"), txtSelVal);
    totals->addRow(QStringLiteral("Destination Voucher Value:"), Label4);
    lists->addLayout(totals, 1, 0);
    lists->addLayout(sdui::buttonRow({cmdApply, cmdTransferToCompany, cmdverifyledger, cmdStop}), 1, 2);
    lists->addLayout(sdui::buttonRow({CmdDeleteSource}), 2, 0);

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(lblWarning);
    outer->addLayout(settings);
    outer->addWidget(msgTransferSettings);
    outer->addWidget(Tabtrans);
    outer->addLayout(pick);
    outer->addLayout(lists, 1);
    resize(980, 700);

    // Each box sets the other's row, and this cannot go round for ever because Qt sends no change
    // when the row stays the same. Choosing row 3 sets the hidden box to 3, whose own signal asks
    // this box for 3 again, and there it ends.
    connect(cboCompanyDisp, &QComboBox::currentIndexChanged, this, [this](int i) {
        cbocompany->setCurrentIndex(i);
        applyMode();
    });
    connect(cbocompany, &QComboBox::currentIndexChanged, this, [this](int i) { cboCompanyDisp->setCurrentIndex(i); });
    // The user's pick is remembered for the next opening.
    connect(cboCompanyDisp, &QComboBox::activated, this, [this](int i) {
        // The company's id is written, not its row, because the rows change with the list. The
        // open company has id 0, which load() does not take as a remembered one, so it starts on
        // the first row again.
        mdlSalesPrint::ReadWriteTextFile(transform::rememberedCompanyFile(), false, QString::number(cboCompanyDisp->itemData(i).toLongLong()));
    });
    connect(cmdSaveSettings, &QPushButton::clicked, this, &FrmtransactionTransformation::SaveSettings);
    // Only the hidden id is written here, and it is this id that pairingFromBoxes() saves, not the
    // name shown. The signal comes from a user's choice, not from a refill by code.
    connect(cbo, &QComboBox::activated, this, [this](int i) {
        const int row = msgTransferSettings->currentRow();
        if (row >= 0 && i >= 0)
            msgTransferSettings->item(row, colDestId)->setText(QString::number(cbo->itemData(i).toLongLong()));
    });
    // The editor holds the types of the row's kind before it is placed over the cell.
    connect(msgTransferSettings, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) {
                // Only the destination column has an editor, so moving through the source column
                // costs no query.
                if (row >= 0 && col == colDest)
                    fillCellEditor(row);
            });
    // Each row stands for one existing voucher type, so the user may neither add nor remove rows.
    GridCellEditor::Options grid;
    grid.addRowAtEnd = false;
    grid.enterPastEndMovesOn = true;
    grid.allowRemoveRow = false;
    grid.plainArrowsMove = true;
    GridCellEditor::SetOptions(msgTransferSettings, grid);
    // The editors are listed by column: cbo stands second, at colDest, and a null means that the
    // column has none. pairingFromBoxes() passes the same list and must be changed along with it.
    GridCellEditor::Attach(msgTransferSettings, [this](int) {
        return GridCellEditor::Editors{nullptr, cbo, nullptr, nullptr, nullptr};
    });
    wireSelection();

    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
    // Enter walks on past what the entry wiring leaves alone: the settings' button (once it has
    // saved) and the bill list, whose ticks Space sets.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSaveSettings, lstSource})
        w->installEventFilter(this);
    load();
    cboCompanyDisp->setFocus();
}

FrmtransactionTransformation::~FrmtransactionTransformation()
{
    // The handlers are taken off here while the controls still exist; Qt deletes the child widgets
    // only after this body, in the base class's destructor.
    mdlControlManager::DetachWindowHandlers(this);
    GridCellEditor::Detach(msgTransferSettings);
}

// The companies are filled before the pairing, because fillMapping() looks for the saved
// destination among them. A database error is shown and ends the filling, but the buttons are
// still set to fit whatever company is selected.
void FrmtransactionTransformation::load()
{
    if (!sd::hasCompanyConnection())
        return;
    try {
        fillCompanies(false);
        bool ok = false;
        // An empty or unreadable text leaves ok false, and the open company on row 0 stays
        // selected.
        const qint64 remembered =
            qRound64(mdlSalesPrint::ReadWriteTextFile(transform::rememberedCompanyFile(), true).trimmed().toDouble(&ok));
        cboCompanyDisp->setCurrentIndex(0);
        // This choice is provisional: when a pairing has been saved, fillMapping() goes on to
        // select its destination instead.
        if (ok && remembered > 0)
            mdlControlManager::SelectComboItem(cboCompanyDisp, remembered);
        sd::Db& db = sd::gcnCompany();
        for (QComboBox* box : {cboSourceVoucher, cboDestination}) {
            box->clear();
            for (const sd::Row& r : db.rows(QString::fromLatin1(kSourceTypesSql)))
                box->addItem(r.text(1), r.id(QStringLiteral("VchTypeID")));
        }
        // The prompt goes in after the filling and carries no type id. It moves the source types
        // down by one row, so the first type is row 1 here but row 0 in cboDestination; the two
        // boxes must be compared by id, not by row.
        cboSourceVoucher->insertItem(0, QStringLiteral("<Select a Voucher To list>"));
        cboSourceVoucher->setCurrentIndex(0);
        // A combo box selects its first entry when it is filled, so the empty choice has to be set
        // explicitly.
        cboDestination->setCurrentIndex(-1);
        fillMapping();
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
    }
    applyMode();
    // Filling the controls is not a change by the user, so the flag is cleared last, after
    // everything that could have set it.
    dirty_ = false;
}

// Fills both company boxes row by row and ends on the open company. The short list comes from
// ListCompanies(); with everyCompany set, tblCompany is read directly.
void FrmtransactionTransformation::fillCompanies(bool everyCompany)
{
    // While the boxes are being filled their rows do not match yet, so their signals are held
    // back; otherwise each would move the other's selection.
    cboCompanyDisp->blockSignals(true);
    cbocompany->blockSignals(true);
    cboCompanyDisp->clear();
    cbocompany->clear();
    // Row 0 is the open company in both boxes, with id 0. applyMode() and SaveSettings() recognise
    // it by this position, so nothing may be put before it.
    cboCompanyDisp->addItem(transform::kOwnCompany, 0);
    cbocompany->addItem(transform::kOwnCompany, 0);
    if (sd::hasStartupConnection()) {
        QVector<companydb::CompanyInfo> list;
        if (everyCompany) {
            for (const sd::Row& r : sd::gcnStartup().rows(QStringLiteral("SELECT CompanyID, CompanyCode, CompanyName FROM tblCompany "
                                                                        "WHERE CompanyCode <> ? ORDER BY CompanyName DESC"),
                                                         {gstrDatabaseName}))
                list.push_back({r.id(QStringLiteral("CompanyID")), r.text(QStringLiteral("CompanyCode")),
                                r.text(QStringLiteral("CompanyName"))});
        } else {
            list = companydb::ListCompanies(sd::gcnStartup());
        }
        // Copies of one company (restored, next year) share its name: the code tells them apart,
        // and the open company is never its own destination.
        for (const companydb::CompanyInfo& c : list) {
            // Both lists pass this test, and it ignores case, so the open company is left out even
            // where its code is written in other letters.
            if (c.code.compare(gstrDatabaseName, Qt::CaseInsensitive) == 0)
                continue;
            cboCompanyDisp->addItem(transform::CompanyCaption(c.code, c.name), c.id);
            cbocompany->addItem(c.code, c.id);
        }
    }
    cboCompanyDisp->setCurrentIndex(0);
    cbocompany->setCurrentIndex(0);
    cboCompanyDisp->blockSignals(false);
    cbocompany->blockSignals(false);
    // The signals were held back when row 0 was selected, so the mode has to be set by hand.
    applyMode();
}

// Refilling returns the destination to the open company, so the user has to choose again. The
// remembered company stays in its file until that choice is made.
void FrmtransactionTransformation::ListEveryCompany()
{
    try {
        fillCompanies(true);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    }
}

// Every listed type first gets itself as its destination, and the saved pairing then overwrites
// the rows it knows. A type added since the last save therefore starts out mapped to itself.
void FrmtransactionTransformation::fillMapping()
{
    sd::Db& db = sd::gcnCompany();
    msgTransferSettings->setRowCount(0);
    QHash<qint64, QString> names;
    for (const sd::Row& r : db.rows(QString::fromLatin1(transform::kMappedTypesSql))) {
        const int row = msgTransferSettings->rowCount();
        msgTransferSettings->insertRow(row);
        const QString id = QString::number(r.id(QStringLiteral("VchTypeID")));
        // The order follows Col: source name, destination name, source id, destination id, parent.
        // The name and the id each appear twice because the destination starts equal to the
        // source.
        const QString texts[] = {r.text(QStringLiteral("VchType")), r.text(QStringLiteral("VchType")), id, id,
                                 r.text(QStringLiteral("ParentID"))};
        for (int c = 0; c < 5; ++c)
            msgTransferSettings->setItem(row, c, new QTableWidgetItem(texts[c]));
    }
    const transform::Pairing p = transform::LoadPairing(db);
    // Saved types are matched by source id, not by row, so a changed order does no harm. A saved
    // type that is no longer in the grid matches nothing and is passed over.
    for (const transform::TypeMapping& m : p.types)
        for (int row = 0; row < msgTransferSettings->rowCount(); ++row)
            if (msgTransferSettings->item(row, colSourceId)->text().toLongLong() == m.source) {
                msgTransferSettings->item(row, colDestId)->setText(QString::number(m.destination));
                // The pairing holds only ids, so the name to show is read from the type's own row.
                msgTransferSettings->item(row, colDest)->setText(
                    db.scalar(QStringLiteral("SELECT VchType FROM tblVchType WHERE VchTypeID = ?"), {m.destination}).toString());
            }
    mdlControlManager::FitGridColumns(msgTransferSettings);
    // Without a saved pairing the other boxes keep their first values, and the company restored
    // from the file stays selected.
    if (p.types.isEmpty())
        return;
    // The window-wide values of the saved pairing.
    const int company = cbocompany->findText(p.destCode, Qt::MatchFixedString);
    if (company >= 0)
        cbocompany->setCurrentIndex(company);
    // A saved text that is not in the list gives -1, which becomes 0, the first entry. The tax
    // mode below falls back in the same way.
    cboItems->setCurrentIndex(std::max(0, int(transform::itemClassTexts().indexOf(p.items))));
    txtPRateDiscount->setText(fig::text(p.pRateDiscount));
    txtSRateDiscount->setText(fig::text(p.sRateDiscount));
    txtMRPDiscount->setText(fig::text(p.mrpDiscount));
    const int tax = cboTaxMode->findText(p.taxMode, Qt::MatchFixedString);
    cboTaxMode->setCurrentIndex(tax >= 0 ? tax : 0);
}

// Lists the types that share the row's parent, so a voucher can be paired only with one of its own
// kind. The parent comes from the hidden column.
void FrmtransactionTransformation::fillCellEditor(int row)
{
    const QString kept = msgTransferSettings->item(row, colDest)->text();
    // Without this the refill would send its changes of selection to whatever listens to the box.
    cbo->blockSignals(true);
    cbo->clear();
    try {
        for (const sd::Row& r : sd::gcnCompany().rows(
                 QStringLiteral("SELECT VchTypeID, VchType FROM tblVchType WHERE ParentID = ? ORDER BY VchTypeID"),
                 {msgTransferSettings->item(row, colParent)->text()}))
            cbo->addItem(r.text(QStringLiteral("VchType")), r.id(QStringLiteral("VchTypeID")));
    } catch (const sd::DbError& e) {
        sd::ShowError(e.message());
    }
    const qint64 id = msgTransferSettings->item(row, colDestId)->text().toLongLong();
    // The row's id is selected first, then the name shown in the cell. On a box that is not
    // editable, setCurrentText() moves the selection only when an entry has that text.
    if (id > 0)
        mdlControlManager::SelectComboItem(cbo, id);
    cbo->setCurrentText(kept);
    cbo->blockSignals(false);
}

// Within the open company the bills are copied from list to list and saved; for another company
// they are transferred and the ledgers can be verified. Call this after any change of company made
// while signals are held back.
void FrmtransactionTransformation::applyMode()
{
    // Row 0 is the open company, and -1, no selection, is treated the same way.
    const bool own = cboCompanyDisp->currentIndex() <= 0;
    cmdverifyledger->setVisible(!own);
    lstDestimation->setEnabled(own);
    cmdTransfer->setVisible(own);
    cmdTransferToCompany->setVisible(!own);
    cmdApply->setVisible(own);
    // The discounts can be entered only for another company. Their texts stay in the boxes when
    // these are disabled, and pairingFromBoxes() still reads and checks them.
    for (QLineEdit* box : {txtPRateDiscount, txtSRateDiscount, txtMRPDiscount})
        box->setEnabled(!own);
}

// Gives the whole pairing, or nothing when a discount is not accepted; SaveSettings() then stops
// without writing.
std::optional<transform::Pairing> FrmtransactionTransformation::pairingFromBoxes()
{
    transform::Pairing p;
    const auto pr = transform::DiscountOf(txtPRateDiscount->text(), QStringLiteral("the PRate Discount%"));
    // Each discount is read only if the one before it was accepted, so the check stops at the
    // first bad one. With a bad SRate, sr is empty, the MRP box is not read and mr is empty too,
    // which is why testing mr alone covers all three.
    const auto sr = pr ? transform::DiscountOf(txtSRateDiscount->text(), QStringLiteral("the SRate Discount%")) : std::nullopt;
    const auto mr = sr ? transform::DiscountOf(txtMRPDiscount->text(), QStringLiteral("the MRP Discount%")) : std::nullopt;
    if (!mr)
        return std::nullopt;
    p.pRateDiscount = *pr;
    p.sRateDiscount = *sr;
    p.mrpDiscount = *mr;
    p.destCode = cbocompany->currentText();
    p.items = cboItems->currentText();
    p.taxMode = cboTaxMode->currentText();
    // The cell editor is made to leave its cell before the rows are read.
    GridCellEditor::MoveEditor(msgTransferSettings, GridCellEditor::LeaveCell, {nullptr, cbo, nullptr, nullptr, nullptr});
    // Every row goes in, those mapped to themselves included, so the pairing has as many entries
    // as the grid has rows.
    for (int row = 0; row < msgTransferSettings->rowCount(); ++row)
        p.types.push_back({msgTransferSettings->item(row, colSourceId)->text().toLongLong(),
                           msgTransferSettings->item(row, colDestId)->text().toLongLong()});
    return p;
}

// Returns true only when the pairing was stored; the Enter key on the button relies on this to
// decide whether to move on.
bool FrmtransactionTransformation::SaveSettings()
{
    if (!sd::hasCompanyConnection())
        return false;
    if (cbocompany->currentText().compare(gstrDatabaseName, Qt::CaseInsensitive) == 0)
        sd::MsgBox(QStringLiteral("Source and Destination companies are same"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
    const auto p = pairingFromBoxes();
    if (!p)
        return false;
    try {
        transform::SavePairing(sd::gcnCompany(), *p, gstrDatabaseName, cboShortKey->currentText());
    } catch (const sd::DbError& e) {
        sd::ShowError(QStringLiteral("The settings were not saved. ") + e.message());
        return false;
    }
    // Cleared only after the save went through. After a failure the flag keeps its value, so
    // closing still asks about unsaved changes.
    dirty_ = false;
    // Only rows that lead to a different type are counted. With 7 rows of which 2 point elsewhere,
    // the notice says 7 voucher types (2 mapped to another type).
    int mapped = 0;
    for (const transform::TypeMapping& m : p->types)
        mapped += m.source != m.destination ? 1 : 0;
    const bool own = cboCompanyDisp->currentIndex() <= 0;
    // The last arg() fills %4 and %5 in one step, so the text put in for the first is not searched
    // for the second.
    sdui::TellSaved(QStringLiteral("Settings: %1, %2 voucher types (%3 mapped to another type), %4%5")
                        .arg(own ? transform::kOwnCompany : QStringLiteral("destination ") + destName())
                        .arg(p->types.size())
                        .arg(mapped)
                        .arg(p->items.toLower(),
                             cboShortKey->currentText().isEmpty() ? QStringLiteral(", no switching key")
                                                                  : QStringLiteral(", switching key ") + cboShortKey->currentText()));
    return true;
}

// Returning true keeps the event from the control; whatever is not handled here goes on to the
// base class.
bool FrmtransactionTransformation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboCompanyDisp && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Insert) {
        ListEveryCompany();
        return true;
    }
    if (watched == txtSelVal && event->type() == QEvent::MouseButtonDblClick) {
        askTarget();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The main Enter key and the one on the number pad both count. With Alt or Ctrl held the
        // key is not taken as Enter and passes through.
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
        if (watched == txtSelVal && k->key() == Qt::Key_F2) {
            askTarget();
            return true;
        }
        // The focus goes on to the grid only after a successful save; otherwise it stays on the
        // button for another try. The key is used up in both cases.
        if (enter && watched == cmdSaveSettings) {
            if (SaveSettings())
                msgTransferSettings->setFocus(Qt::TabFocusReason);
            return true;
        }
        // ChangeFocus() decides whether the key was used; when it answers false, the list receives
        // the Enter itself.
        if (enter && watched == lstSource)
            return mdlControlManager::ChangeFocus(k->key(), k->modifiers(), lstSource);
    }
    return QWidget::eventFilter(watched, event);
}

// A running transfer is dealt with before unsaved settings, and No is the default answer to both
// questions.
void FrmtransactionTransformation::closeEvent(QCloseEvent* e)
{
    if (running_) {
        // Closing asks the run to stop between bills; the window stays until it has.
        if (sd::MsgBox(QStringLiteral("The transfer is running. Stop it after the bill being copied?"), sd::MsgButtons::YesNo,
                       sd::MsgIcon::Question, QString(), sd::MsgResult::No) == sd::MsgResult::Yes)
            cancelled_ = true;
        // The close is refused even after a Yes, because the run still uses this window's
        // controls. The answer only sets cancelled_, and the window has to be closed again once
        // the run has ended.
        e->ignore();
        return;
    }
    // The question appears only when there are unsaved changes, and any answer but Yes keeps the
    // window open.
    if (dirty_ && sd::MsgBox(QStringLiteral("The settings were changed and not saved. Close without saving them?"),
                             sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(), sd::MsgResult::No) != sd::MsgResult::Yes) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

namespace transform {

// The file holds nothing but a company id. load() and the company box both take the path from
// here, so that what one writes the other reads.
QString rememberedCompanyFile() { return sd::paths::home() + QStringLiteral("/TransformCompanyID.txt"); }

void registerWindows()
{
    // The window is made when it is opened, not when it is registered, so its constructor reads
    // the companies and types as they stand at that moment.
    sd::registerWindow(QStringLiteral("FrmtransactionTransformation"), [](const sd::OpenRequest&) -> QWidget* {
        return sd::singleWindow<FrmtransactionTransformation>(false);
    });
}

}  // namespace transform
