// StoreDesk start-up: the data folder, the database server, the first run, the login and the main window.
#include "books/window/frmReceipt.h"
#include "companydb/Companies.h"
#include "companydb/LoginServices.h"
#include "core/ui/Startup.h"
#include "counter/window/frmPOS.h"
#include "masters/Windows.h"
#include "printing/graphical/frmWindowsPrint.h"
#include "purchase/order/frmOrder.h"
#include "purchase/window/frmPurchase.h"
#include "reports/accounts/FinalAccounts.h"
#include "reports/accounts/LedgerStatements.h"
#include "reports/accounts/DayBooks.h"
#include "reports/accounts/DrillDown.h"
#include "reports/accounts/Registers.h"
#include "reports/purchase/PurchaseReports.h"
#include "reports/sales/SalesReports.h"
#include "reports/stock/StockReports.h"
#include "reports/statements/Statements.h"
#include "reports/window/Registration.h"
#include "reports/analysis/ReturnReports.h"
#include "reports/analysis/StockMovementReports.h"
#include "reports/analysis/ListsAndSummaries.h"
#include "sales/demo/DemoData.h"
#include "sales/window/frmEasySales.h"
#include "messaging/Windows.h"
#include "service/window/frmService.h"
#include "shell/mainwindow/frmMDIMain.h"
#include "period/window/FrmEndofPeriod.h"
#include "maintenance/window/FrmtransactionTransformation.h"
#include "maintenance/window/frmCommandWindow.h"
#include "reports/analysis/SupplierStock.h"
#include "stock/window/frmStockJournal.h"
#include "stock/window/frmRepacking.h"
#include "stock/window/frmPhysicalStock.h"
#include "reports/analysis/OrderServiceReports.h"
#include "vat/window/Registration.h"
#include "reports/analysis/ProfitReports.h"

// Puts the program together before handing over control. The calls first install the login
// services and the demo company hook, then run the registration functions of the shell, the window
// modules and the reports, with the message sender and the print engines installed along the way.
// Nothing is kept in this function: whatever the calls set up lives in the modules they belong to.
// Control then passes to mdlMain::Main, and a registration placed after that call would never be
// reached.
int main(int argc, char** argv)
{
    companydb::InstallLoginServices();
    // Only the function is handed over here, not called, so no demo data is written at this point.
    // The hook lets companydb be given the seeding code from sales at run time.
    companydb::setDemoDataHook(sales::demo::SeedDemoCompany);
    shell::registerShell();
    books::registerWindows();
    masters::registerWindows();
    sales::registerWindows();
    purchase::registerWindows();
    orders::registerWindows();
    counter::registerWindows();
    stock::registerWindows();
    repack::registerWindows();
    physical::registerWindows();
    service::registerWindows();
    reportwin::registerWindows();
    messaging::registerWindows();
    messaging::installSender();
    vat::registerWindows();
    period::registerWindows();
    transform::registerWindows();
    maintenance::registerWindows();
    reports::accounts::RegisterFinalAccounts();
    reports::accounts::RegisterLedgerStatements();
    reports::accounts::RegisterDayBooks();
    reports::accounts::RegisterRegisters();
    printing::InstallPrintEngines();
    reports::analysis::RegisterSupplierStockReports();
    reports::statements::RegisterStatements();
    reports::sales::RegisterSalesReports();
    reports::stock::RegisterStockReports();
    reports::purchase::RegisterPurchaseReports();
    reports::analysis::RegisterListsAndSummaries();
    reports::accounts::RegisterDrillDowns();
    reports::analysis::RegisterProfitReports();
    reports::analysis::RegisterOrderServiceReports();
    reports::analysis::RegisterStockMovementReports();
    reports::analysis::RegisterReturnReports();
    // companyServices() is evaluated only now, after InstallLoginServices and the registrations
    // above have finished, so that order has to stay. The value Main returns becomes the exit code
    // of the process.
    return mdlMain::Main(argc, argv, mdlLogin::companyServices());
}
