/*
 * Shows pay slip text in a print preview and prints it on request. The preview's paint signal and
 * the Print button both end in render, which lays the text out afresh on the printer it is given,
 * so screen and paper come from the same code. The preview and the print dialog share printer_,
 * which this window owns.
 */
#include "masters/payroll/frmPaySlipPreview.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

frmPaySlipPreview::frmPaySlipPreview(const QString& text, QWidget* parent)
    : QWidget(parent), text_(text), printer_(new QPrinter(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("frmPaySlipPreview"));
    setWindowTitle(QStringLiteral("Pay Slip"));
    setAttribute(Qt::WA_DeleteOnClose);
    printer_->setPageOrientation(QPageLayout::Portrait);
    preview = new QPrintPreviewWidget(printer_, this);
    connect(preview, &QPrintPreviewWidget::paintRequested, this, &frmPaySlipPreview::render);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdPrint, &QPushButton::clicked, this, [this] {
        QPrintDialog dialog(printer_, this);
        if (dialog.exec() == QDialog::Accepted)
            render(printer_);
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdClose);
    auto* v = new QVBoxLayout(this);
    v->addWidget(preview, 1);
    v->addLayout(buttons);
    resize(760, 820);
}

frmPaySlipPreview::~frmPaySlipPreview()
{
    // A QPrinter is not a QObject, so no parent would free it.
    delete printer_;
}

void frmPaySlipPreview::render(QPrinter* printer)
{
    QTextDocument doc;
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(8);
    doc.setDefaultFont(mono);
    QString plain = text_;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    doc.setPlainText(plain);
    // The document has no page size of its own, so print() splits it into pages to fit the
    // printer.
    doc.print(printer);
}
