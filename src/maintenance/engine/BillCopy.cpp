/*
 * Copies one sales or purchase bill from the open company into another, under the voucher type
 * paired with its own. SalesInsert and CopyPurchase each supply a fill function; copyBill reads
 * the source rows, lets fill turn them into a Plan of column values, and hands the Plan to
 * CopySave, which checks the destination's masters and writes header, lines and log there. All
 * that is needed from the source must be in the Plan by then, because CopySave queries the
 * destination alone. ExportBill joins these steps for a single sale, with OpenDestination
 * providing the connection.
 */
#include "maintenance/engine/BillCopy.h"

#include "companydb/Companies.h"
#include "core/AppState.h"
#include "core/Figures.h"
#include "core/Settings.h"
#include "core/db/Connections.h"
#include "core/users/Permission.h"
#include "platform/Messages.h"
#include "voucher/VoucherSave.h"

#include <QSet>

namespace transform {

namespace {

// The one hook of the process, built on first use. It starts empty, so writeRows tests it before
// calling it.
std::function<void()>& afterHeader()
{
    static std::function<void()> hook;
    return hook;
}

// The columns a copy takes from its source, in the order they are written.
const QStringList kSalesHeader{
    "InvId", "InvNo", "AutoNum", "InvDate", "VchType", "MOP", "LedgerId", "Party", "Discount", "PriceListID",
    "TaxType", "TaxAmt", "Astamt", "GrossAmt", "NetAmount", "SaleAmount", "BillAmt", "Card", "OtherExpense",
    "ComputerName", "SalesMan", "Taxable", "NonTaxable", "UsConversion", "UsAmount", "WRate", "OrderInfo",
    "DespatchInfo", "ItemDiscountTotal", "UserNarration", "SalesManID", "Cancelled", "ServiceTax", "Cess",
    "ServiceRefID", "ServiceAmt", "RoundOFF", "deliveryNoteNo", "terms", "PLID", "OutStandingAmt", "ReceiptAmt",
    "ReceiptID", "CessOnTax", "DiscPer", "CustDiscPer", "AgentID", "UserID", "Accounts", "NoteIds", "MRPValue",
    "EnqIds", "SortNUmber", "CashDiscount", "DPerType_ManualCalc_Customer", "CardLedgerID", "CustomerCardID",
    "SettledPoints", "CostValuePR", "SaleValuePR", "ProfitPer", "CoolieAmt", "CashPaid", "CardPaid",
    "CreditCardDetails", "CouponLID", "CouponDenominations", "CouponAmt", "PrevPoints", "BillTime", "vchtypeID"};
// A name the source row lacks is dropped by take, and case does not matter in the lookup. A column
// added here is copied as it stands unless the fill function of its kind overrides it.
const QStringList kSalesLines{
    "slno", "InvID", "ItemId", "Qty", "rate", "Batch", "TaxPer", "TaxAmount", "AstAmount", "Amount", "Conversion",
    "Discount", "mrp", "Prate", "HSerialNos", "SerialNos", "ScheduleNo", "RateInclusive", "BatchCode",
    "ItemDiscount", "ItemDiscountPer", "Free", "iTaxableAmount", "BLNTaxOnMRP", "ICessOnTax", "SRateTaxExclusive",
    "iNetAmt", "iCessPer", "iAgentCommPer", "iAgentCommAmt", "IPRate", "iCostValuePR", "iSaleValuePR", "Icoolie",
    "iRateDiscount", "iRateDiscPer", "ExpiryDate", "MfgDate", "BlnExpiry", "OriginalMRP"};
const QStringList kPurchaseHeader{
    "InvId", "InvNo", "AutoNumber", "InvDate", "VchType", "MOP", "LedgerId", "Discount", "OtherExpense", "TAx",
    "TaxTYpe", "BillAmount", "Party", "StockDate", "refNo", "OrderDet", "EntryTax", "RoundOff", "CostFactor",
    "TaxableAmount", "NonTaxableAmount", "CessOnTax", "Accounts", "CashDiscount", "DiscPer", "GrossAmount",
    "ItemDiscountTotal", "NoteIDS", "VatClass", "VchTypeID"};
const QStringList kPurchaseLines{
    "SLNO", "InvID", "ItemId", "FreeQty", "Qty", "BAtch", "Prate", "Srate", "MRP", "TaxPer", "TaxAmount", "Amount",
    "HSerialNos", "SerialNos", "BatchCode", "Discount", "RateInclusive", "CostRate", "BlnTaxONMRP", "BlnMNFCode",
    "ItaxableAmount", "ItemDiscount", "ItemDiscountPer", "iCessPer", "NetAmount", "EDPer", "EDAmt", "EDCessAmt",
    "expirydate", "mfgdate", "Conversion"};

// Serial numbers joined by the character U+00E6 are put on lines of their own: two numbers with
// one such character between them become two lines.
QString serialLines(QString s) { return s.replace(QChar(0x00E6), QStringLiteral("\r\n")); }

// The row's columns of `names` that the source holds, each with the value override gives (the
// source's own when it gives nothing); the one schema serves both companies.
using Override = std::function<std::optional<QVariant>(const QString& column)>;
// The override is asked with the lower-case name, so the names compared in the fill functions must
// be lower case. An empty optional keeps the source's value, while an optional holding a null
// QVariant writes null. No answer drops a column, so rows of one query give the same columns in
// the same order.
voucher::RunningNumber::Columns take(const sd::Row& r, const QStringList& names, const Override& over)
{
    // The row's columns placed once: a wide bill row looked up name by name costs a scan of its
    // columns for each name, which was the copy's largest share of work on this side.
    QHash<QString, int> at;
    at.reserve(r.count());
    for (int i = 0; i < r.count(); ++i)
        at.insert(r.name(i).toLower(), i);
    voucher::RunningNumber::Columns out;
    out.reserve(names.size());
    for (const QString& n : names) {
        const QString lower = n.toLower();
        const auto i = at.constFind(lower);
        if (i == at.cend())
            continue;
        if (auto v = over(lower))
            out.push_back({n, *v});
        else
            out.push_back({n, r.value(*i)});
    }
    return out;
}

// The bill a copy writes: its header and lines as values, its masters to be found in the destination.
struct Plan {
    // The fill function must set this before the save, because the constructor of CopySave follows
    // the pointer.
    const voucher::NumberTable* numbers = nullptr;
    const char* lineTable = "";
    // The type name and prefix are those of the destination type; the number is the bill's own in
    // this company, used in messages and in the log.
    QString vchType, prefix, sourceNumber;
    // When true, writeRows draws a new number in the destination; when false, the number columns
    // of the header are written as copied.
    bool drawsNumber = false;
    voucher::RunningNumber::Columns header;
    // Every line must hold its columns in this order, because the values are later passed on
    // without their names.
    QStringList lineColumns;
    QVector<voucher::RunningNumber::Columns> lines;
    qint64 ledgerId = 0;
    QString party, ledgerAlias;    // the party ledger's alias in this company
    // Keyed by item id, so an item on several lines is checked once.
    QHash<qint64, QString> items;  // id, code
};

// The save of a copy, steered by the base class through these overrides. A copy is a new bill each
// time, so nothing is kept, edited or removed. The Plan is held by reference and must outlive this
// object. The base is built before p_ is set, which is why its arguments read p.
class CopySave : public voucher::VoucherSave {
public:
    CopySave(sd::Db& dest, Plan& p)
        : VoucherSave(dest, *p.numbers,
                      p.numbers == &voucher::kSalesNumbers
                          ? voucher::KindWords{QStringLiteral("bill"), QStringLiteral("bill number"), QStringLiteral("another bill")}
                          : voucher::KindWords{QStringLiteral("purchase"), QStringLiteral("bill number"),
                                               QStringLiteral("another purchase")}),
          p_(p)
    {
    }
    bool save() { return run() == Result::Saved; }
    qint64 id() const { return id_; }

private:
    void keep() override {}
    void restore() override { id_ = 0; }
    bool editing() const override { return false; }
    void removeOld() override {}
    // The differences are collected first, so one message can name all clashing masters or all
    // missing ones. Clashes are told first; missing masters are named only when there is no clash.
    bool checks() override
    {
        // The destination's masters are met by id; an id there that is another master (another
        // alias or code, as the master check matches them) would make the copy another party's
        // bill of other goods.
        QStringList missing, clashes;
        // Ledgers up to 100 are the program's own in every company.
        if (p_.ledgerId > 0) {
            // An id of 0 or less is not looked up. Ids 1 to 100 must exist in the destination, but
            // their aliases are not compared.
            const auto there = db_.first(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {p_.ledgerId});
            if (!there)
                missing << QStringLiteral("the party ledger ") + p_.party;
            else if (p_.ledgerId > 100 && !sameMaster(there->text(0), p_.ledgerAlias))
                clashes << QStringLiteral("the party %1 is %2 there").arg(p_.ledgerAlias, there->text(0).trimmed());
        }
        // Without this test a bill with no items would give an empty IN list, which is not valid
        // SQL. The ids are integers, so they can be joined into the text without quoting.
        if (!p_.items.isEmpty()) {
            QHash<qint64, QString> there;
            QStringList ids;
            for (auto it = p_.items.cbegin(); it != p_.items.cend(); ++it)
                ids << QString::number(it.key());
            for (const sd::Row& r : db_.rows(QStringLiteral("SELECT ItemID, ItemCode FROM tblItemMaster WHERE ItemID IN (%1)")
                                                 .arg(ids.join(u','))))
                there.insert(qint64(r.num(0)), r.text(1));
            QStringList codes, others;
            for (auto it = p_.items.cbegin(); it != p_.items.cend(); ++it) {
                // Take item 512, coded PEN01 here. If the destination has no item 512, PEN01 is
                // missing; if it has "pen01 ", that is the same master; if it has INK07, that is a
                // clash, since the copied line would then stand for INK07.
                const auto found = there.constFind(it.key());
                if (found == there.cend())
                    codes << it.value();
                else if (!sameMaster(*found, it.value()))
                    others << QStringLiteral("the item %1 is %2 there").arg(it.value(), found->trimmed());
            }
            // A QHash gives its entries in no fixed order; sorting keeps the message the same from
            // one try to the next.
            codes.sort();
            others.sort();
            if (!codes.isEmpty())
                missing << QStringLiteral("the items ") + codes.join(QStringLiteral(", "));
            clashes << others;
        }
        const QString what = p_.numbers == &voucher::kSalesNumbers ? QStringLiteral("Bill") : QStringLiteral("Purchase");
        if (!clashes.isEmpty()) {
            // The three texts are put in by one call of arg, so a percent sign and digit inside a
            // bill number or alias is not taken for a place marker.
            sd::MsgBox(QStringLiteral("%1 %2 was not copied: the destination company keeps other masters under its ids: %3. "
                                      "Verify Ledger lists the masters that differ; make them agree first.")
                           .arg(what, p_.sourceNumber, clashes.join(QStringLiteral("; "))),
                       sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
            return false;
        }
        if (missing.isEmpty())
            return true;
        sd::MsgBox(QStringLiteral("%1 %2 was not copied: the destination company lacks %3. Transfer the masters first.")
                       .arg(what, p_.sourceNumber, missing.join(QStringLiteral(" and "))),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    // Case and outer spaces do not separate two masters, and two blank texts count as the same.
    static bool sameMaster(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }
    // The id is drawn in the destination, where the source's InvId may already belong to another
    // bill. Rows, log and proof all use it, so it must be drawn before them.
    void drawIds() override { id_ = db_.nextId(QString::fromLatin1(p_.numbers->table), QString::fromLatin1(p_.numbers->id)); }
    void writeRows() override
    {
        // The changes go into a copy, so the Plan keeps its placeholder values.
        voucher::RunningNumber::Columns header = p_.header;
        if (p_.drawsNumber) {
            voucher::NumberRule rule;
            rule.prefix = p_.prefix;
            // The draw has to come before the loop below, which reads the number and the running
            // number from it.
            number_.draw(p_.vchType, rule, id_);
        }
        // Only columns already in the header are changed, none is added, so the fill function must
        // have listed them. SortNUmber gets the same running number as the kind's own running
        // column.
        for (auto& c : header) {
            const QString n = c.first.toLower();
            if (n == u"invid")
                c.second = id_;
            else if (p_.drawsNumber && n == u"invno")
                c.second = number_.number();
            else if (p_.drawsNumber && (n == QString::fromLatin1(p_.numbers->running).toLower() || n == u"sortnumber"))
                c.second = number_.running();
        }
        number_.writeNumbered(header);
        if (afterHeader())
            afterHeader()();
        // A bill copied with all item classes may have no lines; its header is then written alone.
        if (p_.lines.isEmpty())
            return;
        sd::Params values;
        // The values of all lines form one flat list, row after row: two lines of three columns
        // give six values. The InvID of each line is replaced here because the id had not been
        // drawn when the lines were planned.
        for (const auto& line : p_.lines)
            for (const auto& c : line)
                values << (c.first.compare(u"InvID", Qt::CaseInsensitive) == 0 ? QVariant(id_) : c.second);
        db_.insertRows(QString::fromLatin1(p_.lineTable), p_.lineColumns, values);
    }
    void logRow() override
    {
        // The entry goes into the destination's log, next to the copy, and names the source
        // company and bill number so that the copy can be traced back.
        mdlMain::InsertUserLog(db_, 2, p_.vchType, QStringLiteral("FrmtransactionTransformation"), QString(),
                               QStringLiteral("Copied from %1 %2").arg(AppState.gstrCompanyCode, p_.sourceNumber),
                               QString(), QString(), QString::number(id_));
    }
    Proof proof() const override
    {
        return {QString::fromLatin1(p_.numbers->table), QString::fromLatin1(p_.numbers->id), id_};
    }

    Plan& p_;
    qint64 id_ = 0;
};

// The lines of the class, joined to their items (a line whose item is gone is left out).
QVector<sd::Row> linesOf(sd::Db& src, const QString& lineTable, qint64 invId, ItemClass items)
{
    // The item code gets an alias of its own so that it cannot be confused with a column of the
    // line. Neither list of line columns names it, so collectItems can read it but it is not
    // written.
    QString sql = QStringLiteral("SELECT l.*, m.ItemCode AS CopiedItemCode FROM %1 l INNER JOIN tblItemMaster m "
                                 "ON l.ItemId = m.ItemID WHERE l.InvID = ?")
                      .arg(lineTable);
    // An item whose IntLocal is null matches neither condition, so its line is copied only when
    // all classes are asked for.
    if (items == ItemClass::Default)
        sql += QStringLiteral(" AND m.IntLocal = 0");
    else if (items == ItemClass::Local)
        sql += QStringLiteral(" AND m.IntLocal = 1");
    return src.rows(sql + QStringLiteral(" ORDER BY l.slno"), {invId});
}

struct DestType {
    QString name, prefix;
};
// An id that is not found leaves both texts empty. The name goes into the copy's VchType; the
// prefix serves the number drawn for a sale.
DestType destTypeOf(sd::Db& src, qint64 id)
{
    // The destination type is named as this company names it: the pairing was made from its list.
    DestType t;
    if (const auto r = src.first(QStringLiteral("SELECT VchType, Prefix FROM tblVchType WHERE VchTypeID = ?"), {id})) {
        t.name = r->text(QStringLiteral("VchType"));
        t.prefix = r->text(QStringLiteral("Prefix"));
    }
    return t;
}

// A mapping that does not exist and one without a destination type are treated alike. The queries
// can throw DbError, so callers keep this call inside a try.
std::optional<TypeRow> mappingOrTold(sd::Db& src, qint64 sourceType)
{
    auto m = MappingOf(src, sourceType);
    if (!m || m->destType <= 0) {
        const auto name = src.scalar(QStringLiteral("SELECT VchType FROM tblVchType WHERE VchTypeID = ?"), {sourceType});
        sd::MsgBox(QStringLiteral("No destination voucher type is set for %1. Choose it in Transaction Transformation and "
                                  "save the settings.")
                       .arg(name.toString()),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return std::nullopt;
    }
    return m;
}

void collectItems(Plan& p, const QVector<sd::Row>& lines)
{
    for (const sd::Row& l : lines)
        p.items.insert(l.id(QStringLiteral("ItemId")), l.text(QStringLiteral("CopiedItemCode")));
}

// A null stays null, so the copy does not show a figure where the source has none.
QVariant rounded(const sd::Row& r, const QString& col)
{
    return r.isNull(col) ? QVariant() : QVariant(fig::roundAmount(r.num(col)));
}

bool saveCopy(sd::Db& dest, Plan& p)
{
    CopySave save(dest, p);
    return save.save();
}

}  // namespace

// The hook runs in writeRows after the header is written and before the lines are. Passing an
// empty function removes it.
void setAfterHeaderHook(std::function<void()> hook) { afterHeader() = std::move(hook); }

namespace {

// A line of the copy, its columns named by the first line.
void addLine(Plan& p, voucher::RunningNumber::Columns cols)
{
    // All lines come from one query and one list of names, so take gives each the same columns and
    // the first line can speak for the rest.
    if (p.lineColumns.isEmpty())
        for (const auto& c : cols)
            p.lineColumns << c.first;
    p.lines.push_back(std::move(cols));
}

// What both copies share: the source type's mapping (told when missing), the bill and its lines of
// the class, the destination's type, the party, and the save; fill adds the kind's own header and
// lines to the plan.
using FillPlan = std::function<void(const TypeRow& m, const sd::Row& bill, const QVector<sd::Row>& lines, const DestType& t, Plan& p)>;
// The result tells whether the bill counts as dealt with; written tells whether a copy was saved.
// A bill with no line of the class gives true with written false. A lacking mapping or bill, a
// save that does not go through, or a database error gives false.
bool copyBill(sd::Db& src, sd::Db& dest, const QString& table, const QString& lineTable, qint64 invId, qint64 sourceType,
              ItemClass items, const FillPlan& fill, bool* written)
{
    // Cleared before any early return, so the caller does not read a value left from an earlier
    // bill.
    if (written)
        *written = false;
    try {
        const auto m = mappingOrTold(src, sourceType);
        if (!m)
            return false;
        const auto bill = src.first(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE InvId = ?"), {invId});
        if (!bill)
            return false;
        const QVector<sd::Row> lines = linesOf(src, lineTable, invId, items);
        // A bill with no line of the class is passed over, as done.
        if (items != ItemClass::All && lines.isEmpty())
            return true;
        const DestType t = destTypeOf(src, m->destType);
        Plan p;
        p.vchType = t.name;
        p.sourceNumber = bill->text(QStringLiteral("InvNo"));
        p.ledgerId = bill->id(QStringLiteral("LedgerId"));
        p.party = bill->text(QStringLiteral("Party"));
        // Read from the source now, for checks to compare with the alias under the same id in the
        // destination. When it is blank, the party name on the bill is compared instead.
        p.ledgerAlias = src.scalar(QStringLiteral("SELECT LAliasName FROM tblLedger WHERE LID = ?"), {p.ledgerId}).toString();
        if (p.ledgerAlias.trimmed().isEmpty())
            p.ledgerAlias = p.party;
        fill(*m, *bill, lines, t, p);
        collectItems(p, lines);
        const bool saved = saveCopy(dest, p);
        if (written)
            *written = saved;
        return saved;
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
}

}  // namespace

// A sale gets a new number in the destination, and its discounts, tax mode and type come from the
// mapping of its source type.
bool SalesInsert(sd::Db& src, sd::Db& dest, qint64 invId, qint64 sourceType, ItemClass items, bool* written)
{
    const auto fill = [](const TypeRow& mapping, const sd::Row& bill, const QVector<sd::Row>& lines, const DestType& t, Plan& p) {
        const TypeRow* m = &mapping;
        p.numbers = &voucher::kSalesNumbers;
        p.lineTable = "tblSalesItem";
        p.prefix = t.prefix;
        p.drawsNumber = true;
        // A blank mode or kSameTaxMode in the mapping keeps the bill's own TaxType; another mode
        // replaces it in the header.
        const QString taxMode = m->taxMode.trimmed().isEmpty() || m->taxMode == kSameTaxMode
                                    ? bill.text(QStringLiteral("TaxType"))
                                    : m->taxMode.trimmed();
        p.header = take(bill, kSalesHeader, [&](const QString& c) -> std::optional<QVariant> {
            // These, and the empty InvNo below, are placeholders: the real values exist only once
            // the save has drawn them, and writeRows puts them in. Dropping one from the header
            // would leave that column unset in the copy.
            if (c == u"invid" || c == u"autonum" || c == u"sortnumber")
                return QVariant(0);
            if (c == u"invno")
                return QVariant(QString());
            if (c == u"vchtype")
                return QVariant(t.name);
            if (c == u"taxtype")
                return QVariant(taxMode);
            // A copied sale carries the transfer mark in WRate and a copied purchase carries it in
            // VatClass, so the source's own value in that column is not taken over.
            if (c == u"wrate")
                return QVariant(kTransferMark);
            if (c == u"cancelled")
                return QVariant(0);
            if (c == u"vchtypeid")
                return QVariant(m->destType);
            return std::nullopt;
        });
        for (const sd::Row& l : lines)
            addLine(p, take(l, kSalesLines, [&](const QString& c) -> std::optional<QVariant> {
                if (c == u"invid")
                    return QVariant(0);
                if (c == u"rate")
                    return QVariant(Discounted(l.num(QStringLiteral("Rate")), m->sRateDiscount));
                if (c == u"mrp")
                    return QVariant(Discounted(l.num(QStringLiteral("MRP")), m->mrpDiscount));
                if (c == u"conversion")
                    return QVariant(1);
                if (c == u"prate" || c == u"sratetaxexclusive")
                    return rounded(l, c);
                if (c == u"serialnos")
                    return l.isNull(c) ? QVariant() : QVariant(serialLines(l.text(c)));
                // The fallback reads the source row, so it is the MRP before the discount: MRP 120
                // without an OriginalMRP gives 120 whatever mrpDiscount is. An OriginalMRP already
                // present is kept.
                if (c == u"originalmrp")
                    return l.isNull(c) ? l.value(QStringLiteral("MRP")) : l.value(c);
                return std::nullopt;
            }));
    };
    return copyBill(src, dest, QStringLiteral("tblSales"), QStringLiteral("tblSalesItem"), invId, sourceType, items, fill,
                    written);
}

bool CopyPurchase(sd::Db& src, sd::Db& dest, qint64 invId, qint64 sourceType, ItemClass items,
                  const PurchaseDiscounts& d, bool* written)
{
    // Capturing d by reference is sound because copyBill calls the function before it returns. The
    // discounts come from the caller here, not from the mapping as for a sale.
    const auto fill = [&d](const TypeRow& mapping, const sd::Row& bill, const QVector<sd::Row>& lines, const DestType& t, Plan& p) {
        const TypeRow* m = &mapping;
        p.numbers = &voucher::kPurchaseNumbers;
        p.lineTable = "tblPurchaseItem";
        // A purchase keeps the supplier's number and its running number.
        p.header = take(bill, kPurchaseHeader, [&](const QString& c) -> std::optional<QVariant> {
            if (c == u"invid")
                return QVariant(0);
            if (c == u"vchtype")
                return QVariant(t.name);
            if (c == u"noteids")
                return QVariant(QString());
            if (c == u"vatclass")
                return QVariant(kTransferMark);
            if (c == u"vchtypeid")
                return QVariant(m->destType);
            return std::nullopt;
        });
        for (const sd::Row& l : lines)
            addLine(p, take(l, kPurchaseLines, [&](const QString& c) -> std::optional<QVariant> {
                if (c == u"invid")
                    return QVariant(0);
                if (c == u"prate")
                    return QVariant(Discounted(l.num(QStringLiteral("Prate")), d.pRate));
                if (c == u"srate")
                    return QVariant(Discounted(l.num(QStringLiteral("Srate")), d.sRate));
                if (c == u"mrp")
                    return QVariant(Discounted(l.num(QStringLiteral("MRP")), d.mrp));
                // SerialNos is filled from HSerialNos, not from the source's own SerialNos.
                // HSerialNos itself is copied unchanged.
                if (c == u"serialnos") {
                    const QString h = QStringLiteral("HSerialNos");
                    return l.isNull(h) ? QVariant() : QVariant(serialLines(l.text(h)));
                }
                if (c == u"blnmnfcode")
                    return QVariant(1);
                // A null conversion is written as 0 and another value is kept, whereas a sale line
                // has its conversion set to 1.
                if (c == u"conversion")
                    return l.isNull(c) ? QVariant(0) : l.value(c);
                return std::nullopt;
            }));
    };
    return copyBill(src, dest, QStringLiteral("tblPurchase"), QStringLiteral("tblPurchaseItem"), invId, sourceType, items,
                    fill, written);
}

// Each refusal is told to the user here and gives a null pointer, so callers need only test the
// pointer. The connection belongs to the caller.
std::unique_ptr<sd::Db> OpenDestination(const QString& code)
{
    const QString c = code.trimmed();
    if (c.isEmpty()) {
        sd::MsgBox(QStringLiteral("No destination company is chosen. Choose it in Transaction Transformation and save the "
                                  "settings."),
                   sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return nullptr;
    }
    // The marker for the own company and the name of the open database, in any case, both mean the
    // source itself, which must not receive a copy of its own bill.
    if (c == kOwnCompany || c.compare(gstrDatabaseName, Qt::CaseInsensitive) == 0) {
        sd::MsgBox(QStringLiteral("Source and Destination companies are same"), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return nullptr;
    }
    try {
        // The code is looked up in the startup database before the company is opened, so an
        // unknown code gets a plain message and not a connection error.
        if (!sd::gcnStartup().first(QStringLiteral("SELECT CompanyID FROM tblCompany WHERE CompanyCode = ?"), {c})) {
            sd::MsgBox(QStringLiteral("The company %1 is not in the list of companies.").arg(c), sd::MsgButtons::Ok,
                       sd::MsgIcon::Exclamation);
            return nullptr;
        }
        return companydb::OpenCompany(sd::currentServer(), c);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return nullptr;
    }
}

// A connection is opened for this one call. An empty answer can mean an empty setting or a company
// that could not be opened; in the second case the user has already been told.
QString DestinationSetting(const QString& code, const QString& key, bool save, const QString& value)
{
    const auto dest = OpenDestination(code);
    return dest ? mdlMain::AppSetting(*dest, key, save, value) : QString();
}

bool ExportBill(sd::Db& src, qint64 invId, qint64 sourceType)
{
    // The mapping is read here for the destination code and the item class; copyBill reads it
    // again for the type, tax mode and discounts.
    std::optional<TypeRow> m;
    // Only this read needs a try of its own, since OpenDestination and SalesInsert catch database
    // errors themselves.
    try {
        m = mappingOrTold(src, sourceType);
    } catch (const sd::DbError& e) {
        sd::MsgBox(e.message(), sd::MsgButtons::Ok, sd::MsgIcon::Exclamation);
        return false;
    }
    if (!m)
        return false;
    const auto dest = OpenDestination(m->destCode);
    // True also covers a bill with no line of the class, because written is not asked for here.
    return dest && SalesInsert(src, *dest, invId, sourceType, itemClassOf(m->items));
}

}  // namespace transform
