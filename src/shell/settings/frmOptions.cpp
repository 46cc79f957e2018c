/*
 * Shows the company settings for editing and hands them back to shell::settings to be stored.
 * LoadSettings fills the controls and then keeps a snapshot of them in loaded_; shown() collects
 * the controls into the same struct, which serves both Apply and the test for unapplied changes.
 * The constructor only builds the controls, so LoadSettings has to be called before the window
 * shows stored values. Favourites and Explorer entries come through hooks shared by all instances.
 * The list of voucher types stands apart: it is read afresh when it gets the focus, and its rows
 * open in another window.
 */
#include "shell/settings/frmOptions.h"

#include "core/db/Connections.h"
#include "core/ui/LauncherHooks.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "platform/Messages.h"
#include "core/ui/SavedNotice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

using sdui::button;
using sdui::named;
namespace opts = shell::settings;

namespace {
// One set of hooks for the whole program, kept apart from the windows so it can be set before one
// exists. setHooks replaces all three at once; each is tested before it is called, so an empty one
// is allowed.
frmOptions::Hooks& hooks()
{
    static frmOptions::Hooks h;
    return h;
}

// The buddy makes the Alt letter in the label's text move the focus to the control, which has no
// caption of its own to carry one.
QLabel* caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}
}  // namespace

void frmOptions::setHooks(Hooks h) { hooks() = std::move(h); }

frmOptions::frmOptions(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Application Settings"));
    auto* lay = new QVBoxLayout(this);
    auto* columns = new QHBoxLayout;
    lay->addLayout(columns, 1);

    // The Explorer: its style and favourites.
    auto* left = new QVBoxLayout;
    auto* form = new QFormLayout;
    cboSkin = named(new QComboBox(this), "cboSkin");
    // Filled in label order, so the position converts to the stored style by adding 1.
    // LoadSettings and shown() rely on this.
    cboSkin->addItems(opts::SkinLabels());
    form->addRow(caption(QStringLiteral("&Explorer style:"), cboSkin, this), cboSkin);
    left->addLayout(form);
    lstFavourites = named(new QListWidget(this), "lstFavourites");
    left->addWidget(caption(QStringLiteral("&Favourites (ticked, in this order):"), lstFavourites, this));
    left->addWidget(lstFavourites, 1);
    lstFavourites->installEventFilter(this);  // Space ticks, Enter moves on as in the boxes
    columns->addLayout(left, 2);

    // The company's switches.
    auto* company = named(new QGroupBox(QStringLiteral("Company"), this), "fraCompany");
    auto* right = new QVBoxLayout(company);
    // Boxes are added in the order of Switches() and later matched to the fields by index, so
    // nothing else may be put into chkSwitches.
    for (const opts::Switch& sw : opts::Switches()) {
        auto* box = new QCheckBox(QString::fromLatin1(sw.caption), company);
        box->setObjectName(QStringLiteral("chk") + QString::fromLatin1(sw.key));
        chkSwitches.push_back(box);
        right->addWidget(box);
    }
    auto* choices = new QFormLayout;
    // The cost rate texts are long; with this policy a field that does not fit beside its label
    // goes below it.
    choices->setRowWrapPolicy(QFormLayout::WrapLongRows);
    cboCostRate = named(new QComboBox(company), "cboCostRate");
    cboCostRate->addItems(opts::CostRateLabels());
    choices->addRow(caption(QStringLiteral("C&ost Rate:"), cboCostRate, company), cboCostRate);
    cboDayBookFormat = named(new QComboBox(company), "cboDayBookFormat");
    cboDayBookFormat->addItems(opts::DayBookFormatLabels());
    choices->addRow(caption(QStringLiteral("Day Book Fo&rmat:"), cboDayBookFormat, company), cboDayBookFormat);
    txtBarcodeLabels = named(new QSpinBox(company), "txtBarcodeLabels");
    // The box cannot hold 0, the value Read gives for an unusable text. LoadSettings then shows 1,
    // and the next Apply stores that.
    txtBarcodeLabels->setRange(1, opts::kMaxBarcodeLabels);
    choices->addRow(caption(QStringLiteral("Bar Code &Labels Per Row:"), txtBarcodeLabels, company), txtBarcodeLabels);
    right->addLayout(choices);
    right->addStretch();
    columns->addWidget(company, 3);

    // The voucher types, each opened in its editor from here.
    auto* types = new QVBoxLayout;
    lvwVoucherTypes = named(new QTreeWidget(this), "lvwVoucherTypes");
    lvwVoucherTypes->setHeaderLabels({QStringLiteral("Voucher Type"), QStringLiteral("Parent"), QStringLiteral("Status")});
    lvwVoucherTypes->setRootIsDecorated(false);
    lvwVoucherTypes->setToolTip(QStringLiteral("Enter or a double click opens the voucher type"));
    types->addWidget(caption(QStringLiteral("Voucher &Types:"), lvwVoucherTypes, this));
    types->addWidget(lvwVoucherTypes, 1);
    columns->addLayout(types, 3);
    connect(lvwVoucherTypes, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row) { EditVoucherType(row); });
    lvwVoucherTypes->installEventFilter(this);  // Enter opens; coming back shows what the editor saved

    cmdApply = button(this, "cmdApply", QStringLiteral("&Apply"));
    cmdClose = button(this, "cmdClose", QStringLiteral("&Close"), false);
    lay->addLayout(sdui::buttonRow({cmdApply, cmdClose}));
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::Apply);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Enter moves on from the settings to Apply; the list of types, where Enter opens one, comes
    // after the buttons (Tab, or Alt+T).
    QWidget::setTabOrder(cmdClose, lvwVoucherTypes);
    resize(1180, 560);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
}

