// The VAT return particulars on both engines: a computer's own row per scheme and key, values
// bound whatever they hold, a read that stores its default, and a scheme read back from every
// computer's rows.
#include "core/AppState.h"
#include "support/TestEnv.h"
#include "vat/engine/VatSettings.h"

namespace {

class VatSettingsTest : public sdtest::DbTest {
protected:
    int rows(const QString& scheme)
    {
        return db().scalar("SELECT COUNT(*) FROM tblVatSettings WHERE SchemeName = ?", {scheme}).toInt();
    }
};
SD_DB_TEST_SUITE(VatSettingsTest);

}  // namespace

TEST_P(VatSettingsTest, AComputerKeepsOneRowPerKeyAndEveryValueAsTyped)
{
    AppState.gstrSystemName = QStringLiteral("COUNTER-1");
    const QString address = QStringLiteral("St. Mary's Rd'); DROP TABLE tblVatSettings; --\n2nd line");
    EXPECT_EQ(vat::ManageVATSettings(db(), "<DEFAULT>", vat::keys::Address, address, true), "");
    EXPECT_EQ(vat::ManageVATSettings(db(), "<DEFAULT>", vat::keys::Address, address + "!", true), "");
    EXPECT_EQ(rows("<DEFAULT>"), 1);
    EXPECT_EQ(vat::ManageVATSettings(db(), "<DEFAULT>", vat::keys::Address, "unused", false), address + "!");

    // A read of a key not kept yet keeps the value it was given.
    EXPECT_EQ(vat::ManageVATSettings(db(), "O'Brien & Sons", vat::keys::Tin, "32071234567", false), "32071234567");
    EXPECT_EQ(vat::ManageVATSettings(db(), "O'Brien & Sons", vat::keys::Tin, "other", false), "32071234567");

    // A second computer keeps rows of its own; the scheme read back holds both, the later read winning.
    AppState.gstrSystemName = QStringLiteral("COUNTER-2");
    vat::ManageVATSettings(db(), "<DEFAULT>", vat::keys::Address, "Second computer's", true);
    EXPECT_EQ(rows("<DEFAULT>"), 2);
    const auto values = vat::SchemeValues(db(), "<DEFAULT>");
    ASSERT_EQ(values.size(), 2);
    QStringList seen;
    for (const auto& [key, value] : values) {
        EXPECT_EQ(key, vat::keys::Address);
        seen << value;
    }
    EXPECT_TRUE(seen.contains(address + "!"));
    EXPECT_TRUE(seen.contains("Second computer's"));
    EXPECT_TRUE(vat::SchemeValues(db(), "NEVER SAVED").isEmpty());
}

TEST(VatSettings, AGridCellIsKeptAsItsLeadingNumber)
{
    const struct {
        const char *cell, *stored;
    } cases[] = {{"", "0"}, {"abc", "0"}, {"125.50", "125.5"}, {"  40 Rs", "40"}, {"-7", "-7"}, {"1e5", "1"}};
    for (const auto& c : cases)
        EXPECT_EQ(vat::StoredCell(c.cell), c.stored) << "cell \"" << c.cell << "\"";
}

TEST_P(VatSettingsTest, ASaveThatFailsPartWayKeepsNoneOfItsValues)
{
    AppState.gstrSystemName = QStringLiteral("COUNTER-1");
    vat::SaveScheme(db(), "<DEFAULT>", {{vat::keys::Name, "ANAND STORES"}, {vat::keys::Tin, "33071234567"}});
    // The year cannot be stored: the name changed before it must go back with it.
    if (db().isPostgres()) {
        db().execDdl("CREATE FUNCTION fnRefuseYear() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                     "RAISE EXCEPTION 'year refused'; END $$");
        db().execDdl("CREATE TRIGGER trRefuseYear BEFORE INSERT ON tblVatSettings FOR EACH ROW WHEN "
                     "(NEW.KeyName = 'VAT_YEAR') EXECUTE FUNCTION fnRefuseYear()");
    } else {
        db().execDdl("CREATE TRIGGER trRefuseYear BEFORE INSERT ON tblVatSettings WHEN NEW.KeyName = 'VAT_YEAR' BEGIN "
                     "SELECT RAISE(ABORT, 'year refused'); END");
    }
    EXPECT_THROW(vat::SaveScheme(db(), "<DEFAULT>",
                                 {{vat::keys::Name, "ANAND MEDICALS"}, {vat::keys::Year, "2026-27"}, {vat::keys::Tin, "X"}}),
                 sd::DbError);
    EXPECT_EQ(rows("<DEFAULT>"), 2);
    EXPECT_EQ(vat::ManageVATSettings(db(), "<DEFAULT>", vat::keys::Name, "", false), "ANAND STORES");
    EXPECT_EQ(vat::ManageVATSettings(db(), "<DEFAULT>", vat::keys::Tin, "", false), "33071234567");
}
