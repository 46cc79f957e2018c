#pragma once
// The accounts report selector: a tree of the ledger, day-book, outstanding and ageing reports,
// the period and the one or two options each needs, and Show [F6], which checks the choice and
// hands the report to a display window. It holds no report logic of its own.

#include "reports/window/ReportSelector.h"

class QLineEdit;
class QLabel;

namespace reportwin {

class frmAccountsReport : public ReportSelector {
    Q_OBJECT
public:
    explicit frmAccountsReport(QWidget* parent = nullptr);

    // Shows or hides, as groups: the choice with its label, the period, the amount box, the list
    // and the days box.
    void SetOptionVisibility(bool showChoice, bool showDates, bool showAmount, bool showList, bool showDays);
    void cmdShowClick() override;

    QLabel* lbldays;
    QLineEdit* txtDays;

protected:
    void nodeClick(QTreeWidgetItem* node) override;

private:
    // The combo filled from SQL (first column the item data); with all, "<ALL>" of data allId
    // first and chosen, else nothing chosen.
    void fillChoice(const QString& label, const QString& sql, bool all, qint64 allId = 0);
    void showOutstanding(const QVariantMap& options);
};

}  // namespace reportwin