frmOptions::~frmOptions()
{
    mdlControlManager::DetachWindowHandlers(this);
}

void frmOptions::LoadSettings()
{
    const opts::ApplicationSettings s = opts::Read(sd::gcnCompany());
    // The Explorer's present favourites win over the stored text, which is used only without that
    // hook. The test for empty matters because splitting an empty text would give one blank entry.
    QStringList favourites;
    if (hooks().favourites)
        favourites = hooks().favourites();
    else if (!s.favourites.isEmpty())
        favourites = s.favourites.split(u',');
    // Favourites come first and keep their order, then the entries not yet listed. With favourites
    // B, A and entries A, B, C the list reads B, A, C, with C unticked.
    QStringList all = favourites;
    if (hooks().entries)
        for (const QString& e : hooks().entries())
            if (!e.trimmed().isEmpty() && !all.contains(e.trimmed()))
                all << e.trimmed();
    lstFavourites->clear();
    for (const QString& e : all) {
        auto* it = new QListWidgetItem(e, lstFavourites);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(favourites.contains(e) ? Qt::Checked : Qt::Unchecked);
    }
    // Gives the keyboard a row to start from, so Space has something to tick.
    if (lstFavourites->count() > 0)
        lstFavourites->setCurrentRow(0);
    cboSkin->setCurrentIndex(s.skin - 1);
    for (size_t i = 0; i < chkSwitches.size(); ++i)
        chkSwitches[i]->setChecked(s.*opts::Switches()[i].field);
    cboCostRate->setCurrentIndex(s.costRate);
    cboDayBookFormat->setCurrentIndex(s.dayBookFormat);
    txtBarcodeLabels->setValue(s.barcodeLabels);
    FillVoucherTypes();
    // Must come last, and is taken from the controls instead of s, because the two can differ: 0
    // labels show as 1, and the favourites may come from the hook. Keeping s would make an
    // untouched window look changed.
    loaded_ = shown();
}

void frmOptions::FillVoucherTypes()
{
    // The id is noted before clear() deletes the rows; 0 stands for no row chosen.
    const qint64 chosen = lvwVoucherTypes->currentItem() ? lvwVoucherTypes->currentItem()->data(0, Qt::UserRole).toLongLong() : 0;
    lvwVoucherTypes->clear();
    for (const opts::VoucherTypeRow& t : opts::VoucherTypes(sd::gcnCompany())) {
        auto* row = new QTreeWidgetItem(lvwVoucherTypes, {t.name, t.parent, t.active ? QStringLiteral("Active")
                                                                                      : QStringLiteral("De Active")});
        row->setData(0, Qt::UserRole, t.id);
        // The first row becomes current as a fallback, and the chosen one takes over when it is
        // reached. With ids 3, 5, 8 and 5 chosen, 3 is current first, then 5, and 8 changes
        // nothing. If the chosen type is gone, the first row stays.
        if (t.id == chosen || !lvwVoucherTypes->currentItem())
            lvwVoucherTypes->setCurrentItem(row);
    }
    for (int c = 0; c < lvwVoucherTypes->columnCount(); ++c)
        lvwVoucherTypes->resizeColumnToContents(c);
}

