#pragma once
// The maintenance console ("Command Window"): an administrator's window over the maintenance
// engine. Page "Maintenance" upgrades and checks the company, "Query analyser" runs a typed
// statement under the engine's guards, "Advanced Maintenance Mode" (shown by Insert) holds the
// repairs, "Self Diagnostics" writes the diagnosis log.

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace maintenance {
struct RepairResult;
enum class StockRepair;
enum class ClearKind;
enum class NumberFix;
}  // namespace maintenance

class frmCommandWindow : public QWidget {
    Q_OBJECT
public:
    explicit frmCommandWindow(QWidget* parent = nullptr);
    ~frmCommandWindow() override;

    QTabWidget* sstMain;
    // Maintenance
    QPushButton* cmdUpdateDatabase;
    QPushButton* cmdFixCollation;
    QPushButton* cmdDbCheck;
    QPushButton* cmdBackupUser;
    QPushButton* cmdUpgradeQuery;
    QPushButton* cmdUpgradeProgress;
    QPushButton* cmdClearTransactions;
    // Query analyser
    QPlainTextEdit* txtSql;
    QCheckBox* chkAllowChanges;
    QPushButton* cmdSQL;
    QPushButton* Command1;
    QPushButton* cmdMSE;
    QTableWidget* lvwHistory;
    // Advanced Maintenance Mode
    QLabel* lblWarning;
    QPushButton* cmdFixBatchUnique;
    QPushButton* cmdActivateIntegrity;
    QPushButton* cmdCheckStockSalesPurchase;
    QPushButton* cmdPushWeighing;
    // Tools: "Change Tax Percentages" (existing and new rates) and "Re Index Voucher Numbers"
    QLineEdit* txtGst;
    QLineEdit* txtVAT;
    QLineEdit* txtCst;
    QLineEdit* txtNewCST;
    QLineEdit* txtPGST;
    QLineEdit* txtNewPGST;
    QComboBox* cboVoucherType;
    QLineEdit* txtStartNo;
    QLineEdit* txtPrefix;
    QPushButton* cmdReindex;
    // Self Diagnostics
    QPlainTextEdit* txtDiagnostic;
    QPushButton* cmdStartChecking;

    // The administrator's own password asked again before a statement changes anything: true when
    // it was theirs. The window asks through frmPassword (a Cancel there sets passwordCancelled),
    // tests put in an answer.
    std::function<bool()> passwordPrompt;
    bool passwordCancelled = false;

    void Execute();
    void RevealAdvanced();
    bool advancedShown() const;
    // Whether the diagnosis log turned red.
    bool diagnosisAlarm() const { return alarm_; }

private:
    QWidget* maintenancePage();
    QWidget* queryPage();
    QWidget* advancedPage();
    QWidget* toolsPage();
    QWidget* diagnosticsPage();
    // Runs one button's work: the run is logged, an error is told and ends it.
    void runLogged(const QString& what, const std::function<void()>& work);
    QPushButton* repairButton(QWidget* parent, const QString& caption, const char* name, const std::function<void()>& run);
    // A repair's outcome told: its word when everything went, else what failed and that nothing changed.
    void tellRepair(const maintenance::RepairResult& r, const QString& doneWord, bool warnIcon = false);
    void stockRepair(maintenance::StockRepair which);
    void batchActiveFromPrevious();
    void patchSharedBatches();
    void sharedBatchReport();
    void missingStock();
    bool asked(const QString& question);
    // A run over many vouchers behind the progress window with its Cancel.
    maintenance::RepairResult withProgress(const QString& caption,
                                           const std::function<maintenance::RepairResult(const std::function<bool(int, int)>&)>& run);
    void fixSales();
    void fixReturns();
    void repostEvery();
    void repostMigrated();
    void fixLostSales();
    void fixNoteVouchers();
    void custCardPatch();
    void fixOpeningStock();
    void recreateOpeningStock();
    void recreateOpeningVoucher();
    void recoverOpeningStock();
    void updateDatabase();
    void fixCollation();
    void dbCheck();
    void backupUsers();
    void upgradeKeys(bool queryMethod);
    void fixBatchUnique();
    void activateIntegrity();
    void checkStockSalesPurchase();
    void pushWeighing();
    void startChecking();
    void openManagementTool();
    // CommandWindowClearing.cpp
    void clearTransactions(maintenance::ClearKind kind);
    void patchDuplicateBatches();
    // The number, tax, price-list and settings fixes (CommandWindowFixes.cpp).
    void numberFix(maintenance::NumberFix which);
    void changeTaxRates();
    void reindexNumbers();
    void taxRateFrame(QWidget* frame);
    void reindexFrame(QWidget* frame);
    bool alarm_ = false;
};

namespace maintenance {
// Registers "frmCommandWindow" with the launcher: administrators only.
void registerWindows();
}  // namespace maintenance
