#pragma once
// The progress window: shown without being modal at the bottom centre of the screen, above
// other windows. The caller sets lblCAption and prg, advances prg and deletes the window.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class frmInitialize : public QDialog {
    Q_OBJECT
public:
    explicit frmInitialize(QWidget* parent = nullptr);
    QLabel* lblCAption;
    QProgressBar* prg;
    QPushButton* cmdSkip;  // hidden; a click sets the window's property "Tag" to "1"
    bool skipped() const;
    void step(int value);  // sets the value and lets the window repaint
};