void frmOptions::EditVoucherType(QTreeWidgetItem* row)
{
    // The list may be empty or have no current row when Enter is pressed.
    if (!row)
        return;
    sd::launcher::OpenArgs a;
    a.windowClass = QStringLiteral("frmVoucherType");
    a.title = QStringLiteral("Voucher Type");
    a.editMode = true;
    // Only the id is passed on. The rows are deleted and built again when the list regains the
    // focus, so the pointer must not be kept past this call.
    a.id = row->data(0, Qt::UserRole).toLongLong();
    sd::launcher::OpenOrSay(a);
}

QString frmOptions::favouritesText() const
{
    // Goes by the order of the list and joins with commas as Read does, so the result can be
    // compared with the stored text directly.
    QStringList ticked;
    for (int i = 0; i < lstFavourites->count(); ++i)
        if (lstFavourites->item(i)->checkState() == Qt::Checked)
            ticked << lstFavourites->item(i)->text().trimmed();
    return ticked.join(u',');
}

// The reverse of LoadSettings: the style is position + 1 (position 2 gives 3), the other two
// choices are the position itself. A new setting has to be added in both, or its changes go
// unnoticed and unsaved.
opts::ApplicationSettings frmOptions::shown() const
{
    opts::ApplicationSettings s;
    s.favourites = favouritesText();
    s.skin = cboSkin->currentIndex() + 1;
    for (size_t i = 0; i < chkSwitches.size(); ++i)
        s.*opts::Switches()[i].field = chkSwitches[i]->isChecked();
    s.costRate = cboCostRate->currentIndex();
    s.dayBookFormat = cboDayBookFormat->currentIndex();
    s.barcodeLabels = txtBarcodeLabels->value();
    return s;
}

bool frmOptions::Apply()
{
    const opts::ApplicationSettings wanted = shown();
    // On failure the controls and loaded_ stay as they are, so the user keeps the input and
    // closing still asks about it.
    if (!opts::Apply(sd::gcnCompany(), wanted))
        return false;
    // Called before LoadSettings, which asks the favourites hook for what the Explorer shows; the
    // other way round the list would be filled from the Explorer as it was before the rebuild.
    if (hooks().applied)
        hooks().applied(wanted.skin);
    // Shows what was really kept, such as the earlier favourites when the new ones were too long,
    // and renews loaded_ so that closing does not ask.
    LoadSettings();
    sdui::TellSaved(QStringLiteral("The application settings"));
    return true;
}

bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lvwVoucherTypes) {
        // Not swallowed: after the refill the event goes on to the list, which still needs it to
        // take the focus.
        if (event->type() == QEvent::FocusIn)
            FillVoucherTypes();
        const auto* k = event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
        // Handled here and stopped, so the list does not also report the row as activated and open
        // the editor twice. Enter with Shift, Ctrl or Alt is left to the list.
        if (k && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            EditVoucherType(lvwVoucherTypes->currentItem());
            return true;
        }
    }
    if (watched == lstFavourites && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // A key that ChangeFocus takes stops here. Any other, such as Space for ticking, goes on
        // to the list.
        if (mdlControlManager::ChangeFocus(k->key(), k->modifiers(), lstFavourites))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmOptions::closeEvent(QCloseEvent* e)
{
    // The question comes only when a value really differs from loaded_; a box ticked and unticked
    // again does not count. Any answer but Yes keeps the window open with its input.
    if (changed() && sd::MsgBox(QStringLiteral("The settings were changed and not applied. Close without applying them?"),
                                sd::MsgButtons::YesNo, sd::MsgIcon::Question, QString(),
                                sd::MsgResult::No) != sd::MsgResult::Yes) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}
