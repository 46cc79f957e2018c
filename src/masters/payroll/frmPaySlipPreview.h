#pragma once
// The pay slips of the last run in a print preview, in a fixed-width font so that their columns
// line up, with a Print button.

#include <QString>
#include <QWidget>

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

class frmPaySlipPreview : public QWidget {
    Q_OBJECT
public:
    explicit frmPaySlipPreview(const QString& text, QWidget* parent = nullptr);
    ~frmPaySlipPreview() override;
    QString text() const { return text_; }
    QPrintPreviewWidget* preview = nullptr;
    QPushButton *cmdPrint = nullptr, *cmdClose = nullptr;

private:
    void render(QPrinter* printer);
    QString text_;
    QPrinter* printer_;
};
