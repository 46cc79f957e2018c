#pragma once
// The settings window ("Application Settings"): the Explorer's favourites and style, the
// company switches and the list of voucher types (Enter or a double click opens one in the
// voucher-type editor), over shell::settings, which reads, stores and applies them. The main
// window hands it the Explorer's entries and rebuilds the Explorer after Apply.

#include "shell/settings/ApplicationSettings.h"

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

class frmOptions : public QWidget {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);
    ~frmOptions() override;

    struct Hooks {
        std::function<QStringList()> favourites;  // as the Explorer shows them now
        std::function<QStringList()> entries;     // every entry the Explorer can show
        std::function<void(int skin)> applied;    // after Apply has stored the settings
    };
    static void setHooks(Hooks hooks);

    // The stored settings; the favourites ticked first, in their order, then the other entries.
    void LoadSettings();
    // Stores what changed and has the Explorer rebuilt; false when the user may not change the
    // settings or they could not be stored.
    bool Apply();
    QString favouritesText() const;
    // The voucher types as stored now, the row of the one chosen kept.
    void FillVoucherTypes();
    // Opens the voucher type of a row in the voucher-type editor.
    void EditVoucherType(QTreeWidgetItem* row);
    // The settings as the window shows them.
    shell::settings::ApplicationSettings shown() const;
    // Whether the window shows anything not yet applied.
    bool changed() const { return shown() != loaded_; }

    QListWidget* lstFavourites;
    QComboBox* cboSkin;  // 1 classic with tiles, 2 classic without tiles, 3 modern (position + 1)
    std::vector<QCheckBox*> chkSwitches;  // in the order of shell::settings::Switches()
    QComboBox* cboCostRate;
    QComboBox* cboDayBookFormat;
    QSpinBox* txtBarcodeLabels;
    QTreeWidget* lvwVoucherTypes;  // the voucher type's id in each row's data
    QPushButton* cmdApply;
    QPushButton* cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    shell::settings::ApplicationSettings loaded_;
};
