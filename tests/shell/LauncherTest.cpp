// The launcher's keys: normalisation, voucher types to their parent kind, and the table.
#include "core/users/Rights.h"
#include "shell/explorer/Launcher.h"
#include "support/TestEnv.h"

using namespace shell;

// Checks how the text of a launcher entry becomes the window or command to open. The normaliser is
// tested alone, without a database; the other tests go through target(), which resolves the raw
// text against the company database and looks the result up in the launcher's table with two fixed
// dates. What comes back is optional, so a test asserts it before reading the request, group,
// right and right key. User voucher types are rows that addType() writes, and they must be in
// place before target() is called.
class LauncherTest : public sdtest::DbTest {
protected:
    // The id is bound twice, as VchTypeID and as SortOrder, so type 5001 sorts before 5002. The
    // parent is given by name, not by id.
    void addType(int id, const QString& name, const QString& parent, const QString& desc, int active = 1)
    {
        db().exec(QStringLiteral("INSERT INTO tblVchType (VchTypeID, VchType, ParentID, Description, ActiveStatus, SortOrder) "
                                 "VALUES (?, ?, ?, ?, ?, ?)"),
                  {id, name, parent, desc, active, id});
    }
    // The dates are the start of the financial year and the working date, fixed so that the date
    // options can be compared with constants. An empty result means the key has no row; a key may
    // also have a row whose kind is Nothing.
    std::optional<LaunchTarget> target(const QString& raw)
    {
        return FindLaunchTarget(ResolveLauncherKey(db(), raw), QDate(2026, 4, 1), QDate(2026, 6, 15));
    }
};
SD_DB_TEST_SUITE(LauncherTest);

TEST(LauncherKey, NormalisationCutsAtBracketAndRemovesBlanks)
{
    // The text is cut at the bracket first, leaving "Sales Cash ", and then loses its inner and
    // trailing blanks.
    EXPECT_EQ(NormaliseLauncherKey(QStringLiteral("Sales Cash (Cash Sale)")), QStringLiteral("SalesCash"));
    // Only blanks go: the ampersand and the slash stay part of the key.
    EXPECT_EQ(NormaliseLauncherKey(QStringLiteral("  Profit & Loss A/C ")), QStringLiteral("Profit&LossA/C"));
    EXPECT_EQ(NormaliseLauncherKey(QStringLiteral("Items                                   ")), QStringLiteral("Items"));
}

TEST_P(LauncherTest, SalesKindsArriveAsSalesWithTheirOwnName)
{
    // The entry with its description in brackets, the bare key and the display name must all lead
    // to the same target.
    for (const QString& raw : {QStringLiteral("Sales Cash (Cash Sale)"), QStringLiteral("SalesCash"), QStringLiteral("Sales Cash")}) {
        const auto t = target(raw);
        ASSERT_TRUE(t) << raw.toStdString();
        EXPECT_EQ(t->request.windowClass, QStringLiteral("frmEasySales"));
        // The type travels without its blank, while the name to display, "Sales Cash", goes
        // separately in the VchTypeName option.
        EXPECT_EQ(t->request.vchType, QStringLiteral("SalesCash"));
        EXPECT_EQ(t->rightKey, QStringLiteral("SalesCash"));
        EXPECT_EQ(t->right, mdlRights::New);
        EXPECT_EQ(t->request.options.value(QStringLiteral("VchTypeName")).toString(), QStringLiteral("Sales Cash"));
    }
}

TEST_P(LauncherTest, UserTypesOpenTheirParentKindsWindow)
{
    // The parent picks the window, and it also decides what becomes of the type's own name: sales
    // and purchase keep it as CounterSale and ShopPurchase, a receipt gives it up for Receipt.
    addType(5001, QStringLiteral("Counter Sale"), QStringLiteral("Sales"), QStringLiteral("Counter Sale"));
    addType(5002, QStringLiteral("Bank Receipt"), QStringLiteral("Receipt"), QStringLiteral("Bank Receipt"));
    addType(5003, QStringLiteral("Shop Purchase"), QStringLiteral("Purchase"), QStringLiteral("Shop Purchase"));

    auto sale = target(QStringLiteral("Counter Sale"));
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->request.windowClass, QStringLiteral("frmEasySales"));
    EXPECT_EQ(sale->request.vchType, QStringLiteral("CounterSale"));
    EXPECT_EQ(sale->rightKey, QStringLiteral("CounterSale"));

    // The accounts voucher window receives the parent kind, not the user type.
    auto receipt = target(QStringLiteral("Bank Receipt"));
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->request.windowClass, QStringLiteral("frmReceipt"));
    EXPECT_EQ(receipt->request.vchType, QStringLiteral("Receipt"));
    // The right follows the parent kind here too, whereas the sale above is checked under its own
    // name.
    EXPECT_EQ(receipt->rightKey, QStringLiteral("Receipt"));

    auto purchase = target(QStringLiteral("Shop Purchase"));
    ASSERT_TRUE(purchase);
    EXPECT_EQ(purchase->request.windowClass, QStringLiteral("frmPurchase"));
    EXPECT_EQ(purchase->request.vchType, QStringLiteral("ShopPurchase"));
}

TEST_P(LauncherTest, TypeNamesCompareExactlyWithCase)
{
    // The key comes back as typed and then finds no row. A database comparison that ignores case
    // would break this by matching SalesCash.
    const ResolvedKey k = ResolveLauncherKey(db(), QStringLiteral("salescash"));
    EXPECT_EQ(k.key, QStringLiteral("salescash"));
    EXPECT_TRUE(k.T.isEmpty());
    EXPECT_FALSE(target(QStringLiteral("salescash")));
    // A quote in a key is only text.
    EXPECT_FALSE(target(QStringLiteral("Sales' OR '1'='1")));
}

