#pragma once
// The settings window ("Application Settings"): the Explorer's favourites and its look. The
// shell hands it the Explorer's entries and rebuilds the Explorer after Apply.

#include <QStringList>
#include <QWidget>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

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

    // The stored favourites ticked first, in their order, then the other entries.
    void LoadSettings();
    // Stores "FAVOURITES" and "EXPLORERSKININDEX" and has the Explorer rebuilt; false when the
    // user may not change the settings.
    bool Apply();
    QString favouritesText() const;

    QListWidget* lstFavourites;
    QComboBox* cboSkin;  // 1 classic with tiles, 2 classic without tiles, 3 modern (position + 1)
    QPushButton* cmdApply;
    QPushButton* cmdClose;

private:
    QString oldData_;
};
