/*
 * Runs one-shot data repairs on sales bills, tax flags, price lists and settings, and moves items
 * from old tax rates to new ones. RunNumberFix hands the chosen repair to RunRepair, which calls
 * back into runFix; its switch either runs the SQL through RepairStep or passes the work to
 * newVersion, localSettings or mrpPriceList. The row count of the latest step travels back through
 * one shared int and can then be given to NumberFixDoneText. The caption, question and done-text
 * functions only map the enum to wording. ChangeItemTaxRates stands apart: it reads all typed
 * rates first and only then starts a repair of its own.
 */
#include "maintenance/engine/NumberTaxFixes.h"

#include "core/Helpers.h"
#include "core/Ids.h"
#include "core/Settings.h"

#include <QSet>
#include <QSqlQuery>
#include <cmath>

namespace maintenance {

namespace {

// A text column holding a whole number of at most 18 digits (blanks around it allowed), which
// both engines turn into a 64-bit number.
QString wholeNumberText(const sd::Db& db, const QString& column)
{
    // Cast and trim are built into the expression, so the test takes a column of any type and '
    // 0042 ' counts as a number. Eighteen digits is the limit because 999999999999999999 still
    // fits in 64 bits, while a number of nineteen may not.
    const QString t = QStringLiteral("TRIM(CAST(%1 AS TEXT))").arg(column);
    // GLOB '*[^0-9]*' matches text with a character other than a digit, so '12A', '-5' and '1.5'
    // are refused. The empty text holds no such character and needs its own test. A NULL makes the
    // condition NULL, and WHERE passes the row by.
    if (db.isSQLite())
        return QStringLiteral("(%1 <> '' AND LENGTH(%1) <= 18 AND %1 NOT GLOB '*[^0-9]*')").arg(t);
    // The anchors and the 1 to 18 repeat cover the empty text, the length and the digits in one
    // pattern.
    return QStringLiteral("(%1 ~ '^[0-9]{1,18}$')").arg(t);
}

// Meant for rows that wholeNumberText accepts: on other text PostgreSQL raises an error, while
// SQLite takes the leading digits or 0. Leading zeros go, so '0042' gives 42.
QString wholeNumberOf(const QString& column)
{
    return QStringLiteral("CAST(TRIM(CAST(%1 AS TEXT)) AS BIGINT)").arg(column);
}

// The day of a date column without its time: SQLite keeps dates as ISO text that an older
// import may have written with a time; PostgreSQL's dates hold none.
QString dayOf(const sd::Db& db, const QString& column)
{
    // SQLite's date() gives NULL for text it cannot read as a date, so a caller that writes the
    // result back has to test for NULL first.
    return db.isSQLite() ? QStringLiteral("date(%1)").arg(column) : QStringLiteral("CAST(%1 AS DATE)").arg(column);
}

// Each pair is KeyName, then ValueName. The UPDATE in newVersion binds them the other way round,
// value first.
const char* const kColourSettings[][2] = {
    {"STRGRIDCOLOR", "9220607"},          {"STRWINDOWBACKCOLOR", "11065270"},   {"STRWINDOWFONT", "Segoe UI"},
    {"STRWINDOWFONTSIZE", "10"},          {"STRWINDOWFONTBOLD", "0"},           {"STRWINDOWFONTFOCUSCOLOR", "12615935"},
    {"STRWINDOWFONTFOCUSTEXTCOLOR", "0"}, {"STRWINDOWFONTCOLOR", "0"},
};

// The two colour columns have to be there before the step that fills them. In the last step
// COALESCE matters because joining text to a NULL GeneralSettings would give NULL and lose the
// added option.
void newVersion(sd::Db& db, RepairResult& r)
{
    RepairAddColumn(db, r, QStringLiteral("tblVchType"), QStringLiteral("gridHeaderColor"), QStringLiteral("{TEXT}"));
    RepairAddColumn(db, r, QStringLiteral("tblVchType"), QStringLiteral("gridColor"), QStringLiteral("{TEXT}"));
    // There is no WHERE: every voucher type gets the same two colours, whatever it had before.
    RepairStep(db, r, QStringLiteral("voucher type colours"),
               QStringLiteral("UPDATE tblVchType SET gridColor = ?, gridHeaderColor = ?"), {"10737146", "5992673"});
    // These are updates only, so a key that tblAppSettings does not hold is not added.
    for (const auto& s : kColourSettings)
        RepairStep(db, r, QStringLiteral("setting ") + QLatin1String(s[0]),
                   QStringLiteral("UPDATE tblAppSettings SET ValueName = ? WHERE KeyName = ?"),
                   {QString::fromLatin1(s[1]), QString::fromLatin1(s[0])});
    // The party search assistant for Sales, Petty Sales, Sales Cash, Sales Credit and Estimate.
    RepairStep(db, r, QStringLiteral("party search assistant"),
               QStringLiteral("UPDATE tblVchType SET GeneralSettings = COALESCE(GeneralSettings, '') || CAST(? AS TEXT) "
                              "WHERE VchTypeID IN (1, 12, 49, 50, 51)"),
               {"BLNSMARTSEARCHASSISTANTPARTY;"});
}

// tblSettings made anew with one value per key and computer; the former table stays as
// tblSettingsOLD. The values are bound, so quotes in them survive.
void localSettings(sd::Db& db, RepairResult& r)
{
    try {
        // The rename comes first because the new table takes the same name, and its rows are then
        // filled from the renamed one.
        db.renameTable(QStringLiteral("tblSettings"), QStringLiteral("tblSettingsOLD"));
    } catch (const sd::DbError& e) {
        // The error keeps its kind, so code that tells errors apart by kind still can; only the
        // message gains the step that failed.
        throw sd::DbError(e.kind(), QStringLiteral("tblSettings not renamed to tblSettingsOLD: ") + e.message());
    }
    // PostgreSQL names the unique constraint's index after it; the new table takes the name.
    if (!db.isSQLite())
        db.execDdl(QStringLiteral("ALTER TABLE tblSettingsOLD RENAME CONSTRAINT IX_tblSettings TO IX_tblSettingsOLD"));
    // Both halves of the unique pair are NOT NULL. That is why the copy below leaves out rows with
    // a NULL key or computer, and why it must drop repeats itself before inserting.
    db.execDdl(QStringLiteral("CREATE TABLE tblSettings (ID {IDENTITY}, KeyName {TEXT} NOT NULL, ValueName {TEXT}, "
                              "SystemName {TEXT} NOT NULL, DrCr {TEXT}, CONSTRAINT IX_tblSettings UNIQUE (KeyName, SystemName))"));
    // Holds the pairs already taken, in lower case: 'Printer' on 'PC1' and 'PRINTER' on 'pc1' are
    // one entry. The separator character keeps 'ab' with 'c' apart from 'a' with 'bc'.
    QSet<QString> seen;
    sd::Params values;
    int kept = 0, dropped = 0;
    // The order by ID decides which of several values survives: the row with the lowest ID comes
    // first and wins. Rows left out by the NULL tests are not counted as dropped.
    for (const sd::Row& row : db.rows(QStringLiteral("SELECT KeyName, ValueName, SystemName FROM tblSettingsOLD WHERE KeyName IS "
                                                     "NOT NULL AND SystemName IS NOT NULL ORDER BY ID"))) {
        // Keys and computers compare without regard to case, as the constraint does.
        const QString key = row.text(0).toLower() + u'\x1f' + row.text(2).toLower();
        if (seen.contains(key)) {
            ++dropped;
            continue;
        }
        seen.insert(key);
        // One flat list, three values to a row, in the order of the column names given to
        // insertRows. Adding a column means changing both places. ID and DrCr are not carried
        // over.
        values << row.value(0) << row.value(1) << row.value(2);
        ++kept;
    }
    if (kept > 0)
        db.insertRows(QStringLiteral("tblSettings"), {"KeyName", "ValueName", "SystemName"}, values);
    r.changes << QStringLiteral("tblSettings made anew with %1 settings, the former kept as tblSettingsOLD").arg(kept);
    if (dropped > 0)
        r.changes << QStringLiteral("%1 second values of a key on one computer left in tblSettingsOLD only").arg(dropped);
}

// Removes the list 'MRP=AUTO' and makes it again from the item master under the id it had, so that
// whatever refers to that id still finds the list.
void mrpPriceList(sd::Db& db, RepairResult& r)
{
    // This must be read before the DELETE, which takes the id away with the rows. MIN over no rows
    // still yields one row holding NULL, and that is how a missing list is recognised.
    const QVariant held =
        db.scalar(QStringLiteral("SELECT MIN(PLID) FROM tblPricelist WHERE PriceList = ?"), {QStringLiteral("MRP=AUTO")});
    const qint64 id = held.isNull() ? mdlControlManager::GetNextID(db, QStringLiteral("tblPricelist"), QStringLiteral("PLID"))
                                    : held.toLongLong();
    RepairStep(db, r, QStringLiteral("former MRP price list removed"),
               QStringLiteral("DELETE FROM tblPricelist WHERE PriceList = ?"), {QStringLiteral("MRP=AUTO")});
    // One row per item with an MRP above 0; a NULL or zero MRP fails the test. The MRP becomes the
    // list's rate: an item with Srate 90 and MRP 100 gets SRate 90 and PLSrate 100, with both
    // percentage columns 0.
    const int n = RepairStep(db, r, QStringLiteral("MRP price list"),
                             QStringLiteral("INSERT INTO tblPricelist (PLID, PriceList, blnPercentage, ItemID, SRate, SrPercent, "
                                            "PLSrate, ActiveStatus) SELECT ?, ?, 0, ItemID, Srate, 0, MRP, 1 FROM "
                                            "tblItemMaster WHERE MRP > 0"),
                             {id, QStringLiteral("MRP=AUTO")});
    // With no such item the former list is gone all the same and none takes its place, so the
    // result says this instead of naming a list.
    if (n == 0)
        r.changes << QStringLiteral("no item has an MRP");
    else
        r.changes << QStringLiteral("price list %1 'MRP=AUTO'").arg(id);
}

// Runs inside the unit of work that RunRepair opens. Only the cases that use step set last; the
// price list, new version, version history and local settings cases leave it at the caller's 0.
void runFix(sd::Db& db, NumberFix which, RepairResult& r, int& last)
{
    auto step = [&](const QString& what, const QString& sql, const sd::Params& params = {}) {
        // Overwritten by each step and not summed, so the order of steps within a case also
        // decides which count the user is told.
        last = RepairStep(db, r, what, sql, params);
    };
    switch (which) {
    case NumberFix::InvoiceNumbers:
        // A NULL AutoNum is compared as -1, which no text of digits can equal, so it is filled as
        // well. Rows that already agree are left out of the update and the count. For example,
        // InvNo '0042' with AutoNum 7 gets AutoNum 42.
        step(QStringLiteral("running numbers from numeric bill numbers"),
             QStringLiteral("UPDATE tblSales SET AutoNum = %1 WHERE %2 AND COALESCE(AutoNum, -1) <> %1")
                 .arg(wholeNumberOf(QStringLiteral("InvNo")), wholeNumberText(db, QStringLiteral("InvNo"))));
        break;
    case NumberFix::SalesPrefix: {
        // The new number is made from AutoNum, not from the digits in InvNo: with the prefix 'S-',
        // a bill '0040' whose AutoNum is 42 becomes 'S-42'. A NULL AutoNum counts as 0. Bills
        // whose number already holds a letter or sign are passed by. The casts give the bound
        // prefixes a text type.
        const QString sales = mdlMain::AppSetting(db, QStringLiteral("SALESPREFIX"), false, QString());
        const QString petty = mdlMain::AppSetting(db, QStringLiteral("PETTYSALESPREFIX"), false, QString());
        // Every kind but Sales takes the petty-sales prefix, as it always has.
        step(QStringLiteral("bill numbers prefixed"),
             QStringLiteral("UPDATE tblSales SET InvNo = CASE WHEN VchType = 'Sales' THEN CAST(? AS TEXT) ELSE CAST(? AS TEXT) "
                            "END || CAST(COALESCE(AutoNum, 0) AS TEXT) WHERE %1")
                 .arg(wholeNumberText(db, QStringLiteral("InvNo"))),
             {sales, petty});
        break;
    }
    case NumberFix::DateWithoutTime:
        // The comparison as text picks just the rows that hold more than the day: '2024-04-01
        // 10:30:00' becomes '2024-04-01'. The NULL test on the result keeps a date that cannot be
        // read from being blanked.
        step(QStringLiteral("bill dates without their time"),
             QStringLiteral("UPDATE tblSales SET InvDate = %1 WHERE InvDate IS NOT NULL AND %1 IS NOT NULL AND "
                            "CAST(InvDate AS TEXT) <> CAST(%1 AS TEXT)")
                 .arg(dayOf(db, QStringLiteral("InvDate"))));
        break;
    case NumberFix::CessInSales:
        // Example: 100 gross, 18 tax, 0.18 cess, no other expense and 5 discount give 113.18. If
        // one of the columns is NULL the difference is NULL too, and the bill stays as it is.
        step(QStringLiteral("bill amounts from their parts"),
             QStringLiteral("UPDATE tblSales SET BillAmt = GrossAmt + TaxAmt + CessOnTax + OtherExpense - Discount WHERE "
                            "BillAmt - (GrossAmt + CessOnTax + TaxAmt + OtherExpense - Discount) <> 0"));
        break;
    case NumberFix::CessItems:
        // The order of these steps matters. Lines flagged 0 are set to 1 first, then the bill's
        // own cess decides: 0 clears the flag and more than 0 sets it. Lines whose bill has a NULL
        // cess meet neither test and keep what this first step gave them.
        step(QStringLiteral("lines taxed on MRP"), QStringLiteral("UPDATE tblSalesItem SET BlnTaxOnMRP = 1 WHERE BlnTaxOnMRP = 0"));
        step(QStringLiteral("lines of bills without cess"),
             QStringLiteral("UPDATE tblSalesItem SET BlnTaxOnMRP = 0 WHERE InvID IN (SELECT InvID FROM tblSales WHERE "
                            "CessOnTax = 0)"));
        step(QStringLiteral("lines of bills with cess"),
             QStringLiteral("UPDATE tblSalesItem SET BlnTaxOnMRP = 1 WHERE InvID IN (SELECT InvID FROM tblSales WHERE "
                            "CessOnTax > 0)"));
        step(QStringLiteral("items taxed on MRP"), QStringLiteral("UPDATE tblItemMaster SET BlnTaxOnMRP = 1 WHERE BlnTaxOnMRP = 0"));
        // Runs after the flags are settled, since it goes by them. The step after it fills only
        // flagged lines whose cess is NULL, so a cess already there is kept; a line tax of 18
        // gives 0.18. That last count is the one reported.
        step(QStringLiteral("cess of lines without"),
             QStringLiteral("UPDATE tblSalesItem SET ICessOnTax = NULL WHERE BlnTaxOnMRP = 0"));
        // A cess of 1 % of the line's tax.
        step(QStringLiteral("cess of lines taxed on MRP"),
             QStringLiteral("UPDATE tblSalesItem SET ICessOnTax = TaxAmount * 0.01 WHERE BlnTaxOnMRP = 1 AND ICessOnTax IS NULL"));
        break;
    case NumberFix::CessOnTaxAll:
        // The flag alone is set here; the bills' cess is not looked at and the cess amounts of the
        // lines stay as they are.
        step(QStringLiteral("lines taxed on MRP"), QStringLiteral("UPDATE tblSalesItem SET BlnTaxOnMRP = 1 WHERE BlnTaxOnMRP = 0"));
        break;
    case NumberFix::SalesExclusive:
    case NumberFix::SalesInclusive:
    case NumberFix::PurchaseExclusive:
    case NumberFix::PurchaseInclusive: {
        // Four choices come down to two facts: which column is set, and whether it becomes 1 or 0.
        // SalesInclusive, for instance, sets RateInclusive to 1.
        const bool sales = which == NumberFix::SalesExclusive || which == NumberFix::SalesInclusive;
        const int inclusive = which == NumberFix::SalesInclusive || which == NumberFix::PurchaseInclusive ? 1 : 0;
        const QString column = sales ? QStringLiteral("RateInclusive") : QStringLiteral("RateInclusivePurchase");
        // A column name cannot be bound, so it is put into the text; it comes from the two
        // literals above, not from input. COALESCE to -1 lets items with a NULL flag be set as
        // well, and items that already hold the value are not counted.
        step(QStringLiteral("items' %1 rates %2 of tax")
                 .arg(sales ? QStringLiteral("sales") : QStringLiteral("purchase"),
                      inclusive ? QStringLiteral("inclusive") : QStringLiteral("exclusive")),
             QStringLiteral("UPDATE tblItemMaster SET %1 = ? WHERE COALESCE(%1, -1) <> ?").arg(column), {inclusive, inclusive});
        break;
    }
    case NumberFix::MrpPriceList:
        mrpPriceList(db, r);
        break;
    case NumberFix::NewVersion:
        newVersion(db, r);
        break;
    case NumberFix::VersionHistory:
        // Without the table nothing is done and no change is listed.
        if (db.tableExists(QStringLiteral("tblVersionHistory"))) {
            db.execDdl(QStringLiteral("DROP TABLE tblVersionHistory"));
            r.changes << QStringLiteral("tblVersionHistory dropped; the next upgrade makes it again");
        }
        break;
    case NumberFix::LocalSettings:
        localSettings(db, r);
        break;
    case NumberFix::PrintSchemeKinds: {
        // Schemes named like text-mode layouts print in text mode, those named like Windows layouts do not.
        for (const auto& [word, dos] : {std::pair{"FAST", 1}, std::pair{"WINDOWS", 0}}) {
            // The parameters must follow the question marks: the new value for SET, then what
            // likeCondition adds for the name, then the value again for the comparison. The words
            // run in turn, so a scheme named with both FAST and WINDOWS ends with 0.
            sd::Params p{dos};
            const QString like = db.likeCondition(QStringLiteral("SchemeName"), QStringLiteral("%%1%").arg(QLatin1String(word)), p);
            p << dos;
            step(QStringLiteral("print schemes named %1").arg(QLatin1String(word)),
                 QStringLiteral("UPDATE tblPrintScheme SET BlnDOS = ? WHERE %1 AND COALESCE(BlnDOS, -1) <> ?").arg(like), p);
        }
        break;
    }
    }
}

// Tells RunRepair whether to take a backup first. A NumberFix added later falls to the default and
// runs without one unless it is listed here.
bool backsUpFirst(NumberFix which)
{
    switch (which) {
    case NumberFix::InvoiceNumbers:
    case NumberFix::SalesPrefix:
    case NumberFix::MrpPriceList:
    case NumberFix::VersionHistory: return true;
    default: return false;
    }
}

}  // namespace

// The caption is also the name RunNumberFix gives RunRepair, so a change of wording changes that
// too. The switch has no default, which lets a compiler warn of a value left out.
QString NumberFixCaption(NumberFix which)
{
    switch (which) {
    case NumberFix::InvoiceNumbers: return QStringLiteral("Update sales Invoice Number");
    case NumberFix::SalesPrefix: return QStringLiteral("Update Sales Prefix");
    case NumberFix::DateWithoutTime: return QStringLiteral("Remove Time from InvDate");
    case NumberFix::CessInSales: return QStringLiteral("Update Cess In Sales");
    case NumberFix::CessItems: return QStringLiteral("Update Cess items");
    case NumberFix::CessOnTaxAll: return QStringLiteral("UpdateCessOnTax for All Items ");
    case NumberFix::SalesExclusive: return QStringLiteral("Change To Sales Exclusive");
    case NumberFix::SalesInclusive: return QStringLiteral("Change To Sales Inclusive");
    case NumberFix::PurchaseExclusive: return QStringLiteral("Change To Purchase Exclusive");
    case NumberFix::PurchaseInclusive: return QStringLiteral("Change To Purchase Inclusive");
    case NumberFix::MrpPriceList: return QStringLiteral("MRP Price List");
    case NumberFix::NewVersion: return QStringLiteral("New Version");
    case NumberFix::VersionHistory: return QStringLiteral("Version History");
    case NumberFix::LocalSettings: return QStringLiteral("Delete Local Settings");
    case NumberFix::PrintSchemeKinds: return QStringLiteral("Fix print DOS/WINDOWS mismatch");
    }
    return QString();
}

QString NumberFixQuestion(NumberFix which)
{
    switch (which) {
    case NumberFix::InvoiceNumbers:
        return QStringLiteral("Are you sure to Fix Sales Invoice NUmbers. Take backups before proceeding. Invoice numbers may "
                              "change ");
    case NumberFix::SalesExclusive:
    case NumberFix::PurchaseExclusive: return QStringLiteral("Are you sure you want to update all items to Exclusive of Tax");
    case NumberFix::SalesInclusive:
    case NumberFix::PurchaseInclusive: return QStringLiteral("Are you sure you want to update all items to Inclusive of Tax");
    case NumberFix::MrpPriceList: return QStringLiteral("Are you sure to create a new pricelist for MRP");
    case NumberFix::VersionHistory: return QStringLiteral("Do you want to recreate Version history");
    case NumberFix::LocalSettings: return QStringLiteral("Do you want to update all local settings");
    default: return QString();
    }
}

// For CessItems lastCount is the number of lines that got a cess in the final step, not the total
// of all its steps.
QString NumberFixDoneText(NumberFix which, int lastCount)
{
    switch (which) {
    case NumberFix::InvoiceNumbers:
    case NumberFix::DateWithoutTime:
    case NumberFix::LocalSettings:
    case NumberFix::PrintSchemeKinds: return QStringLiteral("Done");
    case NumberFix::SalesPrefix: return QStringLiteral("done");
    case NumberFix::CessOnTaxAll: return QStringLiteral("DONE");
    case NumberFix::CessInSales:
    case NumberFix::CessItems: return QString::number(lastCount) + QStringLiteral(" records Affected");
    default: return QString();
    }
}

// True for the four choices that set a tax-inclusion column of tblItemMaster.
bool NumberFixChangesItems(NumberFix which)
{
    return which == NumberFix::SalesExclusive || which == NumberFix::SalesInclusive || which == NumberFix::PurchaseExclusive ||
           which == NumberFix::PurchaseInclusive;
}

RepairResult RunNumberFix(sd::Db& db, NumberFix which, int* lastCount)
{
    int last = 0;
    const RepairResult r =
        RunRepair(db, NumberFixCaption(which), backsUpFirst(which), [&](RepairResult& res) { runFix(db, which, res, last); });
    // After a failure the count is 0, since rows changed by a step before the error were not kept.
    if (lastCount)
        *lastCount = r.ok() ? last : 0;
    return r;
}

QString TaxRateQuestion() { return QStringLiteral("Are you sure you want to update the itemtaxes"); }

QString TaxRateMessage(const TaxRateCounts& n)
{
    return QStringLiteral("VAT Percentages updated for [%1] Items \nCST Percentages updated for [%2] Items \nPurchase ST "
                          "Percentages updated for [%3] Items ")
        .arg(n.vat)
        .arg(n.cst)
        .arg(n.pst);
}

// The rates are all read before RunRepair is called, so a wrong entry in the last box still leaves
// the items untouched. No backup is asked for.
RepairResult ChangeItemTaxRates(sd::Db& db, const TaxRateChange& change, TaxRateCounts* counts)
{
    // Old and new rates alternate: even places hold the rate to look for and odd places the one to
    // set. The statements below rely on that order, with VAT at 0 and 1, CST at 2 and 3, and
    // purchase tax at 4 and 5.
    const std::pair<const char*, QString> boxes[] = {{"Existing KGST %", change.oldVat}, {"New VAT %", change.newVat},
                                                     {"VAT%", change.oldCst},           {"CST%", change.newCst},
                                                     {"Purch Tax%", change.oldPst},      {"new purchase tax %", change.newPst}};
    // Starts at zero, so a blank box needs no handling beyond being skipped.
    double rate[6] = {};
    for (int i = 0; i < 6; ++i) {
        const QString typed = boxes[i].second.trimmed();
        if (typed.isEmpty())
            continue;
        const std::optional<double> v = mdlMain::ParseNumber(typed);
        if (!v) {
            RepairResult r;
            r.error = QStringLiteral("The rate \"%1\" in %2 is not a number.").arg(typed, QLatin1String(boxes[i].first));
            return r;
        }
        rate[i] = *v;
    }
    TaxRateCounts n;
    RepairResult r = RunRepair(db, QStringLiteral("Change"), false, [&](RepairResult& res) {
        // In SQL a NULL never equals a bound 0, so the blanks become 0 first; without this, items
        // with no rate would be missed when the old rate is 0.
        RepairStep(db, res, QStringLiteral("blank purchase tax rates"),
                   QStringLiteral("UPDATE tblItemMaster SET PSTPer = 0 WHERE PSTPer IS NULL"));
        RepairStep(db, res, QStringLiteral("blank CST rates"), QStringLiteral("UPDATE tblItemMaster SET CSTPer = 0 WHERE CSTPer IS NULL"));
        // A blank old rate is 0: the items without the tax take the new rate.
        n.vat = RepairStep(db, res, QStringLiteral("VAT rates"),
                           QStringLiteral("UPDATE tblItemMaster SET GstPer = ? WHERE GstPer = ?"), {rate[1], rate[0]});
        // With 2 as the old rate and 1 as the new, items at exactly 2 move to 1 and others stay.
        // Two blank boxes write 0 over 0, which leaves the values as they were.
        n.cst = RepairStep(db, res, QStringLiteral("CST rates"),
                           QStringLiteral("UPDATE tblItemMaster SET CSTPer = ? WHERE CSTPer = ?"), {rate[3], rate[2]});
        n.pst = RepairStep(db, res, QStringLiteral("purchase tax rates"),
                           QStringLiteral("UPDATE tblItemMaster SET PSTPer = ? WHERE PSTPer = ?"), {rate[5], rate[4]});
    });
    // A failed run reports zeros, because n may already hold counts of steps that were not kept.
    if (counts)
        *counts = r.ok() ? n : TaxRateCounts{};
    return r;
}

}  // namespace maintenance