TEST_P(LauncherTest, KeysMapToTheirWindowsGroupsAndRights)
{
    struct Case {
        const char* key;
        const char* windowClass;  // or the command
        const char* group;
        // The rows with 0 here, such as Logout and Exit, also have an empty rightKey.
        int right;
        // This name can differ from the key: Items is checked under "Item", Restore All under
        // "Restore Database".
        const char* rightKey;
        // QString treats null and empty as equal, so "" also matches a type that was never set.
        const char* vchType;
    };
    // Several keys share a window, so the window class alone does not identify a row. Receipt and
    // Journal both open frmReceipt and differ in vchType; Trial Balance and Profit & Loss A/C both
    // open frmAccDisplay and differ here in rightKey.
    const Case cases[] = {
        {"Items", "frmItem", "Masters", mdlRights::New, "Item", ""},
        {"Account Group", "frmAccountGroup", "Masters", mdlRights::New, "Account Group", ""},
        {"Price List", "frmPriceList", "Masters", mdlRights::New, "PriceList", ""},
        {"Group Items", "frmGroupItems", "Masters", mdlRights::New, "Group Item", ""},
        {"Ledger", "frmLedger", "Masters", mdlRights::New, "Ledger", ""},
        {"Supplier", "frmLedger", "Masters", mdlRights::New, "Supplier", ""},
        {"Create Company", "frmCompanySettings", "Settings", mdlRights::New, "Create Company", ""},
        {"End Of Year", "FrmEndofPeriod", "Accounts", mdlRights::Open, "End of Year", ""},
        {"POS Billing", "frmPOS", "Transactions", mdlRights::New, "POS Billing", "POS Billing"},
        {"Sales Return", "frmStockJournal", "Transactions", mdlRights::New, "Sales Return", "Sales Return"},
        {"Receipt", "frmReceipt", "Transactions", mdlRights::New, "Receipt", "Receipt"},
        {"Journal", "frmReceipt", "Transactions", mdlRights::New, "Journal", "Journal"},
        {"Estimate", "frmEasySales", "Transactions", mdlRights::New, "Estimate", "Estimate"},
        {"Trial Balance", "frmAccDisplay", "Accounts", mdlRights::Open, "Trial Balance", ""},
        {"Profit & Loss A/C", "frmAccDisplay", "Accounts", mdlRights::Open, "Profit and Loss Account", ""},
        {"Receipts & Payments A/C", "frmAccDisplay", "Accounts", mdlRights::Open, "RECEIPT & PAYMENT A/C", ""},
        {"Qal Search", "frmSearch", "Analysis", mdlRights::Open, "Qal Search", ""},
        {"StockMovement Reports", "frmStockJournalReport", "Reports", mdlRights::Open, "Stock Movement Reports", ""},
        {"User Group", "frmUserGroups", "User Admin", mdlRights::Open, "User Group", ""},
        {"Default Date Period", "frmDisplayPeriod", "Tools", 0, "", ""},
        {"Version History", "frmVersionHistory", "Tools", 0, "", ""},
        {"Command Window", "frmCommandWindow", "Tools", mdlRights::Edit, "Command Window", ""},
        {"Backup Database", "BackupDatabase", "Tools", mdlRights::New, "Backup Database", ""},
        {"Restore All", "RestoreAll", "Tools", mdlRights::New, "Restore Database", ""},
        {"Logout", "Logout", "User Admin", 0, "", ""},
        {"Exit", "Exit", "", 0, "", ""},
    };
    for (const Case& c : cases) {
        // The trace names the key in a failure. The assertion below leaves the whole test, so the
        // rows after a key without a target are not tried.
        SCOPED_TRACE(c.key);
        const auto t = target(QString::fromLatin1(c.key));
        ASSERT_TRUE(t);
        // A window target carries its name in the request, the other kinds in the command.
        const QString what = t->kind == LaunchKind::Window ? t->request.windowClass : t->command;
        EXPECT_EQ(what, QString::fromLatin1(c.windowClass));
        EXPECT_EQ(t->group, QString::fromLatin1(c.group));
        EXPECT_EQ(t->right, c.right);
        EXPECT_EQ(t->rightKey, QString::fromLatin1(c.rightKey));
        EXPECT_EQ(t->request.vchType, QString::fromLatin1(c.vchType));
    }
    // Statements take the financial year to the working date; the day book the working date alone.
    const auto tb = target(QStringLiteral("TrialBalance"));
    EXPECT_EQ(tb->request.options.value(QStringLiteral("FromDate")).toDate(), QDate(2026, 4, 1));
    EXPECT_EQ(tb->request.options.value(QStringLiteral("ToDate")).toDate(), QDate(2026, 6, 15));
    const auto day = target(QStringLiteral("Day Book"));
    EXPECT_EQ(day->request.options.value(QStringLiteral("FromDate")).toDate(), QDate(2026, 6, 15));
    // The range starts one day before the financial year: 1 April less a day is 31 March.
    EXPECT_EQ(target(QStringLiteral("Negative Ledger"))->request.options.value(QStringLiteral("FromDate")).toDate(), QDate(2026, 3, 31));
    // Keys of no row open nothing.
    EXPECT_FALSE(target(QStringLiteral("Manufacturer")));
    // This key does have a row, so the result is set although there is nothing to open. A caller
    // has to look at the kind as well as at the presence of a target.
    EXPECT_EQ(target(QStringLiteral("CounterBilling"))->kind, LaunchKind::Nothing);
}
