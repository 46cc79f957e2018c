#pragma once
// The regional-language editor: the caller sets the caption and txtResult and shows it modally;
// "OK [F5]" puts the result text into the window's property "Tag" and hides it, "&Close" puts
// "NILL" there. The caller reads the Tag and deletes the window.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit frmLanguage(QWidget* parent = nullptr);
    QPlainTextEdit* txtResult;
    QPushButton* cmdOK;
    QPushButton* cmdClose;
    QString tag() const { return property("Tag").toString(); }
};
