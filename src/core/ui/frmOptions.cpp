/*
 * Lets the user tick favourites and choose a style, and stores both as application settings.
 * LoadSettings fills the controls from the hooks or the stored settings and notes their state as
 * text. Apply reads the controls back, stores them under the Edit right, tells the shell through a
 * hook and returns a log entry that sets the noted state against the new one. LoadSettings
 * therefore has to run before the first Apply.
 */
#include "core/ui/frmOptions.h"

#include "core/Settings.h"
#include "core/ui/Controls.h"
#include "core/ui/WindowParts.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using sdui::button;
using sdui::named;

namespace {
// One set of hooks for the whole program, built on first use, so setHooks can be called before a
// window exists. A hook left empty is skipped wherever it would be used.
frmOptions::Hooks& hooks()
{
    static frmOptions::Hooks h;
    return h;
}
constexpr int kFavouritesLimit = 800;  // the setting keeps fewer characters than this
}  // namespace

void frmOptions::setHooks(Hooks h) { hooks() = std::move(h); }

frmOptions::frmOptions(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(QStringLiteral("Application Settings"));
    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboSkin = named(new QComboBox(this), "cboSkin");
    cboSkin->addItems({QStringLiteral("Classic with tiles"), QStringLiteral("Classic"), QStringLiteral("Modern")});
    auto* lblSkin = new QLabel(QStringLiteral("&Explorer style:"), this);
    lblSkin->setBuddy(cboSkin);
    form->addRow(lblSkin, cboSkin);
    lay->addLayout(form);
    auto* lblFavourites = new QLabel(QStringLiteral("&Favourites (ticked, in this order):"), this);
    lstFavourites = named(new QListWidget(this), "lstFavourites");
    lblFavourites->setBuddy(lstFavourites);
    lay->addWidget(lblFavourites);
    lay->addWidget(lstFavourites, 1);
    cmdApply = button(this, "cmdApply", QStringLiteral("&Apply"));
    cmdClose = button(this, "cmdClose", QStringLiteral("&Close"), false);
    lay->addLayout(sdui::buttonRow({cmdApply, cmdClose}));
    connect(cmdApply, &QPushButton::clicked, this, &frmOptions::Apply);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    resize(420, 520);
    mdlControlManager::ApplyWindowStyle(this);
    mdlControlManager::WireEntryControls(this);
}

frmOptions::~frmOptions()
{
    mdlControlManager::DetachWindowHandlers(this);
}

void frmOptions::LoadSettings()
{
    QStringList favourites;
    // The hook's answer takes the place of the stored setting. Without the hook the stored text is
    // split at its commas, and blank pieces are dropped.
    if (hooks().favourites)
        favourites = hooks().favourites();
    else
        for (const QString& f : mdlMain::AppSetting(QStringLiteral("FAVOURITES"), false, QString()).split(u','))
            if (!f.trimmed().isEmpty())
                favourites << f.trimmed();
    // Starts from the favourites so that they lead the list; an entry already in it is not added
    // again.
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
    if (lstFavourites->count() > 0)
        lstFavourites->setCurrentRow(0);
    bool ok = false;
    const int skin = mdlMain::AppSetting(QStringLiteral("EXPLORERSKININDEX"), false, QStringLiteral("2")).trimmed().toInt(&ok);
    // The stored number is one more than the position: 3 selects position 2, and 0 counts as 1 and
    // selects position 0. Larger numbers are held to the last position, so 9 also gives 2. A text
    // that is no number selects position 1, as the default "2" does.
    cboSkin->setCurrentIndex(ok ? qBound(0, (skin == 0 ? 1 : skin) - 1, cboSkin->count() - 1) : 1);
    // Read from the controls, so this has to come after both are filled; Apply logs it as the old
    // data.
    oldData_ = QStringLiteral("Favourites : ") + favouritesText() + QStringLiteral(", Style : ") + cboSkin->currentText();
}

// Goes through the rows from the top, so the list's order is the stored order: A and C ticked with
// B between them unticked give "A,C". The comma is what LoadSettings splits at.
QString frmOptions::favouritesText() const
{
    QStringList ticked;
    for (int i = 0; i < lstFavourites->count(); ++i)
        if (lstFavourites->item(i)->checkState() == Qt::Checked)
            ticked << lstFavourites->item(i)->text().trimmed();
    return ticked.join(u',');
}

// The controls are read first; CheckedAction then tests the right, runs the lambda and logs the
// entry it returns. When the right is refused the lambda does not run, so nothing is stored.
bool frmOptions::Apply()
{
    const QString favourites = favouritesText();
    const int skin = cboSkin->currentIndex() + 1;
    return mdlControlManager::CheckedAction(mdlRights::Edit, QStringLiteral("Application Settings"), QDate(), [&] {
        // The commas count too: 799 characters are stored, 800 are not. The style below is stored
        // in either case.
        if (favourites.size() < kFavouritesLimit)
            mdlMain::AppSetting(QStringLiteral("FAVOURITES"), true, favourites);
        else
            sd::ShowWarning(QStringLiteral("The favourites are too many to keep (fewer than %1 characters in all). "
                                           "Untick some and apply again; the favourites are left as they were.")
                                .arg(kFavouritesLimit));
        mdlMain::AppSetting(QStringLiteral("EXPLORERSKININDEX"), true, QString::number(skin));
        if (hooks().applied)
            hooks().applied(skin);
        const QString newData = QStringLiteral("Favourites : ") + favourites + QStringLiteral(", Style : ") + cboSkin->currentText();
        mdlMain::UserLogEntry entry{windowTitle(), objectName(), oldData_, newData, QString(), QString()};
        // The next Apply in this window is logged against this state, not against the one first
        // loaded.
        oldData_ = newData;
        return entry;
    });
}
